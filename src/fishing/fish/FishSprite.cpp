/*
 * Builds a fish as a plain node around an animated body, takes it off the table and answers the
 * hit tests. The node carries position, rotation and crash rectangle, while the body inside
 * carries the picture and its own scale, so the corner test multiplies both scales. Creation must
 * succeed before anything else is called, because init supplies the body and the rectangle that
 * the other methods read. Removal goes through the table when the parent is one, and by plain
 * detachment otherwise.
 */
#include "fishing/fish/FishSprite.h"

#include "data/FishTypeConfig.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/Sprite.h"
#include "fishing/fish/FishAnim.h"
#include "fishing/fish/FishShell.h"
#include "fishing/fish/FishTableDelegate.h"
#include "fishing/fish/SwimFish.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

FishSprite* FishSprite::createFish(int fishType, int attachType, int fishId) {
    auto* fish = new FishSprite();
    if (!fish->init(fishType, attachType, fishId)) {
        // Nothing else holds the object yet, so a failed init is undone with a plain delete;
        // autorelease comes only after success.
        delete fish;
        return nullptr;
    }
    fish->autorelease();
    return fish;
}

FishSprite::~FishSprite() = default;

bool FishSprite::init(int fishType, int attachType, int fishId) {
    if (!eng::Node::init()) return false;
    fishType_ = fishType;
    attachType_ = attachType;
    fishId_ = fishId;
    isBoss_ = false;
    isCallFish_ = false;
    genzhongS_ = nullptr;
    iceLevel_ = 0;

    // The body comes before the size, anchor and crash rectangle because all three are read from
    // it. Without a body init fails and no child has been added.
    body_ = SwimFish::createWithType(fishType, attachType);
    if (!body_) return false;
    setContentSize(body_->getContentSize());
    setAnchorPoint(body_->getAnchorPoint());
    addChild(body_);
    const eng::Size size = getContentSize();
    // This puts the body's anchor on the node's own anchor, so both turn about one point. A 200 by
    // 100 body with anchor (0.5, 0.5) lands at (100, 50).
    body_->setPosition(size.width * getAnchorPoint().x, size.height * getAnchorPoint().y);

    iceS_ = nullptr;
    iceParticles_ = nullptr;
    genzhongSByItem_ = nullptr;
    crashRect_ = body_->getTypeRow()->getFishCrashRect();

    // The big fish have a second animated part under the body.
    struct Part {
        int type;
        float rotation;
        eng::Vec2 offset;
    };
    static const Part parts[] = {
        {21, 0, {10, 0}}, {22, 0, {0, 0}}, {25, -90, {150, 0}}, {28, -90, {-180, -30}}, {54, -90, {120, 30}},
    };
    for (const Part& part : parts) {
        if (part.type != fishType) continue;
        char first[32];
        std::snprintf(first, sizeof first, "fish_%d_b_0.png", fishType);
        if (eng::Sprite* second = FishShell::createSpriteByName(first)) {
            if (part.rotation != 0) second->setRotation(part.rotation);
            // The node copied the body's size and anchor, so the body's position is also its
            // anchor point in its own space. The offset therefore counts from there, though the
            // part is a child of the body.
            second->setPosition(body_->getPosition() + part.offset);
            second->setScale(1.3f);
            second->runAction(
                fishanim::forever(fishanim::names2("fish_%d_b_%d.png", fishType, {0, 2, 4, 6, 8}), 0.15f));
            body_->addChild(second, -1);
        }
    }

    // The body's scale is kept for the dying copy in dead, which is drawn without this node around
    // it.
    fishScaleX_ = body_->getScaleX();
    fishScaleY_ = body_->getScaleY();
    return true;
}

bool FishSprite::isCrab() const { return SwimFish::isCrabType(fishType_) || SwimFish::isTableCrabAttach(attachType_); }

std::string FishSprite::describe() const {
    char buf[64];
    // Three ints of up to 11 characters and 17 of text make 50, so the 64-byte buffer is never cut
    // short.
    std::snprintf(buf, sizeof buf, "id=%d type=%d attach=%d", fishId_, fishType_, attachType_);
    return buf;
}

// --- removal and node callbacks ------------------------------------------------------------------

FishTableDelegate* FishSprite::tableParent() const {
    // The parent may implement the table interface itself, or be merely the node of the open
    // table; other parents, such as a preview, give null.
    eng::Node* parent = getParent();
    if (!parent) return nullptr;
    if (auto* table = dynamic_cast<FishTableDelegate*>(parent)) return table;
    FishTableDelegate* open = FishTableDelegate::getOpenTable();
    return open && open->getTableNode() == parent ? open : nullptr;
}

void FishSprite::removeSelf(float) {
    // A fish without a parent takes neither branch, so a repeated call after removal does nothing.
    if (FishTableDelegate* table = tableParent()) {
        table->removeFish(this);
    } else if (getParent()) {
        removeFromParent();
    }
}

void FishSprite::removeMySelf(eng::Node*) { removeSelf(0); }

void FishSprite::deleteNode(eng::Node* node) {
    if (node) node->removeFromParent();
}

void FishSprite::showNode(eng::Node* node) {
    if (node) node->setVisible(true);
}

void FishSprite::showCoin(eng::Node* node) { showNode(node); }

