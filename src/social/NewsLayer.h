#pragma once
// The mailbox (layer key 12), opened afresh from the lobby or a match panel: the private messages
// of other players and of the system (sender 50000), ten to a page, older pages fetched on demand
// by the lowest and highest id held. It marks messages read, deletes the read ones and opens one
// in the message view; the unread counts it keeps go back to the lobby's and the match panels'
// mail badges.
#include "net/CDrenakServerDelg.h"
#include "net/msg/SocialMsgs.h"
#include "shell/BaseTouchPanel.h"
#include "shell/MailScreen.h"
#include "shell/SessionSubscription.h"
#include "social/PagedList.h"

#include <memory>
#include <vector>

namespace eng {
class Label;
}

class NewsLayer : public BaseTouchPanel, public MailScreen, public CDrenakServerDelg {
public:
    using Message = std::shared_ptr<FriendPrivateMessage>;

    static NewsLayer* create();
    bool init() override;

    void activate() override;
    void afterScale() override;
    bool onMessage(int id, MsgParam& param) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    // The unread system and private messages from friends.
    void updateNewXTXXNum(int count) override;
    void updateNewHYSXNum(int count) override;
    LoadingCircleLayer* getLoadingLayer() override { return spinner_; }

    void onReadHYSX(int id);
    void SendFriPriMsgBeRead(int id);
    void onDelHYSX(int id);
    void onGetAttachHYSX(int id);
    // Opens the view of a held message (and marks it read on the server while it is unread).
    void openMessage(const Message& message);

    void nextPage();
    void previousPage();
    void allReadTouched();
    void deleteReadTouched();

    const std::vector<Message>& getMessages() const { return messages_; }
    const social::PagedList& pages() const { return pages_; }
    eng::Label* getPageLabel() const { return pageL_; }
    eng::Label* getEmptyText() const { return emptyL_; }
    const std::vector<eng::Node*>& shownRows() const { return rows_; }

    const char* typeName() const override { return "NewsLayer"; }

private:
    void askMessages();
    // The mail badges of the match hall and the match-type choice, when they are open.
    static void updateMatchBadges();
    void updateHYSXSV();
    void sendDeleteRead(eng::Ref*);
    void hideSpinner();
    void onList(const NetCmd_PrivateMessagesReply& reply);
    void onAllRead();
    void onDeleteRead();
    void onRead(const NetCmd_PrivateMessageRead& reply);

    std::vector<Message> messages_;
    social::PagedList pages_;
    LoadingCircleLayer* spinner_ = nullptr; // a child of the list panel
    eng::Node* page_ = nullptr;
    eng::Node* list_ = nullptr;
    eng::Label* pageL_ = nullptr;
    eng::Label* emptyL_ = nullptr;
    std::vector<eng::Node*> rows_;
    SessionSubscription hall_{this, &SessionSubscription::hall};
};

// One row of the mailbox: sender, time, text, the "new" mark and the attachment mark. It keeps
// its message shared with the mailbox's list.
class HYSXCell : public eng::Node {
public:
    static HYSXCell* createWithInfo(NewsLayer::Message message, NewsLayer* box);
    const NewsLayer::Message& getCSMI() const { return message_; }
    // Hides the "new" mark once the message is read.
    void updateView();
    const char* typeName() const override { return "HYSXCell"; }

private:
    bool initWithInfo(NewsLayer::Message message, NewsLayer* box);
    NewsLayer::Message message_;
    eng::Node* newMark_ = nullptr;
};
