// The chat widgets the mini-games share: face animations, face tiles and chat record lines.
#include "support/ScreenTest.h"

#include "data/FaceConfig.h"
#include "data/Player.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/ui/RichText.h"
#include "minigames/station/ChatTalkRecordNode.h"
#include "minigames/station/ChatText.h"
#include "minigames/station/FaceIcon.h"
#include "minigames/station/FaceSprite.h"

using namespace fh_test;

namespace {

// Builds the widgets from a small face table and checks their pictures, texts and layout. Set-up
// registers two faces and makes kUser the local player. Lines are then made for speakers that are
// separate player objects, so own and foreign lines differ by user id alone.
class ChatWidgetsTest : public ScreenTest {
protected:
    // The face rows must exist before a widget is made, as a face id without a row yields no
    // widget.
    void SetUp() override {
        ScreenTest::SetUp();
        addFace("001003", 3, "smile");
        addFace("001007", 2, "cry");
        Player::currentPlayer()->setUserId(kUser);
    }
    static void addFace(const std::string& id, int frames, const std::string& caption) {
        auto* row = new FaceConfig();
        // The number loses the leading zeros, 001003 becoming 1003, so the text id is kept next to
        // it. Faces are looked up by the full text.
        row->ID = std::stoi(id);
        row->IDText = id;
        row->FrameNum = frames;
        row->DescFont = caption;
        // The row is handed over to the face list and is not deleted here.
        FaceList::getInstance()->adopt(row);
    }
    // The returned reference keeps the player alive while the caller builds lines from it. Sex 2
    // gives the female pictures; 0 and 1 both give the male ones.
    static eng::RefPtr<Player> speaker(int id, int sex, int vip, const std::string& name = "Ann") {
        eng::RefPtr<Player> p(Player::create());
        p->setUserId(id);
        p->setSex(sex);
        p->setUserType(vip);
        p->setNickName(name);
        return p;
    }
    // The elements of a line's text: "t:<text>" for text, "f:<id>" for a face.
    static std::vector<std::string> elements(TalkRecordNode* line) {
        // Flattens a line into strings, so that kind, content and order are compared in one go. A
        // custom element that holds no face shows as "f:?" and fails the comparison instead of
        // being passed over.
        std::vector<std::string> out;
        for (eng::ui::RichElement* e : line->getRichText()->getElements()) {
            if (e->getType() == eng::ui::RichElement::Type::TEXT) {
                out.push_back("t:" + static_cast<eng::ui::RichElementText*>(e)->getText());
            } else if (e->getType() == eng::ui::RichElement::Type::CUSTOM) {
                auto* face = dynamic_cast<FaceIcon*>(static_cast<eng::ui::RichElementCustomNode*>(e)->getCustomNode());
                out.push_back("f:" + (face ? face->getFaceId() : std::string("?")));
            }
        }
        return out;
    }
};

} // namespace

TEST_F(ChatWidgetsTest, FacesExistOnlyForRowsOfTheFaceTable) {
    EXPECT_EQ(FaceIcon::createWithFaceId("001099"), nullptr);
    EXPECT_EQ(FaceIcon::createWithFaceId(""), nullptr);
    // The number alone is not enough: 1003 is the registered face without its zeros and is not
    // found.
    EXPECT_EQ(FaceSprite::createWithFaceId("1003"), nullptr);

    FaceIcon* icon = FaceIcon::createWithFaceId("001003");
    ASSERT_NE(icon, nullptr);
    // The icon starts on frame 1 of its series, and the one running action is its animation.
    EXPECT_EQ(icon->getSpriteFrame()->getName(), "001003_1.png");
    EXPECT_EQ(icon->getNumberOfRunningActions(), 1u);

    FaceSprite* tile = FaceSprite::createWithFaceId("001007");
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->getContentSize(), eng::Size(90, 90));
    ASSERT_NE(tile->getIcon(), nullptr);
    // 45 is the middle of the tile's width; 50 lies 5 above the middle of its height and leaves
    // room for the caption.
    EXPECT_EQ(tile->getIcon()->getPosition(), eng::Vec2(45, 50));
    EXPECT_EQ(tile->getCaption()->getString(), "cry");
    // Background and caption are switched off one by one and must leave the face itself showing.
    tile->setBgVisible(false);
    tile->setFontVisible(false);
    EXPECT_FALSE(tile->getBg()->isVisible());
    EXPECT_FALSE(tile->getCaption()->isVisible());
    EXPECT_TRUE(tile->getIcon()->isVisible());
}

