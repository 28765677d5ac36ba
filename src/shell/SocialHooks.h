#pragma once
// An opener that crosses screen folders, installed by the composition root: the friend picker (the
// social screens') that the backpack's give button opens for one item. Without an installed
// opener the call does nothing.

class FriendPickerScreen {
public:
    using Opener = void (*)(int itemId);
    static void setOpener(Opener opener);
    // Opens the picker of the friend to give one `itemId` to.
    static void open(int itemId);
};
