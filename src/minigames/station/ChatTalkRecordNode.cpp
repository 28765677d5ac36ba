/*
 * Builds one line of a chat record in a single pass of initWithInfo. The speaker decides the side,
 * the bubble picture and the colour of the name; the text is cut into words and faces and laid out
 * at a fixed width. The laid-out text then sets the bubble's size, and that sets the height a list
 * has to reserve, so text, bubble and record height must be worked out in this order.
 */
#include "minigames/station/ChatTalkRecordNode.h"

#include "data/Player.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/RichText.h"
#include "minigames/station/ChatText.h"
#include "minigames/station/FaceIcon.h"
#include "shell/PlayerHeadItem.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"

#include <vector>

namespace {

// The look of a line by side and sex.
struct SideLook {
    const char* femaleBubble;
    const char* maleBubble;
    eng::Rect insets;
    eng::Vec2 bubbleAnchor;
    float bubbleX;
    float markX;
    eng::Vec2 nameAnchor;
    float nameX;
    float textShift; // the text sits this far off the bubble's centre, away from the tail
    float posX;
};

// The two sides mirror each other. The own bubble is anchored at its top right corner, so it grows
// left and down from x -35 however wide the text box is; the other side grows right from x 35.
const SideLook kOwnSide{"s9_femalTalkBgRight.png",
                        "s9_maleTalkBgRight.png",
                        eng::Rect(10, 20, 45, 5),
                        eng::Vec2(1, 1),
                        -35,
                        -60,
                        eng::Vec2(1, 0.5f),
                        -90,
                        -8,
                        TalkRecordNode::kOwnPosX};
const SideLook kOtherSide{"s9_femalTalkBgLeft.png",
                          "s9_maleTalkBgLeft.png",
                          eng::Rect(22, 20, 45, 5),
                          eng::Vec2(0, 1),
                          35,
                          60,
                          eng::Vec2(0, 0.5f),
                          90,
                          8,
                          TalkRecordNode::kOtherPosX};

} // namespace

TalkRecordNode* TalkRecordNode::createWithInfo(Player* speaker, const std::string& text) {
    return eng::initNode(new TalkRecordNode(), [&](TalkRecordNode* node) { return node->initWithInfo(speaker, text); });
}

bool TalkRecordNode::initWithInfo(Player* speaker, const std::string& text) {
    // Checked before anything is built, because the speaker is read without further tests below.
    if (!speaker || text.empty() || !eng::Node::init()) return false;

    head_ = PlayerHeadItem::createWithPlayer(speaker, nullptr, true, true);
    if (head_) {
        head_->setName("talkHead");
        head_->setScale(0.5f);
        addChild(head_, 2);
    }

    name_ = ScreenArt::label(speaker->getNickName(), 30);
    name_->setName("talkName");
    // The user type is what serves as the VIP level for the colour.
    name_->setTextColor(chat::nameColour(speaker->getUserType()));

    UICtr* ctr = UICtr::shareUICtr();
    for (const char* picture :
         {"s9_femalTalkBgRight.png", "s9_maleTalkBgRight.png", "s9_femalTalkBgLeft.png", "s9_maleTalkBgLeft.png"}) {
        ctr->loadSingleTexture(picture);
    }
    // Compared by user id and not by pointer, so another Player object of the same user still
    // counts as the own one.
    own_ = speaker->getUserId() == Player::currentPlayer()->getUserId();
    const SideLook& look = own_ ? kOwnSide : kOtherSide;
    // Only 2 is female; every other value takes the male bubble and mark.
    const bool female = speaker->getSex() == 2;

    text_ = eng::ui::RichText::create();
    text_->setName("talkText");
    // The width stays at kTextWidth so that long text wraps; the height starts at 0 and comes from
    // formatText.
    text_->ignoreContentAdaptWithSize(false);
    text_->setContentSize(eng::Size(kTextWidth, 0));
    const std::vector<std::string> pieces = chat::splitFaces(text);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const int tag = static_cast<int>(i) + 1;
        // Even pieces are words, odd ones face ids: "hi[f]001003[f]" gives "hi" with tag 1 and the
        // face 001003 with tag 2. A face that cannot be made adds nothing to the line.
        if (i % 2 == 0) {
            text_->pushBackElement(
                eng::ui::RichElementText::create(tag, eng::Color3B::BLACK, 255, pieces[i], "Helvetica", 30));
        } else if (FaceIcon* face = FaceIcon::createWithFaceId(pieces[i])) {
            face->setScale(0.5f);
            // Scaling alone leaves the content size unchanged, so it is halved too; otherwise the
            // layout would keep room for a full-size face.
            const eng::Size full = face->getContentSize();
            face->setContentSize(eng::Size(full.width / 2, full.height / 2));
            text_->pushBackElement(eng::ui::RichElementCustomNode::create(tag, eng::Color3B::WHITE, 255, face));
        }
    }
    // Must run before the size is read, since everything below depends on the wrapped height. Text
    // 40 high gives a bubble of 45 and a record of 115.
    text_->formatText();
    const eng::Size textSize = text_->getContentSize();

    const eng::Size bubbleSize(textSize.width + 30, textSize.height + 5);
    bubble_ = ScreenArt::nine(female ? look.femaleBubble : look.maleBubble, look.insets, bubbleSize);
    bubble_->setName("talkBubble");
    text_->setPosition(bubbleSize.width / 2 + look.textShift, bubbleSize.height / 2);
    bubble_->addChild(text_, 2);
    bubble_->setAnchorPoint(look.bubbleAnchor);
    bubble_->setPosition(look.bubbleX, -10);
    addChild(bubble_, 2);

    sexMark_ = ScreenArt::sprite(female ? "roon_nv.png" : "room_nan.png");
    sexMark_->setName("talkSex");
    sexMark_->setScale(0.8f);
    sexMark_->setPosition(look.markX, female ? 20 : 15);
    addChild(sexMark_);

    name_->setAnchorPoint(look.nameAnchor);
    name_->setPosition(look.nameX, 20);
    addChild(name_);

    recordPosX = look.posX;
    recordHeight = bubbleSize.height + 70;
    return true;
}
