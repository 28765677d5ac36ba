/*
 * Takes a mini-game from the tap on its tile to its room choice: download, file check, texture
 * load, sound preloading, opening. tileTouched picks the entry point by the stored installed flag;
 * after a download, onResUnZIP leads to checkPicRes, which goes on to startLoadRes without a
 * second tap. The textures report to resAsyncCallback, which starts the timer behind
 * scheduleLoadRes, and both count their progress in step_. A game is passed around as an index,
 * the same for its row and for its entries in tiles_, progressBgs_, bars_ and loaded_.
 * loadGeneration_ tells the current texture load from earlier ones, and a visible progress bar
 * marks a download still running.
 */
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
#include "shell/GameRows.h"
#include "shell/ScreenArt.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

// These are set during static initialisation and the row is dereferenced at once, so games::byGame
// must already find a row for each of the four ids at that point.
int TolvaneYiZhanPanel::TAG_BJBtn = games::byGame(GAME_ID_BLACKJACK)->tileTag;
int TolvaneYiZhanPanel::TAG_SLWHBtn = games::byGame(GAME_ID_SLWH)->tileTag;
int TolvaneYiZhanPanel::TAG_FQZSBtn = games::byGame(GAME_ID_FQZS)->tileTag;
int TolvaneYiZhanPanel::TAG_SGJBtn = games::byGame(GAME_ID_SGJ)->tileTag;

namespace {

const eng::Size kShow(815, 480);
const eng::Size kStripView(800, 320);
// Place n of the strip has its tile at x = 100 + 197 * n, so the first four stand at 100, 297, 494
// and 691.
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

// The station's tiles are the mini-games' rows in game order: tile n is the game of row n.
const GameRow& rowOf(int game) { return games::miniGames().begin()[game]; }

// The count follows the rows, while the header's Game constants are fixed numbers. Adding or
// reordering rows therefore needs a matching change there, or the unpacking reports reach the
// wrong game.
int tileCount() { return static_cast<int>(games::miniGames().end() - games::miniGames().begin()); }

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Everything from the last `from` replaced by `to`.
void replaceFromLast(std::string& text, const char* from, const char* to) {
    // Text without a match stays as it is, which lets callers try several endings in turn.
    const size_t at = text.rfind(from);
    if (at != std::string::npos) text = text.substr(0, at) + to;
}

// File names are appended to this path directly, so it has to end with a separator.
std::string writable() { return eng::FileUtils::getInstance()->getWritablePath(); }

} // namespace

// An index outside the rows gives an empty string here and in the next two methods, instead of a
// read past the table.
const char* TolvaneYiZhanPanel::storeKeyOf(int game) {
    return game >= 0 && game < tileCount() ? rowOf(game).storeKey : "";
}

const char* TolvaneYiZhanPanel::packNameOf(int game) {
    return game >= 0 && game < tileCount() ? rowOf(game).packName : "";
}

const char* TolvaneYiZhanPanel::loaderKeyOf(int game) {
    return game >= 0 && game < tileCount() ? rowOf(game).loaderKey : "";
}

TolvaneYiZhanPanel* TolvaneYiZhanPanel::create() { return eng::createNode<TolvaneYiZhanPanel>(); }

