#include "minigames/station/TolvaneYiZhanPanel.h"

#include <cstdio>
#include <functional>

#include "data/SCConfig.h"
#include "engine/base/Ref.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"
#include "engine/ui/ScrollView.h"
#include "platform/PlatformAPI.h"
#include "shell/DRBasePanelDelegate.h"
#include "shell/ScreenArt.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

int TolvaneYiZhanPanel::TAG_BJBtn = 888;
int TolvaneYiZhanPanel::TAG_SLWHBtn = 887;
int TolvaneYiZhanPanel::TAG_FQZSBtn = 886;
int TolvaneYiZhanPanel::TAG_SGJBtn = 885;

namespace {

const eng::Size kShow(815, 480);
const eng::Size kStripView(800, 320);
constexpr float kTileStartX = 100;
constexpr float kTileStep = 197;
constexpr float kTileY = 160;
// The download size the confirmation names, in MB.
constexpr int kPackMegabytes = 5;
// The file check runs this long after the unpacking, and the timed loaders tick this often.
constexpr float kCheckDelay = 1.0f;
constexpr float kLoaderInterval = 0.1f;
// The network type on which a download starts without asking.
constexpr int kNetTypeNoQuestion = 2;
const char* const kWarnType = "[WARN]类型为%d分支没有实现或者是不对的类型";

// One timed-loader step: sounds to preload, or a sprite sheet to add.
struct LoadStep {
    std::vector<std::string> sounds;
    std::string sheet;
};

// One row per game, in the station's order.
struct GameRow {
    char digit;
    int* tag;
    const char* normal;
    const char* pressed;
    const char* label; // the label on the tile, or null
    float labelX;      // < 0: the middle of the tile
    float labelY;
    const char* analytics; // or null
    const char* storeKey;
    const char* packPath;
    const char* packName;
    int errorText;
    int loadType;
    int roomsKey;
    bool freshRooms; // the room choice is built anew at each opening
    bool musicForMp3;
};

const GameRow kGames[TolvaneYiZhanPanel::kGameCount] = {
    {'1', &TolvaneYiZhanPanel::TAG_BJBtn, "sg_jqqdIcon.png", "bjGameIconInQZYZ.png", "font_jijiangtuichu.png", -1, 100,
     nullptr, "is_down_BlackJack", "bj/zip_bj_android_jianti.zip", "zip_bj_android_jianti.zip", 1009, 0,
     UILK_BJChooseRoomPanel, true, false},
    {'2', &TolvaneYiZhanPanel::TAG_SLWHBtn, "sg_slwhIcon.png", "sg_slwhIcon.png", "sg_font_slwh.png", 111, 60,
     "驿站-森林舞会", "is_down_SLWH", "slwh/zip_slwh_android_jianti_1128_1538.zip",
     "zip_slwh_android_jianti_1128_1538.zip", 1010, 1, UILK_SLWHChooseRoomPanel, false, false},
    {'3', &TolvaneYiZhanPanel::TAG_FQZSBtn, "sg_fqzsIcon.png", "sg_fqzsIcon.png", nullptr, 0, 0, "驿站-飞禽走兽",
     "is_down_FQZS", "fqzs/zip_fqzs_android_jianti_1128_1538.zip", "zip_fqzs_android_jianti_1128_1538.zip", 1015, 3,
     UILK_FQZSChooseRoomPanel, false, false},
    {'4', &TolvaneYiZhanPanel::TAG_SGJBtn, "sg_sgjIcon.png", "sg_sgjIcon.png", nullptr, 0, 0, "驿站-水果机",
     "is_down_SGJ", "sgj/zip_sgj_android_jianti_1128_1538.zip", "zip_sgj_android_jianti_1128_1538.zip", 1016, 2,
     UILK_SGJChooseRoomPanel, false, true},
};

const char* const kLoaderKeys[TolvaneYiZhanPanel::kGameCount] = {"scheduleLoadBJRes", "scheduleLoadSLWHRes",
                                                                 "scheduleLoadFQZSRes", "scheduleLoadSGJRes"};

std::string numbered(const char* prefix, int n, const char* suffix) { return prefix + std::to_string(n) + suffix; }

// The textures of a game, in load order.
std::vector<std::string> texturesOf(int game) {
    std::vector<std::string> out;
    switch (game) {
    case TolvaneYiZhanPanel::kBlackJack:
        for (int n = 1; n <= 3; ++n) out.push_back(numbered("bj_", n, ".pvr.ccz"));
        out.push_back("sg_1.pvr.ccz");
        break;
    case TolvaneYiZhanPanel::kForestParty:
        out.push_back("sg_1.pvr.ccz");
        for (int n = 1; n <= 10; ++n) out.push_back(numbered("slwh_", n, ".pvr.ccz"));
        break;
    case TolvaneYiZhanPanel::kBirdsBeasts:
        out.push_back("sg_1.pvr.ccz");
        for (int n = 1; n <= 12; ++n) out.push_back(numbered("fqzs_", n, ".pvr.ccz"));
        break;
    case TolvaneYiZhanPanel::kFruitMachine:
        out.push_back("sg_1.pvr.ccz");
        for (int n = 1; n <= 23; ++n) out.push_back(numbered("sgj_", n, ".pvr.ccz"));
        break;
    default: break;
    }
    return out;
}

// The files that must be in the writable folder after a game's pack was unpacked, in check order.
std::vector<std::string> checkListOf(int game) {
    std::vector<std::string> out;
    auto pairs = [&out](const char* prefix, int count) {
        for (int n = 1; n <= count; ++n) {
            out.push_back(numbered(prefix, n, ".plist"));
            out.push_back(numbered(prefix, n, ".pvr.ccz"));
        }
    };
    switch (game) {
    case TolvaneYiZhanPanel::kBlackJack: pairs("bj_", 3); break;
    case TolvaneYiZhanPanel::kForestParty: pairs("slwh_", 10); break;
    case TolvaneYiZhanPanel::kBirdsBeasts: pairs("fqzs_", 12); break;
    case TolvaneYiZhanPanel::kFruitMachine:
        for (int n = 1; n <= 23; ++n) out.push_back(numbered("sgj_", n, ".pvr.ccz"));
        for (int n = 1; n <= 23; ++n) out.push_back(numbered("sgj_", n, ".plist"));
        break;
    default: break;
    }
    return out;
}

// The timed loader's steps of a game.
const std::vector<LoadStep>& stepsOf(int game) {
    static const std::vector<LoadStep> kBlackJackSteps = [] {
        std::vector<LoadStep> steps;
        steps.push_back({{"bj_bet.mp3", "bj_blackjack.mp3", "bj_bust.mp3"}, ""});
        for (int n = 2; n <= 19; n += 3)
            steps.push_back({{numbered("bj_card_", n, ".mp3"), numbered("bj_card_", n + 1, ".mp3"),
                              numbered("bj_card_", n + 2, ".mp3")},
                             ""});
        steps.push_back({{"bj_card_20.mp3", "bj_card_21.mp3", "bj_click_button.mp3"}, ""});
        steps.push_back({{"bj_clock_warning.mp3", "bj_deal.mp3", "bj_draw.mp3"}, ""});
        steps.push_back({{"bj_lose.mp3", "bj_open_Interface.mp3", "bj_or.mp3"}, ""});
        steps.push_back({{"bj_time_out.mp3", "bj_win.mp3"}, ""});
        return steps;
    }();
    static const std::vector<LoadStep> kForestSteps = {
        {{"slwh_bp_pdt.ogg", "slwh_cm_chg.ogg", "slwh_Countdown_1.ogg"}, ""},
        {{"slwh_g_lion.ogg", "slwh_g_monkey.ogg", "slwh_Countdown_2.ogg"}, ""},
        {{"slwh_g_panda.ogg", "slwh_g_rabbit.ogg", "slwh_gxz_bonus.ogg"}, ""},
        {{"slwh_gxz_light.ogg", "slwh_gxz_double.ogg", "slwh_he.ogg"}, ""},
        {{"slwh_bonuslights.ogg", "slwh_bp_pdt.ogg", "slwh_fouranimals.ogg"}, ""},
        {{"slwh_lighting.ogg", "slwh_lion.ogg", "slwh_monkey.ogg"}, ""},
        {{"slwh_panda.ogg", "slwh_place_coin.ogg"}, ""},
        {{"slwh_poniter.ogg", "slwh_r_lion.ogg", "slwh_r_monkey.ogg"}, ""},
        {{"slwh_r_panda.ogg", "slwh_r_rabbit.ogg", "slwh_xian.ogg"}, ""},
        {{"slwh_y_lion.ogg", "slwh_y_monkey.ogg", "slwh_y_panda.ogg"}, ""},
        {{"slwh_y_rabbit.ogg", "slwh_zhuang.ogg"}, ""},
        {{"slwh_fourhappiness.ogg", "slwh_threecircles.ogg"}, ""},
        {{"slwh_error.ogg", "slwh_bonuslights.ogg", "slwh_button.ogg"}, ""},
        {{"slwh_congratulation.ogg", "slwh_fourhappiness.ogg", "slwh_lose.ogg", "slwh_win.ogg"}, ""},
        {{"slwh_matchOver.ogg", "slwh_stars.ogg", "slwh_threecircles.ogg"}, ""},
    };
    static const std::vector<LoadStep> kBirdsSteps = [] {
        std::vector<LoadStep> steps = {
            {{"fqzs_countDown.ogg", "fqzs_crBgMusic.ogg", "fqzs_dengRurnning.ogg"}, ""},
            {{"fqzs_errorEffect.ogg", "fqzs_geziwin.ogg", "fqzs_glBgMusic_1.ogg"}, ""},
            {{"fqzs_glBgMusic_2.ogg", "fqzs_glBgMusic_3.ogg", "fqzs_glBgMusic_4.ogg"}, ""},
            {{"fqzs_glBgMusic_5.ogg", "fqzs_glBgMusic_6.ogg", "fqzs_glBgMusic_7.ogg"}, ""},
            {{"fqzs_glBgMusic_8.ogg", "fqzs_glBgMusic_9.ogg", "fqzs_houziwin.ogg"}, ""},
            {{"fqzs_jinshawin.ogg", "fqzs_kongquewin.ogg", "fqzs_laoyingwin.ogg"}, ""},
            {{"fqzs_pandawin.ogg", "fqzs_resultGoldSound.ogg", "fqzs_resultLostSound.ogg"}, ""},
            {{"fqzs_resultWinSound.ogg", "fqzs_roomSprite.ogg", "fqzs_runEnd.ogg"}, ""},
            {{"fqzs_shark_shoot.ogg", "fqzs_shark_warning.ogg", "fqzs_shiziwin.ogg"}, ""},
            {{"fqzs_switchbet.ogg", "fqzs_tuziwin.ogg", "fqzs_winning.ogg"}, ""},
            {{"fqzs_yafenItem.ogg", "fqzs_yanziwin.ogg", "fqzs_yinshawin.ogg", "fqzs_dianLiu.ogg"}, ""},
        };
        for (int n = 1; n <= 12; ++n) steps.push_back({{}, numbered("fqzs_", n, ".plist")});
        return steps;
    }();
    static const std::vector<LoadStep> kFruitSteps = [] {
        std::vector<LoadStep> steps;
        steps.push_back({{"sgj_result_apple.mp3", "sgj_result_orange.mp3", "sgj_result_bell.mp3"}, ""});
        LoadStep specials;
        for (int n = 1; n <= 5; ++n) specials.sounds.push_back(numbered("sgj_result_sp", n, ".mp3"));
        steps.push_back(specials);
        const std::vector<std::vector<std::string>> rest = {
            {"sgj_result_seven.mp3", "sgj_result_pawpaw.mp3", "sgj_result_star.mp3"},
            {"sgj_chosen_apple_cn.ogg", "sgj_chosen_bar_cn.ogg", "sgj_chosen_bell_cn.ogg"},
            {"sgj_result_bar.mp3", "sgj_result_melon.mp3"},
            {"sgj_chosen_melon_cn.ogg", "sgj_chosen_orange_cn.ogg", "sgj_chosen_pawpaw_cn.ogg"},
            {"sgj_chosen_seven_cn.ogg", "sgj_chosen_star_cn.ogg", "sgj_contrast_lose.ogg"},
            {"sgj_contrast_score.ogg", "sgj_contrast_win.ogg", "sgj_light_glint_all.ogg"},
            {"sgj_light_glint_luck.ogg", "sgj_light_shot_move1.ogg", "sgj_light_shot_move2.ogg"},
            {"sgj_light_shot_move3.ogg", "sgj_light_shot_stop.ogg", "sgj_light_zhsh.ogg"},
            {"sgj_press_apple.ogg", "sgj_press_bar.ogg", "sgj_press_bell.ogg"},
            {"sgj_press_melon.ogg", "sgj_press_orange.ogg", "sgj_press_pawpaw.ogg"},
            {"sgj_press_seven.ogg", "sgj_press_star.ogg", "sgj_reward_type.ogg"},
            {"sgj_rotation_1_1.ogg", "sgj_rotation_1_2.ogg", "sgj_rotation_1_3.ogg"},
            {"sgj_rotation_1_4.ogg", "sgj_rotation_1_5.ogg", "sgj_rotation_1_6.ogg"},
            {"sgj_rotation_1_7.ogg", "sgj_rotation_1_8.ogg", "sgj_rotation_2.ogg", "fqzs_countDown.ogg"},
            {"sgj_rotation_3.ogg", "sgj_rotation_stop_normal.ogg", "sgj_rotation_stop_special.ogg"},
        };
        for (const auto& sounds : rest) steps.push_back({sounds, ""});
        return steps;
    }();
    switch (game) {
    case TolvaneYiZhanPanel::kBlackJack: return kBlackJackSteps;
    case TolvaneYiZhanPanel::kForestParty: return kForestSteps;
    case TolvaneYiZhanPanel::kBirdsBeasts: return kBirdsSteps;
    default: return kFruitSteps;
    }
}

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Everything from the last `from` replaced by `to`.
void replaceFromLast(std::string& text, const char* from, const char* to) {
    const size_t at = text.rfind(from);
    if (at != std::string::npos) text = text.substr(0, at) + to;
}

std::string writable() { return eng::FileUtils::getInstance()->getWritablePath(); }

} // namespace

