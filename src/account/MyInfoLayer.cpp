/*
 * Builds the player's own info panel, with a personal tab and a game-numbers tab, fills it from
 * the cached Player, and lets the player edit and save the personal fields. A server reply is
 * first written into Player, and showMyInfo then fills the widgets from there. Editing swaps the
 * labels for input widgets; a save checks them, builds a record from them and sends it, and Player
 * takes the new values once the change is accepted. Until then the widgets hold the edit: the sex
 * is the marker's x position, the birthday is a label's text together with birthdaySet_. The head
 * picture runs apart from this, from a local file or, until a scheduled poll finds a fresh
 * download, from a default picture.
 */
#include "account/MyInfoLayer.h"

#include <cstdlib>
#include <iterator>

#include "account/AccountRules.h"
#include "account/ChoosePlayerArea.h"
#include "data/CUtility.h"
#include "data/CityConfig.h"
#include "data/Player.h"
#include "data/SCConfig.h"
#include "data/VipLevelConfig.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/events/Touch.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/services/FileUtils.h"
#include "engine/services/HttpClient.h"
#include "net/MessageRoutes.h"
#include "net/msg/PlayerMsgs.h"
#include "platform/PlatformAPI.h"
#include "shell/LobbyScreen.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/PlayerHeadItem.h"
#include "shell/ReplyRoute.h"
#include "shell/SceneZ.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

const eng::Color4B kTitleColour(255, 238, 71, 255);
const eng::Color3B kMaleColour(109, 239, 255), kFemaleColour(244, 161, 246), kSecretColour(239, 239, 239);
// Shown while no birthday is set. birthdaySet_ tells this text from a date, and birthdayNumber
// turns it into 0 as well, because it is not eight digits.
const char* const kBirthdayPlaceholder = "请输入您的生日";
// The same key serves the schedule call in updateHI and both unschedule calls, so the poll can be
// stopped by loadLocalHeadIcon once the picture is shown and by deactivate when the panel closes.
const char* const kHeadPollKey = "loadLocalHeadIcon";

// Both an empty value and "0" switch custom pictures off: updateHI then stays with the default
// picture, and editBtnTouched leaves the head button disabled.
bool customPicturesShown() {
    const std::string& shown = SCList::getConfigByName("isShowPlayerInfo")->scValue;
    return !shown.empty() && shown != "0";
}
// Reads the same setting as customPicturesShown but differs on an empty value, which counts as
// shown here and as not shown there, so the two tests cannot be merged.
bool lotteryShown() { return SCList::getConfigByName("isShowPlayerInfo")->scValue != "0"; }

// Anchored at its right edge, so titles of different lengths all end at the same x (110 in both
// boxes), and the values begin 10 points further on at 120.
eng::Label* titleLabel(eng::Node* parent, const char* text, const eng::Vec2& at) {
    eng::Label* l = eng::Label::createWithTTF(text, "fzcy.ttf", 32);
    l->setTextColor(kTitleColour);
    l->enableOutline(eng::Color4B(155, 0, 0, 255), 2);
    l->setAnchorPoint(eng::Vec2(1, 0.5f));
    l->setPosition(at);
    parent->addChild(l);
    return l;
}

// Anchored at its left edge to line up beside a titleLabel. The text starts empty and is filled
// later by showMyInfo.
eng::Label* valueLabel(eng::Node* parent, float size, const eng::Vec2& at) {
    eng::Label* l = eng::Label::createWithSystemFont("", "Helvetica", size);
    l->enableShadow(eng::Color4B(0, 0, 0, 150), eng::Size(2, -2));
    l->setAnchorPoint(eng::Vec2(0, 0.5f));
    l->setPosition(at);
    parent->addChild(l);
    return l;
}

// Returns null when the frame picture cannot be found, so each caller has to deal with that: init
// gives up for the main frame, and boxButton accepts a missing picture.
eng::Scale9Sprite* nine(const char* name, const eng::Rect& insets, const eng::Size& size) {
    eng::SpriteFrame* frame = UICtr::shareUICtr()->getSpriteFrameByName(name);
    eng::Scale9Sprite* s = frame ? eng::Scale9Sprite::createWithSpriteFrame(frame, insets) : nullptr;
    if (s) s->setPreferredSize(size);
    return s;
}

// A plain item of the given size, its picture (when there is one) filling it.
eng::MenuItem* boxButton(eng::Node* picture, const eng::Size& size, const eng::MenuItem::Callback& callback) {
    // The item's size comes from the argument and not from the picture, so the touch area is right
    // even with a null picture, as the sex choices use it.
    eng::MenuItem* item = eng::MenuItem::create(callback);
    item->setContentSize(size);
    if (picture) {
        picture->setAnchorPoint(eng::Vec2::ZERO);
        item->addChild(picture);
    }
    return item;
}

// The birthday text as the number yyyymmdd; 0 for the placeholder or anything not a date.
int birthdayNumber(const std::string& text) {
    // "1990-05-07" loses its dashes and becomes "19900507", which gives 19900507. Month and day
    // must be padded to two digits: "1990-5-7" leaves only six digits and gives 0.
    std::string digits;
    for (char ch : text)
        if (ch != '-') digits.push_back(ch);
    if (digits.size() != 8 || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::atoi(digits.c_str());
}

// The gift badges of the six decimal digits, in their order on the panel.
struct Badge {
    // A badge is shown when the number modulo this value lies from `from` up to, but not
    // including, twice `from`, which means that its decimal digit is exactly 1. A digit of 2 or
    // more shows nothing, as 0 does.
    int modulo;
    int from;
    const char* picture;
};
// Goes from the highest digit to the lowest. The order also sets the places from left to right,
// because showMyInfo puts each badge it finds after the previous one.
const Badge kBadges[] = {{1000000, 100000, "dj_qcsh.png"},  {100000, 10000, "dj_lmy.png"},
                         {10000, 1000, "info_haixing.png"}, {1000, 100, "dj_hjx.png"},
                         {100, 10, "dj_hzz.png"},           {10, 1, "dj_ygb.png"}};

// The decorations of the higher VIP frames: the levels, the picture, its place as fractions of the
// background plus points, turned, flipped, scaled, on the n-th decoration before it (-1: the
// background), and its blink (delay, fade, opacity; no blink when the fade is 0).
struct Decoration {
    // Both ends are inclusive and a level takes every row whose range holds it: level 11 gets the
    // four triangle rows, level 12 those four and its own four.
    int fromLevel, toLevel;
    const char* picture;
    float fx, dx, fy, dy;
    float rotation;
    bool flipX, flipY;
    float scale;
    int on;
    float delay, fade;
    uint8_t opacity;
};
// The order of the rows matters, because `on` counts the decorations already placed for the same
// level. At level 13 the first glow has 1 and sits on the right-hand picture, the next has 0 and
// sits on the top one, and the last has 2 and sits on the flipped left one.
const Decoration kDecorations[] = {
    {13, 13, "vipLevel_13_1.png", 0.5f, 0, 1, -20, 0, false, false, 1, -1, 0, 0, 0},
    {13, 13, "vipLevel_13_2.png", 1, -17, 0.5f, 0, 0, false, false, 1, -1, 0, 0, 0},
    {13, 13, "vipLevel_13_2.png", 0, 17, 0.5f, 0, 0, true, false, 1, -1, 0, 0, 0},
    {13, 13, "vipLevel_tx_hongguang.png", 0.5f, 0, 0.5f, 0, 0, false, false, 1, 1, 0.6f, 0.2f, 0},
    {13, 13, "vipLevel_tx_languang.png", 0.5f, 0, 0.5f, 0, 0, false, false, 0.7f, 0, 0.8f, 0.2f, 0},
    {13, 13, "vipLevel_tx_hongguang.png", 0.5f, 0, 0.5f, 0, 0, false, false, 1, 2, 0.5f, 0.2f, 0},
    {11, 12, "vipLevel_tx_sanjiao.png", 0.5f, 0, 1, -12, 0, false, false, 1, -1, 0.8f, 0.3f, 30},
    {11, 12, "vipLevel_tx_sanjiao.png", 0, 12, 0.5f, 0, -90, false, false, 1, -1, 1.0f, 0.3f, 30},
    {11, 12, "vipLevel_tx_sanjiao.png", 0.5f, 0, 0, 12, 0, false, true, 1, -1, 1.1f, 0.3f, 30},
    {11, 12, "vipLevel_tx_sanjiao.png", 1, -12, 0.5f, 0, 90, false, false, 1, -1, 0.9f, 0.3f, 30},
    {12, 12, "vipLevel_tx_hongguang.png", 0, 20, 1, -20, 0, false, false, 1, -1, 0.6f, 0.2f, 0},
    {12, 12, "vipLevel_tx_hongguang.png", 0, 20, 0, 20, 0, false, false, 1, -1, 0.4f, 0.2f, 0},
    {12, 12, "vipLevel_tx_hongguang.png", 1, -20, 0, 20, 0, false, false, 1, -1, 0.5f, 0.2f, 0},
    {12, 12, "vipLevel_tx_hongguang.png", 1, -20, 1, -20, 0, false, false, 1, -1, 0.7f, 0.2f, 0},
};

// One round waits, fades to the given opacity, stays there for a second and fades back to 255.
// With a delay of 0.6 and a fade of 0.2 a round takes 0.6 + 0.2 + 1 + 0.2 = 2 seconds. The rows'
// different delays give rounds of different length, so the lights of a frame drift out of step.
eng::Action* blink(float delay, float fade, uint8_t opacity) {
    return eng::RepeatForever::create(
        eng::Sequence::create(eng::DelayTime::create(delay), eng::FadeTo::create(fade, opacity),
                              eng::DelayTime::create(1), eng::FadeTo::create(fade, 255), nullptr));
}

} // namespace

