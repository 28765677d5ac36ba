/*
 * Builds the chat panel and turns a tapped emoticon or a typed line into one chat record. Touches
 * arrive in onTouchEnded, which passes an emoticon tap to the tile's beTouched, while the send
 * button leads to sendTouched. Both paths meet in sendChat and then look up the table for the
 * bubble over the player's own seat, without waiting for a reply. Closing takes two stages:
 * deactivate shrinks the window, then afterScale takes the panel out of the layer map.
 */
#include "social/TalkPanel.h"

#include "data/CUtility.h"
#include "data/Player.h"
#include "data/SCConfig.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/events/Touch.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/menu/Menu.h"
#include "net/COnlineServer.h"
#include "net/msg/TableMsgs.h"
#include "platform/PlatformAPI.h"
#include "shell/DRInputFrame.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/ScreenArt.h"
#include "shell/Selectors.h"
#include "shell/TableScreen.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

#include <string>

namespace {

constexpr float kTextSize = 35;

// Callers test the result for null: without a table the record still goes out and only the local
// bubble is dropped.
TableScreen* openTable() { return UICtr::shareUICtr()->find<TableScreen>(UILK_GameFishingLayer); }

// Sends a chat line of its kind in 44009.
void sendChat(uint16_t kind, const std::string& text) {
    // No length limit is applied here, so callers keep it: sendTouched cuts its line to kMaxText,
    // and a face is one or two digits.
    NetCmd_TableChat chat;
    chat.kind = kind;
    chat.text.assign(text.begin(), text.end());
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(chat);
}

} // namespace

// --- one emoticon -----------------------------------------------------------------------------------

TalkPicSprite* TalkPicSprite::createWithIndex(int index) {
    auto* tile = new TalkPicSprite();
    if (!tile->initWithIndex(index)) {
        delete tile;
        return nullptr;
    }
    // The tile now belongs to the autorelease pool, so the caller must add it to a parent for it
    // to live on.
    tile->autorelease();
    return tile;
}

bool TalkPicSprite::initWithIndex(int index) {
    // The index becomes part of the picture names below, so 0 or 16 is refused here and
    // createWithIndex then returns null.
    if (!eng::Node::init() || index < 1 || index > 15) return false;
    index_ = index;
    const eng::Size size(120, 110);
    setContentSize(size);
    setAnchorPoint({0.5f, 0.5f});
    eng::Node* bg = ScreenArt::nine("s9_qingsetoumingBg.png", eng::Rect(10, 10, 43, 36), size);
    bg->setPosition(size.width / 2, size.height / 2);
    addChild(bg);
    const std::string n = std::to_string(index);
    eng::Node* face = ScreenArt::sprite(("face_" + n + ".png").c_str());
    face->setScale(0.86f);
    face->setPosition(size.width / 2, size.height / 2);
    addChild(face);
    eng::Node* caption = ScreenArt::sprite(("font_face_" + n + ".png").c_str());
    caption->setPosition(size.width / 2, 20);
    addChild(caption);
    return true;
}

// The face travels as its decimal number in text, so face 10 is sent as "10"; the same number
// picks the sound and the bubble. Closing the panel is left to the caller.
void TalkPicSprite::beTouched() {
    const std::string n = std::to_string(index_);
    UICtr::playEffect(("effect_face_" + n + ".mp3").c_str(), false, false);
    sendChat(NetCmd_TableChat::kKindFace, n);
    if (TableScreen* table = openTable()) table->showFaceTip(table->getMyPostion(), index_);
    PlatformAPI::TDSDEvent("渔场聊天表情" + n);
}

// --- the panel ----------------------------------------------------------------------------------------

TalkPanel* TalkPanel::create() { return eng::createNode<TalkPanel>(); }

