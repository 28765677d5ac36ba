// The cannon upgrade panel, its level-up show and the upgraded tip.
#include "rewards/DaoJuUpgradePanel.h"

#include <string>

#include "data/CannonUpgradeConfig.h"
#include "data/ItemConfig.h"
#include "data/Player.h"
#include "data/Saturate.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Clock.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "net/COnlineServer.h"
#include "net/MessageRoutes.h"
#include "net/msg/ShopMsgs.h"
#include "rewards/CannonDelegatePanel.h"
#include "rewards/DaoHuXuQiPanel.h"
#include "shell/CannonPreview.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/SceneZ.h"
#include "shell/ScreenArt.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

// Shows a special cannon at its present and next level, orders the upgrade from the hall server
// and plays the result. Setting an item code builds the window and fixes the price; the button
// checks the diamonds and sends the order, and nothing is paid until the reply arrives. A good
// reply takes the price off the local balance, hides the panel, opens the show and starts a timer.
// When the timer fires, the show closes and hands the old item code to the tip. The three screens
// share that code, so it has to keep naming the level before the upgrade until the tip is built.
const eng::Size kShow(1080, 720);
const eng::Size kFrame(700, 435);
const eng::Rect kFrameInsets(25, 72, 115, 50);

// An upgrade needs both ends: code 203 asks for rows 203 and 204 and for item 2. A cannon whose
// next level has no row fails here, so callers may use both rows without testing them for null.
bool hasCannonRows(int itemCode) {
    return CannonUpgradeList::getCannonById(itemCode) && CannonUpgradeList::getCannonById(itemCode + 1) &&
           ItemList::getItemById(itemCode / 100);
}

// The content node owns the frame through addChild; callers keep a plain pointer. What they put on
// it is placed in the frame's own 700 x 435 coordinates.
eng::Node* frameOn(eng::Node* content) {
    eng::Node* frame = ScreenArt::nine("backp_tishi.png", kFrameInsets, kFrame);
    frame->setPosition(content->getContentSize().width / 2, content->getContentSize().height / 2);
    content->addChild(frame);
    return frame;
}

// The title is centred at x = 345, five left of the frame's middle, the same column the arrows and
// the upgrade button use.
eng::Label* titleOn(eng::Node* frame, const std::string& text, float size) {
    eng::Label* title = ScreenArt::ttf(text, size);
    title->enableOutline(eng::Color4B(9, 0, 70, 255), 2);
    title->setPosition(kFrame.width / 2 - 5, 390);
    frame->addChild(title);
    return title;
}

} // namespace

// --- the upgrade panel -----------------------------------------------------------------------------

DaoJuUpgradePanel::DaoJuUpgradePanel() : CannonDelegatePanel(UILK_DaoJuUpgradePanel) {}

// Runs the base init without a code, so window_ stays null until setItemCode is called. The panel
// is autoreleased only after init succeeds; a failed one is still owned here and is deleted
// directly.
DaoJuUpgradePanel* DaoJuUpgradePanel::create() {
    auto* panel = new DaoJuUpgradePanel();
    if (panel->BaseTouchPanel::init()) {
        panel->setShowSize(kShow);
        panel->setIsCloseTouchInOutsize(false);
        panel->autorelease();
        return panel;
    }
    delete panel;
    return nullptr;
}

DaoJuUpgradePanel* DaoJuUpgradePanel::createDaoJuUpgradePanelWith(int itemCode) {
    return eng::createNode<DaoJuUpgradePanel>(itemCode);
}

// The rows are tested before the base init, so a code that cannot be upgraded is turned down
// before anything is built. The show size is set before setItemCode, which centres the window on
// the content node.
bool DaoJuUpgradePanel::initDaoJuUpgradePanelWith(int itemCode) {
    if (!hasCannonRows(itemCode) || !BaseTouchPanel::init()) return false;
    setShowSize(kShow);
    setIsCloseTouchInOutsize(false);
    setItemCode(itemCode);
    return true;
}

