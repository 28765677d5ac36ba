#pragma once
// The mailbox (layer key 12): the unread system and private message counts it opens with, and
// its own busy spinner.

class LoadingCircleLayer;

class MailScreen {
public:
    virtual void updateNewXTXXNum(int count) = 0;
    virtual void updateNewHYSXNum(int count) = 0;
    virtual LoadingCircleLayer* getLoadingLayer() = 0;

protected:
    ~MailScreen() = default;
};
