#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <typeinfo>

#include "engine/base/Director.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/render/PicturePainter.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/TextPainter.h"
#include "engine/render/WidgetPainter.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

namespace eng {

Renderer::Renderer() {
    // Base kinds first: a later registration wins for the types derived from it.
    registerShapePainters(painters_);
    registerPicturePainters(painters_);
    registerTextPainters(painters_);
    registerWidgetPainters(painters_);
    setThreads(0);
}

// The workers are joined before the painters and fonts they draw with go.
Renderer::~Renderer() { pool_.reset(); }

void Renderer::setThreads(int threads) {
    if (threads <= 0) threads = static_cast<int>(std::thread::hardware_concurrency());
    threads = std::clamp(threads, 1, kMaxThreads);
    if (threads == threads_) return;
    threads_ = threads;
    pool_.reset();
}

WorkerPool& Renderer::pool() {
    if (!pool_) pool_ = std::make_unique<WorkerPool>(threads_);
    return *pool_;
}

AffineTransform Renderer::designToDevice(float height) {
    AffineTransform t;
    t.d = -1;
    t.ty = height;
    return t;
}

bool Renderer::opaqueLayerFirst(Node* root, const AffineTransform& toDevice, const Canvas& canvas) {
    if (!root->isVisible() || !canvas.writesStraight() || painters_.find(*root)) return false;
    if (dynamic_cast<ClippingNode*>(root) || dynamic_cast<ui::Widget*>(root)) return false;
    root->sortAllChildren();
    const Vector<Node*>& children = root->getChildren();
    // Children that draw nothing at all come first in a running scene (its camera): look past them.
    size_t at = 0;
    while (at < children.size() && (!children.at(at)->isVisible() ||
                                    (children.at(at)->getChildren().empty() && !painters_.find(*children.at(at)))))
        ++at;
    if (at == children.size()) return false;
    Node* first = children.at(at);
    // Exactly a colour layer (not a kind drawn otherwise), opaque, blended normally.
    if (typeid(*first) != typeid(LayerColor) || !first->isVisible() || first->getDisplayedOpacity() != 255)
        return false;
    if (static_cast<LayerColor*>(first)->isBlendAdditive()) return false;
    const AffineTransform m =
        toDevice.concat(root->getNodeToParentTransform()).concat(first->getNodeToParentTransform());
    if (m.b != 0 || m.c != 0) return false;
    const Size s = first->getContentSize();
    const Rect box = m.apply(Rect(0, 0, s.width, s.height));
    return box.getMinX() <= 0 && box.getMinY() <= 0 && box.getMaxX() >= static_cast<float>(canvas.width()) &&
           box.getMaxY() >= static_cast<float>(canvas.height());
}

void Renderer::render(Node* root, Canvas& canvas) {
    // Band by band: each band's pixels stay in the cache while every node that touches it is
    // drawn, instead of each node fetching its part of the whole frame from memory.
    const AffineTransform toDevice = designToDevice(static_cast<float>(canvas.height()));
    if (!root || !opaqueLayerFirst(root, toDevice, canvas)) canvas.clear(background_);
    if (!root || canvas.height() <= 0) return;
    // The first band's walk notes every painter call in order; the later bands replay the notes
    // instead of walking the graph again (nothing in it changes while a frame is drawn). Clipping
    // keeps masks of its own per band, so a frame with any clipping walks every band.
    calls_.clear();
    recording_ = true;
    replayable_ = true;
    concurrent_ = true;
    canvas.setRowWindow(0, kBandRows);
    visit(root, toDevice, canvas);
    recording_ = false;
    const int bands = (canvas.height() + kBandRows - 1) / kBandRows;
    if (!replayable_) {
        for (int band = 1; band < bands; ++band) {
            canvas.setRowWindow(band * kBandRows, (band + 1) * kBandRows);
            visit(root, toDevice, canvas);
        }
    } else if (concurrent_ && threads_ > 1 && bands > 2 && canvas.writesStraight()) {
        // The replayed bands on several threads: each band through a view of its own onto the
        // frame (its own row window), the fonts behind their lock. The walk has already made
        // every lazy part of the graph (transforms, child order, colours) and of the painters'
        // tables; the replay only reads them. A frame with a painter that keeps to one thread (a
        // layout's background picture, a painter registered without saying) replays on this one.
        struct SharedFonts {
            FontLibrary& fonts;
            explicit SharedFonts(FontLibrary& f) : fonts(f) { fonts.setShared(true); }
            ~SharedFonts() { fonts.setShared(false); }
        } shared(fonts_);
        pool().run(bands - 1, [&](int piece) {
            Canvas view = Canvas::viewOf(canvas);
            replay(view, (piece + 1) * kBandRows, (piece + 2) * kBandRows);
        });
    } else {
        for (int band = 1; band < bands; ++band) replay(canvas, band * kBandRows, (band + 1) * kBandRows);
    }
    calls_.clear();
    canvas.resetRowWindow();
}

void Renderer::replay(Canvas& canvas, int begin, int end) {
    canvas.setRowWindow(begin, end);
    for (const PainterCall& call : calls_) {
        DrawContext ctx{canvas, fonts_, call.toDevice, call.color, call.opacity};
        (*call.draw)(*call.node, ctx);
    }
}

Canvas Renderer::renderScene(Scene* scene) {
    Size win = Director::getInstance()->getWinSize();
    Canvas canvas(static_cast<int>(std::lround(win.width)), static_cast<int>(std::lround(win.height)), background_);
    render(scene, canvas);
    return canvas;
}

void Renderer::visit(Node* node, const AffineTransform& parentToDevice, Canvas& canvas) {
    if (!node || !node->isVisible()) return;
    AffineTransform toDevice = parentToDevice.concat(node->getNodeToParentTransform());
    node->sortAllChildren();
    const Kinds& kinds = kindsOf(node);
    if (kinds.button) toDevice = pressedZoom(*dynamic_cast<ui::Button*>(node), toDevice);
    if (kinds.clipping) {
        visitClipping(dynamic_cast<ClippingNode*>(node), toDevice, canvas);
        return;
    }
    if (kinds.layout) {
        if (auto* layout = dynamic_cast<ui::Layout*>(node); layout->isClippingEnabled()) {
            visitClippedToContent(layout, toDevice, canvas);
            return;
        }
    }
    drawChildrenAround(node, toDevice, canvas);
}

const Renderer::Kinds& Renderer::kindsOf(Node* node) {
    const std::type_info* type = &typeid(*node);
    auto it = kinds_.find(type);
    if (it != kinds_.end()) return it->second;
    Kinds k;
    k.button = dynamic_cast<ui::Button*>(node) != nullptr;
    k.clipping = dynamic_cast<ClippingNode*>(node) != nullptr;
    k.layout = dynamic_cast<ui::Layout*>(node) != nullptr;
    return kinds_.emplace(type, k).first->second;
}

AffineTransform Renderer::pressedZoom(const ui::Button& button, const AffineTransform& toDevice) {
    // A held button without a pressed picture of its own grows by its zoom about its centre.
    if (!button.isHighlighted() || !button.isBright() || !button.isPressedActionEnabled() ||
        button.getRendererClicked())
        return toDevice;
    const Size s = button.getContentSize();
    const float k = 1 + button.getZoomScale();
    return toDevice.translate(s.width / 2, s.height / 2).scale(k, k).translate(-s.width / 2, -s.height / 2);
}

void Renderer::drawChildrenAround(Node* node, const AffineTransform& toDevice, Canvas& canvas) {
    const Vector<Node*>& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) visit(children[i], toDevice, canvas);
    drawSelf(node, toDevice, canvas);
    for (; i < children.size(); ++i) visit(children[i], toDevice, canvas);
}

