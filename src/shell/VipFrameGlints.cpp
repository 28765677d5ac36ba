/*
 * Decorates a VIP frame with small pictures, most of them blinking without end. The entry point
 * measures the frame and picks the pieces for the level; each piece is described by a Decoration
 * record, which one helper turns into a tagged child sprite and, if asked, a running blink.
 * Nothing is remembered between calls, so a second call on the same frame adds a second set unless
 * the caller has removed the first by its tag.
 */
#include "shell/VipFrameGlints.h"

#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/graphics/Sprite.h"
#include "shell/UICtr.h"

namespace {

// For ever: wait `delay`, fade to `opacity` in `fade`, wait 1 s, fade back to 255 in `fade`.
eng::Action* blink(float delay, uint8_t opacity, float fade) {
    // One round lasts delay + fade + 1 + fade: with 0.8 and 0.3 that is 2.4 s. The closing nullptr
    // ends the argument list.
    return eng::RepeatForever::create(
        eng::Sequence::create(eng::DelayTime::create(delay), eng::FadeTo::create(fade, opacity),
                              eng::DelayTime::create(1.0f), eng::FadeTo::create(fade, 255), nullptr));
}

// Filled by position in braces below, so the order of the fields matters; a new one belongs at the
// end with a default.
struct Decoration {
    const char* picture;
    eng::Vec2 position;
    float delay; // < 0: no blink
    uint8_t opacity;
    float fade;
    float rotation = 0;
    bool flipX = false;
    bool flipY = false;
    float scale = 1;
    int z = 0;
};

void add(eng::Node* frame, int tag, const Decoration& d) {
    eng::Sprite* s = UICtr::shareUICtr()->createSpriteByName(d.picture);
    // A missing picture is left out and the other pieces are still added.
    if (!s) return;
    s->setPosition(d.position);
    s->setRotation(d.rotation);
    s->setFlippedX(d.flipX);
    s->setFlippedY(d.flipY);
    s->setScale(d.scale);
    frame->addChild(s, d.z, tag);
    if (d.delay >= 0) s->runAction(blink(d.delay, d.opacity, d.fade));
}

void addTriangles(eng::Node* frame, int tag, float w, float h) {
    const char* tri = "vipLevel_tx_sanjiao.png";
    // The delays differ, so the four rounds last 2.4, 2.6, 2.7 and 2.5 s and the triangles drift
    // apart instead of blinking together.
    add(frame, tag, {tri, {w / 2, h - 12}, 0.8f, 30, 0.3f});
    add(frame, tag, {tri, {12, h / 2}, 1.0f, 30, 0.3f, -90.0f});
    add(frame, tag, {tri, {w / 2, 12}, 1.1f, 30, 0.3f, 0, false, true});
    add(frame, tag, {tri, {w - 12, h / 2}, 0.9f, 30, 0.3f, 90.0f});
}

} // namespace

void VipFrameGlints::addTo(eng::Node* frame, int vipLevel, int tag) {
    if (!frame) return;
    const float w = frame->getContentSize().width;
    const float h = frame->getContentSize().height;
    switch (vipLevel) {
    case 11: addTriangles(frame, tag, w, h); break;
    case 12: {
        addTriangles(frame, tag, w, h);
        const char* glow = "vipLevel_tx_hongguang.png";
        add(frame, tag, {glow, {20, h - 20}, 0.6f, 0, 0.2f});
        add(frame, tag, {glow, {20, 20}, 0.4f, 0, 0.2f});
        add(frame, tag, {glow, {w - 20, 20}, 0.5f, 0, 0.2f});
        add(frame, tag, {glow, {w - 20, h - 20}, 0.7f, 0, 0.2f});
        break;
    }
    case 13: {
        const eng::Vec2 top(w / 2, h - 20);
        const eng::Vec2 right(w - 17, h / 2);
        const eng::Vec2 left(17, h / 2);
        // Pieces and glows share z 2, so the order of adding decides what is on top: the pieces
        // have to come first.
        add(frame, tag, {"vipLevel_13_1.png", top, -1, 0, 0, 0, false, false, 1, 2});
        add(frame, tag, {"vipLevel_13_2.png", right, -1, 0, 0, 0, false, false, 1, 2});
        add(frame, tag, {"vipLevel_13_2.png", left, -1, 0, 0, 0, true, false, 1, 2});
        // The glows sit on the middles of the pieces, drawn over them.
        add(frame, tag, {"vipLevel_tx_hongguang.png", right, 0.6f, 0, 0.2f, 0, false, false, 1, 2});
        add(frame, tag, {"vipLevel_tx_languang.png", top, 0.8f, 0, 0.2f, 0, false, false, 0.7f, 2});
        add(frame, tag, {"vipLevel_tx_hongguang.png", left, 0.5f, 0, 0.2f, 0, false, false, 1, 2});
        break;
    }
    default: break;
    }
}