bool TolvaneYiZhanPanel::init() {
    if (!BaseTouchPanel::init()) return false;
    setShowSize(kShow);
    setIsCloseTouchInOutsize(false);
    // The four lists are sized before the tiles are built, because the loop below writes to them
    // by game index.
    const size_t count = static_cast<size_t>(tileCount());
    tiles_.assign(count, nullptr);
    progressBgs_.assign(count, nullptr);
    bars_.assign(count, nullptr);
    loaded_.assign(count, false);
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
    // A tile is built for each row, including games the server switch leaves out, so reports and
    // downloads for such a game still find their tile and bar.
    for (int game = 0; game < tileCount(); ++game) {
        const GameRow& row = rowOf(game);
        eng::Sprite* normal = ScreenArt::sprite(row.tileNormal);
        eng::Sprite* pressed = ScreenArt::sprite(row.tilePressed);
        eng::Scale9Sprite* frame = ScreenArt::nine("s9_redFrame.png", eng::Rect(25, 25, 58, 48), eng::Size(216, 334));
        frame->setPosition(ScreenArt::middleOf(pressed));
        pressed->addChild(frame, -1);
        auto* tile = eng::MenuItemSprite::create(normal, pressed, [this, game](eng::Ref*) { tileTouched(game); });
        tile->setTag(row.tileTag);
        tile->setName(std::string("stationTile") + row.stationDigit);
        if (row.tileLabel) {
            eng::Sprite* label = ScreenArt::sprite(row.tileLabel);
            // A negative label x in the row stands for the middle of the tile.
            const float x = row.tileLabelX < 0 ? tile->getContentSize().width / 2 : row.tileLabelX;
            label->setPosition(x, row.tileLabelY);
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
        // The midpoint at the left edge and a change rate of (1, 0) make the bar grow from left to
        // right at full height.
        bar->setMidpoint(eng::Vec2(0, 0.5f));
        bar->setBarChangeRate(eng::Vec2(1, 0));
        bar->setPercentage(100);
        progressBg->addChild(bar);
        eng::Sprite* light = ScreenArt::sprite("sgDownProLight.png");
        light->setAnchorPoint(eng::Vec2(0.5f, 1));
        light->setPosition(progressBg->getContentSize().width / 2, progressBg->getContentSize().height);
        progressBg->addChild(light);
        // tiles_ holds a reference, while the other two lists hold plain pointers. Those stay
        // valid because the bar hangs below its background and the background below the tile.
        tiles_[game] = tile;
        progressBgs_[game] = progressBg;
        bars_[game] = bar;
    }
    // Needs the finished tiles_, since it moves the chosen ones into the strip.
    buildStrip();

    spinner_ = LoadingCircleLayer::createWithSize(eng::Size(815, 375), eng::Color4B(0, 0, 0, 125));
    if (spinner_) {
        spinner_->setIgnoreAnchorPointForPosition(false);
        spinner_->setAnchorPoint(eng::Vec2(0.5f, 0));
        spinner_->setPosition(kShow.width / 2, 0);
        contentNode_->addChild(spinner_, 3);
        spinner_->deactivate();
        // Makes the station the receiver of the spinner's overTime call, which ends downloads that
        // never reported back.
        spinner_->setDelegate(this);
    }
    return true;
}

void TolvaneYiZhanPanel::buildStrip() {
    // The entry is read without a fallback, so the server configuration has to contain it before
    // the panel is created.
    const std::string value = SCList::getConfigByName("openSmallGames")->scValue;
    container_ = eng::Node::create();
    std::vector<bool> placed(static_cast<size_t>(tileCount()), false);
    for (size_t i = 0; i < value.size(); ++i) {
        const float x = kTileStartX + kTileStep * static_cast<float>(i);
        // The position of a character in the switch is the place in the strip, and the character
        // is compared with the row's digit. With three characters of which the second fits no row,
        // tiles stand at x 100 and 494, the place at 297 stays empty, and one coming-soon picture
        // follows at 691.
        for (int game = 0; game < tileCount(); ++game) {
            // Each game has one tile: a digit named again leaves its place empty.
            if (value[i] != rowOf(game).stationDigit || placed[game]) continue;
            tiles_[game]->setPosition(x, kTileY);
            container_->addChild(tiles_[game].get());
            placed[game] = true;
        }
    }
    // Fills the strip up to four places; a switch of four or more characters adds none.
    for (size_t i = value.size(); i < 4; ++i) {
        eng::Sprite* soon = ScreenArt::sprite("sg_jqqdIcon.png");
        soon->setName("stationComingSoon");
        soon->setPosition(kTileStartX + kTileStep * static_cast<float>(i), kTileY);
        eng::Sprite* label = ScreenArt::sprite("font_jijiangtuichu.png");
        label->setPosition(soon->getContentSize().width / 2, 60);
        soon->addChild(label);
        container_->addChild(soon);
    }
    // Four places give a width of 197 * 4 + 6 = 794, which fits the 800 wide view. Five give 991,
    // so the strip then has something to scroll.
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
    // Removes the preloading timers by the keys they were scheduled under. The delayed file check
    // uses a different key and is not cancelled here, so a pack unpacked just before closing can
    // still be checked and marked as installed.
    for (const GameRow& row : games::miniGames()) unschedule(row.loaderKey);
    BaseTouchPanel::deactivate();
}

void TolvaneYiZhanPanel::afterScale() {
    // The listener is taken from the dispatcher before the reference to it is dropped, since the
    // dispatcher needs it to find the entry.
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
    // Two coordinate spaces are needed. The strip's box lies in contentNode_, and testing it first
    // rules out tiles scrolled out of view; the tiles' boxes lie in container_, which moves with
    // the scrolling.
    const eng::Vec2 inContent = contentNode_->convertTouchToNodeSpace(touch);
    if (!strip_->getBoundingBox().containsPoint(inContent)) return nullptr;
    const eng::Vec2 inStrip = container_->convertTouchToNodeSpace(touch);
    for (eng::Node* child : container_->getChildren()) {
        // The coming-soon pictures are children of the same container but no menu items, so the
        // cast passes over them.
        auto* tile = dynamic_cast<eng::MenuItemSprite*>(child);
        if (tile && tile->getBoundingBox().containsPoint(inStrip)) return tile;
    }
    return nullptr;
}

bool TolvaneYiZhanPanel::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (!touchOn_) return false;
    // onTouchEnded activates a tile only if moved_ is still false by then, so each touch has to
    // start with it cleared.
    moved_ = false;
    touchStart_ = contentNode_->convertTouchToNodeSpace(touch);
    pressed_ = tileAt(touch);
    if (pressed_) pressed_->selected();
    // The touch is claimed even when it hits no tile, so a drag may begin between the tiles.
    return true;
}

