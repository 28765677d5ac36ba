/*
 * Shows one private message with its sender, time, text and up to three attached items, and offers
 * delete, claim and reply. Delete and claim only send a request; the view changes when the reply
 * comes in through onMessage. message_ is the shared record behind it all: a claim's outcome is
 * written there first, then showAttachments rebuilds the item row from it and the mailbox, if
 * open, is told by message id. Creation must succeed before activate, which subscribes to server
 * messages until afterScale.
 */
#include "social/FriendPrivateMsgPanel.h"

#include "data/CUtility.h"
#include "data/ItemConfig.h"
#include "data/Saturate.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/base/Clock.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "fishing/fish/SwimFish.h"
#include "net/COnlineServer.h"
#include "platform/PlatformAPI.h"
#include "shell/ItemsReceived.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/PlayerHeadItem.h"
#include "shell/ReplyRoute.h"
#include "shell/SceneZ.h"
#include "shell/ScreenArt.h"
#include "shell/SocialHooks.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"
#include "social/FriendComposers.h"
#include "social/NewsLayer.h"
#include "social/PlayerInfoPanel_2.h"
#include "social/SocialSession.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

const eng::Size kShow(1022, 624);

// showAttachments skips an attached item whose type is not listed here, so a new kind of item
// stays invisible until its type is added.
bool shownType(int type) { return type == 12 || type == 13 || type == 15 || type == 10 || type == 18; }
// Items in this range are shown whatever the attachment state and do not bring up the claim
// button.
bool isCharmItem(int id) { return id >= 301 && id <= 306; }
// For these ids ResName is read as two numbers by fishOf, not as a picture name.
bool isFishItem(int id) { return id >= 501 && id <= 571; }

// Where a fish's value sits on its body, by fish kind and type.
eng::Vec2 valuePlace(int kind, int type) {
    // A row matches on the type alone or on a kind and type together. Kind 41 with type 122 gives
    // (22, 80), while kind 42 with type 122 matches nothing and falls through to (0, 0).
    if (type == 128 || (kind == 41 && type == 122)) return {22, 80};
    if (type == 129 || (kind == 42 && type == 123)) return {40, 55};
    if (type == 130 || (kind == 43 && type == 124)) return {20, 40};
    if (type == 131 || (kind == 44 && type == 125)) return {20, 45};
    return {0, 0};
}

// A fish item as its swimming fish (its picture names the fish kind and type, "kind,type"),
// nose up, half size, with its value written along it; null when the fish cannot be made.
SwimFish* fishOf(const ItemConfig& item) {
    // "41,122" becomes kind 41 and type 122, which puts the value label at (22, 80). With fewer
    // than two parts there is no fish, and the caller skips the slot.
    std::vector<std::string> parts;
    CUtility::StringSplit(item.ResName.c_str(), ',', parts, false);
    if (parts.size() < 2) return nullptr;
    const int kind = std::atoi(parts[0].c_str());
    const int type = std::atoi(parts[1].c_str());
    SwimFish* fish = SwimFish::createWithType(kind, type);
    if (!fish) return nullptr;
    if (fish->getFishShadow()) fish->getFishShadow()->setVisible(false);
    fish->setRotation(-90);
    fish->setScale(0.5f);
    // The swim slows and quickens for ever; its waits are drawn once.
    const float r = static_cast<float>(eng::Random::next() % 4);
    // With r = 2 and d = 1.5 the waits in one round are 3, 1.8, 2 and 1.12 seconds. Different
    // draws keep several fish from changing speed together.
    const float d = static_cast<float>(eng::Random::next() % 40) * 0.1f;
    // The callback holds a bare fish pointer; the action that calls it runs on that same fish.
    auto speed = [fish](float v) { return eng::CallFunc::create([fish, v] { fish->setSwimSpeed(v); }); };
    fish->runAction(eng::RepeatForever::create(eng::Sequence::create(
        speed(0.3f), eng::DelayTime::create(r + 1), speed(0.5f), eng::DelayTime::create(d + 0.3f), speed(0.4f),
        eng::DelayTime::create(d + 0.5f), speed(0.25f), eng::DelayTime::create(1.12f), nullptr)));
    eng::Label* value = ScreenArt::ttf(std::to_string(item.CharmValue), 30);
    value->setName("fishValue");
    value->setTextColor(eng::Color4B(255, 255, 0, 255));
    value->enableOutline(eng::Color4B(5, 99, 173, 255), 1);
    // The label is a child of the fish and inherits its -90 turn, so +90 brings the number back to
    // level. It inherits the half scale as well, which is why size 30 is asked for.
    value->setRotation(90);
    value->setPosition(valuePlace(kind, type));
    fish->addChild(value, 3);
    return fish;
}

