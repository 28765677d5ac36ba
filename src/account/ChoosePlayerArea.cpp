/*
 * Lets the player pick a country, province or city from a list built out of the city table. The
 * type and filter given at creation decide which column is listed and, on a pick, which label of
 * the profile is written. A touch is first told apart from a drag, then tested against the visible
 * list and then against the rows. Each level is a picker of its own, and the profile's labels
 * carry the choice between them.
 */
#include "account/ChoosePlayerArea.h"

#include <algorithm>
#include <iterator>

#include "account/MyInfoLayer.h"
#include "data/CityConfig.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/events/Touch.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

constexpr float kWidth = 430, kHeight = 400, kRow = 80;
// The provinces that are cities themselves: no city to pick below them.
const char* const kCityProvinces[] = {"北京", "天津", "上海", "重庆", "香港", "澳门"};

} // namespace

ChoosePlayerArea* ChoosePlayerArea::createChooseAreaPanel(AreaType type, const std::string& filter) {
    return eng::initNode(new ChoosePlayerArea(),
                         [&](ChoosePlayerArea* picker) { return picker->initChooseAreaPanel(type, filter); });
}

bool ChoosePlayerArea::initChooseAreaPanel(AreaType type, const std::string& filter) {
    if (!BaseTouchPanel::init()) return false;
    UICtr* ctr = UICtr::shareUICtr();
    const eng::Size screen = ctr->getMyScreenSize();
    setShowSize(screen);
    items_.clear();
    type_ = type;
    eng::SpriteFrame* frame = ctr->getSpriteFrameByName("s9_fontBg.png");
    eng::Scale9Sprite* bg = frame ? eng::Scale9Sprite::createWithSpriteFrame(frame, eng::Rect(14, 14, 32, 26))
                                  : nullptr;
    if (!bg) return false;
    bg->setPreferredSize(eng::Size(kWidth, kHeight));
    bg->setPosition(screen.width / 2 - 10, screen.height / 2);
    contentNode_->addChild(bg);

    // Countries and provinces repeat over many rows and are compared with the last item only, so
    // equal names must stand together in the table. Rows for 河北/石家庄 and 河北/唐山 give 河北 once as a
    // province. Cities are added without that test and are matched on the province name alone.
    for (const CityConfig* row : *CityList::getInstance()) {
        if (!row) continue;
        const std::string* item = nullptr;
        if (type == AreaType_Country) {
            item = &row->Country;
        } else if (type == AreaType_Province && row->Country == filter) {
            item = &row->Province;
        } else if (type == AreaType_City && row->Province == filter) {
            items_.push_back(row->City);
            continue;
        }
        if (item && (items_.empty() || items_.back() != *item)) items_.push_back(*item);
    }

    const float n = static_cast<float>(items_.size());
    // Up to three rows are centred in a container as high as the view; more rows get a container
    // of 80 per row.
    const bool few = items_.size() <= 3;
    container_ = eng::Node::create();
    container_->setContentSize(eng::Size(kWidth, few ? kHeight : kRow * n));
    for (size_t i = 0; i < items_.size(); ++i) {
        const float k = static_cast<float>(i);
        // The y is the label's top edge. Two rows give 370 - 120 = 250 and 170; five rows give
        // 380, 300, 220, 140 and 60 in a container 400 high.
        const float y = few ? 370 - (kHeight - kRow * n) / 2 - kRow * k : kRow * n - 20 - kRow * k;
        eng::Label* label = eng::Label::createWithSystemFont(items_[i], "Helvetica", 35);
        label->setAnchorPoint(eng::Vec2(0.5f, 1));
        label->setPosition(215, y);
        container_->addChild(label);
        rows_.push_back(label);
        if (i + 1 < items_.size()) {
            if (eng::Sprite* line = ctr->createSpriteByName("line_FP.png")) {
                line->setScale(0.8f);
                // Labels are 80 apart, so the line lies 60 below this label's top and 20 above the
                // next one's. The last row gets none.
                line->setPosition(215, y - 60);
                container_->addChild(line);
            }
        }
    }
    scroll_ = eng::ui::ScrollView::create(eng::Size(kWidth, kHeight), container_);
    if (!scroll_) return false;
    scroll_->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    scroll_->setPosition(0, 0);
    // The first row has the highest y, so the list has to open at its top end.
    scroll_->setContentOffset(scroll_->minContainerOffset());
    bg->addChild(scroll_);
    return true;
}

