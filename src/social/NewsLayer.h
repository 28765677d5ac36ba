#pragma once
// The mailbox (layer key 12), opened afresh from the lobby with the unread counts the lobby holds.
// The counts it is given go back to the lobby, whose mail badge shows their sum; its own spinner
// shows while the first page of messages is asked for.
#include "shell/BaseTouchPanel.h"
#include "shell/MailScreen.h"

class NewsLayer : public BaseTouchPanel, public MailScreen {
public:
    static NewsLayer* create();
    bool init() override;

    // The unread system and private messages from friends.
    void updateNewXTXXNum(int count) override;
    void updateNewHYSXNum(int count) override;
    LoadingCircleLayer* getLoadingLayer() override { return spinner_; }

    const char* typeName() const override { return "NewsLayer"; }

private:
    LoadingCircleLayer* spinner_ = nullptr;  // a child of the panel
};
