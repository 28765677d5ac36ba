/*
 * Takes typed lines, appends them to a scrolling list and hands them to the table for a bubble
 * over the own seat. The input frame holds the raw text, with faces as 12-byte codes, and is
 * hidden; updateInputRT draws the same text with pictures in its place, so a change to the one
 * needs a redraw of the other. The thumb and the list drive each other through two opposite
 * formulas, in updateScrollViewPY and scrollViewDidScroll, which share thumbLowest_ and
 * thumbHighest_.
 */
#include "minigames/station/BJTalkPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "data/Player.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/ui/RichText.h"
#include "minigames/station/BlackJackGameLayer.h"
#include "minigames/station/ChatTalkRecordNode.h"
#include "minigames/station/ChatText.h"
#include "minigames/station/FaceIcon.h"
#include "minigames/station/FaceSprite.h"
#include "net/BlackJackOnline.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

constexpr float kBarHeight = 500;
constexpr float kThumbWidth = 26;
const std::string kMark = chat::kFaceMark;

void buttonSound() { UICtr::playEffectAtWritePath("bj_click_button.mp3", false, false); }

// Loads the picture under its name first, because the nine-patch is then made from that same name.
eng::Scale9Sprite* singleTextureNine(const char* name, const eng::Rect& insets, const eng::Size& size) {
    UICtr::shareUICtr()->loadSingleTexture(name);
    return ScreenArt::nine(name, insets, size);
}

} // namespace

BJTalkPanel* BJTalkPanel::create() { return eng::createNode<BJTalkPanel>(); }

BJTalkPanel::~BJTalkPanel() = default;