// May be called again with another code: the old window goes with its children, and the cost falls
// back to 0 before the new code is tested. A null window_ afterwards is the mark that activate,
// upgradeBtnTouched and hasCannon rely on.
void DaoJuUpgradePanel::setItemCode(int itemCode) {
    itemCode_ = itemCode;
    cost_ = 0;
    if (window_) window_->removeFromParent();
    window_ = nullptr;
    if (!hasCannonRows(itemCode)) return;
    // The price stands in the row of the level being reached: for code 203 it is read from row
    // 204.
    cost_ = CannonUpgradeList::getCannonById(itemCode + 1)->UpgradeDiamond;
    window_ = frameOn(getContentNode());
    titleOn(window_, "道具升级", 30);
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    window_->addChild(menu, 3);
    if (auto* close = MyMenuItemSprite::createByType(MMIS_CLOSE, nullptr, nullptr,
                                                     [this](eng::Ref* s) { closeBtnTouched(s); })) {
        close->setName("close");
        close->setPosition(669, 405);
        menu->addChild(close);
    }
    if (auto* up = MyMenuItemSprite::createByType(MMIS_LARGE_GREEN, nullptr, nullptr,
                                                  [this](eng::Ref* s) { upgradeBtnTouched(s); })) {
        up->setName("upgrade");
        up->setPosition(kFrame.width / 2 - 5, 40);
        menu->addChild(up);
        eng::Sprite* icon = ScreenArt::sprite("room_zs.png");
        icon->setScale(0.9f);
        icon->setAnchorPoint(eng::Vec2(0, 0.5f));
        eng::Label* cost = ScreenArt::label(std::to_string(cost_), 35);
        cost->setName("cost");
        cost->setAnchorPoint(eng::Vec2(0, 0.5f));
        // The content size does not include the scale, so the icon's 0.9 is applied by hand. With
        // an icon 45 wide after scaling and a number 70 wide, total is 120: the icon starts at
        // mid.x - 55, the number at mid.x - 5, and the pair ends at mid.x + 65, centred on mid.x +
        // 5.
        const float iconW = icon->getContentSize().width * 0.9f;
        const float total = iconW + 5 + cost->getContentSize().width;
        const eng::Vec2 mid = ScreenArt::middleOf(up);
        icon->setPosition(mid.x + 5 - total / 2, mid.y + 5);
        cost->setPosition(icon->getPositionX() + iconW + 5, mid.y + 5);
        up->addChild(icon);
        up->addChild(cost);
    }
    // Step 0 is the present level on the left at x = 165, step 1 the next level on the right at x
    // = 525. The arrow at 345 lies midway between them.
    for (int k = 0; k < 2; ++k) {
        if (DaoHuXuQiItem* card = DaoHuXuQiItem::createXuqiItemWithId(itemCode + k)) {
            card->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            card->setPosition(k == 0 ? kFrame.width / 4 - 10 : 3 * kFrame.width / 4, kFrame.height / 2);
            window_->addChild(card, 3);
        }
    }
    eng::Sprite* arrow = ScreenArt::sprite("back_tishiJt.png");
    arrow->setPosition(kFrame.width / 2 - 5, kFrame.height / 2);
    window_->addChild(arrow);
}

void DaoJuUpgradePanel::activate() {
    if (window_) {
        CannonDelegatePanel::activate();
        return;
    }
    UICtr::MyLog(("DaoJuUpgradePanel: no upgrade rows for " + std::to_string(itemCode_) + ", not opened").c_str());
    // Kept to the end of the frame: the opener still holds the pointer.
    retain();
    autorelease();
    UICtr* ctr = UICtr::shareUICtr();
    // The key is cleared only if it still names this panel, so another panel registered under it
    // keeps its entry. Leaving the map and the scene may drop the last references, which the
    // retain and autorelease pair above outlasts.
    if (ctr->getLayerByKey(UILK_DaoJuUpgradePanel) == this) ctr->deleteLayerFromMapByKey(UILK_DaoJuUpgradePanel);
    if (getParent()) removeFromParent();
}

void DaoJuUpgradePanel::upgradeBtnTouched(eng::Ref*) {
    if (!window_) return;
    UICtr::playEffect("open_wnd.mp3", false, false);
    // A balance equal to the cost is enough. This test uses the local count and merely spares a
    // pointless order; the server's reply decides.
    if (Player::currentPlayer()->getDimondNum() < cost_) {
        CannonPanelSteps::showDiamondShortTip();
        return;
    }
    NetCmd_UpgradeCannon up;
    // The code is split for the message: 203 becomes item 2, level 3. The level sent is the one
    // the cannon has now, not the one wanted.
    up.itemId = static_cast<uint32_t>(itemCode_ / 100);
    up.level = static_cast<uint8_t>(itemCode_ % 100);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(up);
}