MyInfoLayer* MyInfoLayer::create() { return eng::createNode<MyInfoLayer>(); }

// --- building ------------------------------------------------------------------------------------

bool MyInfoLayer::init() {
    if (!BaseTouchPanel::init()) return false;
    setShowSize(eng::Size(1080, 660));
    setIsCloseTouchInOutsize(false);
    UICtr* ctr = UICtr::shareUICtr();
    eng::Node* content = contentNode_;
    // Half of the 1080 x 660 show size set above; the two must change together or the background
    // and the main frame leave the middle.
    const eng::Vec2 centre(540, 330);
    if (eng::Sprite* bg = ctr->createSpriteByName("backp_bg.png")) {
        bg->setPosition(centre);
        content->addChild(bg);
    }
    if (eng::Sprite* title = ctr->createSpriteByName("font_wdxx.png")) {
        title->setPosition(160, 597);
        content->addChild(title);
    }
    eng::Scale9Sprite* frame = nine("s9_qingseBg.png", eng::Rect(10, 10, 70, 63), eng::Size(901, 350));
    // The head column, both tabs' nodes and the buttons row are children of this frame, and
    // addHeadS puts the picture on it later, so the panel is not created without it.
    if (!frame) return false;
    frame->setPosition(centre.x, centre.y - 3);
    content->addChild(frame);
    mainFrame_ = frame;

    eng::Menu* menu = AccountKit::addMenu(content, 4);
    AccountKit::addButton(
        menu, MMIS_CLOSE, nullptr, eng::Vec2(1011, 573),
        [this](eng::Ref*) {
            UICtr::playEffect("close_wnd.mp3", false, false);
            deactivate();
        },
        "close");
    // The tabs' titles are pictures: normal, then selected and disabled.
    auto tab = [&](const char* normal, const char* pressed, float x, const eng::MenuItem::Callback& touched,
                   const char* name) {
        // The button can come back null, which is why the tab members are tested before each use.
        MyMenuItemSprite* button = MyMenuItemSprite::createByType(MMIS_TAB, normal, pressed, touched);
        if (!button) return button;
        button->setName(name);
        button->setPosition(x, 528);
        menu->addChild(button);
        return button;
    };
    personalTab_ = tab(
        "font_grzlN.png", "font_grzlP.png", 185, [this](eng::Ref* s) { personalTabTouched(s); }, "personalTab");
    gameTab_ = tab(
        "font_yxxxN.png", "font_yxxxP.png", 368, [this](eng::Ref* s) { gameInfoTabTouched(s); }, "gameInfoTab");
    // The open tab is the disabled one: that gives it its selected picture and keeps it from being
    // touched again. The two tab handlers and editBtnTouched keep exactly one of the tabs enabled.
    if (personalTab_) personalTab_->setEnabled(false);

    // Both notices are 480 wide and stand at the same height with their centres 185 points apart,
    // so they would overlap. Whoever shows the picture warning therefore hides the anti-addiction
    // tip.
    auto notice = [&](const char* text, const eng::Vec2& at) {
        eng::Label* l = eng::Label::createWithSystemFont(text, "Helvetica", 23);
        l->setDimensions(480, 70);
        l->setTextColor(eng::Color4B(255, 255, 0, 255));
        l->enableOutline(eng::Color4B(240, 244, 0, 255), 1);
        l->setPosition(at);
        l->setVisible(false);
        content->addChild(l, 3);
        return l;
    };
    pictureWarning_ = notice("严禁上传包括“反动、暴力、色情、违法及侵权内容”的图片作为头像，一经发现，永久封号！",
                             eng::Vec2(475, 530));
    antiAddictionTip_ = notice("您的账号已纳入防沉迷系统\n实名认证后可恢复正常收益", eng::Vec2(660, 530));

    // The head column.
    eng::Menu* frameMenu = AccountKit::addMenu(frame, 3);
    headBackground_ = ctr->createSpriteByName("bigHIBgB.png");
    // The fallback size keeps the button, and the spinner sized from it further down, usable when
    // the background picture is missing.
    const eng::Size headSize = headBackground_ ? headBackground_->getContentSize() : eng::Size(180, 240);
    headButton_ = boxButton(headBackground_, headSize, [](eng::Ref*) {
        UICtr::playEffect("open_wnd.mp3", false, false);
        PlatformAPI::showChoosePhoto();
    });
    headButton_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    headButton_->setPosition(110, 210);
    // The head can be touched only while editing: editBtnTouched enables it if custom pictures are
    // on, and onChanged disables it again.
    headButton_->setEnabled(false);
    headButton_->setName("headButton");
    frameMenu->addChild(headButton_);
    if (headBackground_ && (changeIcon_ = ctr->createSpriteByName("changeHeadIcon.png"))) {
        changeIcon_->setAnchorPoint(eng::Vec2(0.5f, 0));
        changeIcon_->setPosition(headSize.width / 2, 5);
        changeIcon_->setVisible(false);
        headBackground_->addChild(changeIcon_, -1);
    }
    eng::Label* idTitle = eng::Label::createWithSystemFont("- ID号 -", "Helvetica", 30);
    idTitle->setPosition(110, 60);
    frame->addChild(idTitle);
    idLabel_ = eng::Label::createWithSystemFont("", "Helvetica", 30);
    idLabel_->setPosition(110, 25);
    frame->addChild(idLabel_);

    // The two tabs' nodes.
    const eng::Size frameSize = frame->getContentSize();
    // Looping over the addresses of the two members lets one body create both nodes. The member is
    // assigned before the comparison with personal_ further down, so the first pass builds the
    // personal box and the second the game box.
    for (eng::Node** node : {&personal_, &gameInfo_}) {
        *node = eng::Node::create();
        (*node)->setContentSize(frameSize);
        frame->addChild(*node, 2);
        eng::Scale9Sprite* box = nine("s9_fontBg.png", eng::Rect(14, 14, 32, 26), eng::Size(641, 320));
        eng::Node* holder = box ? static_cast<eng::Node*>(box) : eng::Node::create();
        holder->setContentSize(eng::Size(641, 320));
        holder->setAnchorPoint(eng::Vec2::ZERO);
        holder->setPosition(236, 20);
        (*node)->addChild(holder);
        // Each line lies between two of the six text rows, which stand at 280, 230, 180, 130, 80
        // and 30. The lines have to be added before the box is built, because buildGameInfoBox
        // looks for them among the holder's children and compares these exact heights.
        for (float y : {261.f, 211.f, 161.f, 111.f, 61.f}) {
            if (eng::Sprite* line = ctr->createSpriteByName("line_FP.png")) {
                line->setScaleX(1.5f);
                line->setPosition(320.5f, y);
                line->setName("separator");
                holder->addChild(line);
            }
        }
        if (*node == personal_) {
            buildPersonalBox(holder);
        } else {
            buildGameInfoBox(holder);
        }
    }
    gameInfo_->setVisible(false);
    headSpinner_ = LoadingCircleLayer::createWithSize(eng::Size(headSize.width - 10, headSize.height - 10),
                                                      eng::Color4B(0, 0, 0, 125));
    if (headSpinner_) {
        headSpinner_->setIgnoreAnchorPointForPosition(false);
        headSpinner_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        headSpinner_->setPosition(110, 210);
        personal_->addChild(headSpinner_, 5);
    }

    // The buttons row.
    eng::Menu* row = AccountKit::addMenu(frame, 3);
    // This button and the next nearly share one place. showMyInfo shows only one of them:
    // registration for a guest, the password change for a player with an account.
    changePwdBtn_ = AccountKit::addButton(
        row, MMIS_LARGE_GREEN, "修改密码", eng::Vec2(264, 95),
        [this](eng::Ref*) { openAccountPanel(UILK_ChangePwdPanel); }, "changePassword");
    registerBtn_ = AccountKit::addButton(
        row, MMIS_LARGE_GREEN, "补充注册", eng::Vec2(284, 95),
        [this](eng::Ref*) { openAccountPanel(UILK_AddRegisterPanel); }, "register");
    realNameBtn_ = AccountKit::addButton(
        row, MMIS_BLUE_ROUND, "实名认证", eng::Vec2(550, 95),
        [this](eng::Ref*) { openAccountPanel(UILK_RealNameAuthentication); }, "realName");
    // Save and edit overlap too and take turns: setEditing shows one and hides the other.
    saveBtn_ = AccountKit::addButton(
        row, MMIS_LARGE_RED, "保存修改", eng::Vec2(787, 95), [this](eng::Ref* s) { saveChangeBtnTouched(s); }, "save");
    editBtn_ = AccountKit::addButton(
        row, MMIS_LARGE_RED, "修改资料", eng::Vec2(817, 95), [this](eng::Ref* s) { editBtnTouched(s); }, "edit");
    if (saveBtn_) saveBtn_->setVisible(false);
    setSMRZBtnVisible(false);
    // The real-name button and the tip concern only a player who has an account and has not passed
    // the check; a guest sees neither of them here.
    const Player* me = Player::currentPlayer();
    if (me->getIsGuest() == 0 && me->getIsRealNameCheak() == 0) {
        setSMRZBtnVisible(true);
        antiAddictionTip_->setVisible(true);
    }
    return true;
}