bool BJTalkPanel::init() {
    if (!BaseTouchPanel::init()) return false;
    setShowSize(eng::Size(1000, 650));
    eng::Node* content = getContentNode();
    eng::Scale9Sprite* bg = singleTextureNine("bj_talkPanelBg.png", eng::Rect(62, 62, 65, 125), eng::Size(1000, 650));
    bg->setAnchorPoint(eng::Vec2(0.5f, 0));
    bg->setPosition(500, 0);
    content->addChild(bg);
    eng::Sprite* icon = ScreenArt::sprite("bjIconInTP.png");
    icon->setPosition(410, 622);
    content->addChild(icon, 1);
    eng::Sprite* title = ScreenArt::sprite("bj_font_fangjianliaotian.png");
    title->setPosition(700, 622);
    content->addChild(title, 1);

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    content->addChild(menu, 3);
    eng::MenuItemSprite* close = eng::MenuItemSprite::create(ScreenArt::sprite("sg_closeBtn_n.png"),
                                                             ScreenArt::sprite("sg_closeBtn_s.png"), [this](eng::Ref*) {
                                                                 UICtr::playEffect("close_wnd.mp3", false, false);
                                                                 deactivate();
                                                                 UICtr* ctr = UICtr::shareUICtr();
                                                                 if (ctr->getLayerByKey(UILK_BJTalkPanel) == this) {
                                                                     // This runs inside a callback of the panel's own
                                                                     // button, so the extra reference keeps the panel
                                                                     // alive until the autorelease pool drains, whatever
                                                                     // the removal from the map lets go.
                                                                     retain();
                                                                     autorelease();
                                                                     // The map entry decides what closing means:
                                                                     // afterScale detaches the panel from its parent when
                                                                     // it is no longer registered under this key.
                                                                     ctr->deleteLayerFromMapByKey(UILK_BJTalkPanel);
                                                                 }
                                                             });
    close->setName("CloseBtn");
    close->setPosition(990, 640);
    menu->addChild(close);
    eng::MenuItemSprite* faces = eng::MenuItemSprite::create(ScreenArt::sprite("bj_talkBtn_n.png"),
                                                             ScreenArt::sprite("bj_talkBtn_s.png"), [this](eng::Ref*) {
                                                                 buttonSound();
                                                                 facePanel_->setVisible(!facePanel_->isVisible());
                                                             });
    faces->setContentSize(eng::Size(90, 90));
    faces->setName("faceBtn");
    faces->setPosition(40, 30);
    menu->addChild(faces);
    eng::MenuItemSprite* send = eng::MenuItemSprite::create(ScreenArt::sprite("bjBlueBtn_n.png"),
                                                            ScreenArt::sprite("bjBlueBtn_s.png"),
                                                            [this](eng::Ref* s) { sendTouched(s); });
    eng::Sprite* sendWord = ScreenArt::sprite("bj_font_fasong.png");
    sendWord->setPosition(ScreenArt::middleOf(send));
    send->addChild(sendWord);
    send->setName("sendBtn");
    send->setPosition(925, 30);
    menu->addChild(send);

    eng::Scale9Sprite* inputBg = singleTextureNine("s9_inputBgInBJTP.png", eng::Rect(10, 10, 50, 26),
                                                   eng::Size(760, 44));
    inputBg->setAnchorPoint(eng::Vec2(0, 0.5f));
    inputBg->setPosition(78, 30);
    content->addChild(inputBg, 2);
    input_ = DRInputFrame::createWithPlaceHolder(UICtr::getMLWById(2002).c_str(), 30, eng::Size(750, 55),
                                                 eng::TextHAlignment::LEFT, DRInputFrameType_SingleLine,
                                                 eKeyBoardType_Default);
    // The input may fail to be created. The panel then still opens, and the methods that use
    // input_ check it for null.
    if (input_) {
        input_->setTextColor(eng::Color3B::WHITE);
        input_->setCursorVisible(false);
        input_->isShowCursor(false);
        input_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        input_->setPosition(380, 22 - 5);
        input_->setMaxCharSize(kMaxInputBytes);
        input_->setText("");
        input_->setDelegate(this);
        // The frame's own text would show face codes as characters, so it is hidden and
        // inputText_, added above it, shows the readable line.
        input_->setIsHideText(true);
        inputBg->addChild(input_);
    }
    inputText_ = eng::ui::RichText::create();
    inputText_->ignoreContentAdaptWithSize(false);
    inputText_->setContentSize(eng::Size(740, 40));
    inputText_->setPosition(eng::Vec2(380, 26));
    inputBg->addChild(inputText_, 2);

    auto* panel = singleTextureNine("s9_bj_talkYellowFrame.png", eng::Rect(40, 6, 110, 98), eng::Size(480, 400));
    panel->setAnchorPoint(eng::Vec2(0, 0));
    panel->setPosition(20, 60);
    panel->setVisible(false);
    panel->setName("facePanel");
    content->addChild(panel, 2);
    facePanel_ = panel;
    eng::Menu* picker = eng::Menu::create();
    picker->setPosition(0, 0);
    panel->addChild(picker);
    for (int n = 1; n <= 20; ++n) {
        // The six digits and the terminator fit the 8 bytes; n = 7 gives "001007".
        char id[8];
        std::snprintf(id, sizeof id, "001%03d", n);
        FaceSprite* tile = FaceSprite::createWithFaceId(id);
        // A face without a tile leaves a gap in the grid, since the place below comes from n and
        // not from the number of tiles made.
        if (!tile) continue;
        // The callback needs a copy of its own, because the id buffer ends with this turn of the
        // loop.
        const std::string faceId = id;
        eng::MenuItemSprite* item = eng::MenuItemSprite::create(tile, nullptr,
                                                                [this, faceId](eng::Ref*) { faceTouched(faceId); });
        item->setName("face" + faceId);
        // Five tiles a row, 95 apart, filled from the top left: n = 7 has column 6 % 5 = 1 and row
        // 6 / 5 = 1, so it stands at (145, 255).
        item->setPosition(50 + 95.f * static_cast<float>((n - 1) % 5), 350 - 95.f * static_cast<float>((n - 1) / 5));
        picker->addChild(item);
    }

    scrollBar_ = singleTextureNine("scroolBarBg.png", eng::Rect(8, 5, 15, 52), eng::Size(31, kBarHeight));
    scrollBar_->setPosition(980, 327);
    content->addChild(scrollBar_, 2);
    for (bool top : {true, false}) {
        eng::Sprite* side = ScreenArt::sprite("scroolBarSide.png");
        side->setFlippedY(!top);
        side->setPosition(15.5f, top ? kBarHeight : 0);
        scrollBar_->addChild(side);
    }
    thumb_ = singleTextureNine("scroolBar.png", eng::Rect(6, 4, 16, 58), eng::Size(kThumbWidth, 100));
    thumb_->setPosition(15.5f, 200);
    thumb_->setVisible(false);
    scrollBar_->addChild(thumb_, 1);
    // The thumb's centre stops half its height plus 17 from either end of the bar. With the first
    // height of 100 it travels from 67 to 433.
    thumbLowest_ = 100.f / 2 + 17;
    thumbHighest_ = kBarHeight - 100.f / 2 - 17;

    // The container starts with no height and grows with each record. records_ has no height of
    // its own, so its origin is the container's top edge and the lines hang below it at negative
    // y.
    container_ = eng::Node::create();
    container_->setContentSize(eng::Size(kRecordViewW, 0));
    records_ = eng::Node::create();
    records_->setName("records");
    records_->setContentSize(eng::Size(kRecordViewW, 0));
    records_->setAnchorPoint(eng::Vec2(0, 1));
    container_->addChild(records_);
    recordView_ = eng::ui::ScrollView::create(eng::Size(kRecordViewW, kRecordViewH), container_);
    recordView_->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    recordView_->setDelegate(this);
    recordView_->setAnchorPoint(eng::Vec2(0, 0));
    recordView_->setPosition(eng::Vec2(5, 60));
    content->addChild(recordView_, 1);
    recordView_->setContentOffset(eng::Vec2(0, 0));
    return true;
}

