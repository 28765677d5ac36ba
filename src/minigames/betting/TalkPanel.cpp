/*
 * Builds the chat panel of a betting table and runs its record list, scroll bar, face picker and
 * input line. Incoming lines enter through addRecord, which grows the container, resizes the thumb
 * and then puts it at its low end. Thumb and view drive each other: touches on the bar go through
 * updateScrollViewPY, scrolling the view goes through scrollViewDidScroll, and both use the range
 * thumbLow_ to thumbHigh_. Typed text leaves through sendBtnTouched, which filters it with
 * outgoingText and then locks the button for a pause. initWithLook must have run first, because it
 * creates the nodes the handlers use.
 */
#include "minigames/betting/TalkPanel.h"

#include "data/CUtility.h"
#include "data/FaceConfig.h"
#include "data/Player.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "minigames/station/ChatTalkRecordNode.h"
#include "minigames/station/ChatText.h"
#include "minigames/station/FaceSprite.h"
#include "net/OnlineSession.h"
#include "net/msg/BettingMsgs.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"

#include <cmath>
#include <cstdio>

namespace betting {

namespace {

constexpr float kBarWidth = 31, kBarHeight = 500, kThumbWidth = 26;

eng::MenuItemSprite* button(const char* normal, const char* pressed, const char* disabled,
                            const eng::MenuItem::Callback& callback) {
    return eng::MenuItemSprite::create(ScreenArt::sprite(normal), ScreenArt::sprite(pressed),
                                       disabled ? ScreenArt::sprite(disabled) : nullptr, callback);
}

} // namespace

TalkPanel* TalkPanel::create(const GameValues& game, const Look& look) {
    return eng::initNode(new TalkPanel(), [&](TalkPanel* panel) { return panel->initWithLook(game, look); });
}

// Keeps a copy of the look, because the scroll arithmetic reads viewSize long after this call, but
// only a pointer to the game values, so those must outlive the panel.
bool TalkPanel::initWithLook(const GameValues& game, const Look& look) {
    if (!BaseTouchPanel::init()) return false;
    game_ = &game;
    look_ = look;
    setShowSize(look.showSize);
    eng::Node* content = getContentNode();
    nextY_ = -50;

    eng::Scale9Sprite* bg = ScreenArt::nine(look.bg, look.bgInsets, look.bgSize);
    bg->setAnchorPoint(eng::Vec2(0.5f, 0));
    bg->setPosition(look.bgPos);
    content->addChild(bg);
    eng::Sprite* title = ScreenArt::sprite(look.title);
    title->setPosition(look.titlePos);
    content->addChild(title);

    eng::MenuItemSprite* close = button("sg_closeBtn_n.png", "sg_closeBtn_s.png", nullptr,
                                        [this](eng::Ref* s) { closeBtnTouched(s); });
    close->setName("talkClose");
    close->setPosition(990, 640);
    eng::MenuItemSprite* face = button("bj_talkBtn_n.png", "bj_talkBtn_s.png", nullptr,
                                       [this](eng::Ref* s) { faceBtnTouched(s); });
    face->setName("talkFaceBtn");
    face->setContentSize(eng::Size(90, 90));
    face->setPosition(40, 30);
    eng::MenuItemSprite* send = button(look.sendN, look.sendS, look.sendD, [this](eng::Ref* s) { sendBtnTouched(s); });
    send->setName("talkSend");
    send->setScale(look.sendScale);
    send->setPosition(look.sendPos);
    eng::Sprite* sendFont = ScreenArt::sprite("bj_font_fasong.png");
    sendFont->setPosition(ScreenArt::middleOf(send));
    send->addChild(sendFont);
    sendBtn_ = send;
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    menu->addChild(close);
    menu->addChild(face);
    menu->addChild(send);
    // The draw order is records at 1, input, faces and bar at 2, and this menu at 3, so the open
    // face picker covers the chat lines but not the buttons.
    content->addChild(menu, 3);

    UICtr::shareUICtr()->loadSingleTexture("s9_inputBgInBJTP.png");
    input_ = eng::ui::EditBox::create(eng::Size(760, 45),
                                      ScreenArt::nine("s9_inputBgInBJTP.png", eng::Rect::ZERO, eng::Size(760, 45)));
    input_->setName("talkInput");
    input_->setFontSize(40);
    input_->setFontColor(eng::Color3B::WHITE);
    input_->setPlaceHolder(UICtr::getMLWById(Player::currentPlayer()->getUserType() < 1 ? 2005 : 2002));
    input_->setPlaceholderFontColor(eng::Color3B(127, 133, 135));
    input_->setInputMode(eng::ui::EditBox::InputMode::ANY);
    input_->setMaxLength(kMaxInput);
    input_->setReturnType(eng::ui::EditBox::KeyboardReturnType::DONE);
    input_->setDelegate(this);
    input_->setAnchorPoint(eng::Vec2(0, 0.5f));
    input_->setPosition(eng::Vec2(78, 30));
    content->addChild(input_, 2);

    eng::Scale9Sprite* faces = ScreenArt::nine("s9_bj_talkYellowFrame.png", eng::Rect(40, 6, 110, 98),
                                               eng::Size(480, 400));
    faces->setName("talkFaces");
    faces->setAnchorPoint(eng::Vec2(0, 0));
    faces->setPosition(20, 60);
    faces->setVisible(false);
    eng::Menu* faceMenu = eng::Menu::create();
    faceMenu->setPosition(0, 0);
    // Ids run from 001001 to 001020, laid out five to a row. Face 7 gets column 1 and row 1, which
    // is (145, 255). The place comes from n, so a face without a sprite leaves a gap and does not
    // shift the others. The callback captures the id by value because it runs after the loop's
    // string is gone.
    for (int n = 1; n <= kFaces; ++n) {
        char id[16];
        std::snprintf(id, sizeof id, "001%03d", n);
        const std::string faceId = id;
        FaceSprite* tile = FaceSprite::createWithFaceId(faceId);
        if (!tile) continue;
        eng::MenuItemSprite* item = eng::MenuItemSprite::create(tile, nullptr,
                                                                [this, faceId](eng::Ref*) { addFaceCode(faceId); });
        item->setName("face" + faceId);
        item->setPosition(50 + 95.0f * static_cast<float>((n - 1) % 5), 350 - 95.0f * static_cast<float>((n - 1) / 5));
        faceMenu->addChild(item);
    }
    faces->addChild(faceMenu);
    content->addChild(faces, 2);
    facePanel_ = faces;

    barBg_ = ScreenArt::nine("scroolBarBg.png", eng::Rect(8, 5, 15, 52), eng::Size(kBarWidth, kBarHeight));
    barBg_->setPosition(look.barPos);
    content->addChild(barBg_, 2);
    eng::Sprite* top = ScreenArt::sprite("scroolBarSide.png");
    top->setPosition(15.5f, kBarHeight);
    barBg_->addChild(top);
    eng::Sprite* bottom = ScreenArt::sprite("scroolBarSide.png");
    bottom->setFlippedY(true);
    bottom->setPosition(15.5f, 0);
    barBg_->addChild(bottom);
    thumb_ = ScreenArt::nine("scroolBar.png", eng::Rect(6, 4, 16, 58), eng::Size(kThumbWidth, 100));
    thumb_->setName("talkThumb");
    thumb_->setPosition(15.5f, 200);
    thumb_->setVisible(false);
    barBg_->addChild(thumb_);
    // The thumb's centre stays half its height plus 17 away from each end of the bar. With the
    // starting height of 100 that gives 67 to 433; updateScrollBarIconHeight recomputes both
    // limits with the same formula.
    thumbLow_ = 100 / 2 + 17;
    thumbHigh_ = kBarHeight - 100 / 2 - 17;

    container_ = eng::Node::create();
    container_->setContentSize(eng::Size(955, 0));
    records_ = eng::Node::create();
    records_->setName("talkRecords");
    records_->setContentSize(eng::Size(955, 0));
    records_->setAnchorPoint(eng::Vec2(0, 1));
    container_->addChild(records_);
    view_ = eng::ui::ScrollView::create(look.viewSize, container_);
    view_->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    view_->setDelegate(this);
    view_->setAnchorPoint(eng::Vec2(0, 0));
    view_->setPosition(eng::Vec2(5, 60));
    content->addChild(view_, 1);
    placeRecordsNode();
    view_->setContentOffset(eng::Vec2(0, 0));
    return true;
}

void TalkPanel::activate() { BaseTouchPanel::activate(); }

// Takes the panel out of play without removing it: the listener goes, so a hidden panel gets no
// touches, while the nodes and lines stay and addRecord can keep filling them.
void TalkPanel::afterScale() {
    if (touchListener_) {
        getEventDispatcher()->removeEventListener(touchListener_.get());
        touchListener_.reset();
    }
    active_ = false;
    setVisible(false);
}

bool TalkPanel::onMessage(int, MsgParam&) { return false; }

void TalkPanel::closeBtnTouched(eng::Ref*) {
    UICtr::playEffect("close_wnd.mp3", false, false);
    deactivate();
}

// Fits the records node to the container and pins its top edge to the container's top. It has to
// run after each change of the container's height, or the lines stay placed for the old height.
void TalkPanel::placeRecordsNode() {
    records_->setContentSize(container_->getContentSize());
    records_->setPosition(0, container_->getContentSize().height);
}

// Creates the line before anything is dropped, so a line that cannot be made leaves the list as it
// was.
void TalkPanel::addRecord(Player* speaker, const std::string& text) {
    TalkRecordNode* line = TalkRecordNode::createWithInfo(speaker, text);
    if (!line) return;
    if (lines_.size() >= kMaxRecords) {
        TalkRecordNode* oldest = lines_.front();
        const float h = oldest->recordHeight;
        oldest->removeFromParent();
        lines_.erase(lines_.begin());
        eng::Size size = container_->getContentSize();
        size.height -= h;
        container_->setContentSize(size);
        view_->setInnerContainerSize(size);
        nextY_ += h;
        for (TalkRecordNode* l : lines_) l->setPositionY(l->getPositionY() + h);
        placeRecordsNode();
    }
    line->setPosition(line->recordPosX, nextY_);
    records_->addChild(line);
    lines_.push_back(line);
    nextY_ -= line->recordHeight;
    eng::Size size = container_->getContentSize();
    size.height += line->recordHeight;
    container_->setContentSize(size);
    view_->setInnerContainerSize(size);
    placeRecordsNode();
    // The thumb comes first: this call sets its visibility and thumbLow_, and the next one reads
    // both.
    updateScrollBarIconHeight();
    updateScrollViewPY(thumbLow_);
}

// Returns to the empty state initWithLook set up. nextY_ has to go back to -50 together with the
// container's height, or the next line would start below the space of the removed ones.
void TalkPanel::clearRecords() {
    for (TalkRecordNode* l : lines_) l->removeFromParent();
    lines_.clear();
    container_->setContentSize(eng::Size(955, 0));
    view_->setInnerContainerSize(eng::Size(955, 0));
    nextY_ = -50;
    placeRecordsNode();
    updateScrollBarIconHeight();
    updateScrollViewPY(thumbLow_);
}

void TalkPanel::setSendBtnEnable(float) { sendBtn_->setEnabled(true); }

// Sizes the thumb for the current content and sets it at the low end. A height of zero or less
// hides it, and updateScrollViewPY then places the content without the bar.
void TalkPanel::updateScrollBarIconHeight() {
    const float h = chat::thumbHeight(look_.viewSize.height, container_->getContentSize().height);
    if (h <= 0) {
        thumb_->setVisible(false);
        return;
    }
    thumb_->setVisible(true);
    thumb_->setPreferredSize(eng::Size(kThumbWidth, h));
    thumbLow_ = h / 2 + 17;
    thumbHigh_ = kBarHeight - h / 2 - 17;
    thumb_->setPosition(kBarWidth / 2, thumbLow_);
}

// Turns a thumb height on the bar into a content offset. thumbLow_ gives 0 and thumbHigh_ gives
// minus the hidden height: with a view of 400 and content of 1000, the middle of the range gives
// -300 and the top -600. The check that the range is above zero also guards the division.
void TalkPanel::updateScrollViewPY(float y) {
    const float viewH = look_.viewSize.height;
    const float containerH = container_->getContentSize().height;
    if (thumb_->isVisible() && thumbHigh_ > thumbLow_) {
        const float containerY = -((y - thumbLow_) / (thumbHigh_ - thumbLow_)) * std::fabs(viewH - containerH);
        view_->setContentOffset(eng::Vec2(0, containerY));
    } else {
        // Without a usable thumb, content shorter than the view is lifted to the view's top edge:
        // 150 of content in a view of 400 gets an offset of 250. Taller content rests at 0.
        const float top = viewH - containerH;
        view_->setContentOffset(eng::Vec2(0, top >= 0 ? top : 0));
    }
}

// The inverse of updateScrollViewPY, so an offset set from the thumb maps back to the same thumb
// position and the two do not push each other away. An offset of -300 over a span of -600 puts the
// thumb halfway. The clamp holds it on the bar when the view scrolls past its end.
void TalkPanel::scrollViewDidScroll(eng::ui::ScrollView* view) {
    if (!thumb_ || !thumb_->isVisible()) return;
    const float span = look_.viewSize.height - container_->getContentSize().height;
    if (span == 0) return;
    float y = std::fabs(view->getContentOffset().y / span) * (thumbHigh_ - thumbLow_) + thumbLow_;
    y = std::max(thumbLow_, std::min(thumbHigh_, y));
    thumb_->setPositionY(y);
}

// The touch's height inside the bar, clamped to the thumb's range, which keeps the ratio in
// updateScrollViewPY between 0 and 1.
float TalkPanel::barY(eng::Touch* touch) const {
    const float y = barBg_->convertToNodeSpace(touch->getLocation()).y;
    return std::max(thumbLow_, std::min(thumbHigh_, y));
}

bool TalkPanel::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (!active_) return false;
    moved_ = dragging_ = false;
    // start_ is in the content node's space, the same space as the boxes of the bar and the face
    // panel, which are its children. The thumb is a child of the bar and needs its own conversion
    // below.
    start_ = getContentNode()->convertToNodeSpace(touch->getLocation());
    onBar_ = barBg_->getBoundingBox().containsPoint(start_);
    if (onBar_ && thumb_->isVisible()) {
        const eng::Vec2 inBar = barBg_->convertToNodeSpace(touch->getLocation());
        dragging_ = thumb_->getBoundingBox().containsPoint(inBar);
    }
    return true;
}

