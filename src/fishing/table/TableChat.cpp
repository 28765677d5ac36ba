#include "fishing/table/TableChat.h"

#include "data/CUtility.h"
#include "data/SCConfig.h"
#include "engine/actions/CompositeActions.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "fishing/cannon/CannonArt.h"
#include "net/msg/TableMsgs.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Where a seat's bubble stands (x on a 1280 and on a 1080 wide screen; y from the top edge for
// the top seats, from the bottom for the others, on both widths) and the height of its content.
struct Spot {
    float x, xNarrow;
    float y, yNarrow;
    bool fromTop;
    float contentY;
};

// Seats 1..4 of the text bubble and of the emoticon bubble.
constexpr Spot kTextSpots[] = {{5, 5, 208, 208, true, 42},
                               {760, 630, 208, 208, true, 42},
                               {5, 5, 110, 110, false, 69},
                               {760, 630, 110, 110, false, 69}};
constexpr Spot kFaceSpots[] = {{5, 5, 248, 238, true, 62},
                               {760, 630, 248, 238, true, 62},
                               {5, 5, 110, 95, false, 89},
                               {760, 630, 110, 95, false, 89}};

const Spot* spotOf(const Spot (&spots)[4], int seat) { return seat >= 1 && seat <= 4 ? &spots[seat - 1] : nullptr; }

// Places the bubble of a seat and its content; another seat's bubble stays at (0, 0) with its
// content unplaced.
void place(eng::Node* bubble, eng::Node* content, const Spot* spot, const eng::Size& screen) {
    if (!spot) return;
    const bool narrow = static_cast<int>(screen.width) == 1080;
    const float y = narrow ? spot->yNarrow : spot->y;
    bubble->setPosition(narrow ? spot->xNarrow : spot->x, spot->fromTop ? screen.height - y : y);
    content->setPosition(bubble->getContentSize().width / 2, spot->contentY);
}

// An emoticon's frames: face 13 has five of its own after the first, the others one.
std::vector<std::string> faceFrames(int face) {
    const std::string first = "face_" + std::to_string(face);
    std::vector<std::string> names{first + ".png"};
    if (face == 13) {
        for (int i = 2; i <= 6; ++i) names.push_back(first + "_" + std::to_string(i) + ".png");
    } else {
        names.push_back(first + "_2.png");
    }
    return names;
}

// The server switch that lets the table show the seats' typed lines: set and not "0".
bool showsTypedLines() {
    const std::string& value = SCList::getConfigByName("isShowPlayerInfo")->scValue;
    return !value.empty() && value != "0";
}

} // namespace

eng::Scale9Sprite* TableChat::addBubble(int screenSeat, float width, float height) {
    const bool top = screenSeat == 1 || screenSeat == 2;
    eng::Scale9Sprite* bubble =
        top ? TableArt::nine("talkInfoUpBg.png", eng::Rect(65, 45, 10, 10), eng::Size(width, height))
            : TableArt::nine("talkInfoDownBg.png", eng::Rect(65, 20, 10, 10), eng::Size(width, height));
    bubble->setName("ChatBubble");
    bubble->setAnchorPoint({0, 0});
    table_.getTableNode()->addChild(bubble, kBubbleZ);
    bubble->runAction(eng::Sequence::create(eng::DelayTime::create(kShownSeconds), TableArt::removeIt(), nullptr));
    return bubble;
}

eng::Scale9Sprite* TableChat::showFontTip(int screenSeat, const std::string& text) {
    eng::Scale9Sprite* bubble = addBubble(screenSeat, 270, 110);
    eng::Label* label = eng::Label::createWithSystemFont(text, "Helvetica", 25, eng::Size(250, 70),
                                                         eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER);
    label->setTextColor(eng::Color4B(0, 0, 0, 255));
    label->setAnchorPoint({0.5f, 0.5f});
    bubble->addChild(label, 2);
    place(bubble, label, spotOf(kTextSpots, screenSeat), table_.getTableScreenSize());
    return bubble;
}

eng::Scale9Sprite* TableChat::showFaceTip(int screenSeat, int face) {
    if (face > kLastFace) return nullptr;
    UICtr::playEffect(("effect_face_" + std::to_string(face) + ".mp3").c_str(), false, false);
    eng::Scale9Sprite* bubble = addBubble(screenSeat, 160, 150);
    const std::vector<std::string> frames = faceFrames(face);
    eng::Sprite* sprite = TableArt::sprite(frames.front().c_str());
    TableArt::runIf(sprite, TableArt::forever(CannonArt::animation(frames, 0.2f)));
    bubble->addChild(sprite, 2);
    place(bubble, sprite, spotOf(kFaceSpots, screenSeat), table_.getTableScreenSize());
    return bubble;
}

void TableChat::onTableChat(const NetCmd_TableChatPush& push) {
    const int seat = table_.getGamePosByServerPos(push.seat);
    std::string line = CUtility::cutAtCharacter(push.textToZero(), kMaxLineBytes);
    if (push.kind == NetCmd_TableChat::kKindText) {
        CUtility::filterString(line, false);
        if (showsTypedLines()) showFontTip(seat, line);
    } else if (push.kind == NetCmd_TableChat::kKindFace) {
        showFaceTip(seat, CUtility::parseInt(line));
    }
}
