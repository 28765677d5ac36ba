/*
 * Polls for the player's item list once the sheets are loaded, then builds the submarine show out
 * of timed actions that run side by side from one starting moment. The hand's visibility is the
 * switch between the show and the player: until it appears, touches are taken but do nothing. A
 * touch on the box then starts two things at once, the series of use requests and the flight of
 * the contents, and the end of the flight closes the panel. firstBoxId_ links these steps: it is
 * read from the backpack when the show starts, sets the range of boxes and is counted up by each
 * request.
 */
#include "lobby/NewPlayerLeadPanel.h"

#include <algorithm>

#include "data/ItemConfig.h"
#include "data/Player.h"
#include "engine/actions/Actions.h"
#include "engine/events/Touch.h"
#include "engine/graphics/Sprite.h"
#include "net/COnlineServer.h"
#include "net/msg/PlayerMsgs.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

UICtr* ctr() { return UICtr::shareUICtr(); }

// When the show's parts come, in seconds from its start: the box falls, the hand shows.
constexpr float kBoxFalls = 6.0f;
// This is 1.4 s after the box begins to fall. It is also the moment the box can first be opened,
// because onTouchBegan tests whether the hand is visible.
constexpr float kHandShows = 7.4f;

} // namespace

NewPlayerLeadPanel* NewPlayerLeadPanel::createNewPlayerLeadPanel() { return eng::createNode<NewPlayerLeadPanel>(); }

NewPlayerLeadPanel::~NewPlayerLeadPanel() = default;

bool NewPlayerLeadPanel::init() {
    if (!BaseTouchPanel::init()) return false;
    setShowSize(ctr()->getMyScreenSize());
    setIsCloseTouchInOutsize(false);
    firstBoxId_ = kFirstBox;
    return true;
}

// Takes the first match in backpack order, which need not be the lowest box. Ids 901 to 915 match;
// an entry without an item counts as id 0 and is passed over.
int NewPlayerLeadPanel::checkPlayerHaveLibaoLevel() {
    for (const BackpackNews* entry : Player::currentPlayer()->getBackpack()) {
        const int id = entry->item ? entry->item->ItemID : 0;
        if (id >= kFirstBox && id < kFirstBox + kLastLevel) return id;
    }
    return kFirstBox;
}

// With first box 901 and level 3 the result is 901, 902, 903; with first box 903 it is 903 alone.
// Level 20 is cut to 15, so the last id is 915. When the first box lies above the player's level,
// say 905 at level 4, the list is empty.
std::vector<int> NewPlayerLeadPanel::boxesToOpen() const {
    const int level = std::min(Player::currentPlayer()->getLevel(), kLastLevel);
    std::vector<int> boxes;
    for (int id = firstBoxId_; id <= kFirstBox - 1 + level; ++id) boxes.push_back(id);
    return boxes;
}

void NewPlayerLeadPanel::activate() {
    BaseTouchPanel::activate();
    closing_ = false;
    // The poll starts from the load's callback, so the show cannot be built before the sheets it
    // draws from are in.
    sheets_.load([this] { schedule(&NewPlayerLeadPanel::scheduleBeginAnimation, kWaitTick); });
    UICtr::stopBackgroundMusic();
}

// Runs every 0.15 s until the item list is in. It unschedules itself before building, otherwise
// the next tick would add a second submarine and box. The backpack is read here and not in init,
// where the list may not have arrived yet.
void NewPlayerLeadPanel::scheduleBeginAnimation(float) {
    if (!ctr()->getIsRecPropMsg()) return;
    unschedule(&NewPlayerLeadPanel::scheduleBeginAnimation);
    firstBoxId_ = checkPlayerHaveLibaoLevel();
    addAnimationToPanel();
}