// Lays the display labels and the edit widgets over each other in the same rows. The edit widgets
// start hidden, and setEditing swaps the two sets, so a new editable field needs a widget here and
// a line there.
void MyInfoLayer::buildPersonalBox(eng::Node* box) {
    UICtr* ctr = UICtr::shareUICtr();
    const char* titles[] = {"账号:", "昵称:", "性别:", "生日:", "地区:", "签名:"};
    const float ys[] = {280, 230, 180, 130, 80, 30};
    for (int i = 0; i < 6; ++i) titleLabel(box, titles[i], eng::Vec2(110, ys[i]));
    accountLabel_ = valueLabel(box, 30, eng::Vec2(120, 280));
    nickLabel_ = valueLabel(box, 30, eng::Vec2(120, 232));
    sexLabel_ = eng::Label::createWithTTF("", "fzcy.ttf", 32);
    sexLabel_->setPosition(155, 180);
    box->addChild(sexLabel_);
    birthdayLabel_ = eng::Label::createWithSystemFont("", "Helvetica", 30);
    birthdayLabel_->setTextColor(eng::Color4B(200, 200, 200, 255));
    birthdayLabel_->setAnchorPoint(eng::Vec2::ZERO);
    birthdayLabel_->setPosition(122, 115);
    box->addChild(birthdayLabel_, 2);
    secretBirthday_ = eng::Label::createWithSystemFont("", "Helvetica", 30);
    secretBirthday_->setAnchorPoint(eng::Vec2::ZERO);
    secretBirthday_->setPosition(120, 115);
    box->addChild(secretBirthday_);
    regionLabel_ = valueLabel(box, 30, eng::Vec2(120, 82));
    regionLabel_->setDimensions(500, 35);
    signatureLabel_ = valueLabel(box, 30, eng::Vec2(120, 32));
    signatureLabel_->setDimensions(500, 35);

    AccountKit::BoxLook nick;
    nick.size = eng::Size(350, 40);
    nick.fontSize = 30;
    nick.placeholder = "请输入昵称";
    nick.inputMode = static_cast<int>(eng::ui::EditBox::InputMode::SINGLE_LINE);
    nick.maxLength = kNickNameBytes;
    nickBox_ = AccountKit::addEditBox(box, nick, eng::Vec2(123, 235), this);
    // Starts as a copy of the nickname's look, so the font size and the input mode are shared and
    // only what differs is set below.
    AccountKit::BoxLook sign = nick;
    sign.size = eng::Size(500, 40);
    sign.placeholder = "请输入签名";
    sign.inputFlag = static_cast<int>(eng::ui::EditBox::InputFlag::INITIAL_CAPS_SENTENCE);
    sign.maxLength = kSignatureBytes;
    signatureBox_ = AccountKit::addEditBox(box, sign, eng::Vec2(120, 32), this);
    for (eng::ui::EditBox* b : {nickBox_, signatureBox_}) {
        if (!b) continue;
        b->setAnchorPoint(eng::Vec2(0, 0.5f));
        b->setVisible(false);
        b->setEnabled(false);
    }

    eng::Menu* menu = AccountKit::addMenu(box, 3);
    // `x` is where the choice stands, while `marker` is where the dot goes when it is chosen. The
    // marker positions double as the stored value of the sex, so they have to stay different from
    // each other.
    const struct {
        const char* text;
        eng::Color3B colour;
        float x, marker;
    } sexes[] = {{"帅哥", kMaleColour, 175, kMaleX},
                 {"美女", kFemaleColour, 335, kFemaleX},
                 {"保密", kSecretColour, 490, kSecretX}};
    for (int i = 0; i < 3; ++i) {
        // Captured by value, because the table is a local and is gone by the time the item is
        // touched.
        const float marker = sexes[i].marker;
        eng::MenuItem* choice = boxButton(nullptr, eng::Size(120, 70), [this, marker](eng::Ref*) {
            UICtr::playEffect("open_wnd.mp3", false, false);
            chooseSex(marker);
        });
        if (eng::Sprite* circle = ctr->createSpriteByName("sexCircle.png")) {
            circle->setPosition(20, 35);
            choice->addChild(circle);
        }
        eng::Label* label = eng::Label::createWithTTF(sexes[i].text, "fzcy.ttf", 32);
        label->setTextColor(eng::Color4B(sexes[i].colour));
        label->enableOutline(eng::Color4B(21, 54, 55, 255), 2);
        label->setPosition(75, 35);
        choice->addChild(label);
        choice->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        choice->setPosition(sexes[i].x, 180);
        choice->setVisible(false);
        choice->setEnabled(false);
        choice->setName(std::string("sex") + std::to_string(i));
        menu->addChild(choice);
        sexChoices_[i] = choice;
    }
    sexMarker_ = ctr->createSpriteByName("sexPoint.png");
    // The marker's position holds the chosen sex, so a node must exist even without its picture;
    // an empty sprite still keeps the x that changeMyInfoRecord and onChanged read.
    if (!sexMarker_) sexMarker_ = eng::Sprite::create();
    sexMarker_->setPosition(kSecretX, 180);
    sexMarker_->setVisible(false);
    box->addChild(sexMarker_, 4);

    // Besides opening the date picker, this button is the edit flag: isEditing reads its
    // visibility. Showing or hiding it anywhere but in setEditing would change what the tab
    // handlers do.
    birthdayBtn_ = boxButton(nine("s9_fontBg.png", eng::Rect(14, 14, 32, 26), eng::Size(220, 36)), eng::Size(220, 36),
                             [](eng::Ref*) {
                                 UICtr::playEffect("open_wnd.mp3", false, false);
                                 PlatformAPI::showDatePickerView();
                             });
    birthdayBtn_->setAnchorPoint(eng::Vec2(0, 0.5f));
    birthdayBtn_->setPosition(120, 132);
    birthdayBtn_->setVisible(false);
    birthdayBtn_->setName("birthday");
    menu->addChild(birthdayBtn_);

    // These texts also mean "nothing chosen": areaBtnTouched and saveChangeBtnTouched compare the
    // labels with the same strings, so a change here must be made there too. The index is the area
    // type given to the picker.
    const struct {
        const char* text;
        float width, x;
        eng::Label** label;
    } areas[] = {{"国家", 80, 120, &countryL_}, {"省份", 100, 210, &provinceL_}, {"地级市", 300, 320, &cityL_}};
    for (int i = 0; i < 3; ++i) {
        const eng::Size size(areas[i].width, 36);
        eng::MenuItem* button = boxButton(nine("s9_fontBg.png", eng::Rect(14, 14, 32, 26), size), size,
                                          [this, i](eng::Ref*) { areaBtnTouched(i); });
        button->setAnchorPoint(eng::Vec2(0, 0.5f));
        button->setPosition(areas[i].x, 82);
        button->setVisible(false);
        button->setName(std::string("area") + std::to_string(i));
        eng::Label* label = eng::Label::createWithSystemFont(areas[i].text, "Helvetica", 26);
        label->setPosition(size.width / 2, size.height / 2);
        button->addChild(label);
        *areas[i].label = label;
        menu->addChild(button);
        areaButtons_[i] = button;
    }
}