// Null when no mailbox is registered, so callers test the result. It is looked up afresh each time
// and not stored, as the panel does not control how long the mailbox lives.
NewsLayer* mailbox() { return UICtr::shareUICtr()->find<NewsLayer>(UILK_NewsLayer); }

} // namespace

// Returns null for a null message or a failed init, after deleting the half-built panel. A panel
// that succeeds is autoreleased, so the caller has to add it to a parent to keep it.
FriendPrivateMsgPanel* FriendPrivateMsgPanel::createWithFPMI(std::shared_ptr<FriendPrivateMessage> message) {
    auto* panel = new FriendPrivateMsgPanel();
    if (message && panel->initWithFPMI(std::move(message))) {
        panel->autorelease();
        return panel;
    }
    delete panel;
    return nullptr;
}

// Builds the view from the record. It fails when the base or the delete or close button cannot be
// made, while a missing background, title, head or reply button is tolerated.
bool FriendPrivateMsgPanel::initWithFPMI(std::shared_ptr<FriendPrivateMessage> message) {
    if (!BaseTouchPanel::init()) return false;
    message_ = std::move(message);
    setShowSize(kShow);
    eng::Node* content = getContentNode();
    if (eng::Sprite* bg = ScreenArt::sprite("backp_bg.png")) {
        bg->setAnchorPoint(eng::Vec2(0, 0));
        content->addChild(bg);
    }
    if (eng::Sprite* title = ScreenArt::sprite("font_xxnr.png")) {
        title->setPosition(130, 578);
        content->addChild(title);
    }
    menu_ = eng::Menu::create();
    menu_->setPosition(0, 0);
    content->addChild(menu_, 3);
    auto* del = MyMenuItemSprite::createByType(MMIS_RED, "删 除", nullptr, [this](eng::Ref*) { deleteTouched(); });
    auto* close = MyMenuItemSprite::createByType(MMIS_CLOSE, nullptr, nullptr, [this](eng::Ref*) { deactivate(); });
    if (!del || !close) return false;
    del->setName("delete");
    del->setPosition(880, 100);
    close->setName("close");
    close->setPosition(982, 555);
    menu_->addChild(del);
    menu_->addChild(close);
    // showAttachments uses delete_ without a null check, so it has to be set before the call at
    // the end of this method.
    delete_ = del;

    eng::Label* from = ScreenArt::label("来自：", 30);
    from->setAnchorPoint(eng::Vec2(0, 0.5f));
    from->setPosition(75, 475);
    content->addChild(from);
    // A system message gets a fixed caption, no sender_ and no reply button, and its text is shown
    // without the word filter.
    const bool system = message_->senderId == FriendPrivateMessage::kSystemSender;
    // A copy, so the filtering further down leaves the stored record as it was received.
    std::string text = message_->text;
    if (system) {
        eng::Label* sys = ScreenArt::label("系统消息", 35);
        sys->setName("systemSender");
        sys->setTextColor(eng::Color4B(255, 255, 0, 255));
        sys->setAnchorPoint(eng::Vec2(0, 0.5f));
        sys->setPosition(170, 475);
        content->addChild(sys);
    } else {
        // A temporary player assembled from the sender fields of the message. It feeds the head,
        // the name, the player card and the reply composer.
        sender_ = Player::create();
        sender_->setUserId(static_cast<int>(message_->senderId));
        sender_->setNickName(message_->senderName);
        sender_->setSexByNew(message_->senderSexCode);
        sender_->setIsSetHeadIcon(message_->senderHasHeadPicture);
        // The tap callback takes its own counted reference, so the player lasts as long as the
        // callback does, whatever happens to sender_.
        eng::RefPtr<Player> sender = sender_;
        PlayerHeadItem* head = PlayerHeadItem::createWithPlayer(
            sender_.get(),
            [sender](eng::Ref*) {
                UICtr::playEffect("open_wnd.mp3", false, false);
                // Details are requested only when the card opened; without it there would be
                // nothing here to show them.
                if (PlayerInfoPanel_2::activateWithPlayer(sender.get())) {
                    COnlineServer::sharedOnlineServer()->sendMsg_GetPlayerInfo(sender->getUserId());
                }
            },
            true, true);
        if (head) {
            head->setName("senderHead");
            head->updatePlayer(sender_.get());
            head->setScale(0.9f);
            head->setPosition(225, 475);
            content->addChild(head);
        }
        eng::Scale9Sprite* plate = ScreenArt::nine("s9_numBg.png", eng::Rect(12, 12, 50, 14), eng::Size(143, 38));
        plate->setPosition(405, 475);
        content->addChild(plate);
        // Read back from the player, not from the message, because setSexByNew was given a
        // separate code. Only 1 and 2 have an icon, and any other value leaves the plate without
        // one.
        const int sex = sender_->getSex();
        if (eng::Sprite* icon = sex == 1   ? ScreenArt::sprite("room_nan.png")
                                : sex == 2 ? ScreenArt::sprite("roon_nv.png")
                                           : nullptr) {
            icon->setPosition(-5, 19);
            plate->addChild(icon, 2);
        }
        eng::Label* name = ScreenArt::label(sender_->getPlayName(), 22);
        name->setName("senderName");
        const social::NameColour colour = social::nameColourOf(sender_->getUserType());
        name->setTextColor(eng::Color4B(colour.r, colour.g, colour.b, 255));
        if (colour.outlined) name->enableOutline(eng::Color4B(255, 153, 0, 255), 1);
        name->setAnchorPoint(eng::Vec2(0, 0.5f));
        name->setPosition(20, 13);
        plate->addChild(name, 2);
        auto* reply = MyMenuItemSprite::createByType(MMIS_GREEN, "回 复", nullptr,
                                                     [this](eng::Ref*) { replyTouched(); });
        if (reply) {
            reply->setName("reply");
            reply->setPosition(710, 100);
            menu_->addChild(reply);
        }
        // Only a player's own words go through the filter, which changes the local copy in place.
        CUtility::filterString(text, false);
    }
    eng::Label* time = ScreenArt::label(UICtr::timeToString(static_cast<long>(message_->sendTime)), 30);
    time->setAnchorPoint(eng::Vec2(0, 0.5f));
    time->setPosition(690, 475);
    content->addChild(time);
    eng::Scale9Sprite* box = ScreenArt::nine("s9_fontBg.png", eng::Rect(15, 12, 30, 25), eng::Size(878, 200));
    box->setPosition(kShow.width / 2 - 5, 300);
    content->addChild(box);
    eng::Label* body = ScreenArt::label(text, 35);
    body->setName("text");
    // The text area is 20 narrower and 15 lower than the 878 by 200 box, leaving a margin of 10 at
    // the sides and 7.5 above and below when both share a centre.
    body->setDimensions(858, 185);
    body->setPosition(box->getPosition());
    content->addChild(body, 1);
    showAttachments();
    return true;
}