void BJTalkPanel::activate() {
    session_.add();
    if (input_) input_->setEnabled(true);
    BaseTouchPanel::activate();
}

// Undoes what opening set up: the session subscription, the enabled input with its keyboard, and
// the touch listener. A panel that is still registered stays attached but hidden; another one is
// removed from its parent.
void BJTalkPanel::afterScale() {
    session_.remove();
    if (input_) {
        input_->setEnabled(false);
        input_->detachWithIME();
    }
    if (touchListener_) {
        getEventDispatcher()->removeEventListener(touchListener_.get());
        touchListener_.reset();
    }
    active_ = false;
    setVisible(false);
    // Closed by its button the panel is no longer registered: the next opening builds a new one.
    if (UICtr::shareUICtr()->getLayerByKey(UILK_BJTalkPanel) != this && getParent()) removeFromParent();
}

bool BJTalkPanel::onMessage(int, MsgParam&) { return false; }

// --- typing -------------------------------------------------------------------------------------------

bool BJTalkPanel::onTextInserted(DRInputFrame* frame, const char* text, int length) {
    if (frame != input_) return true;
    const std::string now = frame->getLabelText();
    // The limit counts bytes, not characters. Twelve faces take 144 of the 150 bytes; a thirteenth
    // would make 156 and is refused. A negative length is refused before it is cast to size_t.
    if (length < 0 || frame->getMaxCharSize() < static_cast<int>(now.size()) + length) return false;
    // The frame still holds the old text at this point, so the preview is drawn from that text
    // plus the new piece.
    updateInputRT(now + std::string(text ? text : "", static_cast<size_t>(length)));
    return true;
}

// Removes a whole face code or one whole character, so that neither half a code nor half a UTF-8
// sequence stays in the preview.
bool BJTalkPanel::onDeleted(DRInputFrame* frame) {
    if (frame != input_) return true;
    const std::string now = frame->getLabelText();
    // A face code is a 3-byte mark, a 6-byte id and the mark again. The length test comes first,
    // since the subtractions would wrap on a shorter text. With "hi" and one face the text has 14
    // bytes, the marks are found at 11 and 2, and "hi" remains.
    if (now.size() >= 12 && now.compare(now.size() - 3, 3, kMark) == 0 && now.compare(now.size() - 12, 3, kMark) == 0) {
        // The whole face code goes at once.
        const std::string rest = now.substr(0, now.size() - 12);
        frame->setText(rest.c_str());
        // An emptied line has its preview cleared explicitly, as sendTouched does after clearing
        // the frame.
        if (rest.empty()) updateInputRT("");
        return false;
    }
    std::string shorter = now;
    // One character back: the continuation bytes of a UTF-8 character go with it.
    while (!shorter.empty() && (static_cast<unsigned char>(shorter.back()) & 0xC0) == 0x80) shorter.pop_back();
    // The loop stopped at the lead byte, which goes last: a three-byte character loses two
    // continuation bytes above and its first byte here. An ASCII character skips the loop and
    // loses this one byte.
    if (!shorter.empty()) shorter.pop_back();
    updateInputRT(shorter);
    return true;
}

