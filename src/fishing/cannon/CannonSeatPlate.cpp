/*
 * Builds the nodes beside a seat's cannon in one pass: first the player's plate with its
 * experience bar, head button, name and level, then the counter frames with their icons and
 * numbers. Local helpers do the repeated work: one makes a frame and stores it, another hangs a
 * label on the stored frame, so a frame must come before its number. Most missing pictures are
 * replaced by an empty sprite, which keeps the layout code free of null tests. Several frames
 * share one place on the seat, so the owner has to choose which of them to show.
 */
#include "fishing/cannon/CannonSeatPlate.h"

#include "data/ItemConfig.h"
#include "data/Player.h"
#include "engine/base/Log.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "fishing/cannon/CannonArt.h"
#include "shell/PlayerHeadItem.h"

#include <string>

namespace {

const char* seatFrame(int seat) {
    switch (seat) {
    case 1: return "goalFrameBlueBg.png";
    case 2: return "goalFramePurpleBg.png";
    case 3: return "goalFrameGreenBg.png";
    default: return "goalFrameBrownBg.png";
    }
}

eng::Label* digits(const char* atlas, int w, int h) { return CannonArt::digits(atlas, w, h); }

} // namespace

PlayerHeadItem* CannonSeatPlate::buildPlate(eng::Node* seatNode, int seat, bool turned, CannonPlateHost& host) {
    // Player plate with the experience bar, the head button, the name and the level.
    playerPlate = CannonArt::sprite("gameLayerPlayerExpBg.png");
    // An empty sprite takes the place of a missing picture, because the bar, the menu and the
    // labels below hang on this node.
    if (!playerPlate) playerPlate = eng::Sprite::create();
    playerPlate->setAnchorPoint(eng::Vec2(1, 0));
    const eng::Size plate = playerPlate->getContentSize();
    // The anchor is the lower right corner, so the plate reaches left from x = -5, away from the
    // cannon.
    playerPlate->setPosition(-5, 2);
    if (turned) {
        playerPlate->setFlippedY(true);
        // Lowered by its full height, the plate has its top edge on the seat's base line: a height
        // of 110 covers -110 to 0.
        playerPlate->setPosition(-5, -plate.height);
    }
    seatNode->addChild(playerPlate);

    if (eng::Sprite* bar = CannonArt::sprite("level_progbar_113.png")) {
        if (turned) bar->setFlippedY(true);
        // expBar stays null when the picture is missing, so code that sets the experience must
        // test it.
        expBar = eng::ProgressTimer::create(bar);
        expBar->setType(eng::ProgressTimer::Type::BAR);
        // The midpoint at the left edge and a change rate along x alone make the bar grow from
        // left to right at full height.
        expBar->setMidpoint(eng::Vec2(0, 0.5f));
        expBar->setBarChangeRate(eng::Vec2(1, 0));
        expBar->setPercentage(0);
        expBar->setAnchorPoint(eng::Vec2(1, 0.5f));
        expBar->setPosition(plate.width - 5, turned ? 13.5f : 8.4f);
        playerPlate->addChild(expBar);
    }

    // The head button: the avatar with its VIP frame, bound to the seated player.
    PlayerHeadItem* head = PlayerHeadItem::createWithPlayer(
        nullptr, [&host](eng::Ref* sender) { host.headTouched(sender); }, true, true);
    // On a turned seat the offset follows the head's height: 80 gives 8 - 80 * 0.5 / 2 = -12, and
    // the name goes 20 lower, to -32. Without a head the two are 8 and -12.
    const float headY = turned ? 8 - (head ? head->getContentSize().height : 0) * 0.5f / 2 : 20;
    if (head) {
        head->setAnchorPoint(eng::Vec2(0, 0));
        head->setScale(0.5f);
        head->setPosition(5, headY);
        headMenu = eng::Menu::createWithItem(head);
        headMenu->setPosition(0, 0);
        playerPlate->addChild(headMenu);
    }

    nameLabel = eng::Label::createWithSystemFont("", "Helvetica", 18, eng::Size(98, 20));
    nameLabel->setAnchorPoint(eng::Vec2(0, 0));
    nameLabel->setPosition(5, turned ? headY - 20 : 90);
    playerPlate->addChild(nameLabel);

    eng::Sprite* levelPlate = CannonArt::sprite("gameLayerPlayerLevelBg.png");
    if (!levelPlate) levelPlate = eng::Sprite::create();
    levelPlate->setAnchorPoint(eng::Vec2(0, 0));
    levelPlate->setPosition(0, turned ? -7.0f : 0.0f);
    if (turned) levelPlate->setFlippedY(true);
    playerPlate->addChild(levelPlate);
    playerLevelLabel = digits("level_num.png", 16, 22);
    playerLevelLabel->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    const eng::Size lp = levelPlate->getContentSize();
    playerLevelLabel->setPosition(lp.width / 2, lp.height / 2 + (turned ? 5 : -5));
    levelPlate->addChild(playerLevelLabel);

    // The counter frames of the room kinds, all hidden until the room says which show.
    auto frame = [&](Counter which, float y, const std::string& icon, float iconWidth, int iconTag) {
        eng::Sprite* f = CannonArt::sprite(seatFrame(seat));
        if (!f) f = eng::Sprite::create();
        f->setAnchorPoint(eng::Vec2(0, 0));
        f->setPosition(172, y);
        f->setVisible(false);
        seatNode->addChild(f);
        const float h = f->getContentSize().height;
        if (!icon.empty()) {
            if (eng::Sprite* i = CannonArt::sprite(icon)) {
                i->setPosition(25, h / 2);
                const float w = i->getContentSize().width;
                // Icons of any size come out equally wide: a picture 60 wide asked to be 30 gets
                // scale 0.5. A width of zero would divide by zero, so the scale is then left
                // alone.
                if (w > 0) i->setScale(iconWidth / w);
                if (iconTag >= 0) i->setTag(iconTag);
                f->addChild(i);
            }
        }
        counterFrames[which] = f;
        return f;
    };
    auto number = [&](Counter which, eng::Label* label, const std::string& text) {
        // Reads the frame that the helper above stored; called before it, this would find null.
        eng::Sprite* f = counterFrames[which];
        label->setAnchorPoint(eng::Vec2(0, 0.5f));
        label->setPosition(40, f->getContentSize().height / 2);
        label->setString(text);
        f->addChild(label);
        counterLabels[which] = label;
    };
    auto goldDigits = [] {
        eng::Label* l = digits("golds_num.png", 20, 27);
        l->setScale(0.7f);
        return l;
    };
    auto itemPicture = [](int itemId) -> std::string {
        const ItemConfig* item = ItemList::getItemById(itemId);
        // A missing item costs the icon and one log line; the frame and its number are still
        // built.
        if (!item) eng::log("item %d missing: its seat icon is left out", itemId);
        return item ? item->ResName : std::string();
    };

    eng::Sprite* gold = frame(GOLD, 0, itemPicture(102), 30, -1);
    // The frame's anchor is at its bottom, so a height of 36 needs y = -36 to hang below the base
    // line of a turned seat.
    if (turned) gold->setPositionY(-gold->getContentSize().height);
    number(GOLD, goldDigits(), "");
    frame(DIAMOND, 45, itemPicture(103), 30, -1);
    number(DIAMOND, goldDigits(), "");
    frame(TICKET, 90, "jqSmallIcon.png", 30, -1);
    number(TICKET, goldDigits(), "");
    // Stands in the same place as the ticket frame. Tag 2 lets the icon be found again among the
    // frame's children.
    frame(MATCH_SCORE, 90, "matchScoreIcon.png", 35, 2);
    number(MATCH_SCORE, goldDigits(), "");

    eng::Sprite* icons = frame(BULLET_ICONS, 0, "", 0, -1);
    for (int i = 0; i < 10; ++i) {
        eng::Sprite* under = CannonArt::sprite("match_icon_bullet_2.png");
        eng::Sprite* over = CannonArt::sprite("match_icon_bullet_1.png");
        const float w = under ? under->getContentSize().width : 0;
        // The step is the picture's width plus a gap of 2: with a width of 16, icon 3 stands at 12
        // + 3 * 18 = 66.
        const eng::Vec2 at(12 + i * (w + 2), icons->getContentSize().height / 2);
        // Both pictures share one position, and the second is added later so that it covers the
        // first; hiding it uncovers the other.
        for (eng::Sprite* s : {under, over}) {
            if (!s) continue;
            s->setAnchorPoint(eng::Vec2(0, 0.5f));
            s->setPosition(at);
            icons->addChild(s);
        }
        // The covering pictures get the tags 1, 11, 21 up to 91. Code that looks icons up by tag
        // depends on this spacing.
        if (over) over->setTag(1 + 10 * i);
    }

    frame(BULLET_COUNT, 0, "match_cannon_zidanIcon.png", 30, -1);
    number(BULLET_COUNT, goldDigits(), "500000");

    frame(SHOT_COUNT, 0, "match_icon_cannon.png", 25, -1);
    eng::Label* shots = eng::Label::createWithTTF("", "fzcy.ttf", 25);
    // A label is needed in any case, since the styling below and number use it without a null
    // test.
    if (!shots) shots = eng::Label::create();
    shots->setTextColor(eng::Color4B(255, 238, 71, 255));
    shots->enableOutline(eng::Color4B(85, 17, 14, 255), 2);
    number(SHOT_COUNT, shots, "100/100");

    eng::Sprite* rings = frame(DRILL_RINGS, 0, "match_cannon_zuanIcon.png", 25, -1);
    static const char* ringPictures[] = {"match_cannon_redR.png", "match_cannon_orangeR.png",
                                         "match_cannon_greenR.png"};
    for (int i = 0; i < 3; ++i) {
        eng::Sprite* ring = CannonArt::sprite(ringPictures[i]);
        if (!ring) continue;
        ring->setAnchorPoint(eng::Vec2(1, 0.5f));
        ring->setScale(0.8f);
        ring->setTag(i + 1);
        const float fw = rings->getContentSize().width;
        const float rw = ring->getContentSize().width;
        // Places the right edges so that ring 2 ends 13 from the frame's edge. With a frame of 120
        // and rings of 20, the edges are at 59, 83 and 107: each step is the scaled width of 16
        // plus a gap of 8.
        ring->setPosition(fw - 0.8f * rw * (2 - i) - 13 - (16 - 8 * i), rings->getContentSize().height / 2);
        rings->addChild(ring);
    }
    return head;
}
