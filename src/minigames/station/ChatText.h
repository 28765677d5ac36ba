#pragma once
// What every mini-game chat does with a chat text: the face codes in it ("[f]001003[f]"), the
// colour of a speaker's name by VIP level, the byte limits that never split a character, and
// the size of a chat list's scroll-bar thumb.
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace chat {

// The mark around a face id in a chat text.
constexpr const char* kFaceMark = "[f]";

// The text split at every face mark: pieces at even positions are text, at odd positions face
// ids (a closing mark is not needed: "x[f]001003" is "x" and the face).
std::vector<std::string> splitFaces(const std::string& text);

// A face code: the mark, the id, the mark.
std::string faceCode(const std::string& faceId);

// A speaker's name colour by VIP level: above 10 orange (255, 153, 0), 1 to 10 red, else white.
eng::Color4B nameColour(int vipLevel);

// The height of a chat list's scroll-bar thumb for a view of `viewHeight` over lines
// `listHeight` high: 466 times their ratio, 70 for a long list, 0 (no thumb) when the lines
// nearly fit the view.
float thumbHeight(float viewHeight, float listHeight);

} // namespace chat
