#include "engine/render/PicturePainter.h"

#include <algorithm>

#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/render/TextPainter.h"
#include "engine/services/Armature.h"

namespace eng {

namespace {
const KeepAll kKeepAll;

Tint tintOf(const DrawContext& ctx) { return Tint{ctx.color, ctx.opacity}; }

// What a sprite shows and where: its rectangle placed by the trim offset inside the content box.
PicturePlacement spritePlacement(const Sprite& s) {
    const Size cs = s.getContentSize();
    const Rect r = s.getTextureRect();
    Vec2 off = s.getOffsetPosition();
    if (s.isFlippedX()) off.x = -off.x;
    if (s.isFlippedY()) off.y = -off.y;
    PicturePlacement at;
    at.dst = Rect(off.x + (cs.width - r.size.width) / 2, off.y + (cs.height - r.size.height) / 2, r.size.width,
                  r.size.height);
    at.src = Rect(0, 0, r.size.width, r.size.height);
    at.flipX = s.isFlippedX();
    at.flipY = s.isFlippedY();
    return at;
}

Picture spritePicture(const Sprite& s) { return Picture{s.getTexture(), s.getTextureRect(), s.isTextureRectRotated()}; }

std::string placeholderName(const Sprite& s) {
    if (!s.getPictureName().empty()) return s.getPictureName();
    return s.getTexture() ? s.getTexture()->getName() : std::string();
}
} // namespace

Color3B placeholderTint(const std::string& name) {
    // FNV-1a of the name picks a hue; saturation and value stay fixed so that every box reads
    // the same way.
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    const float hue = static_cast<float>(h % 360) / 60.f, s = 0.55f, v = 0.9f;
    const float c = v * s, x = c * (1 - std::fabs(std::fmod(hue, 2.f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
    }
    auto byte = [&](float f) { return static_cast<uint8_t>(std::lround((f + m) * 255.f)); };
    return Color3B(byte(r), byte(g), byte(b));
}

void drawPlaceholderFrame(const DrawContext& ctx, const Rect& box, const std::string& name, const Tint& tint) {
    if (box.size.width <= 0 || box.size.height <= 0) return;
    const Color3B hue = placeholderTint(name);
    const PremulColor line = premultiply(Color4B(hue, 255), tint.color, tint.opacity);
    // The outline lies just inside the box, two pixels thick, so that the box covers nothing
    // outside itself.
    const float scale = std::sqrt(std::fabs(ctx.toDevice.a * ctx.toDevice.d - ctx.toDevice.b * ctx.toDevice.c));
    const float t = std::min({2 / (scale > 0 ? scale : 1), box.size.width / 2, box.size.height / 2});
    const float x0 = box.getMinX(), x1 = box.getMaxX(), y0 = box.getMinY(), y1 = box.getMaxY();
    std::vector<Rasterizer::Contour> strips{Rasterizer::quad(ctx.toDevice, Rect(x0, y0, x1 - x0, t)),
                                            Rasterizer::quad(ctx.toDevice, Rect(x0, y1 - t, x1 - x0, t)),
                                            Rasterizer::quad(ctx.toDevice, Rect(x0, y0, t, y1 - y0)),
                                            Rasterizer::quad(ctx.toDevice, Rect(x1 - t, y0, t, y1 - y0))};
    fillContours(ctx.canvas, strips, line, BlendMode::NORMAL);
    drawCaption(ctx, name, box, Color4B(255, 255, 255, 230), tint);
}

void drawSprite(Sprite& s, const DrawContext& ctx) {
    Texture2D* tex = s.getTexture();
    if (!tex) return;
    const Size cs = s.getContentSize();
    if (tex->isPlaceholder()) {
        Rect box(0, 0, cs.width, cs.height);
        drawPlaceholder(ctx, box, placeholderName(s), tintOf(ctx), box, kKeepAll);
        return;
    }
    drawPicture(ctx, spritePicture(s), spritePlacement(s), tintOf(ctx), blendModeFor(s.getBlendFunc()));
}

void drawScale9Sprite(Scale9Sprite& s, const DrawContext& ctx) {
    SpriteFrame* frame = s.getSpriteFrame();
    if (!frame || !frame->getTexture()) return;
    const Size target = s.getContentSize();
    const Tint tint = tintOf(ctx);
    if (frame->getTexture()->isPlaceholder()) {
        Rect box(0, 0, target.width, target.height);
        drawPlaceholder(ctx, box, frame->getName().empty() ? frame->getTexture()->getName() : frame->getName(), tint,
                        box, kKeepAll);
        return;
    }
    const Picture pic{frame->getTexture(), frame->getRect(), frame->isRotated()};
    const float pw = pic.rect.size.width, ph = pic.rect.size.height;
    if (pw <= 0 || ph <= 0 || target.width <= 0 || target.height <= 0) return;

    // The fixed borders, inside the picture; when the box is smaller than both borders together
    // they shrink in proportion.
    float left = clampf(s.getInsetLeft(), 0, pw), right = clampf(s.getInsetRight(), 0, pw - left);
    float top = clampf(s.getInsetTop(), 0, ph), bottom = clampf(s.getInsetBottom(), 0, ph - top);
    float l = left, r = right, t = top, b = bottom;
    if (l + r > target.width) {
        float k = target.width / (l + r);
        l *= k, r *= k;
    }
    if (t + b > target.height) {
        float k = target.height / (t + b);
        t *= k, b *= k;
    }
    const float srcX[4] = {0, left, pw - right, pw};
    const float dstX[4] = {0, l, target.width - r, target.width};
    // Picture rows run from the top, node rows from the bottom.
    const float srcY[4] = {0, top, ph - bottom, ph};
    const float dstY[4] = {target.height, target.height - t, b, 0};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            PicturePlacement at;
            at.src = Rect(srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]);
            at.dst = Rect(dstX[col], dstY[row + 1], dstX[col + 1] - dstX[col], dstY[row] - dstY[row + 1]);
            if (at.src.size.width <= 0 || at.src.size.height <= 0 || at.dst.size.width <= 0 || at.dst.size.height <= 0)
                continue;
            drawPicture(ctx, pic, at, tint, BlendMode::NORMAL);
        }
}

void drawProgressTimer(ProgressTimer& timer, const DrawContext& ctx) {
    Sprite* sprite = timer.getSprite();
    if (!sprite || !sprite->getTexture()) return;
    // The sprite is drawn in the timer's space; its own colour and opacity still tint it.
    Tint tint;
    const Color3B sc = sprite->getColor();
    tint.color = Color3B(static_cast<uint8_t>(mul255(ctx.color.r, sc.r)),
                         static_cast<uint8_t>(mul255(ctx.color.g, sc.g)),
                         static_cast<uint8_t>(mul255(ctx.color.b, sc.b)));
    tint.opacity = static_cast<uint8_t>(mul255(ctx.opacity, sprite->getOpacity()));
    const Size cs = timer.getContentSize();
    const float p = timer.getPercentage() / 100.f;

    Rect area(0, 0, cs.width, cs.height);
    const Vec2 mid(timer.getMidpoint().x * cs.width, timer.getMidpoint().y * cs.height);
    const bool radial = timer.getType() == ProgressTimer::Type::RADIAL;
    const bool reverse = timer.isReverseDirection();
    if (!radial) area = timer.getVisibleRect();
    // Radial: the sweep starts straight up from the midpoint and turns clockwise (counter-clockwise
    // when reversed) through the percentage of a full turn.
    const float sweep = p * 6.2831853f;
    auto keep = [&](float u, float v) {
        if (!radial || p >= 1) return true;
        if (p <= 0) return false;
        float theta = std::atan2(u - mid.x, v - mid.y); // clockwise from up
        if (theta < 0) theta += 6.2831853f;
        return reverse ? (6.2831853f - theta) <= sweep : theta < sweep;
    };
    if (radial && p <= 0) return;
    if (!radial && (area.size.width <= 0 || area.size.height <= 0)) return;

    if (sprite->getTexture()->isPlaceholder()) {
        drawPlaceholder(ctx, Rect(0, 0, cs.width, cs.height), placeholderName(*sprite), tint, area, keep);
        return;
    }
    drawPicture(ctx, spritePicture(*sprite), spritePlacement(*sprite), area, tint, blendModeFor(sprite->getBlendFunc()),
                keep);
}

void drawParticleSystem(ParticleSystem& system, const DrawContext& ctx) {
    if (system.getParticleCount() <= 0) return;
    // The simulation keeps how many particles live, not where each one is: the emitter is shown
    // as one particle's picture at its anchor while any particle lives.
    const Vec2 at = system.getAnchorPointInPoints();
    const BlendMode mode = blendModeFor(system.getBlendFunc());
    Texture2D* tex = system.getTexture();
    const Tint tint = tintOf(ctx);
    if (!tex) {
        PremulColor c = premultiply(Color4B::WHITE, ctx.color, static_cast<uint8_t>(mul255(ctx.opacity, 200)));
        std::vector<Vec2> dot = Rasterizer::ellipse(at, 6, 6, 24);
        for (Vec2& v : dot) v = ctx.toDevice.apply(v);
        fillContours(ctx.canvas, {dot}, c, mode);
        return;
    }
    const Rect r = system.getTextureRect();
    const Rect box(at.x - r.size.width / 2, at.y - r.size.height / 2, r.size.width, r.size.height);
    if (tex->isPlaceholder()) {
        drawPlaceholder(ctx, box, tex->getName(), tint, box, kKeepAll);
        return;
    }
    PicturePlacement place;
    place.dst = box;
    place.src = Rect(0, 0, r.size.width, r.size.height);
    drawPicture(ctx, Picture{tex, r, false}, place, tint, mode);
}

void drawArmature(ArmatureDisplay& armature, const DrawContext& ctx) {
    // Only the names of a skeleton are read, never its pictures: it stands as a placeholder box
    // of its size (64 x 64 about its origin when it has none) named after its armature.
    Size s = armature.getContentSize();
    Rect box(0, 0, s.width, s.height);
    if (s.width <= 0 || s.height <= 0) {
        const float side = static_cast<float>(Texture2D::kPlaceholderSide);
        box = Rect(-side / 2, -side / 2, side, side);
    }
    drawPlaceholder(ctx, box, armature.getSkeletonName() + "/" + armature.getArmatureName(), tintOf(ctx), box,
                    kKeepAll);
}

void registerPicturePainters(NodeRenderer& painters) {
    painters.add<Sprite>(drawSprite, NodeRenderer::always<Sprite>);
    painters.add<Scale9Sprite>(drawScale9Sprite, NodeRenderer::always<Scale9Sprite>);
    painters.add<ProgressTimer>(drawProgressTimer, NodeRenderer::always<ProgressTimer>);
    painters.add<ParticleSystem>(drawParticleSystem, NodeRenderer::always<ParticleSystem>);
    painters.add<ArmatureDisplay>(drawArmature, NodeRenderer::always<ArmatureDisplay>);
}

} // namespace eng