// Answers false for a touch on the open face picker or in the bottom left corner, where the face
// button stands at (40, 30), and true for other touches on the panel's own input.
bool BJTalkPanel::detachWithIME(DRInputFrame* frame, eng::Touch* touch) {
    if (frame != input_ || !touch) return true;
    const eng::Vec2 at = getContentNode()->convertToNodeSpace(touch->getLocation());
    if (facePanel_->isVisible() && facePanel_->getBoundingBox().containsPoint(at)) return false;
    if (eng::Rect(0, 0, 80, 80).containsPoint(at)) return false;
    return true;
}

// Rebuilds the visible line from scratch. splitFaces returns plain text at even indexes and face
// ids at odd ones, so the parity of the index tells which element to make; an id without a face is
// left out.
void BJTalkPanel::updateInputRT(const std::string& text) {
    inputText_->removeAllElements();
    inputText_->setContentSize(eng::Size(740, 40));
    const std::vector<std::string> pieces = chat::splitFaces(text);
    int tag = 1;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i % 2 == 0) {
            inputText_->pushBackElement(
                eng::ui::RichElementText::create(tag++, eng::Color3B::WHITE, 255, pieces[i], "Helvetica", 30));
        } else if (FaceIcon* face = FaceIcon::createWithFaceId(pieces[i])) {
            face->setScale(0.5f);
            // Scaling does not change a node's content size, so the size is halved as well;
            // otherwise the line would reserve the full width for a face drawn at half size.
            face->setContentSize(eng::Size(face->getContentSize().width / 2, face->getContentSize().height / 2));
            inputText_->pushBackElement(eng::ui::RichElementCustomNode::create(tag++, eng::Color3B::WHITE, 255, face));
        }
    }
    inputText_->formatText();
}

void BJTalkPanel::faceTouched(const std::string& faceId) {
    buttonSound();
    if (!input_) return;
    const std::string code = chat::faceCode(faceId);
    // A face enters the input as ordinary text, so the length passed on is in bytes.
    input_->insertText(code.c_str(), static_cast<int>(code.size()));
}

// --- sending and the list -----------------------------------------------------------------------------

void BJTalkPanel::sendTouched(eng::Ref*) {
    buttonSound();
    if (!input_) return;
    const std::string text = input_->getLabelText();
    if (text.empty()) return;
    // The line joins the list before the table is looked up, so it is recorded even when no active
    // table can show the bubble.
    addRecord(text);
    auto* table = UICtr::shareUICtr()->find<BlackJackGameLayer>(UILK_BlackJackGameLayer);
    // P4 is the own seat's place on the table, whichever seat the server gave the player.
    if (table && table->isActivate()) table->pifSayWords(BJ::PlayerPos::P4, text);
    input_->setText("");
    updateInputRT("");
    facePanel_->setVisible(false);
}

void BJTalkPanel::addRecord(const std::string& text) {
    TalkRecordNode* line = TalkRecordNode::createWithInfo(Player::currentPlayer(), text);
    if (!line) return;
    line->setPosition(line->getRecordPosX(), yCursor_);
    records_->addChild(line);
    yCursor_ -= line->getRecordHeight();
    const eng::Size grown(kRecordViewW, container_->getContentSize().height + line->getRecordHeight());
    container_->setContentSize(grown);
    records_->setPosition(0, grown.height);
    updateScrollBarIconHeight();
    // The lowest thumb position shows the container's bottom end, so the newest line comes into
    // view. The thumb limits must be recomputed before this call.
    updateScrollViewPY(thumbLowest_);
}

void BJTalkPanel::updateScrollBarIconHeight() {
    const float h = chat::thumbHeight(kRecordViewH, container_->getContentSize().height);
    // No positive height means that no thumb is to be shown, and the limits then keep their former
    // values.
    if (h <= 0) {
        thumb_->setVisible(false);
        return;
    }
    thumb_->setVisible(true);
    thumb_->setPreferredSize(eng::Size(kThumbWidth, h));
    // The travel shrinks as the thumb grows: a height of 200 gives 117 to 383.
    thumbLowest_ = h / 2 + 17;
    thumbHighest_ = kBarHeight - h / 2 - 17;
    thumb_->setPosition(scrollBar_->getContentSize().width / 2, thumbLowest_);
}