const char* TolvaneYiZhanPanel::storeKeyOf(int game) {
    return game >= 0 && game < kGameCount ? kGames[game].storeKey : "";
}

const char* TolvaneYiZhanPanel::packNameOf(int game) {
    return game >= 0 && game < kGameCount ? kGames[game].packName : "";
}

const char* TolvaneYiZhanPanel::loaderKeyOf(int game) {
    return game >= 0 && game < kGameCount ? kLoaderKeys[game] : "";
}

TolvaneYiZhanPanel* TolvaneYiZhanPanel::create() { return eng::createNode<TolvaneYiZhanPanel>(); }

bool TolvaneYiZhanPanel::init() {
    if (!BaseTouchPanel::init()) return false;
    setShowSize(kShow);
    setIsCloseTouchInOutsize(false);
    for (bool& loaded : loaded_) loaded = false;
    UICtr* ctr = UICtr::shareUICtr();

    ctr->loadSingleTexture("s9_bjPanelBg.png");
    eng::Scale9Sprite* bg = ScreenArt::nine("s9_bjPanelBg.png", eng::Rect(85, 85, 70, 190), eng::Size(815, 375));
    bg->setAnchorPoint(eng::Vec2(0.5f, 0));
    bg->setPosition(kShow.width / 2, 0);
    contentNode_->addChild(bg);
    eng::Sprite* girl = ScreenArt::sprite("meinvIconInQZYZ.png");
    girl->setAnchorPoint(eng::Vec2(0.5f, 0));
    girl->setPosition(210, 370);
    contentNode_->addChild(girl, -1);
    eng::Sprite* title = ScreenArt::sprite("font_tolvaneyizhan.png");
    title->setAnchorPoint(eng::Vec2(0.5f, 0));
    title->setPosition(475, 350);
    contentNode_->addChild(title);

    eng::Menu* closeMenu = eng::Menu::create();
    closeMenu->setPosition(0, 0);
    contentNode_->addChild(closeMenu, 4);
    auto* close = eng::MenuItemSprite::create(ScreenArt::sprite("sg_closeBtn_n.png"),
                                              ScreenArt::sprite("sg_closeBtn_s.png"), [this](eng::Ref*) {
                                                  UICtr::playEffect("close_wnd.mp3", false, false);
                                                  deactivate();
                                              });
    close->setName("stationClose");
    close->setPosition(810, 370);
    closeMenu->addChild(close);

    ctr->loadSingleTexture("s9_redFrame.png");
    for (int game = 0; game < kGameCount; ++game) {
        const GameRow& row = kGames[game];
        eng::Sprite* normal = ScreenArt::sprite(row.normal);
        eng::Sprite* pressed = ScreenArt::sprite(row.pressed);
        eng::Scale9Sprite* frame = ScreenArt::nine("s9_redFrame.png", eng::Rect(25, 25, 58, 48), eng::Size(216, 334));
        frame->setPosition(ScreenArt::middleOf(pressed));
        pressed->addChild(frame, -1);
        auto* tile = eng::MenuItemSprite::create(normal, pressed, [this, game](eng::Ref*) { tileTouched(game); });
        tile->setTag(*row.tag);
        tile->setName(std::string("stationTile") + row.digit);
        if (row.label) {
            eng::Sprite* label = ScreenArt::sprite(row.label);
            const float x = row.labelX < 0 ? tile->getContentSize().width / 2 : row.labelX;
            label->setPosition(x, row.labelY);
            tile->addChild(label, 2);
        }
        eng::Sprite* progressBg = ScreenArt::sprite("sgDownProBg.png");
        progressBg->setPosition(tile->getContentSize().width / 2, 100);
        progressBg->setVisible(false);
        progressBg->setName("stationProgress");
        tile->addChild(progressBg, 3);
        eng::ProgressTimer* bar = eng::ProgressTimer::create(ScreenArt::sprite("sgDownProBar.png"));
        bar->setType(eng::ProgressTimer::Type::BAR);
        bar->setAnchorPoint(eng::Vec2(0, 0.5f));
        bar->setPosition(2, progressBg->getContentSize().height / 2 - 4);
        bar->setMidpoint(eng::Vec2(0, 0.5f));
        bar->setBarChangeRate(eng::Vec2(1, 0));
        bar->setPercentage(100);
        progressBg->addChild(bar);
        eng::Sprite* light = ScreenArt::sprite("sgDownProLight.png");
        light->setAnchorPoint(eng::Vec2(0.5f, 1));
        light->setPosition(progressBg->getContentSize().width / 2, progressBg->getContentSize().height);
        progressBg->addChild(light);
        tiles_[game] = tile;
        progressBgs_[game] = progressBg;
        bars_[game] = bar;
    }
    buildStrip();

    spinner_ = LoadingCircleLayer::createWithSize(eng::Size(815, 375), eng::Color4B(0, 0, 0, 125));
    if (spinner_) {
        spinner_->setIgnoreAnchorPointForPosition(false);
        spinner_->setAnchorPoint(eng::Vec2(0.5f, 0));
        spinner_->setPosition(kShow.width / 2, 0);
        contentNode_->addChild(spinner_, 3);
        spinner_->deactivate();
        spinner_->setDelegate(this);
    }
    return true;
}