void TolvaneYiZhanPanel::onTouchEnded(eng::Touch* touch, eng::Event*) {
    if (!moved_) {
        // The tile is looked up again where the finger lifts; pressed_ serves the highlight and
        // does not decide which game opens.
        if (eng::MenuItemSprite* tile = tileAt(touch)) tile->activate();
    }
    // All tiles lose the highlight, because the touch may end on another tile than it began on, or
    // on none.
    for (eng::Node* child : container_->getChildren()) {
        if (auto* tile = dynamic_cast<eng::MenuItemSprite*>(child)) tile->unselected();
    }
    pressed_ = nullptr;
    moved_ = false;
}

// --- a tap, the download and its reports --------------------------------------------------------------

void TolvaneYiZhanPanel::tileTouched(int game) {
    if (game < 0 || game >= tileCount()) return;
    const GameRow& row = rowOf(game);
    // A row without an analytics name sends no event.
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
    // The box calls back without a game index, so the game has to be remembered before it is
    // shown.
    askedGame_ = game;
    TipPanel::showTipPanel(text.c_str(), this, callfuncO_selector(&TolvaneYiZhanPanel::downloadAskedRes),
                           TipPanelType_OKCancel);
}

void TolvaneYiZhanPanel::downloadRes(int game) {
    if (game < 0 || game >= tileCount()) return;
    if (spinner_) spinner_->activateWithTip(UICtr::getMLWById(1005).c_str());
    const GameRow& row = rowOf(game);
    PlatformAPI::urlDown(UICtr::shareUICtr()->getSmallGameDataURL() + row.packFolder + row.packName);
    tiles_[game]->setEnabled(false);
    // The visible bar is also the mark of a running download that overTime looks for. It is
    // cleared by onResUnZIP on success and by onZIPLoadError on failure.
    progressBgs_[game]->setVisible(true);
    bars_[game]->setPercentage(0);
}

void TolvaneYiZhanPanel::showZIPLoadPercent(int percent, const std::string& packName) {
    for (int game = 0; game < tileCount(); ++game) {
        // Reports carry the pack's file name instead of an index; a name that belongs to no row
        // changes nothing.
        if (packName == rowOf(game).packName) bars_[game]->setPercentage(static_cast<float>(percent));
    }
}

void TolvaneYiZhanPanel::onResUnZIP(int game) {
    // Hiding the bar first takes the game off the list of running downloads, so a spinner timeout
    // during the delay before the check shows no download error for it.
    progressBgs_[game]->setVisible(false);
    tiles_[game]->setEnabled(true);
    // The prefix keeps this timer apart from the preloading timer, which uses the bare loader key.
    scheduleOnce([this, game](float) { checkPicRes(game); }, kCheckDelay, std::string("check") + rowOf(game).loaderKey);
}

