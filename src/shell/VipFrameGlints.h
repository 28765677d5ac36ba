#pragma once
// The decorations of the higher VIP frames, shared by the avatar's round frame and the player
// card's large one, placed by the frame's own size. A glint repeats for ever: wait its delay, fade
// to its opacity, wait 1 s, fade back to 255.
//   level 11: four triangles on the middles of the edges, 12 points in (top, left turned -90,
//             bottom flipped, right turned 90), fading to 30 in 0.3 s;
//   level 12: the same triangles and four red glows 20 points in from the corners (0.2 s, to 0);
//   level 13: the crown on top and the two side pieces (the left one flipped), a red glow on each
//             side piece and a blue one, at 0.7 scale, on the crown.
// Other levels have none.

namespace eng {
class Node;
}

class VipFrameGlints {
public:
    // Adds the decorations of `vipLevel` to `frame`, each with `tag` (so that a caller removes
    // them by it).
    static void addTo(eng::Node* frame, int vipLevel, int tag);
};
