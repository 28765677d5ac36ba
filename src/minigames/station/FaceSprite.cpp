/*
 * Stacks background, animated face and caption into one fixed-size tile. The face table row
 * supplies the caption, and the two visibility switches let a caller strip the tile down to the
 * face.
 */
#include "minigames/station/FaceSprite.h"

#include "data/FaceConfig.h"
#include "engine/graphics/Label.h"
#include "minigames/station/FaceIcon.h"
#include "shell/ScreenArt.h"

FaceSprite* FaceSprite::createWithFaceId(const std::string& faceId) {
    return eng::initNode(new FaceSprite(), [&](FaceSprite* tile) { return tile->initWithFaceId(faceId); });
}

bool FaceSprite::initWithFaceId(const std::string& faceId) {
    const FaceConfig* row = FaceList::getFaceConfigById(faceId);
    if (!row || !eng::Sprite::init()) return false;
    faceId_ = faceId;
    setContentSize(eng::Size(kSide, kSide));

    bg_ = ScreenArt::sprite("s9_grayRect.png");
    bg_->setName("faceBg");
    bg_->setPosition(kSide / 2, kSide / 2);
    addChild(bg_);

    icon_ = FaceIcon::createWithFaceId(faceId);
    // A row whose picture cannot be made still gives a tile, with background and caption but a
    // null icon.
    if (icon_) {
        icon_->setPosition(kSide / 2, 50);
        addChild(icon_);
    }

    caption_ = eng::Label::createWithSystemFont(row->DescFont, "Helvetica", 30);
    caption_->setName("faceCaption");
    caption_->enableOutline(eng::Color4B::BLACK, 2);
    // Anchored at its bottom right corner, so longer captions grow to the left; the right end
    // stays at 95, 5 past the tile's edge.
    caption_->setAnchorPoint(eng::Vec2(1, 0));
    caption_->setPosition(95, -5);
    addChild(caption_);
    return true;
}

void FaceSprite::setBgVisible(bool visible) { bg_->setVisible(visible); }

void FaceSprite::setFontVisible(bool visible) { caption_->setVisible(visible); }
