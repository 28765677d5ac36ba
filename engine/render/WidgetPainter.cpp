/*
 * Paints a layout's background in two steps, the colour first and the picture over it, so
 * transparent parts of the picture let the colour show. Colours are premultiplied with the
 * context's tint and opacity before they reach the canvas. The picture becomes a short-lived node
 * that the ordinary sprite painters draw.
 */
#include "engine/render/WidgetPainter.h"

#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/render/PicturePainter.h"
#include "engine/render/ShapePainter.h"
#include "engine/ui/Layout.h"

namespace eng {

namespace {
// Blends one channel from a (t = 0) to b (t = 1); t must stay within 0 and 1. The sum is done in
// float because b may be below a, where unsigned subtraction would wrap. Adding 0.5 rounds to
// nearest: 200 to 100 at t = 0.25 gives 175.
uint8_t channel(uint32_t a, uint32_t b, float t) {
    return static_cast<uint8_t>(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t + 0.5f);
}

// The layout keeps only the name of its background picture: a picture node is made for the
// drawing (the texture cache keeps the pixels) and let go again.
void drawBackgroundImage(ui::Layout& layout, const DrawContext& ctx) {
    const std::string& name = layout.getBackGroundImageName();
    const bool plist = layout.getBackGroundImageResType() == ui::TextureResType::PLIST;
    const Size box = layout.getContentSize();
    if (layout.isBackGroundImageScale9Enabled()) {
        auto* picture = new Scale9Sprite();
        const Rect& insets = layout.getBackGroundImageCapInsets();
        // When the picture cannot be set up nothing is drawn, but the node must still be released
        // below.
        if (plist ? picture->initWithSpriteFrameName(name, insets) : picture->initWithFile(name, insets)) {
            picture->setPreferredSize(box);
            drawScale9Sprite(*picture, ctx);
        }
        picture->release();
        return;
    }
    auto* picture = new Sprite();
    if (plist ? picture->initWithSpriteFrameName(name) : picture->initWithFile(name)) {
        const Size own = picture->getContentSize();
        DrawContext centred = ctx;
        // A plain picture keeps its own size: 60 by 40 in a box of 200 by 100 moves by 70 and 30.
        // One larger than the box gets a negative offset and overhangs evenly.
        centred.toDevice = ctx.toDevice.translate((box.width - own.width) / 2, (box.height - own.height) / 2);
        drawSprite(*picture, centred);
    }
    picture->release();
}
} // namespace

void drawLayoutBackground(ui::Layout& layout, const DrawContext& ctx) {
    const Size s = layout.getContentSize();
    const Rect box(0, 0, s.width, s.height);
    Canvas& canvas = ctx.canvas;
    const uint8_t opacity = static_cast<uint8_t>(mul255(layout.getBackGroundColorOpacity(), ctx.opacity));
    switch (layout.getBackGroundColorType()) {
    case ui::Layout::BackGroundColorType::NONE: break;
    case ui::Layout::BackGroundColorType::SOLID: {
        const PremulColor c = premultiply(Color4B(layout.getBackGroundColor(), 255), ctx.color, opacity);
        Rasterizer::fillQuad(canvas, ctx.toDevice, box,
                             [&](size_t i, float, float) { canvas.put(i, c.r, c.g, c.b, c.a, BlendMode::NORMAL); });
        break;
    }
    case ui::Layout::BackGroundColorType::GRADIENT: {
        const Color3B top = layout.getBackGroundStartColor(), bottom = layout.getBackGroundEndColor();
        // Keeps the division by h defined for a layout without height.
        const float h = s.height > 0 ? s.height : 1;
        Rasterizer::fillQuad(canvas, ctx.toDevice, box, [&](size_t i, float, float v) {
            // The top edge has v = h, which gives t = 0 and so the start colour.
            const float t = clampf(1 - v / h, 0, 1);
            const Color4B c(channel(top.r, bottom.r, t), channel(top.g, bottom.g, t), channel(top.b, bottom.b, t), 255);
            const PremulColor p = premultiply(c, ctx.color, opacity);
            canvas.put(i, p.r, p.g, p.b, p.a, BlendMode::NORMAL);
        });
        break;
    }
    }
    if (!layout.getBackGroundImageName().empty()) drawBackgroundImage(layout, ctx);
}

void registerWidgetPainters(NodeRenderer& painters) {
    // A background picture is looked up (and may be loaded) for every drawing: one thread only.
    painters.add<ui::Layout>(drawLayoutBackground,
                             [](ui::Layout& layout) { return layout.getBackGroundImageName().empty(); });
}

} // namespace eng
