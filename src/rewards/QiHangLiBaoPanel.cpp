// The launch gift pack: its screen, the item bubbles and the purchase of product "19".
#include "rewards/QiHangLiBaoPanel.h"

#include <cstdlib>

#include "data/ItemConfig.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/services/Armature.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "shell/MediaKit.h"
#include "shell/ScreenArt.h"
#include "shell/ShopScreen.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

const eng::Size kShow(1280, 720);
// itemOfArea reads the item id back from whatever follows this prefix, so addItems, itemOfArea and
// onButtonClicked have to share it.
constexpr const char* kAreaPrefix = "layout_item_desc_";
constexpr const char* kTipTextName = "item_tips_text";

// One column of the reward row. The count is not held here: addItems keeps the counts in an array
// of its own, paired with these rows by index.
struct Reward {
    int item;
    const char* frameName;
    const char* icon;
    float iconScale;
    float x; // fraction of the width
};
// The item id is used twice: it ends the touch area's name and is the key for the description in
// ItemList. The order also sets when each shine starts. At a width of 1280 the frames stand at x
// 294.4, 422.4 and 550.4.
const Reward kRewards[3] = {
    {102, "sprite_icon_bg_1", "byfish_bisaizjm_goldicon.png", 1.0f, 0.23f},
    {202, "sprite_icon_bg_202", "ii_zmzx.png", 0.7f, 0.33f},
    {103, "sprite_icon_bg_103", "byfish_bisaizjm_gem.png", 1.0f, 0.43f},
};

// A particle system with its particles drawn from one frame of the art, moving with its parent.
void addParticles(eng::Node* parent, const char* plist, const char* frame, eng::Vec2 at, int z) {
    eng::ParticleSystemQuad* p = eng::ParticleSystemQuad::create(plist);
    // A plist that gives no system costs the screen one effect and nothing else.
    if (!p) return;
    // If the frame is not found, the system keeps the texture it got from its plist.
    if (eng::SpriteFrame* f = MediaKit::getSpriteFrameByName(frame))
        p->setTextureWithRect(f->getTexture(), f->getRect());
    p->setPositionType(eng::ParticleSystem::PositionType::GROUPED);
    p->setPosition(at);
    parent->addChild(p, z);
}

// Adds the named sprite to the parent and returns it for further setup. Calls with the same z draw
// in the order they are made, so a background has to be placed before whatever lies on it.
eng::Sprite* place(eng::Node* parent, const char* name, eng::Vec2 at, eng::Vec2 anchor = eng::Vec2(0.5f, 0.5f),
                   bool mirrored = false, int z = 0) {
    eng::Sprite* s = ScreenArt::sprite(name);
    s->setAnchorPoint(anchor);
    s->setPosition(at);
    s->setFlippedX(mirrored);
    parent->addChild(s, z);
    return s;
}

} // namespace

QiHangLiBaoPanel* QiHangLiBaoPanel::create() { return eng::createNode<QiHangLiBaoPanel>(); }

// Finds the prefix and reads the digits behind it with atoi. A name that ends right after the
// prefix also gives 0, the same answer as a foreign name, so 0 cannot serve as an item id here.
int QiHangLiBaoPanel::itemOfArea(const std::string& name) {
    const size_t at = name.find(kAreaPrefix);
    if (at == std::string::npos || name.size() < 16) return 0;
    return std::atoi(name.c_str() + at + std::char_traits<char>::length(kAreaPrefix));
}

