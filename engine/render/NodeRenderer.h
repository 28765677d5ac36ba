#pragma once
// How each kind of node draws itself, kept outside the node classes so that the scene graph
// knows nothing of pixels: a registry of draw functions keyed by node type. A node is drawn by
// the function of the most recently registered type it is an instance of (the built-in painters
// register base types first), so a game class derived from Sprite draws as a sprite unless it
// registers a painter of its own. Lookups are cached by the node's dynamic type.
#include <functional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/Types.h"
#include "engine/scene/Node.h"

namespace eng {

class Canvas;
class FontLibrary;

// What a painter draws with: the frame, the fonts, the node's own space mapped to canvas pixels,
// and the node's displayed colour and opacity (already cascaded by the scene graph).
struct DrawContext {
    Canvas& canvas;
    FontLibrary& fonts;
    AffineTransform toDevice;
    Color3B color;
    uint8_t opacity;
};

class NodeRenderer {
public:
    using DrawFn = std::function<void(Node&, const DrawContext&)>;

    template <typename T>
    void add(std::function<void(T&, const DrawContext&)> draw) {
        static_assert(std::is_base_of<Node, T>::value, "painters draw nodes");
        Entry e;
        e.matches = [](Node& n) { return dynamic_cast<T*>(&n) != nullptr; };
        e.draw = [draw = std::move(draw)](Node& n, const DrawContext& c) { draw(static_cast<T&>(n), c); };
        entries_.push_back(std::move(e));
        cache_.clear();
    }

    // The draw function for this node, or null when its kind draws nothing of its own.
    const DrawFn* find(Node& node);

private:
    struct Entry {
        bool (*matches)(Node&);
        DrawFn draw;
    };
    std::vector<Entry> entries_;
    std::unordered_map<std::type_index, int> cache_; // entry index, -1 for none
};

} // namespace eng