void ChoosePlayerArea::onTouchEnded(eng::Touch* touch, eng::Event*) {
    // The end of a drag picks nothing and closes nothing; clearing the mark lets the next touch
    // count as a tap.
    if (getIsMoved()) {
        moved_ = false;
        return;
    }
    moved_ = false;
    const eng::Vec2 inView = scroll_->convertTouchToNodeSpace(touch);
    const eng::Size view = scroll_->getContentSize();
    // Tested before the rows, because a row scrolled out of view still has its box in the
    // container and could otherwise be hit.
    if (!eng::Rect(0, 0, view.width, view.height).containsPoint(inView)) {
        deactivate();
        return;
    }
    // The rows are children of the container, which moves with the scrolling, so their boxes must
    // be compared in its space.
    const eng::Vec2 at = container_->convertTouchToNodeSpace(touch);
    eng::Label* hit = nullptr;
    // The loop runs on after a hit to turn the other rows white again. The box is that of the
    // text, so a touch beside a name picks nothing and leaves the list open.
    for (eng::Label* label : rows_) {
        const bool isHit = !hit && label->getBoundingBox().containsPoint(at);
        label->setTextColor(isHit ? eng::Color4B(255, 255, 0, 255) : eng::Color4B::WHITE);
        if (isHit) hit = label;
    }
    if (!hit) return;
    selected_ = hit->getString();
    writeChoice(selected_);
    deactivate();
}

// A pick also resets the levels below it, so no city of an earlier province stays on show.
// Choosing 河北 enables both buttons and sets the city label to its prompt; choosing 上海 disables the
// city button and empties the label. If the profile has closed meanwhile, the pick is dropped.
void ChoosePlayerArea::writeChoice(const std::string& choice) {
    UICtr* ctr = UICtr::shareUICtr();
    if (!ctr->isLayerActive(UILK_MyInfoLayer)) return;
    auto* profile = ctr->find<MyInfoLayer>(UILK_MyInfoLayer);
    if (!profile) return;
    switch (type_) {
    case AreaType_Country:
        profile->getCountryL()->setString(choice);
        if (choice == "中国") {
            profile->setAreaBtnEnable(true, true);
            profile->getProvinceL()->setString("省份");
            profile->getCityL()->setString("地级市");
        } else {
            profile->setAreaBtnEnable(false, false);
            profile->getProvinceL()->setString("");
            profile->getCityL()->setString("");
        }
        break;
    case AreaType_Province: {
        profile->getProvinceL()->setString(choice);
        const bool cityItself = std::find(std::begin(kCityProvinces), std::end(kCityProvinces), choice) !=
                                std::end(kCityProvinces);
        profile->setAreaBtnEnable(true, !cityItself);
        profile->getCityL()->setString(cityItself ? "" : "地级市");
        break;
    }
    case AreaType_City: profile->getCityL()->setString(choice); break;
    }
}

void ChoosePlayerArea::deactivate() {
    // Clears the names but not rows_, so getItems is empty from here on while the labels stay
    // until the node goes. onTouchEnded copies its choice before it calls this.
    items_.clear();
    // Stopping the running actions first drops an unfinished shrink, so a second call within the
    // 0.1 seconds does not lead to two afterScale calls.
    contentNode_->stopAllActions();
    contentNode_->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, 0.01f),
                                                  eng::CallFunc::create([this] { afterScale(); }), nullptr));
}