// Builds the whole screen once, with nothing to wait for from the server. Positions are mostly
// fractions of the content size. The layers by z are: pictures and touch areas 0, the description
// 1, the title 2, the buttons 3, the falling ribbons 10 and the item bubble 100.
bool QiHangLiBaoPanel::init() {
    if (!BaseTouchPanel::init()) return false;
    setShowSize(kShow);
    eng::Node* content = getContentNode();
    const float w = content->getContentSize().width;
    const float h = content->getContentSize().height;
    eng::Node* bg = ScreenArt::nine("qihanglibaoBg.png", eng::Rect(), eng::Size(1070, 600));
    bg->setPosition(0.5f * w, 0.45f * h);
    content->addChild(bg);
    // The two side strips are one picture, the right one mirrored. Their anchors face inwards, so
    // they end at 0.1 and 0.9 of the width (128 and 1152 at 1280) and reach outwards from there.
    place(content, "qihanglibao_daitiao.png", eng::Vec2(0.1f * w, 0.45f * h), eng::Vec2(1, 0.5f));
    place(content, "qihanglibao_daitiao.png", eng::Vec2(0.9f * w, 0.45f * h), eng::Vec2(0, 0.5f), true);
    place(content, "qihanglibaoNeiBg.png", eng::Vec2(0.5f * w, 0.45f * h));
    // The cannon animation is optional: without it the screen still opens, with that spot left
    // empty.
    if (eng::Node* show = UICtr::shareUICtr()->getNormalDBAnimation("db_oneDL_sharp_ske.json",
                                                                    "db_oneDL_sharp_tex.json", "", "", -1)) {
        show->setPosition(0.67f * w, 0.26f * h);
        content->addChild(show);
    }
    addParticles(content, "byfish_oned_star.plist", "byfish_oned_star.png", eng::Vec2(0.35f * w, 0.37f * h), 0);
    place(content, "qihanglibao_baoza_1.png", eng::Vec2(0.39f * w, 0.73f * h));
    place(content, "qihanglibao_priceFont.png", eng::Vec2(0.5f * w, 0.73f * h));
    place(content, "qihanglibao_baoza_2.png", eng::Vec2(0.685f * w, 0.73f * h));

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    content->addChild(menu, 3);
    auto* close = eng::MenuItemSprite::create(ScreenArt::sprite("qihanglibao_closedN.png"),
                                              ScreenArt::sprite("qihanglibao_closedS.png"), [this](eng::Ref*) {
                                                  UICtr::playEffect("close_wnd.mp3", false, false);
                                                  deactivate();
                                              });
    close->setName("CloseBtn");
    close->setPosition(0.87f * w, 0.82f * h);
    menu->addChild(close);
    auto* buy = eng::MenuItemSprite::create(ScreenArt::sprite("qihanglibao_buyBtnN.png"),
                                            ScreenArt::sprite("qihanglibao_buyBtnS.png"),
                                            [this](eng::Ref*) { buyTouched(); });
    buy->setName("qhlbBuyBtn");
    buy->setPosition(0.7f * w, 0.18f * h);
    menu->addChild(buy);
    eng::Label* buyL = ScreenArt::ttf(UICtr::getMLWById(11025), 52);
    buyL->enableOutline(eng::Color4B(209, 59, 0, 255), 2);
    // The caption is a child of the button, so its position is in the button's own space and it
    // moves along with the button.
    buyL->setPosition(ScreenArt::middleOf(buy) + eng::Vec2(0, 5));
    buy->addChild(buyL);

    addDecoration(w, h);
    place(content, "qihanglibao_titleBgL.png", eng::Vec2(0.5f * w, h), eng::Vec2(0.5f, 1), false, 2);
    eng::ui::RichText* rule = eng::ui::RichText::createWithXML(UICtr::getMLWById(11027));
    if (rule) {
        // With the automatic size off, the text keeps the box set on the next line and wraps at
        // 1010 instead of growing with its content.
        rule->ignoreContentAdaptWithSize(false);
        rule->setContentSize(eng::Size(1010, 490));
        rule->setVerticalSpace(5);
        rule->setAnchorPoint(eng::Vec2(0, 0.5f));
        rule->setPosition(0.19f * w, 0.61f * h);
        rule->setName("rule_rich_text");
        content->addChild(rule, 1);
    }
    addItems(w, h);
    eng::Label* caption = ScreenArt::ttf(UICtr::getMLWById(11024), 30);
    caption->enableOutline(eng::Color4B(5, 56, 112, 255), 2);
    caption->setAnchorPoint(eng::Vec2(0, 0.5f));
    caption->setPosition(0.19f * w, 0.35f * h);
    content->addChild(caption);
    addParticles(content, "byfish_oned_caidai.plist", "byfish_oned_caidai.png", eng::Vec2(w / 2, h), 10);
    // The middle source is centred, but the outer two are not symmetric about it: at a width of
    // 1280 they stand at 225, 640 and 1090.
    const float bubbleX[3] = {w / 2 - 415, w / 2, w / 2 + 450};
    for (int i = 0; i < 3; ++i)
        addParticles(content, "byfish_oned_qipao.plist", "byfish_oned_qipao.png",
                     eng::Vec2(bubbleX[i], (i == 0 ? 0.1535f : 0.1505f) * h), 0);
    return true;
}

