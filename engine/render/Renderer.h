#pragma once
// The software renderer: draws a scene graph into a Canvas, headless. It walks the graph in the
// engine's draw order (children by local z then arrival; negative z before their parent), skips
// hidden subtrees, carries each node's transform down to canvas pixels (the design space, origin
// bottom-left, y up, lands on rows from the top), and hands every node to the painter registered
// for its type with its displayed colour and opacity. Clipping nodes are handled here: their
// stencil is drawn into a mask first, and their children are drawn through it; so are layouts
// that clip their children to their box.
//
// The first band of rows walks the graph on the calling thread and notes every painter call; the
// other bands replay the notes, shared out among a few worker threads and the calling thread, each
// band writing only its own rows. A frame is whole when render() returns.
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/base/Types.h"
#include "engine/render/Canvas.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/NodeRenderer.h"
#include "engine/render/WorkerPool.h"

namespace eng {

class ClippingNode;
class Node;
class Scene;
namespace ui {
class Button;
}

class Renderer {
public:
    // Rows of the frame drawn at a time.
    static constexpr int kBandRows = 64;

    // Threads drawing one frame at most, when the machine has that many.
    static constexpr int kMaxThreads = 4;

    // With the built-in painters of every node kind of the engine.
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // How many threads draw a frame, the calling one included: 1 draws every band on the calling
    // thread; 0 or less, as many as the machine has processors, up to kMaxThreads. The workers
    // are started by the first frame that needs them and kept for the next.
    void setThreads(int threads);
    int getThreads() const { return threads_; }

    // Painters by node type; game code may register its own node kinds.
    NodeRenderer& painters() { return painters_; }
    FontLibrary& fonts() { return fonts_; }

    void setBackground(const Color4B& color) { background_ = color; }
    const Color4B& getBackground() const { return background_; }

    // Clears the canvas to the background and draws `root` and its subtree, the canvas being the
    // design space from (0, 0), a band of kBandRows rows at a time.
    void render(Node* root, Canvas& canvas);
    // A frame of the director's design size with `scene` drawn into it.
    Canvas renderScene(Scene* scene);
    // Draws `node` and its subtree onto what the canvas holds, with its parent's space mapped to
    // canvas pixels by `parentToDevice`.
    void visit(Node* node, const AffineTransform& parentToDevice, Canvas& canvas);

    // The transform from the design space (y up) to the pixels of a canvas `height` rows high.
    static AffineTransform designToDevice(float height);

    // Whether the first thing drawn of `root` is an opaque colour layer over every pixel of the
    // canvas: it then hides whatever the clear would have put there, and render() skips the clear.
    bool hidesBackground(Node* root, const Canvas& canvas) {
        return root && opaqueLayerFirst(root, designToDevice(static_cast<float>(canvas.height())), canvas);
    }

private:
    bool opaqueLayerFirst(Node* root, const AffineTransform& toDevice, const Canvas& canvas);
    void visitClipping(ClippingNode* clip, const AffineTransform& toDevice, Canvas& canvas);
    // Children only inside the node's content box (layouts with clipping on).
    void visitClippedToContent(Node* node, const AffineTransform& toDevice, Canvas& canvas);
    static AffineTransform pressedZoom(const ui::Button& button, const AffineTransform& toDevice);
    // Negative-z children, the node itself, then the rest.
    void drawChildrenAround(Node* node, const AffineTransform& toDevice, Canvas& canvas);
    void drawSelf(Node* node, const AffineTransform& toDevice, Canvas& canvas);

    // What the walk must know of a node's type, found once per type (the walk may visit every node
    // once per band).
    struct Kinds {
        bool button = false;
        bool clipping = false;
        bool layout = false;
    };
    const Kinds& kindsOf(Node* node);

    // Draws the noted calls into the rows [begin, end) of `canvas`.
    void replay(Canvas& canvas, int begin, int end);
    // The workers for a frame drawn by `threads_` threads.
    WorkerPool& pool();

    // A painter call of the frame being drawn, as the walk made it.
    struct PainterCall {
        Node* node;
        const NodeRenderer::DrawFn* draw;
        AffineTransform toDevice;
        Color3B color;
        uint8_t opacity;
    };

    NodeRenderer painters_;
    std::unordered_map<const std::type_info*, Kinds> kinds_;
    std::vector<PainterCall> calls_;
    bool recording_ = false;
    bool replayable_ = false;
    // Every noted call may be replayed on several threads at once.
    bool concurrent_ = false;
    int threads_ = 1;
    std::unique_ptr<WorkerPool> pool_;
    FontLibrary fonts_;
    Color4B background_ = Color4B::BLACK;
};

} // namespace eng