void TalkPanel::onTouchMoved(eng::Touch* touch, eng::Event*) {
    if (!isVisible()) return;
    // Once set, moved_ stays set until the touch ends, so a finger that returns to its starting
    // point still does not count as a tap.
    if (getContentNode()->convertToNodeSpace(touch->getLocation()).distance(start_) > kDragDistance) moved_ = true;
    if (dragging_) {
        thumb_->setPositionY(barY(touch));
        updateScrollViewPY(thumb_->getPositionY());
    }
}

// The order of the cases matters. A tap outside closes the panel; a tap on the bar makes the thumb
// jump there, and a drag of the thumb settles at its last point; only then does a tap elsewhere,
// outside the face panel, hide the faces.
void TalkPanel::onTouchEnded(eng::Touch* touch, eng::Event*) {
    if (!moved_ && isOutsideContent(touch)) {
        UICtr::playEffect("close_wnd.mp3", false, false);
        deactivate();
    } else if ((onBar_ && !moved_) || (dragging_ && moved_)) {
        if (thumb_->isVisible()) {
            thumb_->setPositionY(barY(touch));
            updateScrollViewPY(thumb_->getPositionY());
        }
    } else if (!moved_ && facePanel_->isVisible() && !facePanel_->getBoundingBox().containsPoint(start_)) {
        facePanel_->setVisible(false);
    }
    moved_ = onBar_ = false;
}