bool TalkPanel::init() {
    if (!BaseTouchPanel::init()) return false;
    setShowSize(eng::Size(1080, 660));
    eng::Node* content = getContentNode();
    // Half of the 1080 x 660 window. The title and the close button are offsets from it: the
    // button lands at (903, 586).
    const eng::Vec2 centre(540, 330);

    eng::Node* frame = ScreenArt::nine("backp_tishi.png", eng::Rect(25, 72, 115, 50), eng::Size(800, 575));
    frame->setPosition(centre);
    content->addChild(frame);
    eng::Label* title = ScreenArt::ttf("聊天", 35);
    title->enableOutline(eng::Color4B(5, 99, 173, 255), 2);
    title->setPosition(centre + eng::Vec2(0, 242));
    content->addChild(title);

    eng::Menu* menu = addMenuWithCloseButton(centre + eng::Vec2(363, 256));

    eng::Node* bar = ScreenArt::nine("ltxm9gg.png", eng::Rect(25, 25, 78, 37), eng::Size(773, 90));
    bar->setPosition(533, 95);
    content->addChild(bar);
    eng::Node* fieldBg = ScreenArt::nine("s9_fontBg.png", eng::Rect(14, 14, 32, 26), eng::Size(570, 58));
    fieldBg->setAnchorPoint({0, 0.5f});
    fieldBg->setPosition(189, 90);
    content->addChild(fieldBg);
    input_ = DRInputFrame::createWithPlaceHolder("点击这里输入文字...", kTextSize, eng::Size(460, 70),
                                                 eng::TextHAlignment::LEFT, DRInputFrameType_SingleLine,
                                                 eKeyBoardType_Default);
    // The touch and send handlers use the field without a null test, so a panel that has none must
    // fail here.
    if (!input_) return false;
    input_->setTextColor(eng::Color3B(255, 255, 255));
    input_->setCursorVisible(false);
    input_->setMaxCharSize(static_cast<int>(NetCmd_TableChat::kMaxText));
    input_->setText("");
    input_->setPosition(189 + 235, 90);
    content->addChild(input_, 2);
    if (MyMenuItemSprite* send = MyMenuItemSprite::createByType(MMIS_RED, "发送", nullptr,
                                                                [this](eng::Ref*) { sendTouched(); })) {
        send->setName("SendBtn");
        send->setPosition(832, 85);
        menu->addChild(send);
    }

    // Five columns 141 apart and three rows 130 apart.
    faceGrid_ = eng::Node::create();
    faceGrid_->setContentSize(eng::Size(710, 380));
    faceGrid_->setPosition(175, 157);
    content->addChild(faceGrid_);
    // Counts placed tiles, not face numbers, so the faces left out leave no gap. Face 10 is the
    // ninth tile, place 8: column 3, row 1, at (503, 190).
    int place = 0;
    for (int face : kFaces) {
        TalkPicSprite* tile = TalkPicSprite::createWithIndex(face);
        if (!tile) continue;
        tile->setScale(1.1f);
        tile->setPosition(80 + 141.f * static_cast<float>(place % 5), 320 - 130.f * static_cast<float>(place / 5));
        faceGrid_->addChild(tile);
        ++place;
    }
    return true;
}

// Only starts the closing. The panel stays in the layer map for the 0.1 s of the shrink, until the
// callback runs afterScale.
void TalkPanel::deactivate() {
    getContentNode()->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, 0.01f),
                                                      eng::CallFunc::create([this] { afterScale(); }), nullptr));
}

void TalkPanel::afterScale() {
    // Leaving the map may drop the last reference to the panel; this one keeps it alive until the
    // base class has finished.
    eng::RefPtr<TalkPanel> keep(this);
    UICtr* ctr = UICtr::shareUICtr();
    // The key may by now belong to a newer panel, which an older one must not remove as it closes.
    if (ctr->getLayerByKey(kLayerKey) == this) ctr->deleteLayerFromMapByKey(kLayerKey);
    BaseTouchPanel::afterScale();
}

void TalkPanel::onTouchEnded(eng::Touch* touch, eng::Event*) {
    if (!isActivate()) return;
    // Tile boxes are in the grid's coordinates, so the touch is converted to that space. Scaled by
    // 1.1 a tile is 132 x 121 on a pitch of 141 x 130, so boxes never overlap and the first hit is
    // the only one.
    const eng::Vec2 inGrid = faceGrid_->convertTouchToNodeSpace(touch);
    for (eng::Node* child : faceGrid_->getChildren()) {
        auto* tile = dynamic_cast<TalkPicSprite*>(child);
        if (!tile || !tile->getBoundingBox().containsPoint(inGrid)) continue;
        tile->beTouched();
        deactivate();
        return;
    }
    const eng::Vec2 inContent = getContentNode()->convertTouchToNodeSpace(touch);
    // A tap that hit no tile first takes the focus from the field; only a tap inside the field's
    // box gives it back and attaches the keyboard.
    input_->setEnabled(false);
    input_->setCursorVisible(false);
    if (input_->getBoundingBox().containsPoint(inContent)) {
        input_->setEnabled(true);
        input_->setCursorVisible(true);
        input_->attachWithIME();
    } else {
        input_->detachWithIME();
    }
}

void TalkPanel::sendTouched() {
    UICtr::playEffect("open_wnd.mp3", false, false);
    std::string text = input_->getLabelText();
    // An empty line sends nothing and leaves the panel open.
    if (text.empty()) return;
    const int needed = SCList::getNumberByName("socialLimitByVipLevel");
    // The user type is compared as the VIP level, and the required level itself passes: with a
    // switch value of 3, a player of 3 may send and one of 2 gets the upgrade tip. The panel
    // closes and the typed line is not sent.
    if (Player::currentPlayer()->getUserType() < needed) {
        deactivate();
        const std::string tip = "VIP" + std::to_string(needed) + "(含)以上才能使用聊天功能，现在就去升级VIP么？";
        TipPanel::showTipPanel(tip.c_str(), UICtr::shareUICtr(), callfuncO_selector(&UICtr::tipVipLevelNoEnough),
                               static_cast<TipPanelType>(3));
        return;
    }
    CUtility::filterString(text, false);
    // Cutting comes after masking, so the limit holds for the final text. The record and the
    // bubble both use this result, so the player sees exactly what was sent.
    text = CUtility::cutAtCharacter(text, NetCmd_TableChat::kMaxText);
    sendChat(NetCmd_TableChat::kKindText, text);
    if (TableScreen* table = openTable()) table->showFontTip(table->getMyPostion(), text);
    deactivate();
    PlatformAPI::TDSDEvent("渔场-聊天-发送");
}