void Renderer::drawSelf(Node* node, const AffineTransform& toDevice, Canvas& canvas) {
    const NodeRenderer::Painter* painter = painters_.find(*node);
    if (!painter) return;
    DrawContext ctx{canvas, fonts_, toDevice, node->getDisplayedColor(), node->getDisplayedOpacity()};
    if (recording_) {
        calls_.push_back({node, &painter->draw, ctx.toDevice, ctx.color, ctx.opacity});
        if (concurrent_ && !(painter->concurrent && painter->concurrent(*node))) concurrent_ = false;
    }
    painter->draw(*node, ctx);
}

void Renderer::visitClippedToContent(Node* node, const AffineTransform& toDevice, Canvas& canvas) {
    replayable_ = false;
    // The node's own background is not clipped, only its children.
    const Size s = node->getContentSize();
    std::vector<uint8_t> mask(static_cast<size_t>(canvas.width()) * static_cast<size_t>(canvas.height()), 0);
    const uint8_t* outer = canvas.clipMask();
    Rasterizer::fillQuad(canvas, toDevice, Rect(0, 0, s.width, s.height),
                         [&](size_t i, float, float) { mask[i] = (!outer || outer[i]) ? 255 : 0; });
    const Vector<Node*>& children = node->getChildren();
    size_t i = 0;
    canvas.pushClip(mask);
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) visit(children[i], toDevice, canvas);
    canvas.popClip();
    drawSelf(node, toDevice, canvas);
    canvas.pushClip(std::move(mask));
    for (; i < children.size(); ++i) visit(children[i], toDevice, canvas);
    canvas.popClip();
}

void Renderer::visitClipping(ClippingNode* clip, const AffineTransform& toDevice, Canvas& canvas) {
    replayable_ = false;
    // Where the stencil covers: with a threshold of 1 all of its shapes count, below 1 only its
    // pixels with more alpha than the threshold. A hidden or missing stencil covers nothing.
    std::vector<uint8_t> mask;
    const float threshold = clip->getAlphaThreshold();
    const int minAlpha = !(threshold < 1) ? -1 : clampedInt(threshold * 255.f, 0, 255);
    canvas.beginStencil(&mask, minAlpha);
    if (Node* stencil = clip->getStencil()) visit(stencil, toDevice, canvas);
    canvas.endStencil();
    const uint8_t* outer = canvas.clipMask();
    const size_t width = static_cast<size_t>(canvas.width());
    for (size_t i = static_cast<size_t>(canvas.rowBegin()) * width, end = static_cast<size_t>(canvas.rowEnd()) * width;
         i < end; ++i) {
        bool in = clip->isInverted() ? mask[i] == 0 : mask[i] != 0;
        if (outer && !outer[i]) in = false;
        mask[i] = in ? 255 : 0;
    }
    canvas.pushClip(std::move(mask));
    drawChildrenAround(clip, toDevice, canvas);
    canvas.popClip();
}

} // namespace eng