void TolvaneYiZhanPanel::buildStrip() {
    const std::string value = SCList::getConfigByName("openSmallGames")->scValue;
    container_ = eng::Node::create();
    bool placed[kGameCount] = {};
    for (size_t i = 0; i < value.size(); ++i) {
        const float x = kTileStartX + kTileStep * static_cast<float>(i);
        for (int game = 0; game < kGameCount; ++game) {
            // Each game has one tile: a digit named again leaves its place empty.
            if (value[i] != kGames[game].digit || placed[game]) continue;
            tiles_[game]->setPosition(x, kTileY);
            container_->addChild(tiles_[game].get());
            placed[game] = true;
        }
    }
    for (size_t i = value.size(); i < 4; ++i) {
        eng::Sprite* soon = ScreenArt::sprite("sg_jqqdIcon.png");
        soon->setName("stationComingSoon");
        soon->setPosition(kTileStartX + kTileStep * static_cast<float>(i), kTileY);
        eng::Sprite* label = ScreenArt::sprite("font_jijiangtuichu.png");
        label->setPosition(soon->getContentSize().width / 2, 60);
        soon->addChild(label);
        container_->addChild(soon);
    }
    const size_t places = value.size() > 4 ? value.size() : 4;
    container_->setContentSize(eng::Size(kTileStep * static_cast<float>(places) + 6, 320));
    strip_ = eng::ui::ScrollView::create(kStripView, container_);
    strip_->setName("stationStrip");
    strip_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    strip_->setPosition(kShow.width / 2, 180);
    strip_->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
    strip_->setContentOffset(eng::Vec2(0, 0));
    contentNode_->addChild(strip_, 1);
}

