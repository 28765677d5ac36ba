#pragma once
// Two openers that cross screen folders, installed by the composition root: the items-received
// panel (the backpack's) that the mail view shows after a claim, and the friend picker (the
// social screens') that the backpack's give button opens for one item. Without an installed
// opener the call does nothing.
#include <vector>

class ItemsReceivedShow {
public:
    using Opener = void (*)(const std::vector<int>& ids, const std::vector<int>& counts);
    static void setOpener(Opener opener);
    static void show(const std::vector<int>& ids, const std::vector<int>& counts);
};

class FriendPickerScreen {
public:
    using Opener = void (*)(int itemId);
    static void setOpener(Opener opener);
    // Opens the picker of the friend to give one `itemId` to.
    static void open(int itemId);
};
