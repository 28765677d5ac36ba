#pragma once
// The view of one mail (layer key 18): the sender (avatar and name, or "系统消息"), the time, the
// text (sensitive words masked in a player's text) and up to three attachments, with claim,
// delete and reply. It shares its message with the mailbox's list and changes the attachment
// state there.
#include "data/Player.h"
#include "net/CDrenakServerDelg.h"
#include "net/msg/SocialMsgs.h"
#include "shell/BaseTouchPanel.h"
#include "shell/SessionSubscription.h"

#include <memory>

namespace eng {
class MenuItem;
class Menu;
} // namespace eng

class FriendPrivateMsgPanel : public BaseTouchPanel, public CDrenakServerDelg {
public:
    static constexpr int kNoAttachment = 9136;
    static constexpr int kAlreadyClaimed = 9137;

    static FriendPrivateMsgPanel* createWithFPMI(std::shared_ptr<FriendPrivateMessage> message);

    void activate() override;
    void afterScale() override;
    bool onMessage(int id, MsgParam& param) override;

    const std::shared_ptr<FriendPrivateMessage>& getCFPMI() const { return message_; }
    Player* getSender() const { return sender_.get(); }
    eng::MenuItem* getClaimButton() const { return claim_; }
    eng::MenuItem* getDeleteButton() const { return delete_; }

    void deleteTouched();
    void claimTouched();
    void replyTouched();

    const char* typeName() const override { return "FriendPrivateMsgPanel"; }

private:
    bool initWithFPMI(std::shared_ptr<FriendPrivateMessage> message);
    void showAttachments();
    void onDeleted(const MsgParam& param);
    bool refusesClaim(uint32_t status);
    void onClaimed(const NetCmd_ClaimAttachmentReply& got);
    void showClaimed();

    std::shared_ptr<FriendPrivateMessage> message_;
    eng::RefPtr<Player> sender_;
    eng::Menu* menu_ = nullptr;
    eng::MenuItem* claim_ = nullptr;
    eng::MenuItem* delete_ = nullptr;
    SessionSubscription hall_{this, &SessionSubscription::hall};
};