// --- opening and closing -----------------------------------------------------------------------------

void TolvaneYiZhanPanel::activate() {
    BaseTouchPanel::activate();
    touchOn_ = true;
}

void TolvaneYiZhanPanel::deactivate() {
    for (const char* key : kLoaderKeys) unschedule(key);
    BaseTouchPanel::deactivate();
}

void TolvaneYiZhanPanel::afterScale() {
    if (touchListener_) {
        getEventDispatcher()->removeEventListener(touchListener_.get());
        touchListener_.reset();
    }
    touchOn_ = false;
    active_ = false;
    if (spinner_) spinner_->deactivate();
    setVisible(false);
}

// --- touches -------------------------------------------------------------------------------------------

eng::MenuItemSprite* TolvaneYiZhanPanel::tileAt(eng::Touch* touch) const {
    const eng::Vec2 inContent = contentNode_->convertTouchToNodeSpace(touch);
    if (!strip_->getBoundingBox().containsPoint(inContent)) return nullptr;
    const eng::Vec2 inStrip = container_->convertTouchToNodeSpace(touch);
    for (eng::Node* child : container_->getChildren()) {
        auto* tile = dynamic_cast<eng::MenuItemSprite*>(child);
        if (tile && tile->getBoundingBox().containsPoint(inStrip)) return tile;
    }
    return nullptr;
}