// Can be called again after a claim: the old row is found by name and removed, then rebuilt from
// the record. The claim and delete buttons live in menu_, outside the row, so they survive the
// rebuild and are only shown or hidden.
void FriendPrivateMsgPanel::showAttachments() {
    eng::Node* content = getContentNode();
    if (eng::Node* old = content->getChildByName("attachments")) old->removeFromParent();
    eng::Node* row = eng::Node::create();
    row->setName("attachments");
    content->addChild(row, 2);
    // x is the running left edge. It moves on after each slot drawn, so skipped slots leave no
    // hole.
    float x = 170;
    bool labelled = false;
    for (int slot = 0; slot < 3; ++slot) {
        const int id = message_->itemIds[slot];
        const int count = static_cast<int>(message_->counts[slot]);
        const ItemConfig* item = count > 0 ? ItemList::getItemById(id) : nullptr;
        if (!item || !shownType(item->ItemType)) continue;
        const bool charm = isCharmItem(id);
        // State 1 means the items can still be claimed. Once onClaimed or refusesClaim sets 2,
        // these slots vanish from the row, while charm items stay.
        if (!charm && message_->attachState != 1) continue;
        // The caption is added with the first slot that passes the tests above, so a message with
        // nothing to show has no caption either.
        if (!labelled) {
            eng::Label* caption = ScreenArt::label(UICtr::getMLWById(329), 30);
            caption->setAnchorPoint(eng::Vec2(0, 0.5f));
            caption->setPosition(75, 100);
            row->addChild(caption);
            labelled = true;
        }
        eng::Node* picture = nullptr;
        float countX = x;
        if (isFishItem(id)) {
            SwimFish* fish = fishOf(*item);
            if (!fish) continue;
            // A fish in slot 0 starts from 175 instead of x: it stands at 195 and its count at
            // 250. Later slots use the running x.
            fish->setPosition((slot == 0 ? 175 : x) + 20, 95);
            countX = fish->getPositionX() + 55;
            picture = fish;
        } else {
            eng::Sprite* s = ScreenArt::sprite(item->ResName.c_str());
            s->setAnchorPoint(eng::Vec2(0, 0.5f));
            s->setScale(id >= 102 && id <= 104 ? 1.0f : 0.5f);
            s->setPosition(x, 100);
            const float width = s->getContentSize().width;
            // w is the room the picture takes before the count. A picture 120 wide takes 60, or 30
            // for ids 211 to 217 and 401 to 403, or 40 for 421 to 425. From x = 170 the count then
            // starts at 260, 230 or 240.
            float w = width / 2;
            if ((id >= 211 && id <= 217) || (id >= 401 && id <= 403)) w = width / 4;
            if (id >= 421 && id <= 425) w = width / 3;
            // This range is tilted by 30 degrees and raised 15 above the other pictures.
            if (id >= 211 && id <= 217) {
                s->setRotation(30);
                s->setPositionY(115);
            }
            countX = charm ? x + 40 : x + w + 30;
            picture = s;
        }
        // The slot number goes into the name, so a picture and its count can be found together
        // even when an earlier slot was skipped.
        picture->setName("slot" + std::to_string(slot));
        row->addChild(picture);
        eng::Label* n = ScreenArt::label((charm ? "" : "× ") + std::to_string(count), 25);
        n->setName("count" + std::to_string(slot));
        n->setAnchorPoint(eng::Vec2(0, 0.5f));
        n->setPosition(countX, 100);
        row->addChild(n);
        // The next slot starts where this count ends (20 points further after a gift).
        x = countX + n->getContentSize().width + (charm ? 0 : 20);
        if (charm) {
            // The charm gain comes from the message itself, not from the item's count. The heart
            // stands at a fixed x of 315, and the gain text is its child, so the two move
            // together.
            if (eng::Sprite* heart = ScreenArt::sprite("info_mlh.png")) {
                heart->setPosition(315, 100);
                row->addChild(heart);
                eng::Label* plus = ScreenArt::label("+ " + std::to_string(message_->charm), 25);
                plus->setName("charmGain");
                plus->setAnchorPoint(eng::Vec2(0, 0.5f));
                plus->setPosition(50, heart->getContentSize().height / 2);
                heart->addChild(plus);
            }
        } else if (!claim_) {
            claim_ = MyMenuItemSprite::createByType(MMIS_BLUE, UICtr::getMLWById(330).c_str(), nullptr,
                                                    [this](eng::Ref*) { claimTouched(); });
            if (claim_) {
                claim_->setName("claim");
                claim_->setPosition(880, 100);
                menu_->addChild(claim_);
            }
        }
    }
    // Claim and delete share the position (880, 100), so exactly one of them may show. With charm
    // items alone claim_ is never made, and delete shows even in state 1.
    const bool claimable = claim_ && message_->attachState == 1;
    if (claim_) claim_->setVisible(claimable);
    delete_->setVisible(!claimable);
}

