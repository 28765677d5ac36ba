/*
 * Holds the chat rules as free functions without state, so every caller splits, colours and
 * scrolls alike.
 */
#include "minigames/station/ChatText.h"

#include "data/CUtility.h"

namespace chat {

std::vector<std::string> splitFaces(const std::string& text) {
    std::vector<std::string> pieces;
    CUtility::strSplitByStr(text, kFaceMark, pieces);
    return pieces;
}

std::string faceCode(const std::string& faceId) { return std::string(kFaceMark) + faceId + kFaceMark; }

eng::Color4B nameColour(int vipLevel) {
    if (vipLevel > 10) return eng::Color4B(255, 153, 0, 255);
    if (vipLevel >= 1) return eng::Color4B::RED;
    return eng::Color4B::WHITE;
}

float thumbHeight(float viewHeight, float listHeight) {
    // An empty list counts as ratio 1, which avoids dividing by zero and gives no thumb. A view of
    // 300 over 600 gives 233.
    const float ratio = listHeight > 0 ? viewHeight / listHeight : 1.0f;
    if (ratio > 0.1f && ratio < 0.9f) return 466 * ratio;
    if (ratio <= 0.1f) return 70;
    return 0;
}

} // namespace chat
