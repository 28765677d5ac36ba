/*
 * Keeps the one installed opener in a file-local pointer and forwards picker requests to it.
 */
#include "shell/SocialHooks.h"

namespace {
FriendPickerScreen::Opener gFriendPicker = nullptr;
} // namespace

void FriendPickerScreen::setOpener(Opener opener) { gFriendPicker = opener; }

void FriendPickerScreen::open(int itemId) {
    if (gFriendPicker) gFriendPicker(itemId);
}