bool TolvaneYiZhanPanel::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (!touchOn_) return false;
    moved_ = false;
    touchStart_ = contentNode_->convertTouchToNodeSpace(touch);
    pressed_ = tileAt(touch);
    if (pressed_) pressed_->selected();
    return true;
}

void TolvaneYiZhanPanel::onTouchEnded(eng::Touch* touch, eng::Event*) {
    if (!moved_) {
        if (eng::MenuItemSprite* tile = tileAt(touch)) tile->activate();
    }
    for (eng::Node* child : container_->getChildren()) {
        if (auto* tile = dynamic_cast<eng::MenuItemSprite*>(child)) tile->unselected();
    }
    pressed_ = nullptr;
    moved_ = false;
}

// --- a tap, the download and its reports --------------------------------------------------------------

void TolvaneYiZhanPanel::tileTouched(int game) {
    if (game < 0 || game >= kGameCount) return;
    const GameRow& row = kGames[game];
    if (row.analytics) PlatformAPI::TDSDEvent(row.analytics);
    if (eng::UserDefault::getInstance()->getBoolForKey(row.storeKey, false)) {
        startLoadRes(game);
        return;
    }
    if (PlatformAPI::checkNetType() == kNetTypeNoQuestion) {
        downloadRes(game);
        return;
    }
    const std::string text = UICtr::getMLWById(1007) + ": " + std::to_string(kPackMegabytes) + "MB\n" +
                             UICtr::getMLWById(1008);
    static void (TolvaneYiZhanPanel::*const kDownloads[kGameCount])(
        eng::Ref*) = {&TolvaneYiZhanPanel::downLoadBJRes, &TolvaneYiZhanPanel::downloadSLWHRes,
                      &TolvaneYiZhanPanel::downloadFQZSRes, &TolvaneYiZhanPanel::downloadSGJRes};
    TipPanel::showTipPanel(text.c_str(), this, callfuncO_selector(kDownloads[game]), TipPanelType_OKCancel);
}