void DaoJuUpgradePanel::closeBtnTouched(eng::Ref*) {
    UICtr::playEffect("close_wnd.mp3", false, false);
    deactivate();
    CannonPanelSteps::openBackpackAndAskList();
}

bool DaoJuUpgradePanel::onMessage(int id, MsgParam& param) {
    using Route = MessageRoute<DaoJuUpgradePanel>;
    static const Route kRoutes[] = {
        {HallMsg::UpgradeCannon, &DaoJuUpgradePanel::onUpgradeReply},
    };
    return routeMessage(*this, kRoutes, id, param);
}

void DaoJuUpgradePanel::onUpgradeReply(MsgParam& param) {
    // A refusal ends the handling before any state changes, so the panel stays open with the
    // balance untouched and the player can try again.
    if (CannonPanelSteps::showRefusal(param.status, 9124, &CannonPanelSteps::showDiamondShortTip)) return;
    // Hidden but not yet deactivated: the timer set below runs on this panel, and its callback
    // still needs itemCode_.
    setVisible(false);
    Player* me = Player::currentPlayer();
    // The subtraction is done in 64 bits and then narrowed with saturation, so it cannot overflow
    // an int. With 500 diamonds and a cost of 200 the new balance is 300.
    me->setDimondNum(saturateToInt(static_cast<int64_t>(me->getDimondNum()) - cost_));
    CannonPanelSteps::refreshDiamondCounters();
    UICtr* ctr = UICtr::shareUICtr();
    const int itemId = itemCode_ / 100;
    // A show already registered under the key is left running, so two never play at once. For a
    // new one the level is the best in the local backpack plus one, because nothing here has
    // updated the backpack: a cannon held at level 3 is shown at 4.
    if (!ctr->getLayerByKey(UILK_DJUpgradeAnimation)) {
        const int level = me->getItemMaxLevelFromBackpackById(itemId) + 1;
        ctr->openPanel<UpgradeShowScreen>(UILK_DJUpgradeAnimation,
                                          [itemId, level](UpgradeShowScreen* show) { show->setCannon(itemId, level); });
    }
    UICtr::playEffect("shengji_yinxiao.mp3", false, false);
    scheduleOnce([this](float dt) { closeAnimationLayer(dt); }, 3.0f, "closeAnimationLayer");
}

// Public, so it may also be called before the timer fires; the unschedule keeps the pending call
// from running a second time. If the show has gone meanwhile, the tip is skipped and the panel
// still closes.
void DaoJuUpgradePanel::closeAnimationLayer(float) {
    unschedule("closeAnimationLayer");
    UICtr* ctr = UICtr::shareUICtr();
    if (ctr->isLayerActive(UILK_DJUpgradeAnimation)) {
        if (auto* show = ctr->find<UpgradeShowScreen>(UILK_DJUpgradeAnimation)) {
            show->closeWithUpgradedTip(itemCode_);
        }
    }
    deactivate();
}

// --- the level-up show -----------------------------------------------------------------------------

DJUpgradeAnimation* DJUpgradeAnimation::create() { return creatDJUpgradeAnimationWith(0, 0); }

DJUpgradeAnimation* DJUpgradeAnimation::creatDJUpgradeAnimationWith(int itemId, int level) {
    return eng::createNode<DJUpgradeAnimation>(itemId, level);
}

// The result of the inner call is dropped on purpose of staying usable: create() passes 0, 0 and
// gets an empty show that setCannon can fill later.
bool DJUpgradeAnimation::init(int itemId, int level) {
    if (!BaseTouchPanel::init()) return false;
    setShowSize(kShow);
    setIsCloseTouchInOutsize(false);
    initDJUpgradeAnimationWith(itemId, level);
    return true;
}

// The loop takes each pointer by reference so that the null lands in the member itself. That makes
// the call harmless before anything was built and when it is repeated.
void DJUpgradeAnimation::clearShow() {
    if (preview_) preview_->removeFromParent();
    preview_ = nullptr;
    for (eng::Sprite*& f : fireworks_) {
        if (f) f->removeFromParent();
        f = nullptr;
    }
}