// Moves the list to match a thumb position. At the lowest position the container's y is 0 and its
// bottom shows; at the highest it is pulled down by the hidden height and its top shows.
void BJTalkPanel::updateScrollViewPY(float thumbY) {
    const float containerH = container_->getContentSize().height;
    if (thumb_->isVisible() && thumbHighest_ > thumbLowest_) {
        // With a container 1060 high, 530 are hidden. A thumb travelling from 117 to 383 and
        // standing at 250 is halfway, so y becomes -265. The test above keeps the divisor
        // positive.
        const float y = -((thumbY - thumbLowest_) / (thumbHighest_ - thumbLowest_)) *
                        std::fabs(kRecordViewH - containerH);
        container_->setPosition(0, y);
        return;
    }
    // Without a thumb, a short list is pushed up to the view's top edge: 120 of content in 530
    // gives an offset of 410.
    const float fromTop = kRecordViewH - containerH;
    recordView_->setContentOffset(eng::Vec2(0, fromTop >= 0 ? fromTop : 0));
}

// The reverse of updateScrollViewPY: with 530 hidden and the container at -265, the thumb returns
// to 250 on a travel from 117 to 383. A span of 0 would divide by zero and is left out.
void BJTalkPanel::scrollViewDidScroll(eng::ui::ScrollView*) {
    const float span = kRecordViewH - container_->getContentSize().height;
    if (!thumb_->isVisible() || span == 0) return;
    float y = std::fabs(container_->getPositionY() / span) * (thumbHighest_ - thumbLowest_) + thumbLowest_;
    // The list can be pulled past its ends, so the result is held within the thumb's travel.
    if (y < thumbLowest_) y = thumbLowest_;
    if (y > thumbHighest_) y = thumbHighest_;
    thumb_->setPositionY(y);
}

float BJTalkPanel::barY(eng::Touch* touch) const {
    const float y = scrollBar_->convertToNodeSpace(touch->getLocation()).y;
    return std::max(thumbLowest_, std::min(thumbHighest_, y));
}

bool BJTalkPanel::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    // The base class goes first: it may refuse the touch, and getTouchStart is read right after
    // it.
    if (!BaseTouchPanel::onTouchBegan(touch, event)) return false;
    dragging_ = false;
    onBar_ = scrollBar_->getBoundingBox().containsPoint(getTouchStart());
    if (onBar_ && thumb_->isVisible()) {
        // The thumb is a child of the bar, so its box is in the bar's coordinates, while the bar's
        // own box above is tested in the content's.
        dragging_ = thumb_->getBoundingBox().containsPoint(scrollBar_->convertToNodeSpace(touch->getLocation()));
    }
    return true;
}

void BJTalkPanel::onTouchMoved(eng::Touch* touch, eng::Event* event) {
    BaseTouchPanel::onTouchMoved(touch, event);
    if (!dragging_ || !isVisible()) return;
    // The thumb follows the finger along the bar, and the list follows the thumb.
    thumb_->setPositionY(barY(touch));
    updateScrollViewPY(thumb_->getPositionY());
}

void BJTalkPanel::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    // Read before the base class handles the end of the touch, which comes last in this method.
    const bool moved = getIsMoved();
    // A tap outside the window is excluded here and left to the base class. A drag that began on
    // the bar beside the thumb fits neither case and moves nothing.
    if (!(!moved && isOutsideContent(touch)) && ((onBar_ && !moved) || (dragging_ && moved))) {
        // A tap on the bar, or the end of a drag of the thumb: the thumb goes to the finger.
        if (thumb_->isVisible()) {
            thumb_->setPositionY(barY(touch));
            updateScrollViewPY(thumb_->getPositionY());
        }
    } else if (!moved && facePanel_->isVisible() && !isOutsideContent(touch) &&
               !facePanel_->getBoundingBox().containsPoint(getTouchStart())) {
        // A tap beside the face picker closes it; a tap outside the window closes the panel.
        facePanel_->setVisible(false);
    }
    onBar_ = dragging_ = false;
    BaseTouchPanel::onTouchEnded(touch, event);
}

eng::Node* BJTalkPanel::getThumb() const { return thumb_; }