void TalkPanel::faceBtnTouched(eng::Ref*) {
    UICtr::playEffectAtWritePath("slwh_button.mp3", false, false);
    facePanel_->setVisible(!facePanel_->isVisible());
}

void TalkPanel::addFaceCode(const std::string& faceId) {
    const std::string text = input_->getText();
    // A whole code takes 12 characters: a mark of 3, an id of 6 and the mark again. Text of 58
    // still accepts a face and reaches the limit of 70, while text of 59 is left unchanged.
    if (CUtility::calcCharCount(text.c_str()) > kMaxInput - 12) return;
    UICtr::playEffectAtWritePath("slwh_button.mp3", false, false);
    input_->setText(text + chat::faceCode(faceId));
}

void TalkPanel::editBoxTextChanged(eng::ui::EditBox* box, const std::string& text) {
    // One delete of a face code's last "]" removes the whole code.
    const size_t n = text.size();
    // After that delete 11 characters of the code remain, so "hi[f]001007[f" becomes "hi".
    // Requiring more than 10 characters keeps n - 11 from wrapping below zero.
    if (n > 10 && text.compare(n - 2, 2, "[f") == 0 && text.compare(n - 11, 3, chat::kFaceMark) == 0) {
        box->setText(text.substr(0, n - 11));
    }
}

