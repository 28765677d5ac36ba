/*
 * Builds a menu button from a table of looks: each row names the pictures for the normal, selected
 * and disabled states. createByType makes the item and initByType finds the row, creates the
 * sprites, hands them to the base class and then decorates them. What the title means depends on
 * the look: for the close and tab looks it names a picture, for the others it is text drawn with a
 * font. Only the normal picture is required; a missing selected or disabled picture is tolerated
 * throughout.
 */
#include "shell/MyMenuItemSprite.h"

#include <string>

#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/services/FileUtils.h"
#include "shell/UICtr.h"

namespace {

// One row of the look table. A null picture name has its own meaning in each field, so a new row
// must set selected and disabled deliberately.
struct Look {
    MMISType type;
    const char* normal;
    const char* selected; // null: a scaled copy of the normal picture
    const char* disabled; // null: none
    // Used only when selected is null; rows with their own selected picture carry 1 here and are
    // not scaled.
    float copyScale;      // the selected copy's scale
};

// Rows are found by their type field, not by position, so their order does not matter. A type
// without a row makes initByType fail.
const Look kLooks[] = {
    {MMIS_CLOSE, "closeBtn.png", "closeBtnS.png", nullptr, 1.f},
    {MMIS_RED, "mmist_2_red.png", nullptr, nullptr, 0.9f},
    {MMIS_BLUE, "mmist_2_blue.png", nullptr, nullptr, 0.9f},
    {MMIS_GREEN, "mmist_2_green.png", nullptr, nullptr, 0.9f},
    {MMIS_LARGE_RED, "mmist_4_red.png", nullptr, nullptr, 0.9f},
    {MMIS_LARGE_GREEN, "mmist_4_green.png", nullptr, nullptr, 0.9f},
    {MMIS_BLUE_ROUND, "anniu_blue.png", nullptr, nullptr, 0.9f},
    {MMIS_TAB, "mmist_tab_n.png", "mmist_tab_s.png", "mmist_tab_s.png", 1.f},
    {MMIS_STAR, "mmist_6jiaoxing.png", nullptr, nullptr, 1.2f},
    {MMIS_RADIO, "byfish_bisai_radiobtnN1.png", "byfish_bisai_radiobtnS1.png", "byfish_bisai_radiobtnS1.png", 1.f},
};

// The outline colour of the titles of looks 1 to 6.
eng::Color4B outlineOf(MMISType type) {
    // The default covers both green looks, so a new text look gets the green outline unless it has
    // its own case.
    switch (type) {
    case MMIS_RED:
    case MMIS_LARGE_RED: return eng::Color4B(153, 0, 0, 255);
    case MMIS_BLUE:
    case MMIS_BLUE_ROUND: return eng::Color4B(2, 26, 99, 255);
    default: return eng::Color4B(25, 89, 0, 255);
    }
}

// Treats null and the empty string alike, which keeps empty picture names away from the sprite
// lookup.
bool hasText(const char* text) { return text && *text; }

// Children are placed from the parent's lower left corner, so half the content size is the middle
// of the picture.
eng::Vec2 centreOf(const eng::Node* node) {
    return eng::Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2);
}

// May return null when the label cannot be made; callers then leave the button without a title.
eng::Label* titleLabel(const char* text, float size) {
    const std::string font = eng::FileUtils::getInstance()->getWritablePath() + "fzcy.ttf";
    eng::Label* label = eng::Label::createWithTTF(text, font, size);
    if (label) label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    return label;
}

// A picture named by `name` added to `image` at `position`; nothing when either is missing.
void addPicture(eng::Node* image, const char* name, const eng::Vec2& position) {
    if (!image || !hasText(name)) return;
    if (eng::Sprite* picture = UICtr::shareUICtr()->createSpriteByName(name)) {
        picture->setPosition(position);
        image->addChild(picture);
    }
}

} // namespace

MyMenuItemSprite* MyMenuItemSprite::createByType(MMISType type, const char* title, const char* second,
                                                 const Callback& callback) {
    return eng::initNode(new MyMenuItemSprite(),
                         [&](MyMenuItemSprite* item) { return item->initByType(type, title, second, callback); });
}

