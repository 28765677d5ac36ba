/*
 * Shows the rules of one match as rich text in a decorated panel and returns to the match's detail
 * panel on close. A match id selects a text id and an ordered list of values, which are read from
 * the match's room config and put into the text's placeholders. The frame is built once in init,
 * while the text is rebuilt by refreshUI on each activation from the stored id, so that id has to
 * be set before the panel opens. Closing deactivates this panel and opens the detail panel by its
 * layer key after a short delay.
 */
#include "match/QMSaiShiRulePanel.h"

#include "data/NewRoomConfig.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/RichText.h"
#include "match/QMSaiShiDetailPanel.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

#include <vector>

namespace {

constexpr float kW = 1280;
constexpr float kH = 720;

UICtr* ctr() { return UICtr::shareUICtr(); }

// The template of a match and where its values go: the texts a1.. in order.
enum Value { Minutes, Shots, Cannons, EntryCoins, Three, One };
struct Template {
    int matchId;
    int text;
    // The order has to follow the placeholders in the text: for match 24 the first one gets "3",
    // the second the minutes and the third the cannon list.
    std::vector<Value> values;
};
const Template kTemplates[] = {
    {22, 10040, {Minutes, Shots, Cannons}},
    {23, 10041, {Minutes, Shots, Cannons}},
    {24, 10042, {Three, Minutes, Cannons}},
    {31, 10043, {One, Minutes, Cannons}},
    {32, 10044, {One, Minutes, Cannons}},
    {33, 10034, {One, Minutes, Cannons}},
    {34, 10035, {One, Minutes, Cannons}},
    {61, 10036, {EntryCoins, Minutes, Shots, Cannons}},
    {62, 10037, {EntryCoins, Minutes, Shots, Cannons}},
    {63, 10038, {EntryCoins, Three, Minutes, Shots, Cannons}},
    {64, 10039, {EntryCoins, Three, Minutes, Shots, Cannons}},
};
// Its id 0 is never compared; templateOf falls back to this entry for an id that the table lacks.
const Template kOthers = {0, 10028, {Minutes, Cannons}};

const Template& templateOf(int matchId) {
    for (const Template& t : kTemplates) {
        if (t.matchId == matchId) return t;
    }
    return kOthers;
}

std::string valueOf(Value v, const NewRoomConfig& row) {
    switch (v) {
    case Minutes: return std::to_string(row.EntryTime / 60);
    case Shots: return std::to_string(row.ShootNum);
    case EntryCoins: return std::to_string(row.EntryCoins);
    case Three: return "3";
    case One: return "1";
    case Cannons: {
        // Sizes 1, 5 and 10 become "1,5,10"; an empty list gives an empty string.
        std::string joined;
        for (int size : row.CannonSize) joined += (joined.empty() ? "" : ",") + std::to_string(size);
        return joined;
    }
    }
    return std::string();
}

// Each "%s" or "%d" of the template takes the next value (an empty one past the last); nothing
// else of the downloaded text is read as a format.
std::string fillInOrder(std::string text, const std::vector<std::string>& values) {
    size_t next = 0;
    size_t from = 0;
    for (;;) {
        const size_t d = text.find("%d", from);
        const size_t s = text.find("%s", from);
        // npos is the largest size_t, so the smaller of the two is the nearest placeholder, and it
        // is npos only when neither kind is left.
        const size_t at = d < s ? d : s;
        if (at == std::string::npos) break;
        const std::string value = next < values.size() ? values[next] : std::string();
        ++next;
        text.replace(at, 2, value);
        // Searching resumes behind the inserted value, so a "%d" or "%s" inside a value is not
        // filled again. With "%s/%d" and values "10" and "5", the first pass gives "10/%d" and
        // from = 2, the second "10/5".
        from = at + value.size();
    }
    return text;
}

} // namespace

QMSaiShiRulePanel* QMSaiShiRulePanel::create() { return eng::createNode<QMSaiShiRulePanel>(); }

QMSaiShiRulePanel* QMSaiShiRulePanel::createWithMatchId(int matchId) {
    QMSaiShiRulePanel* panel = create();
    if (panel) panel->setMatchId(matchId);
    return panel;
}