void TolvaneYiZhanPanel::downloadRes(int game) {
    if (game < 0 || game >= kGameCount) return;
    if (spinner_) spinner_->activateWithTip(UICtr::getMLWById(1005).c_str());
    PlatformAPI::urlDown(UICtr::shareUICtr()->getSmallGameDataURL() + kGames[game].packPath);
    tiles_[game]->setEnabled(false);
    progressBgs_[game]->setVisible(true);
    bars_[game]->setPercentage(0);
}

void TolvaneYiZhanPanel::showZIPLoadPercent(int percent, const std::string& packName) {
    for (int game = 0; game < kGameCount; ++game) {
        if (packName == kGames[game].packName) bars_[game]->setPercentage(static_cast<float>(percent));
    }
}

void TolvaneYiZhanPanel::onResUnZIP(int game) {
    progressBgs_[game]->setVisible(false);
    tiles_[game]->setEnabled(true);
    scheduleOnce([this, game](float) { checkPicRes(game); }, kCheckDelay, std::string("check") + kLoaderKeys[game]);
}

void TolvaneYiZhanPanel::onPackFailed(const std::string& packName) {
    for (int game = 0; game < kGameCount; ++game) {
        if (packName != kGames[game].packName) continue;
        eng::UserDefault* store = eng::UserDefault::getInstance();
        store->setBoolForKey(kGames[game].storeKey, false);
        store->flush();
        onZIPLoadError(game);
        if (spinner_ && spinner_->isActivate()) spinner_->deactivate();
    }
}