// Ribbons from the top edge and fireworks in the two upper corners.
void QiHangLiBaoPanel::addDecoration(float w, float h) {
    eng::Node* content = getContentNode();
    // The two halves of the ribbon overlap by two units around the middle (641 and 639 at a width
    // of 1280), so no gap shows where they meet.
    place(content, "qihanglibao_caidai.png", eng::Vec2(w / 2 + 1, h), eng::Vec2(1, 1));
    place(content, "qihanglibao_caidai.png", eng::Vec2(w / 2 - 1, h), eng::Vec2(0, 1), true);
    struct Firework {
        int picture;
        float x, y;
        bool mirrored;
    };
    // All x values and the y of the last six are plain units laid out for 1280 by 720, while the
    // first seven y values scale with the height (0.80 gives 576). A change of the show size
    // therefore moves some of them and leaves the others.
    const Firework kFireworks[13] = {
        {1, 105, 0.80f * h, true},  {2, 150, 0.92f * h, true},  {3, 190, 0.84f * h, false}, {4, 225, 0.98f * h, false},
        {1, 250, 0.88f * h, false}, {2, 285, 0.82f * h, false}, {3, 310, 0.95f * h, false}, {1, 945, 650, false},
        {2, 990, 705, false},       {3, 1040, 620, false},      {4, 1085, 690, false},      {1, 1125, 640, false},
        {2, 1160, 680, false},
    };
    for (const Firework& f : kFireworks) {
        const std::string name = MediaKit::frameName("qihanglibao_yanhua%d.png", f.picture);
        place(content, name.c_str(), eng::Vec2(f.x, f.y), eng::Vec2(0.5f, 0.5f), f.mirrored);
    }
}

// The three item frames with their icons, counts, shines and touch areas.
void QiHangLiBaoPanel::addItems(float w, float h) {
    eng::Node* content = getContentNode();
    // Paired by index with kRewards: the language text belongs to item 102, "10" to 202 and "30"
    // to 103.
    const std::string counts[3] = {UICtr::getMLWById(11026), "10", "30"};
    eng::Animation* shine = ScreenArt::frames("byfish_oned_sg_%d.png", 0, 9, 0.1f);
    for (int i = 0; i < 3; ++i) {
        // Everything inside the frame is its child and uses the frame's space; the touch area
        // further down is a sibling and uses the content's space.
        const Reward& r = kRewards[i];
        eng::Sprite* frame = place(content, "qihanglibao_ItemIcon.png", eng::Vec2(r.x * w, 0.48f * h));
        frame->setName(r.frameName);
        const eng::Size size = frame->getContentSize();
        eng::Sprite* icon = place(frame, r.icon, ScreenArt::middleOf(frame));
        icon->setScale(r.iconScale);
        eng::Label* count = ScreenArt::ttf(counts[i], 30);
        count->enableOutline(eng::Color4B(0, 58, 118, 255), 2);
        count->setAnchorPoint(eng::Vec2(1, 0));
        count->setPosition(size.width - 15, 8);
        frame->addChild(count);
        // One second apart in a 3 s loop: the first shines at once, the second after 1 s, the
        // third after 2 s.
        eng::Sprite* glow = place(frame, "byfish_oned_sg_0.png", ScreenArt::middleOf(frame));
        glow->setName("shine");
        // Without the animation the glow stays as a still first picture.
        if (shine) {
            const float before = static_cast<float>(i);
            // The wait before, the one-second shine and the wait after add up to 3 s for each
            // item: 0+1+2, 1+1+1 and 2+1+0. Unequal sums would let the three loops drift apart. A
            // wait of zero is passed as null.
            const float after = 3.0f - before - 1.0f;
            glow->runAction(eng::RepeatForever::create(
                ScreenArt::sequence({before > 0 ? eng::DelayTime::create(before) : nullptr, ScreenArt::once(shine),
                                     after > 0 ? eng::DelayTime::create(after) : nullptr})));
        }
        // The sprite takes no widget touches, so an equally large, invisible layout lies over it.
        // Frame and area share parent and anchor, which is why the frame's position can be copied
        // unchanged.
        eng::ui::Layout* area = eng::ui::Layout::create();
        area->setContentSize(size);
        area->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        area->setPosition(frame->getPosition());
        area->setTouchEnabled(true);
        // The touch is passed on, so holding an item does not keep it from listeners beneath.
        area->setSwallowTouches(false);
        area->setName(kAreaPrefix + std::to_string(r.item));
        area->addTouchEventListener(
            [this](eng::Ref* sender, eng::ui::Widget::TouchEventType type) { onButtonClicked(sender, type); });
        content->addChild(area, 0);
    }
}