void MyInfoLayer::buildGameInfoBox(eng::Node* box) {
    const char* titles[] = {"等级:", "金币:", "钻石:", "奖券:", "魅力:", "礼物:"};
    float ys[] = {280, 230, 180, 130, 80, 30};
    if (!lotteryShown()) {
        // Without the lottery row the charm moves up from 80 to 130 and the gifts from 30 to 80.
        // showMyInfo follows by placing the badges at height 80 instead of 32.
        ys[4] = 130;
        ys[5] = 80;
        // The lottery row's separator goes with it; the charm row's moves up under the charm.
        eng::Node* lotteryLine = nullptr;
        // Both lines are looked up before either is changed. Moving the 61 line to 111 during the
        // search could make it match the lottery line's height.
        eng::Node* charmLine = nullptr;
        for (eng::Node* line : box->getChildren()) {
            if (line->getName() != "separator") continue;
            if (line->getPositionY() == 111.f) lotteryLine = line;
            if (line->getPositionY() == 61.f) charmLine = line;
        }
        if (lotteryLine) lotteryLine->setVisible(false);
        if (charmLine) charmLine->setPositionY(111.f);
    }
    for (int i = 0; i < 6; ++i) {
        eng::Label* title = titleLabel(box, titles[i], eng::Vec2(110, ys[i]));
        // The gifts row has no value label, since badges stand there. The lottery's label is
        // created even when it is hidden, because showMyInfo writes all five without testing them.
        if (i < 5) gameLabels_[i] = valueLabel(box, 35, eng::Vec2(120, ys[i]));
        if (i == 3 && !lotteryShown()) {
            title->setVisible(false);
            gameLabels_[i]->setVisible(false);
        }
    }
    badgeHolder_ = eng::Node::create();
    box->addChild(badgeHolder_, 3);
}

// --- opening and closing -------------------------------------------------------------------------

void MyInfoLayer::activate() {
    // The panel opens with what Player already holds; a later GetMyInfo reply refreshes it through
    // onMyInfoReply.
    hallMessages_.add();
    showMyInfo();
    updateHI();
    BaseTouchPanel::activate();
}

void MyInfoLayer::deactivate() {
    if (headSpinner_) headSpinner_->deactivate();
    // The poll must not outlive the open panel. A download still under way is not cancelled here:
    // its callback stores the file under its user, and the next updateHI can show it.
    unschedule(kHeadPollKey);
    leaveConnections();
    leaveLayerMap(UILK_MyInfoLayer);
    BaseTouchPanel::deactivate();
}

bool MyInfoLayer::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (!isActivate()) return false;
    // getBoundingBox is given in the parent's coordinates, so the touch is converted to the
    // parent's space. One conversion serves both edit boxes because they share that parent.
    const eng::Vec2 at = nickBox_ ? nickBox_->getParent()->convertTouchToNodeSpace(touch) : eng::Vec2();
    for (eng::ui::EditBox* box : {nickBox_, signatureBox_}) {
        if (box && box->isVisible() && box->getBoundingBox().containsPoint(at)) box->openKeyboard();
    }
    return true;
}

void MyInfoLayer::openAccountPanel(int key) {
    UICtr::playEffect("open_wnd.mp3", false, false);
    UICtr::shareUICtr()->openNewPanel(key);
}

// --- the widgets ---------------------------------------------------------------------------------

