#include "social/FriendPrivateMsgPanel.h"

#include "data/CUtility.h"
#include "data/ItemConfig.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "net/COnlineServer.h"
#include "net/MessageRoutes.h"
#include "platform/PlatformAPI.h"
#include "shell/ItemsReceived.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/PlayerHeadItem.h"
#include "shell/ScreenArt.h"
#include "shell/SocialHooks.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"
#include "social/FriendComposers.h"
#include "social/NewsLayer.h"
#include "social/PlayerInfoPanel_2.h"
#include "social/SocialSession.h"

namespace {

const eng::Size kShow(1022, 624);

bool shownType(int type) { return type == 12 || type == 13 || type == 15 || type == 10 || type == 18; }
bool isCharmItem(int id) { return id >= 301 && id <= 306; }

NewsLayer* mailbox() { return UICtr::shareUICtr()->find<NewsLayer>(UILK_NewsLayer); }

} // namespace

FriendPrivateMsgPanel* FriendPrivateMsgPanel::createWithFPMI(std::shared_ptr<FriendPrivateMessage> message) {
    auto* panel = new FriendPrivateMsgPanel();
    if (message && panel->initWithFPMI(std::move(message))) {
        panel->autorelease();
        return panel;
    }
    delete panel;
    return nullptr;
}