void TolvaneYiZhanPanel::onZIPLoadError(int game) {
    progressBgs_[game]->setVisible(false);
    tiles_[game]->setEnabled(true);
    // A language table without these texts still gives the player a message, never an empty box.
    static const char* const kBuiltInErrors[kGameCount] = {"21点资源下载失败", "森林舞会资源下载失败",
                                                           "飞禽走兽资源下载失败", "水果机资源下载失败"};
    std::string error = UICtr::getMLWById(kGames[game].errorText);
    if (error.empty()) error = kBuiltInErrors[game];
    std::string retry = UICtr::getMLWById(1011);
    if (retry.empty()) retry = "，请检查网络后重试";
    const std::string text = error + retry;
    TipPanel::showTipPanel(text.c_str(), nullptr, nullptr, TipPanelType_OK);
}

void TolvaneYiZhanPanel::overTime() {
    for (int game = 0; game < kGameCount; ++game) {
        if (container_->getChildByTag(*kGames[game].tag) && progressBgs_[game]->isVisible()) onZIPLoadError(game);
    }
    if (spinner_ && spinner_->isActivate()) spinner_->deactivate();
}

void TolvaneYiZhanPanel::checkPicRes(int game) {
    eng::UserDefault* store = eng::UserDefault::getInstance();
    for (const std::string& name : checkListOf(game)) {
        if (UICtr::isLocalHaveFile(name.c_str())) continue;
        const std::string text = UICtr::getMLWById(1006) + "(" + name + ")";
        TipPanel::showTipPanel(text.c_str(), nullptr, nullptr, TipPanelType_OK);
        store->setBoolForKey(kGames[game].storeKey, false);
        store->flush();
        if (spinner_) spinner_->deactivate();
        return;
    }
    store->setBoolForKey(kGames[game].storeKey, true);
    store->flush();
    startLoadRes(game);
}

// --- loading and opening a game -------------------------------------------------------------------------

void TolvaneYiZhanPanel::startLoadRes(int game) {
    if (loaded_[game]) {
        openRoomChoice(game);
        deactivate();
        return;
    }
    progressBgs_[game]->setVisible(false);
    tiles_[game]->setEnabled(true);
    step_ = 0;
    if (spinner_) spinner_->activateWithTip(UICtr::getMLWById(1005).c_str());
    startAsynResLoad(kGames[game].loadType);
}

