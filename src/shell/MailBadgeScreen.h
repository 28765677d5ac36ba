#pragma once
// A screen that shows the mail badge beside the lobby's (the match-type choice, key 510, and the
// match hall, key 511): the mailbox asks it to redraw the badge from the lobby's unread counts.

class MailBadgeScreen {
public:
    virtual void updateNewMsgNum() = 0;

protected:
    ~MailBadgeScreen() = default;
};
