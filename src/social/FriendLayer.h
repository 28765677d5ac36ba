#pragma once
// The friends window (layer key 11), opened afresh from the lobby. The count of friend requests it
// is given shows on its requests tab and on the lobby's friends button.
#include "shell/BaseTouchPanel.h"
#include "shell/FriendsScreen.h"

class FriendLayer : public BaseTouchPanel, public FriendsScreen {
public:
    static FriendLayer* create();
    bool init() override;

    void updateApplyCount(int count) override;
    int getApplyCount() const { return applyCount_; }

    const char* typeName() const override { return "FriendLayer"; }

private:
    int applyCount_ = 0;
};