// Clears first and validates afterwards, so a bad item or level leaves an empty show rather than
// the previous cannon.
bool DJUpgradeAnimation::initDJUpgradeAnimationWith(int itemId, int level) {
    clearShow();
    // Item 2 ends at level 7, other items at 10: item 2 at level 8 is refused, while item 3 at
    // level 8 passes if the item table knows it.
    const int last = itemId == 2 ? 7 : 10;
    if (!ItemList::getItemById(itemId) || level < 1 || level > last) return false;
    eng::Node* content = getContentNode();
    const float w = content->getContentSize().width;
    const float h = content->getContentSize().height;
    preview_ = CannonPreview::create(itemId, level);
    if (preview_) {
        preview_->setScale(1.5f);
        preview_->setPosition(w / 2, h / 2 - 40);
        content->addChild(preview_);
    }
    static const char* const kFirst[3] = {"shengji_fen0.png", "shengji_lan0.png", "shengji_lv0.png"};
    for (int i = 0; i < 3; ++i) {
        fireworks_[i] = ScreenArt::sprite(kFirst[i]);
        fireworks_[i]->setVisible(false);
        content->addChild(fireworks_[i], 2);
        // The delay is drawn once per firework and reused in each of its rounds. Both the sprite
        // and the delay must be stored before burst(i), which reads them.
        delays_[i] = eng::Random::range(0, 2);
        burst(i);
    }
    return true;
}

// Plays one round of firework i: wait, jump to a spot near its home, appear with a sound, run the
// frames, hide, and start over. The homes lie above the cannon, to its right and to its left.
void DJUpgradeAnimation::burst(int i) {
    static const char* const kFrames[3] = {"shengji_fen%d.png", "shengji_lan%d.png", "shengji_lv%d.png"};
    static const float kDelay[3] = {0.2f, 0.1f, 0.1f};
    eng::Node* content = getContentNode();
    const float w = content->getContentSize().width;
    const float h = content->getContentSize().height;
    const eng::Vec2 home[3] = {{w / 2, h / 2 + 150}, {w / 2 + 150, h / 2 + 80}, {w / 2 - 150, h / 2 + 80}};
    eng::Sprite* f = fireworks_[i];
    const eng::Vec2 at = home[i];
    f->runAction(ScreenArt::sequence({
        eng::DelayTime::create(static_cast<float>(delays_[i])),
        eng::CallFunc::create([f, at] {
            // The offset is drawn when the callback runs, not when the sequence is built, so it is
            // chosen after the delay and anew in each round.
            f->setPosition(at.x + static_cast<float>(eng::Random::range(0, 49)),
                           at.y + static_cast<float>(eng::Random::range(0, 49)));
            f->setVisible(true);
            UICtr::playEffect("shengji_yanhua.mp3", false, false);
        }),
        ScreenArt::once(ScreenArt::frames(kFrames[i], 0, 7, kDelay[i])),
        eng::CallFunc::create([this, i] {
            // The next round starts from the end of this one, so the firework repeats without a
            // counter. burst only queues a new sequence and returns, so the calls do not pile up.
            fireworks_[i]->setVisible(false);
            burst(i);
        }),
    }));
}

void DJUpgradeAnimation::setCannon(int itemId, int level) { initDJUpgradeAnimationWith(itemId, level); }

// The show closes first; after that only the parameter is used, no member. The tip is added to the
// UI scene and not to this panel, so it does not vanish with the show. If the rows are lacking
// there is no tip, and the show just closes.
void DJUpgradeAnimation::closeWithUpgradedTip(int itemCodeBefore) {
    deactivate();
    if (DJUpSucceedTipPanel* tip = DJUpSucceedTipPanel::creatDJUpSucceedTipPanelWith(itemCodeBefore)) {
        UICtr::shareUICtr()->getUIScene()->addChild(tip, SceneZ::kPanel);
        tip->activate();
    }
}

void DJUpgradeAnimation::deactivate() {
    BaseTouchPanel::deactivate();
    UICtr* ctr = UICtr::shareUICtr();
    // Freeing the key matters for the next upgrade: onUpgradeReply opens a show only while no
    // layer holds it.
    if (ctr->getLayerByKey(UILK_DJUpgradeAnimation) == this) ctr->deleteLayerFromMapByKey(UILK_DJUpgradeAnimation);
}

// --- the upgraded tip ------------------------------------------------------------------------------

DJUpSucceedTipPanel* DJUpSucceedTipPanel::creatDJUpSucceedTipPanelWith(int itemCode) {
    return eng::createNode<DJUpSucceedTipPanel>(itemCode);
}