void TolvaneYiZhanPanel::onPackFailed(const std::string& packName) {
    for (int game = 0; game < tileCount(); ++game) {
        if (packName != rowOf(game).packName) continue;
        eng::UserDefault* store = eng::UserDefault::getInstance();
        // With the flag cleared and flushed, the next tap goes down the download path again, even
        // after a restart.
        store->setBoolForKey(rowOf(game).storeKey, false);
        store->flush();
        onZIPLoadError(game);
        if (spinner_ && spinner_->isActivate()) spinner_->deactivate();
    }
}

// Restores the tile for another try and shows the message. The stored flag and the spinner are
// left to the callers, onPackFailed and overTime.
void TolvaneYiZhanPanel::onZIPLoadError(int game) {
    progressBgs_[game]->setVisible(false);
    tiles_[game]->setEnabled(true);
    // A language table without these texts still gives the player a message, never an empty box.
    std::string error = UICtr::getMLWById(rowOf(game).packErrorText);
    if (error.empty()) error = rowOf(game).packErrorBuiltIn;
    std::string retry = UICtr::getMLWById(1011);
    if (retry.empty()) retry = "，请检查网络后重试";
    const std::string text = error + retry;
    TipPanel::showTipPanel(text.c_str(), nullptr, nullptr, TipPanelType_OK);
}

void TolvaneYiZhanPanel::overTime() {
    for (int game = 0; game < tileCount(); ++game) {
        // The tag lookup finds tiles that are in the strip, and the bar tells which of them are
        // still downloading. If two downloads are open, each gets its own message.
        if (container_->getChildByTag(rowOf(game).tileTag) && progressBgs_[game]->isVisible()) onZIPLoadError(game);
    }
    if (spinner_ && spinner_->isActivate()) spinner_->deactivate();
}

void TolvaneYiZhanPanel::checkPicRes(int game) {
    eng::UserDefault* store = eng::UserDefault::getInstance();
    // The first file not found ends the check: its name goes into the message and the flag is
    // cleared, so the next tap downloads the pack again. An empty list counts as complete.
    for (const std::string& name : games::loaderOf(rowOf(game).game).checkList) {
        if (UICtr::isLocalHaveFile(name.c_str())) continue;
        const std::string text = UICtr::getMLWById(1006) + "(" + name + ")";
        TipPanel::showTipPanel(text.c_str(), nullptr, nullptr, TipPanelType_OK);
        store->setBoolForKey(rowOf(game).storeKey, false);
        store->flush();
        if (spinner_) spinner_->deactivate();
        return;
    }
    store->setBoolForKey(rowOf(game).storeKey, true);
    store->flush();
    startLoadRes(game);
}

// --- loading and opening a game -------------------------------------------------------------------------

void TolvaneYiZhanPanel::startLoadRes(int game) {
    // The textures and sounds were already loaded in this run, so the spinner and the timers are
    // skipped.
    if (loaded_[game]) {
        openRoomChoice(game);
        deactivate();
        return;
    }
    progressBgs_[game]->setVisible(false);
    tiles_[game]->setEnabled(true);
    // startAsynResLoad does not reset this counter itself. resAsyncCallback uses it as an index
    // into loadList_, so it has to be 0 before the first texture arrives.
    step_ = 0;
    if (spinner_) spinner_->activateWithTip(UICtr::getMLWById(1005).c_str());
    startAsynResLoad(games::loaderOf(rowOf(game).game).loadType);
}

void TolvaneYiZhanPanel::openRoomChoice(int game) {
    UICtr* ctr = UICtr::shareUICtr();
    // Blackjack's room choice is new at each opening; the others are reused while registered.
    // A key without a screen opens nothing.
    const GameRow& row = rowOf(game);
    if (row.freshRooms) {
        ctr->openNewPanel(row.roomsKey);
    } else {
        ctr->openPanel(row.roomsKey);
    }
}

// Load types are numbered separately from the game indexes, so the rows are searched for the
// matching loader. The result is -1 for an unknown type and for a negative one, such as the
// initial value of loadType_.
int TolvaneYiZhanPanel::gameOfLoadType(int loadType) const {
    for (int game = 0; game < tileCount(); ++game)
        if (loadType >= 0 && games::loaderOf(rowOf(game).game).loadType == loadType) return game;
    return -1;
}

void TolvaneYiZhanPanel::startAsynResLoad(int loadType) {
    loadList_.clear();
    loadType_ = loadType;
    // Counted up before the check below, so textures still on their way from an earlier load are
    // ignored even when this call ends early.
    ++loadGeneration_;
    if (!isActivate()) {
        if (spinner_) spinner_->deactivate();
        return;
    }
    // The list has to be complete before the requests go out, because resAsyncCallback compares
    // its count with the list's size.
    listLoadRes();
    asyncLoadRes();
}

