#pragma once
// The application shell's services that fish and cannons use: pictures by frame name (with the
// load of a single picture file of that name), sprites, textures, sound effects (with the shell's
// sound filters), the screen size and the shake action. Each forwards to the shell's media kit or
// to the UI controller.
#include "engine/base/Types.h"

#include <string>

namespace eng {
class ActionInterval;
class Node;
class Sprite;
class SpriteFrame;
class Texture2D;
}

class FishShell {
public:
    // The cached frame of that name; on a miss the single picture file of that name is loaded
    // once and looked up again; null when it is still missing (in the strict picture mode).
    static eng::SpriteFrame* getSpriteFrameByName(const std::string& name);
    // A new sprite showing the named frame; null, with a log line, for an empty name or a missing
    // frame.
    static eng::Sprite* createSpriteByName(const std::string& name);
    // The cached texture of a picture file, loaded on first use.
    static eng::Texture2D* getTextureByFileName(const std::string& file);
    // Plays a sound effect; the file's extension is replaced by ".ogg". Returns the effect id.
    static unsigned playEffect(const std::string& file, bool loop = false);
    // The screen size in design points.
    static eng::Size getMyScreenSize();
    // A move by (0, d), `times` rounds of (d, −d), (−d, −d), (−d, d), (d, d), then (0, −d), each
    // lasting `stepTime`.
    static eng::ActionInterval* getShakeAction(float distance, float stepTime, int times);
    // Action callback: removes the node from its parent (nothing for null).
    static void deleteNode(eng::Node* node);
};