std::string TalkPanel::outgoingText(const std::string& typed, int vipLevel) {
    std::string text = typed;
    CUtility::filterString(text, false);
    // Faces above the player's VIP level go, as whole codes.
    std::string kept;
    const std::vector<std::string> pieces = chat::splitFaces(text);
    // Pieces alternate: even indexes are plain text, odd ones face ids. "a[f]001007[f]b" gives
    // "a", "001007" and "b", and becomes "ab" when that face needs a higher level. An id without a
    // configuration is kept, and a code that was never closed gets no closing mark.
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i % 2 == 0) {
            kept += pieces[i];
            continue;
        }
        const FaceConfig* face = FaceList::getFaceConfigById(pieces[i]);
        const bool closed = i + 1 < pieces.size();
        if (face && face->VIPLevel > vipLevel) continue;
        kept += chat::kFaceMark + pieces[i] + (closed ? chat::kFaceMark : "");
    }
    // The cut comes last, so dropped faces do not use up any of the byte limit.
    return CUtility::cutAtCharacter(kept, NetCmd_BettingChat::kMaxChatOut);
}

void TalkPanel::sendBtnTouched(eng::Ref*) {
    UICtr::playEffectAtWritePath("slwh_button.mp3", false, false);
    const std::string typed = input_->getText();
    // An empty input returns before the lock, so it costs no pause. Any other press clears the
    // input and disables the button, even when filtering leaves nothing to send or there is no
    // session.
    if (typed.empty()) return;
    const std::string text = outgoingText(typed, Player::currentPlayer()->getUserType());
    if (OnlineSession* s = game_->session(); s && !text.empty()) {
        NetCmd_BettingChat line;
        line.text.assign(text.begin(), text.end());
        s->sendOnlineRecord(line);
    }
    input_->setText("");
    facePanel_->setVisible(false);
    sendBtn_->setEnabled(false);
    scheduleOnce([this](float dt) { setSendBtnEnable(dt); }, kSendPause, "setSendBtnEnable");
}

} // namespace betting