bool QMSaiShiRulePanel::init() {
    if (!BaseTouchPanel::init()) return false;
    setIsCloseTouchInOutsize(false);
    setShowSize(eng::Size(kW, kH));
    eng::Node* c = getContentNode();
    const float w = kW;
    const float h = kH;
    // Positions are in the content node's coordinates, counted from the centre (640, 360) of the
    // 1280 x 720 panel.
    auto place = [c](eng::Node* n, float x, float y) {
        n->setPosition(x, y);
        c->addChild(n);
        return n;
    };
    place(ScreenArt::nine("byfish_bisai_midbg.png", eng::Rect(57, 54, 59, 58), eng::Size(1066, 608)), w / 2,
          h / 2 - 22);
    place(ScreenArt::nine("byfish_bisai_cellbg.png", eng::Rect(58, 41, 62, 43), eng::Size(1043, 520)), w / 2,
          h / 2 - 46);
    place(ScreenArt::sprite("byfish_bisai_decleft.png"), w / 2 - 505, h / 2 - 22);
    place(ScreenArt::sprite("byfish_bisai_decdown.png"), w / 2 + 2, h / 2 - 325);
    place(ScreenArt::sprite("byfish_bisai_decright.png"), w / 2 + 512, h / 2 - 22);
    place(ScreenArt::sprite("byfish_bisai_decup.png"), w / 2 + 2, h / 2 + 281);
    eng::Sprite* right = ScreenArt::sprite("byfish_bisaigz_topdec.png");
    right->setAnchorPoint({1, 0.5f});
    place(right, w / 2, h / 2 + 255);
    eng::Sprite* left = ScreenArt::sprite("byfish_bisaigz_topdec.png");
    left->setAnchorPoint({0, 0.5f});
    left->setFlippedX(true);
    // The mirrored half starts at x = 639 while the other ends at 640, so the two overlap by one
    // unit and leave no gap in the middle.
    place(left, w / 2 - 1, h / 2 + 255);
    auto* close = eng::ui::Button::create("byfish_bisai_closebtn1.png", "byfish_bisai_closebtn2.png", "",
                                          eng::ui::TextureResType::PLIST);
    close->setName("btn_close");
    // A button without a width of its own would have no area to touch, so it gets a fixed one.
    if (close->getContentSize().width < 1) close->setContentSize(eng::Size(90, 70));
    close->addTouchEventListener([this](eng::Ref* sender, eng::ui::Widget::TouchEventType type) {
        onButtonClicked(sender, type == eng::ui::Widget::TouchEventType::ENDED);
    });
    place(close, w / 2 + 488, h / 2 + 243);
    place(ScreenArt::sprite("byfish_bisaigz_titlebsgz.png"), w / 2, h / 2 + 266);
    return true;
}

std::string QMSaiShiRulePanel::rulesText(int matchId) {
    const Template& t = templateOf(matchId);
    std::vector<std::string> values;
    // Without a config row the values stay empty, and the text is still shown with its
    // placeholders removed.
    if (const NewRoomConfig* row = NewRoomList::getConfigByRoomIdOnlineId(matchId, 1)) {
        for (Value v : t.values) values.push_back(valueOf(v, *row));
    }
    return fillInOrder(UICtr::getMLWById(t.text), values);
}

void QMSaiShiRulePanel::refreshUI(int matchId) {
    matchId_ = matchId;
    eng::Node* c = getContentNode();
    // The name set at the end finds the previous text here, so repeated calls replace it instead
    // of stacking. It goes before the new one is parsed, so a text that fails to parse leaves the
    // panel without rules.
    if (eng::Node* old = c->getChildByName("rule_rich_text")) old->removeFromParent();
    eng::ui::RichText* rules = eng::ui::RichText::createWithXML(rulesText(matchId));
    if (!rules) {
        UICtr::MyLog("QMSaiShiRulePanel: the rules text of the match is not rich text");
        return;
    }
    // The fixed size set below only takes effect with this off; its width of 1010 is where the
    // lines wrap.
    rules->ignoreContentAdaptWithSize(false);
    // Anchored at its top left corner, the text starts at (135, 555) and its box reaches down to y
    // = 65.
    rules->setAnchorPoint({0, 1});
    rules->setPosition(kW / 2 - 505, kH / 2 + 195);
    rules->setVerticalSpace(1);
    rules->setContentSize(eng::Size(1010, 490));
    rules->setName("rule_rich_text");
    c->addChild(rules, 1);
}

void QMSaiShiRulePanel::activate() {
    BaseTouchPanel::activate();
    refreshUI(matchId_);
}

void QMSaiShiRulePanel::afterScale() {
    BaseTouchPanel::afterScale();
    setVisible(false);
    if (getParent()) {
        // The parent may hold the last reference, so this one keeps the panel alive through the
        // removal and the map check; autorelease gives it back later, once the running call is
        // done.
        retain();
        removeFromParent();
        // The entry is dropped only if it still points to this panel, so another one registered
        // under the key stays.
        if (ctr()->getLayerByKey(UILK_QMSaiShiRulePanel) == this)
            ctr()->deleteLayerFromMapByKey(UILK_QMSaiShiRulePanel);
        autorelease();
    }
}

void QMSaiShiRulePanel::onButtonClicked(eng::Ref* sender, bool touchEnded) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (!touchEnded || !node || node->getName() != "btn_close") return;
    UICtr::playEffect("close_wnd.mp3", false, false);
    if (isActivate()) deactivate();
    const int id = matchId_;
    const int state = matchState_;
    // A detail panel already registered under its key is left as it is, neither refreshed nor
    // opened again.
    if (ctr()->getLayerByKey(UILK_QMSaiShiDetailPanel)) return;
    auto* detail = ctr()->panelAt<QMSaiShiDetailPanel>(UILK_QMSaiShiDetailPanel);
    if (!detail) return;
    // Ids above 60, such as 61 to 64, pass 2 and the lower ones, such as 22 to 34, pass 1.
    detail->refreshUI(id, state, nullptr, id > 60 ? 2 : 1, false, nullptr);
    // The delayed call captures no pointer and goes through the layer key, so it does not depend
    // on this panel still existing after the 0.1 seconds.
    detail->runAction(eng::Sequence::create(eng::DelayTime::create(0.1f), eng::CallFunc::create([] {
                                                UICtr::shareUICtr()->openPanel(UILK_QMSaiShiDetailPanel);
                                            }),
                                            nullptr));
}
