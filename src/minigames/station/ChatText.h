#pragma once
// What every mini-game chat does with a chat text: the face codes in it ("[f]001003[f]"), the
// colour of a speaker's name by VIP level, and the byte limits that never split a character.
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

} // namespace chat