void MyInfoLayer::showMyInfo() {
    // Also refills the edit boxes and moves the sex marker, so that editing begins with the stored
    // values.
    const Player* me = Player::currentPlayer();
    idLabel_->setString(std::to_string(me->getUserId()));
    const bool guest = me->getIsGuest() != 0;
    accountLabel_->setString(guest ? std::string() : me->getAccount());
    if (registerBtn_) registerBtn_->setVisible(guest);
    if (changePwdBtn_) changePwdBtn_->setVisible(!guest);
    const int b = me->getBirthday();
    if (b != 0) {
        char text[16];
        // For 19900507 the parts are 1990, then 507 / 100 = 5, then 7, printed as "1990-05-07".
        // The padding is what lets birthdayNumber turn the text back into the same number.
        std::snprintf(text, sizeof text, "%d-%02d-%02d", b / 10000, b % 10000 / 100, b % 100);
        setShengriLabel(text);
    } else {
        // An empty text also makes the birthday label visible with its placeholder, so hiding that
        // label has to come after this call.
        setShengriLabel("");
        secretBirthday_->setString("保密");
        birthdayLabel_->setVisible(false);
    }
    const std::string name = me->getPlayName();
    if (nickBox_) nickBox_->setText(name);
    // The starting point for editBoxTextChanged, which goes back to this text when the input grows
    // too long.
    lastNick_ = name;
    nickLabel_->setString(name);
    if (signatureBox_) signatureBox_->setText(me->getInfo());
    lastSignature_ = me->getInfo();
    signatureLabel_->setString(me->getInfo().empty() ? kNoSignature : me->getInfo());
    showSex(me->getSex());

    // The city comes in several forms: empty is shown as secret, "0" leaves the label as it is, a
    // number is looked up in the city table, and text that parses to 0 is taken as the region's
    // name and kept in rawRegion_. An id with no row leaves the label alone.
    const std::string city = me->getLiveCity();
    if (city.empty()) {
        regionLabel_->setString("保密");
    } else if (city != "0") {
        const int id = CUtility::parseInt(city);
        if (id != 0) {
            if (const CityConfig* row = CityList::getCityById(id))
                regionLabel_->setString(row->Country + row->Province + row->City);
        } else {
            rawRegion_ = city;
            regionLabel_->setString(city);
        }
    }
    const int numbers[] = {me->getLevel(), me->getGameGold(), me->getDimondNum(), me->getJiangquanNum(),
                           me->getMeiliNum()};
    for (int i = 0; i < 5; ++i) gameLabels_[i]->setString(std::to_string(numbers[i]));
    badgeHolder_->removeAllChildren();
    const int d = me->getPresentStatus();
    int placed = 0;
    for (const Badge& badge : kBadges) {
        // With 101010 the parts are 101010, 1010, 1010, 10, 10 and 0. The first, third and fifth
        // fall in their ranges, so three badges stand at x 140, 195 and 250.
        const int part = d % badge.modulo;
        if (part < badge.from || part >= 2 * badge.from) continue;
        if (eng::Sprite* s = UICtr::shareUICtr()->createSpriteByName(badge.picture)) {
            s->setScale(0.4f);
            s->setPosition(140.f + 55.f * placed, lotteryShown() ? 32.f : 80.f);
            badgeHolder_->addChild(s);
        }
        // Counted even when the picture is missing, so the badges after it keep their places.
        ++placed;
    }
    // Must come after showSex, which puts the plain background back and would otherwise replace
    // the VIP frame.
    if (me->getUserType() >= 1) setHeadFrame(me->getUserType());
}

// Anything but 1 and 2 counts as secret and keeps the same background as a male player. The
// background is set back to the plain one each time, so a VIP player needs setHeadFrame called
// afterwards.
void MyInfoLayer::showSex(int sex) {
    const char* bg = "bigHIBgB.png";
    if (sex == 2) {
        sexMarker_->setPositionX(kFemaleX);
        sexLabel_->setString("美女");
        sexLabel_->setTextColor(eng::Color4B(kFemaleColour));
        bg = "bigHIBgBnv.png";
    } else if (sex == 1) {
        sexMarker_->setPositionX(kMaleX);
        sexLabel_->setString("帅哥");
        sexLabel_->setTextColor(eng::Color4B(kMaleColour));
    } else {
        sexMarker_->setPositionX(kSecretX);
        sexLabel_->setString("保密");
        sexLabel_->setTextColor(eng::Color4B(kSecretColour));
    }
    if (headBackground_) {
        if (eng::SpriteFrame* frame = UICtr::shareUICtr()->getSpriteFrameByName(bg))
            headBackground_->setSpriteFrame(frame);
    }
}

void MyInfoLayer::setShengriLabel(const std::string& text) {
    // Records whether a real date is shown, because the label itself also carries the placeholder.
    // An empty text is how a caller clears the birthday.
    birthdaySet_ = !text.empty();
    birthdayLabel_->setString(birthdaySet_ ? text : std::string(kBirthdayPlaceholder));
    birthdayLabel_->setVisible(true);
}

// With no birthday set it gives the platform's default date instead of the placeholder, so the
// caller gets a date text either way.
std::string MyInfoLayer::getShengriLabel() const {
    return birthdaySet_ ? birthdayLabel_->getString() : std::string(PlatformAPI::kDefaultBirthday);
}

bool MyInfoLayer::isEditing() const { return birthdayBtn_ && birthdayBtn_->isVisible(); }

// The one switch between reading and editing. It changes only the widgets: values not saved stay
// in them, and Player is not touched.
void MyInfoLayer::setEditing(bool on) {
    for (eng::ui::EditBox* b : {nickBox_, signatureBox_}) {
        if (!b) continue;
        b->setVisible(on);
        b->setEnabled(on);
    }
    for (eng::Label* l : {nickLabel_, regionLabel_, signatureLabel_, sexLabel_}) l->setVisible(!on);
    for (eng::MenuItem* a : areaButtons_) a->setVisible(on);
    birthdayBtn_->setVisible(on);
    sexMarker_->setVisible(on);
    for (eng::MenuItem* s : sexChoices_) {
        s->setVisible(on);
        s->setEnabled(on);
    }
    // Handled only on the way in. On the way out the two birthday labels stay as
    // saveChangeBtnTouched left them: the date, or the secret text when none is set.
    if (on) {
        birthdayLabel_->setVisible(true);
        secretBirthday_->setVisible(false);
    }
    if (editBtn_) editBtn_->setVisible(!on);
    if (saveBtn_) saveBtn_->setVisible(on);
}

void MyInfoLayer::personalTabTouched(eng::Ref*) {
    UICtr::playEffect("open_wnd.mp3", false, false);
    personal_->setVisible(true);
    gameInfo_->setVisible(false);
    if (personalTab_) personalTab_->setEnabled(false);
    if (gameTab_) gameTab_->setEnabled(true);
    // The game tab can be opened in the middle of an edit without ending it, so on return the save
    // button is brought back instead of the edit button.
    if (isEditing()) {
        if (editBtn_) editBtn_->setVisible(false);
        if (saveBtn_) saveBtn_->setVisible(true);
        antiAddictionTip_->setVisible(false);
    } else {
        setSMRZTipVisible(true);
    }
    // The game tab switches the head widgets off without touching these flags, so they still say
    // what the edit mode had allowed.
    headButton_->setEnabled(headEnabled_);
    pictureWarning_->setVisible(headEnabled_);
    if (changeIcon_) changeIcon_->setVisible(changeIconShown_);
}

void MyInfoLayer::gameInfoTabTouched(eng::Ref*) {
    UICtr::playEffect("open_wnd.mp3", false, false);
    gameInfo_->setVisible(true);
    personal_->setVisible(false);
    if (personalTab_) personalTab_->setEnabled(true);
    if (gameTab_) gameTab_->setEnabled(false);
    // The edit button is shown here even during an edit; touching it goes back to the personal tab
    // through editBtnTouched.
    if (editBtn_) editBtn_->setVisible(true);
    if (saveBtn_) saveBtn_->setVisible(false);
    headButton_->setEnabled(false);
    pictureWarning_->setVisible(false);
    if (changeIcon_) changeIcon_->setVisible(false);
    setSMRZTipVisible(true);
}