// Returns false before the base class is set up when the look has no row or its normal picture
// cannot be created.
bool MyMenuItemSprite::initByType(MMISType type, const char* title, const char* second, const Callback& callback) {
    const Look* look = nullptr;
    for (const Look& l : kLooks)
        if (l.type == type) look = &l;
    if (!look) return false;

    UICtr* ctr = UICtr::shareUICtr();
    eng::Sprite* normal = ctr->createSpriteByName(look->normal);
    if (!normal) return false;
    // With no selected picture of its own, a look gets a second sprite of the normal picture. It
    // must be a separate sprite, because it is scaled below.
    eng::Sprite* selected = ctr->createSpriteByName(look->selected ? look->selected : look->normal);
    eng::Sprite* disabled = look->disabled ? ctr->createSpriteByName(look->disabled) : nullptr;
    if (!initWithNormalSprite(normal, selected, disabled, callback)) return false;

    if (selected && !look->selected) {
        // The same picture, scaled and shifted so that it stays centred.
        const eng::Size size = selected->getContentSize();
        // Half of the size difference goes to each side. A picture 200 wide moves by 10 at scale
        // 0.9, and by -20 at scale 1.2, where the copy is larger than the original.
        const float shift = (1.f - look->copyScale) / 2.f;
        selected->setScale(look->copyScale);
        selected->setPosition(size.width * shift, size.height * shift);
    }

    const eng::Vec2 centre = centreOf(this);
    switch (type) {
    case MMIS_CLOSE: {
        // Sets the item to 100 by 100 whatever the picture's size, then places the pictures inside
        // that area by fixed offsets.
        setContentSize(eng::Size(100, 100));
        normal->setPosition(28, 28);
        if (selected) selected->setPosition(29, 29);
        // A null second reuses the title picture for the pressed and disabled states. An empty
        // second is kept as given, so addPicture adds nothing to them.
        const char* pressedPicture = second ? second : title;
        if (hasText(title)) {
            addPicture(normal, title, centreOf(normal) + eng::Vec2(0, 5));
            addPicture(selected, pressedPicture, selected ? centreOf(selected) : eng::Vec2());
            addPicture(disabled, pressedPicture, disabled ? centreOf(disabled) : eng::Vec2());
        }
        break;
    }
    case MMIS_RED:
    case MMIS_BLUE:
    case MMIS_GREEN:
    case MMIS_LARGE_RED:
    case MMIS_LARGE_GREEN:
    case MMIS_BLUE_ROUND:
        if (title) {
            // The label is a child of the item, not of one picture, so a single label serves all
            // states. It sits 5 above the middle.
            if (eng::Label* label = titleLabel(title, 30)) {
                label->enableOutline(outlineOf(type), 2);
                label->setPosition(centre + eng::Vec2(0, 5));
                addChild(label);
            }
        }
        break;
    case MMIS_TAB:
        // As with the close look, title and second name pictures here, and each state's sprite
        // receives its own copy.
        if (hasText(title)) {
            const char* pressedPicture = second ? second : title;
            addPicture(normal, title, centreOf(normal));
            addPicture(selected, pressedPicture, selected ? centreOf(selected) : eng::Vec2());
            addPicture(disabled, pressedPicture, disabled ? centreOf(disabled) : eng::Vec2());
        }
        break;
    case MMIS_STAR:
        if (title) {
            if (eng::Label* label = titleLabel(title, 35)) {
                label->setPosition(centre + eng::Vec2(-2, 7));
                addChild(label);
            }
        }
        break;
    case MMIS_RADIO:
        // Each state's picture gets its own label, because colour, size and height differ between
        // normal and selected. On a picture 100 high the normal title sits at 35 and the others at
        // 45.
        if (title) {
            if (eng::Label* label = titleLabel(title, 40)) {
                label->setTextColor(eng::Color4B(26, 111, 0, 255));
                label->enableOutline(eng::Color4B(176, 255, 96, 255), 2);
                label->setPosition(normal->getContentSize().width / 2, normal->getContentSize().height * 0.35f);
                normal->addChild(label);
            }
            // Selected and disabled share one style. Either may be null when its picture could not
            // be created, and is then skipped.
            for (eng::Sprite* image : {selected, disabled}) {
                if (!image) continue;
                if (eng::Label* label = titleLabel(title, 45)) {
                    label->enableOutline(eng::Color4B(151, 30, 0, 255), 2);
                    label->enableShadow(eng::Color4B(255, 244, 0, 255), eng::Size(2, -2), 0);
                    label->setPosition(image->getContentSize().width / 2, image->getContentSize().height * 0.45f);
                    image->addChild(label);
                }
            }
        }
        break;
    }
    return true;
}
