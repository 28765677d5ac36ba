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

    // A painter: how a kind of node draws, and whether a node of it may be drawn on several
    // threads at once, each drawing rows of the frame of its own. That holds when the painter
    // only reads the node and what it reaches (pictures, the frame caches), changes nothing but
    // the rows of the canvas it is given, and takes glyphs from the font library. Null: one
    // thread draws every row of a frame with such a node in it.
    struct Painter {
        DrawFn draw;
        std::function<bool(Node&)> concurrent;
    };

    template <typename T>
    void add(std::function<void(T&, const DrawContext&)> draw, std::function<bool(T&)> concurrent = nullptr) {
        static_assert(std::is_base_of<Node, T>::value, "painters draw nodes");
        Entry e;
        e.matches = [](Node& n) { return dynamic_cast<T*>(&n) != nullptr; };
        e.painter.draw = [draw = std::move(draw)](Node& n, const DrawContext& c) { draw(static_cast<T&>(n), c); };
        if (concurrent)
            e.painter.concurrent = [concurrent = std::move(concurrent)](Node& n) {
                return concurrent(static_cast<T&>(n));
            };
        entries_.push_back(std::move(e));
        cache_.clear();
    }

    // For painters that may always draw on several threads at once.
    template <typename T>
    static bool always(T&) {
        return true;
    }

    // The painter for this node, or null when its kind draws nothing of its own.
    const Painter* find(Node& node);

private:
    struct Entry {
        bool (*matches)(Node&);
        Painter painter;
    };
    std::vector<Entry> entries_;
    std::unordered_map<std::type_index, int> cache_; // entry index, -1 for none
};

} // namespace eng