// Starts listening for replies; afterScale stops it again. The buttons' requests are answered
// through this subscription.
void FriendPrivateMsgPanel::activate() {
    BaseTouchPanel::activate();
    hall_.add();
}

void FriendPrivateMsgPanel::afterScale() {
    hall_.remove();
    UICtr* ctr = UICtr::shareUICtr();
    // Another panel may have been registered under the key by now, and its entry must stay.
    if (ctr->getLayerByKey(UILK_FriendPrivateMsgPanel) == this)
        ctr->deleteLayerFromMapByKey(UILK_FriendPrivateMsgPanel);
    BaseTouchPanel::afterScale();
}

// Sends the request and changes nothing here. The panel stays open until onDeleted hears that the
// server did it, so a refusal leaves the message in view.
void FriendPrivateMsgPanel::deleteTouched() {
    UICtr::playEffect("open_wnd.mp3", false, false);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_DeletePrivateMessage{message_->id});
}

// Only asks. The items and the new state come with the reply, in onClaimed or refusesClaim.
void FriendPrivateMsgPanel::claimTouched() {
    UICtr::playEffect("open_wnd.mp3", false, false);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_ClaimAttachment{message_->id});
}

// The composer is added to the scene before it is activated. Without a sender, as in a system
// message, there is nobody to reply to and nothing opens.
void FriendPrivateMsgPanel::replyTouched() {
    UICtr::playEffect("open_wnd.mp3", false, false);
    if (!sender_) return;
    if (SendFrdPriMsgPanel* composer = SendFrdPriMsgPanel::createWithPlayer(sender_.get())) {
        UICtr::shareUICtr()->getUIScene()->addChild(composer, SceneZ::kPanel);
        composer->activate();
    }
}