void TolvaneYiZhanPanel::openRoomChoice(int game) {
    UICtr* ctr = UICtr::shareUICtr();
    // Blackjack's room choice is new at each opening; the others are reused while registered.
    // A key without a screen opens nothing.
    if (kGames[game].freshRooms) {
        ctr->openNewPanel(kGames[game].roomsKey);
    } else {
        ctr->openPanel(kGames[game].roomsKey);
    }
}

int TolvaneYiZhanPanel::gameOfLoadType(int loadType) const {
    for (int game = 0; game < kGameCount; ++game)
        if (kGames[game].loadType == loadType) return game;
    return -1;
}

void TolvaneYiZhanPanel::startAsynResLoad(int loadType) {
    loadList_.clear();
    loadType_ = loadType;
    ++loadGeneration_;
    if (!isActivate()) {
        if (spinner_) spinner_->deactivate();
        return;
    }
    listLoadRes();
    asyncLoadRes();
}

void TolvaneYiZhanPanel::listLoadRes() {
    const int game = gameOfLoadType(loadType_);
    if (game < 0) {
        char line[96];
        std::snprintf(line, sizeof line, kWarnType, loadType_);
        UICtr::MyLog(line);
        return;
    }
    const std::string folder = writable();
    for (const std::string& name : texturesOf(game)) loadList_.push_back(folder + name);
}

void TolvaneYiZhanPanel::asyncLoadRes() {
    const int generation = loadGeneration_;
    eng::RefPtr<TolvaneYiZhanPanel> self(this);
    for (const std::string& path : loadList_) {
        if (path.find(".pvr.ccz") == std::string::npos && path.find(".png") == std::string::npos) continue;
        eng::TextureCache::getInstance()->addImageAsync(path, [self, generation](eng::Texture2D* texture) {
            if (generation == self->loadGeneration_) self->resAsyncCallback(texture);
        });
    }
}

void TolvaneYiZhanPanel::resAsyncCallback(eng::Texture2D*) {
    const size_t i = static_cast<size_t>(step_);
    ++step_;
    std::string sheet = i < loadList_.size() ? loadList_[i] : std::string();
    replaceFromLast(sheet, ".pvr.ccz", ".plist");
    replaceFromLast(sheet, ".png", ".plist");
    if (sheet.find(".plist") != std::string::npos && eng::FileUtils::getInstance()->isFileExist(sheet))
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    if (static_cast<size_t>(step_) < loadList_.size()) return;
    const int game = gameOfLoadType(loadType_);
    if (game < 0) {
        char line[96];
        std::snprintf(line, sizeof line, kWarnType, loadType_);
        UICtr::MyLog(line);
        return;
    }
    step_ = 0;
    schedule([this, game](float) { scheduleLoadRes(game); }, kLoaderInterval, kLoaderKeys[game]);
}

void TolvaneYiZhanPanel::scheduleLoadRes(int game) {
    if (!isActivate()) {
        unschedule(kLoaderKeys[game]);
        if (spinner_) spinner_->deactivate();
        return;
    }
    const std::vector<LoadStep>& steps = stepsOf(game);
    const size_t i = static_cast<size_t>(step_);
    ++step_;
    if (i < steps.size()) {
        const std::string folder = writable();
        eng::AudioEngine* audio = eng::AudioEngine::getInstance();
        for (const std::string& sound : steps[i].sounds) {
            if (kGames[game].musicForMp3 && endsWith(sound, ".mp3")) {
                audio->preloadBackgroundMusic(folder + sound);
            } else {
                audio->preloadEffect(folder + sound);
            }
        }
        if (!steps[i].sheet.empty()) {
            const std::string sheet = folder + steps[i].sheet;
            if (eng::FileUtils::getInstance()->isFileExist(sheet))
                eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
        }
        return;
    }
    loaded_[game] = true;
    unschedule(kLoaderKeys[game]);
    if (spinner_) spinner_->deactivate();
    openRoomChoice(game);
    deactivate();
}