void MyInfoLayer::editBtnTouched(eng::Ref* sender) {
    UICtr::playEffect("open_wnd.mp3", false, false);
    personal_->setVisible(true);
    gameInfo_->setVisible(false);
    if (personalTab_) personalTab_->setEnabled(false);
    if (gameTab_) gameTab_->setEnabled(true);
    (void)sender;
    setEditing(true);
    // Remembered in two flags for personalTabTouched, which restores the head widgets from them
    // after a visit to the game tab.
    headEnabled_ = customPicturesShown();
    changeIconShown_ = headEnabled_;
    headButton_->setEnabled(headEnabled_);
    if (changeIcon_) changeIcon_->setVisible(headEnabled_);
    pictureWarning_->setVisible(headEnabled_);
    if (headEnabled_) {
        antiAddictionTip_->setVisible(false);
    } else {
        setSMRZTipVisible(true);
    }
    // Fills the three area buttons from the stored city. "0" starts with the first row of the
    // table and an id with its own row. For a name, or an id that is not found, the buttons keep
    // the texts they have.
    const std::string city = Player::currentPlayer()->getLiveCity();
    const CityConfig* row = nullptr;
    if (city == "0") {
        CityList* rows = CityList::getInstance();
        if (!rows->empty()) row = rows->front();
    } else if (CUtility::parseInt(city) != 0) {
        row = CityList::getCityById(CUtility::parseInt(city));
    }
    if (row) {
        countryL_->setString(row->Country);
        provinceL_->setString(row->Province);
        cityL_->setString(row->City);
    }
}

// Moves only the dot. The sex label, the background and Player follow when the server has accepted
// the change, in onChanged.
void MyInfoLayer::chooseSex(float markerX) { sexMarker_->setPositionX(markerX); }

void MyInfoLayer::areaBtnTouched(int areaType) {
    UICtr::playEffect("open_wnd.mp3", false, false);
    std::string filter;
    // Type 0 lists the countries without a filter, 1 the provinces of the chosen country, 2 the
    // cities of the chosen province. For a city the country is tested first, so the player is
    // asked for the choices in order, and the province then replaces the country as the filter.
    if (areaType >= 1) {
        if (countryL_->getString() == "国家") {
            AccountKit::tip("请选择国家！");
            return;
        }
        filter = countryL_->getString();
    }
    if (areaType == 2) {
        if (provinceL_->getString() == "省份") {
            AccountKit::tip("请选择省份！");
            return;
        }
        filter = provinceL_->getString();
    }
    if (ChoosePlayerArea* picker = ChoosePlayerArea::createChooseAreaPanel(static_cast<AreaType>(areaType), filter)) {
        UICtr::shareUICtr()->getUIScene()->addChild(picker, SceneZ::kScreen);
        picker->activate();
    }
}

void MyInfoLayer::setAreaBtnEnable(bool provinceEnabled, bool cityEnabled) {
    areaButtons_[1]->setEnabled(provinceEnabled);
    areaButtons_[2]->setEnabled(cityEnabled);
}

void MyInfoLayer::setSMRZBtnVisible(bool visible) {
    if (realNameBtn_) realNameBtn_->setVisible(visible);
}

void MyInfoLayer::setSMRZTipVisible(bool visible) {
    const Player* me = Player::currentPlayer();
    // `visible` is only a wish: the tip appears for a player who has an account and has not passed
    // the real-name check, and stays hidden otherwise. Callers can therefore pass true without
    // testing the player.
    antiAddictionTip_->setVisible(me->getIsGuest() == 0 && me->getIsRealNameCheak() == 0 ? visible : false);
}

void MyInfoLayer::onBuchongzhuceSuccess(const std::string& account) {
    Player* me = Player::currentPlayer();
    me->setAccount(account);
    accountLabel_->setString(account);
    if (changePwdBtn_) changePwdBtn_->setVisible(true);
    if (registerBtn_) registerBtn_->setVisible(false);
    if (me->getIsRealNameCheak() == 0) {
        // Set directly and not through setSMRZTipVisible, which also tests the guest flag that
        // this method leaves alone.
        antiAddictionTip_->setVisible(true);
        setSMRZBtnVisible(true);
    }
}

void MyInfoLayer::onSMRZSuccess() {
    antiAddictionTip_->setVisible(false);
    setSMRZBtnVisible(false);
}

void MyInfoLayer::editBoxTextChanged(eng::ui::EditBox* box, const std::string& text) {
    std::string* last = box == nickBox_ ? &lastNick_ : box == signatureBox_ ? &lastSignature_ : nullptr;
    if (!last) return;
    // The limit counts bytes, not characters: a Chinese character takes three bytes in UTF-8, so
    // it uses up the limit three times as fast as a Latin letter.
    const size_t limit = box == nickBox_ ? kNickNameBytes : kSignatureBytes;
    if (text.size() <= limit) {
        *last = text;
    } else {
        // Too long an input is undone as a whole, not cut: the box goes back to the last text that
        // fitted.
        box->setText(*last);
    }
}

// --- saving --------------------------------------------------------------------------------------

bool MyInfoLayer::textRefused(std::string text, const char* field, eng::ui::EditBox* box) const {
    // The word filter runs only when its setting is "1"; emoji and symbols are refused whatever
    // the setting is. A refusal shows the tip and empties the box, so the caller only has to stop.
    const bool blocked = SCList::getConfigByName("isOpenBlockWord")->scValue == "1" &&
                         CUtility::filterString(text, true);
    if (!blocked && !PlatformAPI::containsEmoji(text) && !CUtility::checkStringIsHaveSymbol(text, true)) return false;
    const std::string message = std::string("\"") + field + "\"中包含非法字符，请重新输入";
    AccountKit::tip(message.c_str());
    box->setText("");
    return true;
}

// Reads the widgets, not Player, so it must run before anything refills them. The edit boxes are
// used without a test and have to exist.
NetCmd_ChangeMyInfo MyInfoLayer::changeMyInfoRecord() const {
    NetCmd_ChangeMyInfo rec;
    rec.nickName = AccountRules::cutToBytes(nickBox_->getText(), kNickNameBytes);
    const float x = sexMarker_->getPositionX();
    // Comparing floats for equality works here because the marker is only ever placed at these
    // same constants and never computed. Any other position counts as secret, 0.
    rec.sex = x == kMaleX ? 1 : x == kFemaleX ? 2 : 0;
    // The server gets the id of the table row whose country, province and city all match the
    // buttons. Without a match regionId keeps its default, and with several matches the last one
    // wins.
    for (const CityConfig* row : *CityList::getInstance()) {
        if (row && row->Country == countryL_->getString() && row->Province == provinceL_->getString() &&
            row->City == cityL_->getString())
            rec.regionId = std::to_string(row->CityID);
    }
    rec.birthday = birthdaySet_ ? birthdayNumber(birthdayLabel_->getString()) : 0;
    const std::string signature = AccountRules::cutToBytes(signatureBox_->getText(), kSignatureBytes);
    rec.signature.assign(signature.begin(), signature.end());
    return rec;
}

