#pragma once
// Message ids of the avatar server (its own connection, the same framing).
#include <cstdint>

namespace AvatarMsg {
constexpr uint16_t UploadHeadImage = 4402;
} // namespace AvatarMsg
