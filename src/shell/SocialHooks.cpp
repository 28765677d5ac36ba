#include "shell/SocialHooks.h"

namespace {
ItemsReceivedShow::Opener gItemsReceived = nullptr;
FriendPickerScreen::Opener gFriendPicker = nullptr;
} // namespace

void ItemsReceivedShow::setOpener(Opener opener) { gItemsReceived = opener; }

void ItemsReceivedShow::show(const std::vector<int>& ids, const std::vector<int>& counts) {
    if (gItemsReceived) gItemsReceived(ids, counts);
}

void FriendPickerScreen::setOpener(Opener opener) { gFriendPicker = opener; }

void FriendPickerScreen::open(int itemId) {
    if (gFriendPicker) gFriendPicker(itemId);
}