void MyInfoLayer::saveChangeBtnTouched(eng::Ref*) {
    if (nickBox_->getText().empty()) {
        AccountKit::tip("对不起，您的昵称不能为空。");
        return;
    }
    if (textRefused(nickBox_->getText(), "昵称", nickBox_)) return;
    const std::string country = countryL_->getString(), province = provinceL_->getString(), city = cityL_->getString();
    // The label is hidden during the edit, but onChanged stores its text as the player's region,
    // so it has to be set before sending. With "中国" and "广东省" chosen and the city still at its
    // placeholder, it reads "中国广东省". With no country it falls back to the raw region name, or to
    // secret.
    if (country != "国家" && province != "省份") {
        regionLabel_->setString(country + province + (city != "地级市" ? city : std::string()));
    } else if (country != "国家") {
        regionLabel_->setString(country);
    } else {
        regionLabel_->setString(rawRegion_.empty() ? std::string("保密") : rawRegion_);
    }
    if (textRefused(signatureBox_->getText(), "签名", signatureBox_)) return;
    const NetCmd_ChangeMyInfo rec = changeMyInfoRecord();
    const int userId = Player::currentPlayer()->getUserId();
    // Sex 0 and birthday 0 mean "not given" and are not passed to the platform's statistics calls.
    if (rec.sex == 1 || rec.sex == 2) PlatformAPI::setTDGSex(userId, rec.sex);
    if (rec.birthday != 0) {
        PlatformAPI::setTDGAge(userId, 2017 - rec.birthday / 10000);
    } else {
        secretBirthday_->setString("保密");
        secretBirthday_->setVisible(true);
        birthdayLabel_->setVisible(false);
    }
    // These labels are still hidden and come into view when onChanged ends the edit. Player itself
    // is left alone until then.
    nickLabel_->setString(nickBox_->getText());
    signatureLabel_->setString(signatureBox_->getText().empty() ? kNoSignature : signatureBox_->getText());
    sendAwaited(rec, "正在保存...");
}

// --- the replies ---------------------------------------------------------------------------------

bool MyInfoLayer::onMessage(int id, MsgParam& param) {
    using Route = ScreenRoute<MyInfoLayer>;
    static const Route kRoutes[] = {
        Route::reply<&MyInfoLayer::onMyInfoReply>(HallMsg::GetMyInfo),
        Route::reply<&MyInfoLayer::onChanged, &MyInfoLayer::endWait, &MyInfoLayer::refusesChange>(
            HallMsg::ChangeMyInfo),
        Route::reply<&MyInfoLayer::onHeadIconReply>(HallMsg::HeadIconUploaded, Route::kPassOn),
    };
    return routeMessage(*this, kRoutes, id, param);
}

void MyInfoLayer::onMyInfoReply(const NetCmd_GetMyInfoReply& reply) {
    // Everything goes into Player first, since showMyInfo reads nothing else. The reply sets no
    // lottery number, so that row shows what Player already has.
    Player* me = Player::currentPlayer();
    const NetCmd_GetMyInfoReply::Head& h = reply.head;
    me->setAccount(h.account);
    me->setNickName(h.nickName);
    me->setSex(h.sex);
    me->setLiveCity(h.liveCity);
    me->setUserType(h.userType);
    me->setBirthday(h.birthday);
    me->setGameGold(static_cast<int>(h.gold));
    me->setDimondNum(static_cast<int>(h.diamonds));
    me->setFlowers(reply.flowers);
    me->setEggs(reply.eggs);
    me->setLevelRatio(reply.levelRatio);
    me->setLevel(reply.level);
    me->setIsSetHeadIcon(reply.headIconSet);
    me->setIsGuest(reply.guest);
    me->setMeiliNum(reply.charm);
    me->setPresentStatus(reply.presentStatus);
    // The signature up to its first zero byte.
    const auto zero = std::find(reply.signature.begin(), reply.signature.end(), 0);
    // If there is no zero byte, the search ends at the end of the data and the whole field is
    // taken.
    me->setInfo(std::string(reply.signature.begin(), zero));
    showMyInfo();
}

bool MyInfoLayer::refusesChange(uint32_t status) {
    // Only this status is claimed, and the true result tells the caller that it has been dealt
    // with. The edit mode stays on, so the player can type another nickname at once.
    if (status != 9008) return false;
    AccountKit::tip("\"昵称\"中包含非法字符，请重新输入");
    nickBox_->setText("");
    return true;
}

void MyInfoLayer::onChanged() {
    AccountKit::tip("恭喜您的资料修改成功！");
    Player* me = Player::currentPlayer();
    // The new values are taken from the widgets, which still hold what was sent, since this
    // handler gets no data from the reply.
    me->setNickName(nickBox_->getText());
    const float x = sexMarker_->getPositionX();
    me->setSex(x == kMaleX ? 1 : x == kFemaleX ? 2 : 0);
    // The order of these steps matters: Player's sex is set first because setDefalutHeadIcon reads
    // it, and the VIP frame comes last because showSex puts the plain background back.
    showSex(me->getSex());
    if (!me->getIsSetHeadIcon()) setDefalutHeadIcon();
    if (me->getUserType() > 0) setHeadFrame(me->getUserType());
    me->setBirthday(birthdaySet_ ? birthdayNumber(birthdayLabel_->getString()) : 0);
    // Stored as the region's name, not as an id; showMyInfo has a branch for such text.
    me->setLiveCity(!regionLabel_->getString().empty() ? regionLabel_->getString() : rawRegion_);
    me->setInfo(signatureBox_->getText());
    if (auto* lobby = UICtr::shareUICtr()->find<LobbyScreen>(UILK_ChooseRoomLayer);
        lobby && UICtr::shareUICtr()->isLayerActive(UILK_ChooseRoomLayer))
        lobby->updateView();
    setEditing(false);
    pictureWarning_->setVisible(false);
    if (changeIcon_) changeIcon_->setVisible(false);
    headButton_->setEnabled(false);
    // Cleared together with the widgets, or the next touch on the personal tab would switch the
    // head button on again outside an edit.
    headEnabled_ = changeIconShown_ = false;
    setSMRZTipVisible(true);
}

// --- the head picture ----------------------------------------------------------------------------

void MyInfoLayer::addHeadS(eng::Sprite* picture) {
    // The old picture goes first, so there is never more than one. A null picture simply leaves
    // the place empty. The picture is a child of the main frame and not of a tab, so it stays in
    // view on both tabs.
    if (headPicture_) headPicture_->removeFromParent();
    headPicture_ = picture;
    if (!picture) return;
    picture->setPosition(108, 210);
    mainFrame_->addChild(picture, 4);
}

void MyInfoLayer::setDefalutHeadIcon() {
    const bool female = Player::currentPlayer()->getSex() == 2;
    addHeadS(UICtr::shareUICtr()->createSpriteByName(female ? "default_BFHI.png" : "default_BMHI.png"));
}

// There are three cases: no custom picture allowed or set gives the default; a local file that is
// not out of date is shown directly; otherwise the default stands in while a download and a poll
// are started.
void MyInfoLayer::updateHI() {
    const Player* me = Player::currentPlayer();
    const int id = me->getUserId();
    if (!customPicturesShown() || !me->getIsSetHeadIcon()) {
        setDefalutHeadIcon();
        return;
    }
    if (PlayerHeadItem::isLocalHaveBigHI(id) && !PlayerHeadItem::isHIOutTime(PlayerHeadItem::bigKey(id))) {
        addHeadS(eng::Sprite::create(PlayerHeadItem::getBHIFilePath(id)));
        return;
    }
    setDefalutHeadIcon();
    askForBigPic(id);
    // The download and the display meet only through the file: the HTTP callback stores it, and
    // this poll notices it and shows it. That way the callback never touches the panel's widgets.
    schedule([this](float dt) { loadLocalHeadIcon(dt); }, kHeadPollKey);
}