bool FriendPrivateMsgPanel::onMessage(int id, MsgParam& param) {
    using Route = ScreenRoute<FriendPrivateMsgPanel>;
    // The table is shared by all panels of this class and holds methods only. The claim route adds
    // refusesClaim, which turns two known refusals into texts and a corrected record.
    static const Route kRoutes[] = {
        Route::reply<&FriendPrivateMsgPanel::onDeleted>(HallMsg::DeletePrivateMessage),
        Route::reply<&FriendPrivateMsgPanel::onClaimed, &FriendPrivateMsgPanel::refusesClaim>(),
    };
    // A panel that is not active leaves messages to other listeners, even if it is still
    // subscribed.
    if (!isActivate()) return false;
    return routeMessage(*this, kRoutes, id, param);
}

void FriendPrivateMsgPanel::onDeleted(const MsgParam& param) {
    // A reply without a payload is not taken as a deletion, so the mailbox row and the panel stay.
    if (param.payloadLen <= 0) return;
    const int id = static_cast<int>(message_->id);
    // The id is copied and a second share of the record taken before the mailbox is told, so the
    // record lasts to the end of this method whatever the mailbox lets go of. Closing the panel
    // comes last.
    std::shared_ptr<FriendPrivateMessage> keep = message_;
    if (NewsLayer* box = mailbox()) box->onDelHYSX(id);
    deactivate();
}

// The claimed and the empty attachment say so and repair the record; any other refusal shows its
// code.
bool FriendPrivateMsgPanel::refusesClaim(uint32_t status) {
    if (status == kAlreadyClaimed) {
        TipPanel::showTipPanel("已领取过附件", nullptr, nullptr, TipPanelType_OK);
        // State 2 makes showAttachments leave out the claimable slots and put the delete button
        // back in place of claim.
        message_->attachState = 2;
    } else if (status == kNoAttachment) {
        TipPanel::showTipPanel("该消息没有附件", nullptr, nullptr, TipPanelType_OK);
        for (uint16_t& item : message_->itemIds) item = 0;
    } else {
        // Any other status is left to the routing code, and the record and view stay untouched.
        return false;
    }
    showClaimed();
    return true;
}

// Takes a successful claim reply, shows the items received, adds the charm to the current player
// and marks the record claimed. A zero in the first item id is read as nothing delivered.
void FriendPrivateMsgPanel::onClaimed(const NetCmd_ClaimAttachmentReply& got) {
    if (got.itemIds[0] == 0) {
        // Answered without items: the claim is over (the delete button is back) and the record
        // stays as it was.
        if (claim_) claim_->setVisible(false);
        delete_->setVisible(true);
        if (NewsLayer* box = mailbox()) box->onGetAttachHYSX(static_cast<int>(message_->id));
        return;
    }
    std::vector<int> ids;
    std::vector<int> counts;
    for (int slot = 0; slot < 3; ++slot) {
        // Empty slots are left out of both vectors, so ids and counts stay matched by index.
        // Counts of 5, 0 and 2 give two entries, from slots 0 and 2.
        if (got.counts[slot] == 0) continue;
        const ItemConfig* item = ItemList::getItemById(got.itemIds[slot]);
        // An id the item list does not know is still passed on for display; only its name in the
        // event is empty.
        PlatformAPI::TDSDEvent("消息附件(" + (item ? item->ItemName : std::string()) + ")");
        ids.push_back(got.itemIds[slot]);
        counts.push_back(static_cast<int>(got.counts[slot]));
    }
    ItemsReceived::show(ids, counts);
    Player* me = Player::currentPlayer();
    // The sum is made in 64 bits and then brought back to int range, so a large total cannot wrap
    // round to a negative one.
    me->setMeiliNum(saturateToInt(static_cast<int64_t>(me->getMeiliNum()) + got.charm));
    // Must be set before showClaimed, because the rebuild reads the state from the record.
    message_->attachState = 2;
    showClaimed();
}

// The view and the mailbox's row show the record as the claim left it.
void FriendPrivateMsgPanel::showClaimed() {
    showAttachments();
    // The mailbox gets just the message id, and it is told after the record has been updated.
    if (NewsLayer* box = mailbox()) box->onGetAttachHYSX(static_cast<int>(message_->id));
}