TEST_F(ChatWidgetsTest, TextPiecesAndFaceCodesBecomeElementsInOrder) {
    // Text is cut at the face codes. A code on its own leaves an empty piece on either side, an
    // unknown face such as 009999 is dropped while "b" and "c" stay separate pieces, and an
    // opening mark with just the id after it gives the face with no piece behind it.
    const struct {
        std::string text;
        std::vector<std::string> shown;
    } cases[] = {
        {"hello", {"t:hello"}},
        {chat::faceCode("001003"), {"t:", "f:001003", "t:"}},
        {"a" + chat::faceCode("001003") + "b" + chat::faceCode("009999") + "c", {"t:a", "f:001003", "t:b", "t:c"}},
        {"x[f]001007", {"t:x", "f:001007"}},
    };
    auto other = speaker(42, 1, 0);
    for (const auto& c : cases) {
        TalkRecordNode* line = TalkRecordNode::createWithInfo(other.get(), c.text);
        ASSERT_NE(line, nullptr) << c.text;
        EXPECT_EQ(elements(line), c.shown) << c.text;
    }
    // Without text or without a speaker no line is made, so callers have to be ready for null.
    EXPECT_EQ(TalkRecordNode::createWithInfo(other.get(), ""), nullptr);
    EXPECT_EQ(TalkRecordNode::createWithInfo(nullptr, "hi"), nullptr);
}

TEST_F(ChatWidgetsTest, OwnLinesStandRightByUserIdAndNamesTakeTheVipColour) {
    // The name is orange for type 11, red for 1 and 10, and white for 0. The rows mix side, sex
    // and type, so that one of them can't stand in for another.
    const struct {
        int user, sex, vip;
        const char* bubble;
        const char* mark;
        float posX;
        eng::Color4B name;
    } cases[] = {
        {static_cast<int>(kUser), 2, 11, "s9_femalTalkBgRight.png", "roon_nv.png", 900, eng::Color4B(255, 153, 0, 255)},
        {static_cast<int>(kUser), 1, 1, "s9_maleTalkBgRight.png", "room_nan.png", 900, eng::Color4B::RED},
        {7, 2, 10, "s9_femalTalkBgLeft.png", "roon_nv.png", 40, eng::Color4B::RED},
        {7, 0, 0, "s9_maleTalkBgLeft.png", "room_nan.png", 40, eng::Color4B::WHITE},
    };
    for (const auto& c : cases) {
        // A seat's own player object, not the local model: the user id decides the side.
        auto who = speaker(c.user, c.sex, c.vip);
        TalkRecordNode* line = TalkRecordNode::createWithInfo(who.get(), "hi there");
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->getBubble()->getSpriteFrame()->getName(), c.bubble) << c.user << c.sex;
        EXPECT_EQ(line->getSexMark()->getSpriteFrame()->getName(), c.mark);
        EXPECT_EQ(line->recordPosX, c.posX);
        EXPECT_EQ(line->getNameLabel()->getTextColor(), c.name) << c.vip;
        // The side is read from the expected x: own lines hang from 900 by the bubble's top right
        // corner, the others from 40 by its top left, and the offsets are mirrored.
        const bool own = c.posX == 900;
        EXPECT_EQ(line->getBubble()->getAnchorPoint(), own ? eng::Vec2(1, 1) : eng::Vec2(0, 1));
        EXPECT_EQ(line->getBubble()->getPosition(), eng::Vec2(own ? -35 : 35, -10));
        EXPECT_EQ(line->getNameLabel()->getPosition().x, own ? -90 : 90);
        const eng::Size bubble = line->getBubble()->getPreferredSize();
        const eng::Size text = line->getRichText()->getContentSize();
        // The bubble is sized from the text. A text of 100 x 30 gives a bubble of 130 x 35, with
        // the text centred at x 65 - 8 = 57 in an own line and 65 + 8 = 73 in another's.
        EXPECT_EQ(bubble, eng::Size(text.width + 30, text.height + 5));
        EXPECT_EQ(line->getRichText()->getPosition(), eng::Vec2(bubble.width / 2 + (own ? -8 : 8), bubble.height / 2));
        // The line's height adds 70 to the bubble's, so the 35 high bubble takes up 105.
        EXPECT_EQ(line->recordHeight, bubble.height + 70);
    }
}