void MyInfoLayer::askForBigPic(int userId) {
    eng::HttpRequest* request = eng::HttpRequest::create();
    request->setRequestType(eng::HttpRequest::Type::GET);
    request->setUrl(PlayerHeadItem::getBHIUrl(userId));
    request->setTag(std::to_string(userId));
    // The picture is kept under the user it was asked for, even when the panel has closed.
    request->setResponseCallback(this, [this, userId](eng::HttpClient* client, eng::HttpResponse* response) {
        OnBHICompleted(client, response, userId);
    });
    eng::HttpClient* http = eng::HttpClient::getInstance();
    http->setTimeoutForConnect(30);
    http->send(request);
}

void MyInfoLayer::OnBHICompleted(eng::HttpClient*, eng::HttpResponse* response, int userId) {
    // On failure nothing is recorded and the default picture stays; the poll goes on until the
    // panel closes. The index is saved only when a picture was really kept.
    if (!PlayerHeadItem::keepDownloadedPicture(response, userId, true)) {
        UICtr::MyLog("MyInfoLayer::OnBHICompleted failed");
        return;
    }
    PlayerHeadItem::saveHIDic();
}

void MyInfoLayer::loadLocalHeadIcon(float) {
    const int id = Player::currentPlayer()->getUserId();
    // A stale picture on the device is no answer: the poll waits for the fresh download, and the
    // picture is read again from the file, not from the texture of the stale one.
    if (!PlayerHeadItem::isLocalHaveBigHI(id) || PlayerHeadItem::isHIOutTime(PlayerHeadItem::bigKey(id))) return;
    const std::string path = PlayerHeadItem::getBHIFilePath(id);
    eng::TextureCache::getInstance()->removeTextureForKey(path);
    eng::Sprite* picture = eng::Sprite::create(path);
    // A file that cannot be loaded yet does not end the poll; it is stopped only once a picture is
    // on the panel.
    if (!picture) return;
    addHeadS(picture);
    unschedule(kHeadPollKey);
}

// Tells the server that the upload is done. The local files take their final names only when the
// answer arrives, in onHeadIconReply.
void MyInfoLayer::uploadHISuccess() {
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_HeadIconUploaded());
}

void MyInfoLayer::onHeadIconReply() {
    Player* me = Player::currentPlayer();
    // Has to be set before updateHI below, which shows the default picture for a player without
    // this flag.
    me->setIsSetHeadIcon(1);
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string folder = files->getWritablePath() + "hi/";
    const int id = me->getUserId();
    const std::string big = PlayerHeadItem::getBHIFilePath(id), small = PlayerHeadItem::getSHIFilePath(id);
    // The uploaded pictures wait under fixed names and now move to the user's own paths. This
    // comes before the marking and the cache step, which both rely on the new files being in
    // place.
    files->renameFile(folder + "test_180_240.png", big);
    files->renameFile(folder + "test_100_100.png", small);
    // The pictures just uploaded are the newest there are: shown from the files, not fetched.
    PlayerHeadItem::markHIFresh(PlayerHeadItem::bigKey(id));
    PlayerHeadItem::markHIFresh(PlayerHeadItem::smallKey(id));
    PlayerHeadItem::saveHIDic();
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    // A texture loaded from the same path earlier would still show the old picture, so it is
    // dropped and the new file is loaded in its place.
    for (const std::string& path : {big, small}) {
        cache->removeTextureForKey(path);
        cache->addImage(path);
    }
    updateHI();
    UICtr* ctr = UICtr::shareUICtr();
    if (auto* lobby = ctr->find<LobbyScreen>(UILK_ChooseRoomLayer); lobby && ctr->isLayerActive(UILK_ChooseRoomLayer))
        lobby->updateHeadItem();
    if (headSpinner_) headSpinner_->deactivate();
    AccountKit::tip("恭喜，上传头像成功。");
}

// Can be called again and again: the old decorations are removed before new ones are added. A
// level without a config row changes nothing. Levels without rows in kDecorations still get their
// frame and the sparkle.
void MyInfoLayer::setHeadFrame(int vipLevel) {
    const VipLevelConfig* row = VipLevelList::getVipLevelConfigById(vipLevel);
    if (!row || !headBackground_) return;
    UICtr* ctr = UICtr::shareUICtr();
    if (!row->PhotoFrame.empty()) {
        if (eng::SpriteFrame* frame = ctr->getSpriteFrameByName(row->PhotoFrame.front().c_str()))
            headBackground_->setSpriteFrame(frame);
    } else {
        UICtr::MyLog("MyInfoLayer: the VIP level has no frame picture");
    }
    headBackground_->setPosition(-15, -10);
    if (changeIcon_) changeIcon_->setPosition(headButton_->getContentSize().width / 2 + 10, 13);
    while (headBackground_->getChildByName("decoration")) headBackground_->removeChildByName("decoration");
    // Read after the frame swap, because the decorations are placed by fractions of the new
    // picture's size.
    const eng::Size size = headBackground_->getContentSize();
    if (eng::Sprite* sparkle = ctr->createSpriteByName("vipLevel_bigFrame_tx0.png")) {
        eng::Animation* animation = eng::Animation::create();
        // Six pictures at 0.15 seconds each make a loop of 0.9 seconds; a missing one is left out
        // and shortens it.
        for (int i = 0; i <= 5; ++i) {
            const std::string name = "vipLevel_bigFrame_tx" + std::to_string(i) + ".png";
            if (eng::SpriteFrame* frame = ctr->getSpriteFrameByName(name.c_str())) animation->addSpriteFrame(frame);
        }
        animation->setDelayPerUnit(0.15f);
        sparkle->setPosition(size.width / 2, size.height / 2);
        sparkle->setName("decoration");
        sparkle->runAction(eng::RepeatForever::create(eng::Animate::create(animation)));
        headBackground_->addChild(sparkle);
    }
    std::vector<eng::Sprite*> added;
    for (const Decoration& d : kDecorations) {
        if (vipLevel < d.fromLevel || vipLevel > d.toLevel) continue;
        eng::Sprite* s = ctr->createSpriteByName(d.picture);
        if (!s) continue;
        eng::Node* parent = headBackground_;
        eng::Size within = size;
        // The index counts the sprites added for this level, not the rows of the table. One that
        // points at nothing falls back to the background. The fractions are then taken of the
        // chosen parent's size.
        if (d.on >= 0 && static_cast<size_t>(d.on) < added.size() && added[static_cast<size_t>(d.on)]) {
            parent = added[static_cast<size_t>(d.on)];
            within = parent->getContentSize();
        }
        // The fraction picks a point on the parent and the offset moves it in points. On a parent
        // of 200 x 260 the first triangle (0.5, 0, 1, -12) lands at (100, 248), in the middle and
        // 12 below the top edge.
        s->setPosition(within.width * d.fx + d.dx, within.height * d.fy + d.dy);
        s->setRotation(d.rotation);
        s->setFlippedX(d.flipX);
        s->setFlippedY(d.flipY);
        s->setScale(d.scale);
        // The shared name is what the removal loop looks for at the next call. Decorations placed
        // on another one go away together with it.
        s->setName("decoration");
        if (d.fade > 0) s->runAction(blink(d.delay, d.fade, d.opacity));
        parent->addChild(s);
        added.push_back(s);
    }
}