void TolvaneYiZhanPanel::listLoadRes() {
    const int game = gameOfLoadType(loadType_);
    if (game < 0) {
        char line[96];
        std::snprintf(line, sizeof line, kWarnType, loadType_);
        UICtr::MyLog(line);
        // The list stays empty here, so asyncLoadRes requests nothing.
        return;
    }
    const std::string folder = writable();
    for (const std::string& name : games::loaderOf(rowOf(game).game).textures) loadList_.push_back(folder + name);
}

void TolvaneYiZhanPanel::asyncLoadRes() {
    const int generation = loadGeneration_;
    // The callbacks hold this reference, so the panel outlives the last pending texture. The
    // generation is copied as a number, so a late callback of an older load fails the comparison
    // and leaves step_ alone.
    eng::RefPtr<TolvaneYiZhanPanel> self(this);
    for (const std::string& path : loadList_) {
        // The end of the load is reached after as many callbacks as the list has entries, so each
        // texture name in a loader needs one of these two endings.
        if (path.find(".pvr.ccz") == std::string::npos && path.find(".png") == std::string::npos) continue;
        eng::TextureCache::getInstance()->addImageAsync(path, [self, generation](eng::Texture2D* texture) {
            if (generation == self->loadGeneration_) self->resAsyncCallback(texture);
        });
    }
}

void TolvaneYiZhanPanel::resAsyncCallback(eng::Texture2D*) {
    // Callback number i handles list entry i, whichever texture has just arrived; after the last
    // callback each sheet has had its turn.
    const size_t i = static_cast<size_t>(step_);
    ++step_;
    std::string sheet = i < loadList_.size() ? loadList_[i] : std::string();
    // "a.pvr.ccz" becomes "a.plist" here and the next line finds nothing to replace; "a.png"
    // passes this line unchanged and is turned by the next. A picture without a sheet file beside
    // it adds no frames.
    replaceFromLast(sheet, ".pvr.ccz", ".plist");
    replaceFromLast(sheet, ".png", ".plist");
    if (sheet.find(".plist") != std::string::npos && eng::FileUtils::getInstance()->isFileExist(sheet))
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    // With three entries, the first two calls return here with step_ at 1 and 2, and the third
    // goes on to the sounds.
    if (static_cast<size_t>(step_) < loadList_.size()) return;
    const int game = gameOfLoadType(loadType_);
    if (game < 0) {
        char line[96];
        std::snprintf(line, sizeof line, kWarnType, loadType_);
        UICtr::MyLog(line);
        return;
    }
    // The counter starts again from 0, now as the index of the loader's preloading steps.
    step_ = 0;
    schedule([this, game](float) { scheduleLoadRes(game); }, kLoaderInterval, rowOf(game).loaderKey);
}

void TolvaneYiZhanPanel::scheduleLoadRes(int game) {
    // Catches a station closed while textures or sounds were loading. loaded_ stays false, so the
    // next tap on the game starts the load from the beginning.
    if (!isActivate()) {
        unschedule(rowOf(game).loaderKey);
        if (spinner_) spinner_->deactivate();
        return;
    }
    const GameLoader& loader = games::loaderOf(rowOf(game).game);
    const std::vector<GameLoader::Step>& steps = loader.steps;
    const size_t i = static_cast<size_t>(step_);
    ++step_;
    // One step is handled per tick, which spreads the work over several frames. With three steps,
    // ticks one to three preload and the fourth, about 0.4 seconds after the start, opens the
    // game.
    if (i < steps.size()) {
        const std::string folder = writable();
        eng::AudioEngine* audio = eng::AudioEngine::getInstance();
        for (const std::string& sound : steps[i].sounds) {
            // An .mp3 is preloaded as background music only when the game's loader asks for it;
            // other sounds count as effects.
            if (loader.musicForMp3 && endsWith(sound, ".mp3")) {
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
    // From now on a tap on this game takes the short way at the top of startLoadRes.
    loaded_[game] = true;
    unschedule(rowOf(game).loaderKey);
    if (spinner_) spinner_->deactivate();
    openRoomChoice(game);
    deactivate();
}