void QiHangLiBaoPanel::deactivate() {
    UICtr* ctr = UICtr::shareUICtr();
    // The map entry is removed only while it still points to this panel; another panel registered
    // under the key keeps its place.
    if (ctr->getLayerByKey(UILK_QiHangLiBaoPanel) == this) ctr->deleteLayerFromMapByKey(UILK_QiHangLiBaoPanel);
    BaseTouchPanel::deactivate();
}

// An empty override: the base class's reaction to a lifted finger does not run here. The close
// button calls deactivate itself.
void QiHangLiBaoPanel::onTouchEnded(eng::Touch*, eng::Event*) {}

// Hands the purchase to the shop registered under its layer key and grants nothing here. With no
// shop found the tap just plays its sound, and in either case the panel stays open.
void QiHangLiBaoPanel::buyTouched() {
    UICtr::playEffect("open_wnd.mp3", false, false);
    if (auto* shop = UICtr::shareUICtr()->find<ShopScreen>(UILK_ShopPanel)) shop->buyProduct(kProduct);
}

// One bubble serves all three items. It is created at the first press, then found again by its
// name and refilled. Its anchor is the lower right corner, so a longer text makes it grow to the
// left and upwards.
eng::ui::ImageView* QiHangLiBaoPanel::tipBubble() {
    eng::Node* content = getContentNode();
    if (auto* bubble = dynamic_cast<eng::ui::ImageView*>(content->getChildByName(kTipName))) return bubble;
    eng::ui::ImageView* bubble = eng::ui::ImageView::create("paotai_yjsjBg.png");
    bubble->setScale9Enabled(true);
    bubble->setCapInsets(eng::Rect(15, 27, 28, 19));
    bubble->setAnchorPoint(eng::Vec2(1, 0));
    bubble->setName(kTipName);
    content->addChild(bubble, 100);
    return bubble;
}

// A press fills and shows the bubble; lifting the finger or a cancelled touch hides it. Moves fall
// through, so the bubble stays while the finger slides.
void QiHangLiBaoPanel::onButtonClicked(eng::Ref* sender, eng::ui::Widget::TouchEventType type) {
    auto* area = dynamic_cast<eng::ui::Widget*>(sender);
    if (!area || area->getName().find(kAreaPrefix) == std::string::npos || area->getName().size() < 16) return;
    using Type = eng::ui::Widget::TouchEventType;
    if (type == Type::ENDED || type == Type::CANCELED) {
        // Looks the bubble up directly instead of through tipBubble, so that a release does not
        // create one.
        if (eng::Node* bubble = getContentNode()->getChildByName(kTipName)) bubble->setVisible(false);
        return;
    }
    if (type != Type::BEGAN) return;
    eng::ui::ImageView* bubble = tipBubble();
    bubble->setVisible(true);
    eng::Node* content = getContentNode();
    // Goes through world space, so the bubble lands on the item even if the area is put under
    // another parent than the content.
    const eng::Vec2 world = area->getParent()->convertToWorldSpace(area->getPosition());
    // The bubble's lower right corner comes to stand 80 to the right of the item's centre, level
    // with its top edge.
    bubble->setPosition(content->convertToNodeSpace(world) + eng::Vec2(80, area->getContentSize().height / 2));
    const ItemConfig* item = ItemList::getItemById(itemOfArea(area->getName()));
    auto* text = dynamic_cast<eng::ui::Text*>(bubble->getChildByName(kTipTextName));
    // The text is made once, inside the bubble, and reused for whichever item is pressed next.
    if (!text) {
        text = eng::ui::Text::create("", "Helvetica", 27);
        text->setAnchorPoint(eng::Vec2(0, 1));
        text->setTextHorizontalAlignment(eng::TextHAlignment::LEFT);
        text->setTextVerticalAlignment(eng::TextVAlignment::TOP);
        text->setName(kTipTextName);
        bubble->addChild(text);
    }
    // The string has to be set before the size is read, since the bubble is fitted to the text. A
    // text of 300 by 60 gives a bubble of 320 by 76 with the text hung from (10, 76): 10 free on
    // either side and 16 below. An id without an item gives an empty text.
    text->setString(item ? item->ItemDesc : std::string());
    const eng::Size size = text->getContentSize();
    bubble->setContentSize(eng::Size(size.width + 20, size.height + 16));
    text->setPosition(10, size.height + 16);
}
