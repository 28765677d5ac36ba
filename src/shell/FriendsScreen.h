#pragma once
// The friends window (layer key 11): the badge of its requests tab.

class FriendsScreen {
public:
    virtual void updateApplyCount(int count) = 0;

protected:
    ~FriendsScreen() = default;
};