bool FriendPrivateMsgPanel::initWithFPMI(std::shared_ptr<FriendPrivateMessage> message) {
    if (!BaseTouchPanel::init()) return false;
    message_ = std::move(message);
    setShowSize(kShow);
    eng::Node* content = getContentNode();
    if (eng::Sprite* bg = TableArt::sprite("backp_bg.png")) {
        bg->setAnchorPoint(eng::Vec2(0, 0));
        content->addChild(bg);
    }
    if (eng::Sprite* title = TableArt::sprite("font_xxnr.png")) {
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
    delete_ = del;

    eng::Label* from = TableArt::label("来自：", 30);
    from->setAnchorPoint(eng::Vec2(0, 0.5f));
    from->setPosition(75, 475);
    content->addChild(from);
    const bool system = message_->senderId == FriendPrivateMessage::kSystemSender;
    std::string text = message_->text;
    if (system) {
        eng::Label* sys = TableArt::label("系统消息", 35);
        sys->setName("systemSender");
        sys->setTextColor(eng::Color4B(255, 255, 0, 255));
        sys->setAnchorPoint(eng::Vec2(0, 0.5f));
        sys->setPosition(170, 475);
        content->addChild(sys);
    } else {
        sender_ = Player::create();
        sender_->setUserId(static_cast<int>(message_->senderId));
        sender_->setNickName(message_->senderName);
        sender_->setSexByNew(message_->senderSexCode);
        sender_->setIsSetHeadIcon(message_->senderHasHeadPicture);
        eng::RefPtr<Player> sender = sender_;
        PlayerHeadItem* head = PlayerHeadItem::createWithPlayer(
            sender_.get(),
            [sender](eng::Ref*) {
                UICtr::playEffect("open_wnd.mp3", false, false);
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
        eng::Scale9Sprite* plate = TableArt::nine("s9_numBg.png", eng::Rect(12, 12, 50, 14), eng::Size(143, 38));
        plate->setPosition(405, 475);
        content->addChild(plate);
        eng::Label* name = TableArt::label(sender_->getPlayName(), 22);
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
        CUtility::filterString(text, false);
    }
    eng::Label* time = TableArt::label(UICtr::timeToString(static_cast<long>(message_->sendTime)), 30);
    time->setAnchorPoint(eng::Vec2(0, 0.5f));
    time->setPosition(690, 475);
    content->addChild(time);
    eng::Scale9Sprite* box = TableArt::nine("s9_fontBg.png", eng::Rect(15, 12, 30, 25), eng::Size(878, 200));
    box->setPosition(kShow.width / 2 - 5, 300);
    content->addChild(box);
    eng::Label* body = TableArt::label(text, 35);
    body->setName("text");
    body->setDimensions(858, 185);
    body->setPosition(box->getPosition());
    content->addChild(body, 1);
    showAttachments();
    return true;
}

void FriendPrivateMsgPanel::showAttachments() {
    eng::Node* content = getContentNode();
    if (eng::Node* old = content->getChildByName("attachments")) old->removeFromParent();
    eng::Node* row = eng::Node::create();
    row->setName("attachments");
    content->addChild(row, 2);
    float x = 170;
    bool labelled = false;
    for (int slot = 0; slot < 3; ++slot) {
        const int id = message_->itemIds[slot];
        const int count = static_cast<int>(message_->counts[slot]);
        const ItemConfig* item = count > 0 ? ItemList::getItemById(id) : nullptr;
        if (!item || !shownType(item->ItemType)) continue;
        const bool charm = isCharmItem(id);
        if (!charm && message_->attachState != 1) continue;
        if (!labelled) {
            eng::Label* caption = TableArt::label(UICtr::getMLWById(329), 30);
            caption->setAnchorPoint(eng::Vec2(0, 0.5f));
            caption->setPosition(75, 100);
            row->addChild(caption);
            labelled = true;
        }
        eng::Sprite* picture = TableArt::sprite(item->ResName.c_str());
        float end = x;
        if (picture) {
            picture->setName("slot" + std::to_string(slot));
            picture->setAnchorPoint(eng::Vec2(0, 0.5f));
            picture->setScale(id >= 102 && id <= 104 ? 1.0f : 0.5f);
            picture->setPosition(x, 100);
            row->addChild(picture);
            end = x + picture->getContentSize().width * picture->getScale();
        }
        eng::Label* n = TableArt::label((charm ? "" : "× ") + std::to_string(count), 25);
        n->setAnchorPoint(eng::Vec2(0, 0.5f));
        n->setPosition(end + 10, 100);
        row->addChild(n);
        x = end + 10 + n->getContentSize().width + (charm ? 0 : 20);
        if (charm) {
            if (eng::Sprite* heart = TableArt::sprite("info_mlh.png")) {
                heart->setPosition(315, 100);
                row->addChild(heart);
                eng::Label* plus = TableArt::label("+ " + std::to_string(message_->charm), 25);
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
    const bool claimable = claim_ && message_->attachState == 1;
    if (claim_) claim_->setVisible(claimable);
    delete_->setVisible(!claimable);
}

void FriendPrivateMsgPanel::activate() {
    BaseTouchPanel::activate();
    hall_.add();
}

void FriendPrivateMsgPanel::afterScale() {
    hall_.remove();
    UICtr* ctr = UICtr::shareUICtr();
    if (ctr->getLayerByKey(UILK_FriendPrivateMsgPanel) == this)
        ctr->deleteLayerFromMapByKey(UILK_FriendPrivateMsgPanel);
    BaseTouchPanel::afterScale();
}

void FriendPrivateMsgPanel::deleteTouched() {
    UICtr::playEffect("open_wnd.mp3", false, false);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_DeletePrivateMessage{message_->id});
}

void FriendPrivateMsgPanel::claimTouched() {
    UICtr::playEffect("open_wnd.mp3", false, false);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_ClaimAttachment{message_->id});
}

void FriendPrivateMsgPanel::replyTouched() {
    UICtr::playEffect("open_wnd.mp3", false, false);
    if (!sender_) return;
    if (SendFrdPriMsgPanel* composer = SendFrdPriMsgPanel::createWithPlayer(sender_.get())) {
        UICtr::shareUICtr()->getUIScene()->addChild(composer, 2);
        composer->activate();
    }
}

bool FriendPrivateMsgPanel::onMessage(int id, MsgParam& param) {
    using Route = MessageRoute<FriendPrivateMsgPanel>;
    static const Route kRoutes[] = {
        {HallMsg::DeletePrivateMessage, &FriendPrivateMsgPanel::onDeleted},
        {HallMsg::ClaimAttachment, &FriendPrivateMsgPanel::onClaimed},
    };
    if (!isActivate()) return false;
    return routeMessage(*this, kRoutes, id, param);
}

void FriendPrivateMsgPanel::onDeleted(MsgParam& param) {
    if (param.status != 0) {
        TipPanel::showTPWithErrNo(static_cast<int>(param.status), nullptr, nullptr, TipPanelType_OK);
        return;
    }
    if (param.payloadLen <= 0) return;
    const int id = static_cast<int>(message_->id);
    std::shared_ptr<FriendPrivateMessage> keep = message_;
    if (NewsLayer* box = mailbox()) box->onDelHYSX(id);
    deactivate();
}

void FriendPrivateMsgPanel::onClaimed(MsgParam& param) {
    if (param.status == kAlreadyClaimed) {
        TipPanel::showTipPanel("已领取过附件", nullptr, nullptr, TipPanelType_OK);
        message_->attachState = 2;
    } else if (param.status == kNoAttachment) {
        TipPanel::showTipPanel("该消息没有附件", nullptr, nullptr, TipPanelType_OK);
        for (uint16_t& item : message_->itemIds) item = 0;
    } else if (param.status != 0) {
        TipPanel::showTPWithErrNo(static_cast<int>(param.status), nullptr, nullptr, TipPanelType_OK);
        return;
    } else {
        NetCmd_ClaimAttachmentReply got;
        if (param.payloadLen <= 0 || !readMessage(param, got)) return;
        if (got.itemIds[0] != 0) {
            std::vector<int> ids;
            std::vector<int> counts;
            for (int slot = 0; slot < 3; ++slot) {
                if (got.counts[slot] == 0) continue;
                const ItemConfig* item = ItemList::getItemById(got.itemIds[slot]);
                PlatformAPI::TDSDEvent("消息附件(" + (item ? item->ItemName : std::string()) + ")");
                ids.push_back(got.itemIds[slot]);
                counts.push_back(static_cast<int>(got.counts[slot]));
            }
            ItemsReceived::show(ids, counts);
            Player* me = Player::currentPlayer();
            me->setMeiliNum(me->getMeiliNum() + static_cast<int>(got.charm));
            message_->attachState = 2;
        }
    }
    showAttachments();
    if (NewsLayer* box = mailbox()) box->onGetAttachHYSX(static_cast<int>(message_->id));
}