void NewPlayerLeadPanel::addAnimationToPanel() {
    showing_ = true;
    const eng::Size size = ctr()->getMyScreenSize();
    eng::Node* content = getContentNode();

    eng::Sprite* submarine = ScreenArt::sprite("newPlayer_submarine.png");
    submarine->setName("submarine");
    submarine->setVisible(false);
    // Starts left of the screen and hidden; the sequence below shows it after 0.15 s.
    submarine->setPosition(-360, size.height - 150);
    submarine->setScale(0.5f);
    content->addChild(submarine);
    eng::Sprite* light = ScreenArt::sprite("newPlayer_submarine_dengguang.png");
    light->setAnchorPoint(eng::Vec2(0, 0.5f));
    light->setPosition(316, 346);
    submarine->addChild(light, 2);
    eng::Sprite* hatch = ScreenArt::sprite("newPlayer_submarine_guanc.png");
    hatch->setAnchorPoint(eng::Vec2(1, 0.5f));
    hatch->setPosition(329, 287);
    submarine->addChild(hatch);
    eng::Sprite* wake = ScreenArt::sprite("newPlayer_subFrame_0.png");
    wake->setAnchorPoint(eng::Vec2(1, 0.5f));
    wake->setPosition(90, 230);
    submarine->addChild(wake, -1);
    ScreenArt::runIf(wake, ScreenArt::loopedFrames("newPlayer_subFrame_%d.png", 0, 2, 0.05f));
    // Makes an action that swaps the hatch's picture. When the frame is not found the hatch keeps
    // the picture it has.
    auto hatchFrame = [hatch](const char* name) {
        return eng::CallFunc::create([hatch, name] {
            if (eng::SpriteFrame* frame = ctr()->getSpriteFrameByName(name)) hatch->setSpriteFrame(frame);
        });
    };
    // The submarine reaches the middle at 3.15 s, opens its hatch, closes it 0.1 s later and
    // leaves to the right until about 6.25 s, when it removes itself together with its light,
    // hatch and wake.
    submarine->runAction(eng::Sequence::create(
        eng::DelayTime::create(0.15f), ScreenArt::showIt(),
        eng::Spawn::create(eng::MoveTo::create(3, eng::Vec2(size.width / 2, size.height / 2)),
                           eng::ScaleTo::create(3, 1),
                           eng::Sequence::create(eng::DelayTime::create(0.8f),
                                                 ScreenArt::sound("submarine_luoxuanjiang.mp3"), nullptr),
                           nullptr),
        hatchFrame("newPlayer_submarine_kaic.png"), ScreenArt::sound("submarine_kaiCang.mp3"),
        ScreenArt::sound("submarine_fashe.mp3"), eng::DelayTime::create(0.1f),
        hatchFrame("newPlayer_submarine_guanc.png"),
        eng::Spawn::create(eng::MoveTo::create(3, eng::Vec2(size.width + 400, 150)), eng::ScaleTo::create(3, 1.5f),
                           nullptr),
        ScreenArt::removeIt(), nullptr));

    eng::Sprite* launched = ScreenArt::sprite("newPlayer_box_fly.png");
    launched->setVisible(false);
    launched->setPosition(size.width / 2 - 75, 485);
    content->addChild(launched);
    // Timed by hand against the submarine's sequence: the small box appears at 3.2 s, while the
    // hatch is open, rises 300 points and is gone at 3.4 s. A change to the submarine's delays
    // needs the same change here.
    launched->runAction(eng::Sequence::create(eng::DelayTime::create(3.2f), ScreenArt::showIt(),
                                              eng::MoveBy::create(0.2f, eng::Vec2(0, 300)), ScreenArt::removeIt(),
                                              nullptr));

    box_.build(content, size);
    eng::Sprite* body = box_.getBody();
    const eng::Size boxSize = body->getContentSize();
    handSprite_ = ScreenArt::sprite("newPlayer_hand.png");
    handSprite_->setName("hand");
    handSprite_->setAnchorPoint(eng::Vec2(1, 0));
    handSprite_->setPosition(boxSize.width, 0);
    handSprite_->setVisible(false);
    body->addChild(handSprite_, 2);
    // The two moves cancel out, so the hand returns to its corner every 0.6 s and does not drift.
    handSprite_->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::MoveBy::create(0.3f, eng::Vec2(5, 20)), eng::MoveBy::create(0.3f, eng::Vec2(-5, -20)), nullptr)));
    openHintSprite_ = ScreenArt::sprite("newPlayer_font_djdk.png");
    openHintSprite_->setPosition(boxSize.width / 2, -100);
    openHintSprite_->setVisible(false);
    body->addChild(openHintSprite_);
    box_.fall(kBoxFalls, size, true);
    eng::Sprite* hand = handSprite_;
    eng::Sprite* hint = openHintSprite_;
    runAction(eng::Sequence::create(eng::DelayTime::create(kHandShows), eng::CallFunc::create([hand, hint] {
                                        hand->setVisible(true);
                                        hint->setVisible(true);
                                    }),
                                    nullptr));
}