void FishSprite::showGoldNumL(eng::Node* node) { showNode(node); }

void FishSprite::hideNodeBySche(float) {
    if (genzhongSByItem_) genzhongSByItem_->setVisible(false);
}

void FishSprite::playFlyCoinEffect() { FishShell::playEffect("FlyCoin0.mp3"); }

void FishSprite::playAddCoinEffect() { FishShell::playEffect("Hit0.mp3"); }

// --- hit tests -----------------------------------------------------------------------------------

void FishSprite::getCrashCorners(eng::Vec2 corners[4]) const {
    // With width 80, height 60 and no rotation, l is 50, alpha about 53 degrees and beta about 37.
    // The corners come out near (-40, 30), (40, 30), (40, -30) and (-40, -30) from the centre, so
    // neighbours in the array share an edge. The hit test relies on that order.
    const eng::Vec2 c = getPosition();
    const float bodyX = body_ ? body_->getScaleX() : 1.0f;
    const float bodyY = body_ ? body_->getScaleY() : 1.0f;
    const float w = crashRect_.size.width * getScaleX() * bodyX;
    const float h = crashRect_.size.height * getScaleY() * bodyY;
    const float l = 0.5f * std::sqrt(w * w + h * h);
    // The corner angles in single precision, with the constants 3.14 and 1.57 of the game.
    const float alpha = h != 0 ? std::atan(w / h) : (w < 0 ? -1.57079637f : 1.57079637f);
    const float beta = w != 0 ? std::atan(h / w) : (h < 0 ? -1.57079637f : 1.57079637f);
    const float m = (90.0f - getRotation()) * 3.14f / 180.0f;
    const float t1 = alpha + m;
    const float t2 = beta + m - 1.57f;
    const eng::Vec2 u1(l * std::cos(t1), l * std::sin(t1));
    const eng::Vec2 u2(l * std::cos(t2), l * std::sin(t2));
    corners[0] = c + u1;
    corners[1] = c + u2;
    corners[2] = c - u1;
    corners[3] = c - u2;
}

bool FishSprite::isIntersectCrashRect(const eng::Vec2& point, const eng::Vec2& c1, const eng::Vec2& c2,
                                      const eng::Vec2& c3, const eng::Vec2& c4) const {
    // A fish without a crash area cannot be hit.
    if (crashRect_.size.width == 0 && crashRect_.size.height == 0) return false;
    eng::Vec2 r[4];
    getCrashCorners(r);
    return isIntersectCrashRect(r, point, c1, c2, c3, c4);
}

bool FishSprite::isIntersectCrashRect(const eng::Vec2 r[4], const eng::Vec2& point, const eng::Vec2& c1,
                                      const eng::Vec2& c2, const eng::Vec2& c3, const eng::Vec2& c4) const {
    if (crashRect_.size.width == 0 && crashRect_.size.height == 0) return false;
    // The centre is inside the rectangle, so when the line from it to the point crosses no edge,
    // the point is inside too and the costlier edge test is not needed.
    const eng::Vec2 centre = getPosition();
    bool crosses = false;
    for (int i = 0; i < 4 && !crosses; ++i) {
        crosses = eng::Vec2::isSegmentIntersect(centre, point, r[i], r[(i + 1) % 4]);
    }
    if (!crosses) return true;

    // Edges can only cross when the boxes around the two shapes meet; boxes apart by more than
    // the rounding of the crossing test spare its sixteen edge pairs.
    constexpr float kApart = 0.01f;
    const float rMinX = std::min(std::min(r[0].x, r[1].x), std::min(r[2].x, r[3].x));
    const float rMaxX = std::max(std::max(r[0].x, r[1].x), std::max(r[2].x, r[3].x));
    const float rMinY = std::min(std::min(r[0].y, r[1].y), std::min(r[2].y, r[3].y));
    const float rMaxY = std::max(std::max(r[0].y, r[1].y), std::max(r[2].y, r[3].y));
    const float qMinX = std::min(std::min(c1.x, c2.x), std::min(c3.x, c4.x));
    const float qMaxX = std::max(std::max(c1.x, c2.x), std::max(c3.x, c4.x));
    const float qMinY = std::min(std::min(c1.y, c2.y), std::min(c3.y, c4.y));
    const float qMaxY = std::max(std::max(c1.y, c2.y), std::max(c3.y, c4.y));
    if (qMaxX < rMinX - kApart || qMinX > rMaxX + kApart || qMaxY < rMinY - kApart || qMinY > rMaxY + kApart) {
        return false;
    }

    // Index (i + 1) % 4 closes each outline from its last corner back to the first, so both shapes
    // must be passed with corners in order around them.
    const eng::Vec2 q[4] = {c1, c2, c3, c4};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            if (eng::Vec2::isSegmentIntersect(r[i], r[(i + 1) % 4], q[j], q[(j + 1) % 4])) return true;
        }
    }
    return false;
}

bool FishSprite::isContainsPoint(const eng::Vec2& point) const {
    const float w = crashRect_.size.width, h = crashRect_.size.height;
    // An 80 by 60 rectangle gives a circle of radius 50. The comparison is strict, so a rectangle
    // of zero size contains no point, not even its centre.
    return getPosition().distance(point) < 0.5f * std::sqrt(w * w + h * h);
}