bool DJUpSucceedTipPanel::initDJUpSucceedTipPanelWith(int itemCode) {
    if (!hasCannonRows(itemCode) || !BaseTouchPanel::init()) return false;
    itemCode_ = itemCode;
    setShowSize(kShow);
    frame_ = frameOn(getContentNode());
    titleOn(frame_, UICtr::getMLWById(6013), 26);
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    frame_->addChild(menu, 3);
    if (auto* close = MyMenuItemSprite::createByType(MMIS_CLOSE, nullptr, nullptr, [this](eng::Ref*) {
            UICtr::playEffect("close_wnd.mp3", false, false);
            deactivate();
        })) {
        close->setName("close");
        close->setPosition(669, 405);
        menu->addChild(close);
    }
    // Neither pointer can be null here, since hasCannonRows has already found both rows.
    const CannonUpgradeConfig* rows[2] = {CannonUpgradeList::getCannonById(itemCode),
                                          CannonUpgradeList::getCannonById(itemCode + 1)};
    for (int k = 0; k < 2; ++k) {
        eng::Sprite* plate = ScreenArt::sprite("back_itD.png");
        // The plates stand at about x = 228 and 462, which puts the arrow's 345 halfway between
        // them.
        plate->setPosition((k + 1) * kFrame.width / 3 - 5, kFrame.height / 2);
        frame_->addChild(plate);
        const eng::Size p = plate->getContentSize();
        if (eng::Node* cannon = CannonPreview::create(itemCode / 100, itemCode % 100 + k)) {
            cannon->setScale(0.9f);
            cannon->setPosition(p.width / 2, 10);
            plate->addChild(cannon);
        }
        eng::Label* name = ScreenArt::ttf(rows[k]->Name, 26);
        name->setPosition(p.width / 2, p.height + 22);
        plate->addChild(name);
    }
    eng::Sprite* arrow = ScreenArt::sprite("back_tishiJt.png");
    arrow->setPosition(kFrame.width / 2 - 5, kFrame.height / 2);
    frame_->addChild(arrow);
    const eng::Color3B white(255, 255, 255);
    const eng::Color3B yellow(255, 255, 0);
    const std::pair<std::string, eng::Color3B> pieces[] = {
        {"您的", white}, {rows[0]->Name, yellow}, {"已升级为", white}, {rows[1]->Name, yellow}};
    // The sentence is made of four labels because the names have their own colour. Each is
    // anchored at its left edge and x moves on by its width: after pieces 60 and 100 wide the
    // third starts at 75 + 60 + 100 = 235.
    float x = 75;
    for (const auto& piece : pieces) {
        eng::Label* l = ScreenArt::label(piece.first, 30);
        l->setColor(piece.second);
        l->enableOutline(eng::Color4B(20, 39, 89, 255), 1);
        l->setAnchorPoint(eng::Vec2(0, 0.5f));
        l->setPosition(x, 100);
        frame_->addChild(l);
        x += l->getContentSize().width;
    }
    eng::Label* next = ScreenArt::label(rows[1]->UpgradeDesc, 30);
    next->setColor(yellow);
    next->enableOutline(eng::Color4B(20, 39, 89, 255), 1);
    next->setPosition(kFrame.width / 2, 60);
    frame_->addChild(next);
    return true;
}

// Closes an upgrade panel that is still active, so the tip does not depend on which screen started
// the show.
void DJUpSucceedTipPanel::activate() {
    BaseTouchPanel::activate();
    UICtr* ctr = UICtr::shareUICtr();
    if (!ctr->isLayerActive(UILK_DaoJuUpgradePanel)) return;
    if (auto* panel = ctr->find<DRBasePanelDelegate>(UILK_DaoJuUpgradePanel)) panel->deactivate();
}

// The close button and a touch outside both end here, so either way leads back to the backpack.
void DJUpSucceedTipPanel::deactivate() {
    BaseTouchPanel::deactivate();
    CannonPanelSteps::openBackpackAndAskList();
}

bool DJUpSucceedTipPanel::onTouchBegan(eng::Touch*, eng::Event*) { return isActivate(); }

void DJUpSucceedTipPanel::onTouchEnded(eng::Touch* touch, eng::Event*) {
    // The bounding box is in the parent's coordinates, hence the conversion through the parent.
    // Only the point of release counts: a touch that starts on the frame and ends outside it
    // closes the tip.
    if (frame_->getBoundingBox().containsPoint(frame_->getParent()->convertTouchToNodeSpace(touch))) return;
    UICtr::playEffect("close_wnd.mp3", false, false);
    deactivate();
}