// A touch the base class accepts is kept wherever it lands, even when it does not open the box.
bool NewPlayerLeadPanel::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    if (!BaseTouchPanel::onTouchBegan(touch, event)) return false;
    eng::Sprite* body = box_.getBody();
    if (!body || !handSprite_ || !handSprite_->isVisible()) return true;
    // A bounding box is in the coordinates of the node's parent, so the touch is converted to the
    // content node's space first.
    if (!body->getBoundingBox().containsPoint(getContentNode()->convertTouchToNodeSpace(touch))) return true;
    openBox();
    return true;
}

void NewPlayerLeadPanel::onTouchEnded(eng::Touch*, eng::Event*) { moved_ = false; }

void NewPlayerLeadPanel::openBox() {
    // The list is taken before any request goes out, because sendMsg_UseItem moves firstBoxId_ on
    // and would shorten it.
    const std::vector<int> boxes = boxesToOpen();
    // The repeat count is the number of runs after the first, so three boxes give 2. The check for
    // an empty list also keeps size() - 1 from wrapping round to a huge count.
    if (!boxes.empty())
        schedule(&NewPlayerLeadPanel::sendMsg_UseItem, 0, static_cast<unsigned>(boxes.size() - 1), 0.1f);
    // Hiding the hand makes onTouchBegan ignore further touches, so the box is opened once.
    handSprite_->setVisible(false);
    openHintSprite_->setVisible(false);
    box_.open();
    box_.flyContents(boxes, GiftBox::backpackButton(), [this] { deactivate(); });
}

// Each run sends one id and steps to the next: three runs from 901 send 901, 902 and 903 and leave
// firstBoxId_ at 904.
void NewPlayerLeadPanel::sendMsg_UseItem(float) {
    NetCmd_UseItem use;
    use.itemId = static_cast<uint32_t>(firstBoxId_);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(use);
    ++firstBoxId_;
}

void NewPlayerLeadPanel::deactivate() {
    // Guards against a second close while the first is under way; activate clears the flag.
    if (closing_) return;
    closing_ = true;
    // Read before the base class closes the panel, since the answer is needed at the end.
    const bool wasOpen = isActivate();
    // Needed when the panel closes while still waiting for the item list; the poll would otherwise
    // go on to build the show.
    unschedule(&NewPlayerLeadPanel::scheduleBeginAnimation);
    BaseTouchPanel::deactivate();
    // The panel leaves the map; the scene holds it until its closing animation ends.
    eng::RefPtr<NewPlayerLeadPanel> keep(this);
    UICtr* c = ctr();
    // Takes the key out of the map only if it still stands for this panel, so a newer one under
    // the same key stays.
    if (c->getLayerByKey(UILK_NewPlayerLeadPanel) == this) c->deleteLayerFromMapByKey(UILK_NewPlayerLeadPanel);
    c->playBackgroundMusic("music_chooseRoom.mp3", true);
    sheets_.unload();
    // A panel that was not open does not move the chain on.
    if (wasOpen) c->chainPanelClosed(kChainPosition);
}
