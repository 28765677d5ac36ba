// The order form: its fields by prize type, the checks and the order, and the order's reply.
#include "rewards/DJXQLayer.h"

#include "data/CUtility.h"
#include "data/ExchangeConfig.h"
#include "data/Player.h"
#include "data/SCConfig.h"
#include "data/Settings.h"
#include "engine/events/EventDispatcher.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/services/FileUtils.h"
#include "net/COnlineServer.h"
#include "net/MessageRoutes.h"
#include "net/msg/MiniGameMsgs.h"
#include "net/msg/RewardMsgs.h"
#include "platform/PlatformAPI.h"
#include "rewards/DHJLPanel.h"
#include "rewards/DuihuanLayer.h"
#include "shell/BackpackScreen.h"
#include "shell/LobbyScreen.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/ScreenArt.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

const eng::Size kShow(1080, 660);
const eng::Rect kBoxInsets(14, 14, 32, 26);
const eng::Color3B kYellow(255, 255, 0);
// These two order statuses get texts of their own in onOrderReply; other non-zero ones go to the
// general error box.
constexpr uint32_t kTicketsShort = 9126;
constexpr uint32_t kOutOfStock = 9127;
// The customer service's WeChat account named in the e-mail form's hint: the server switch, or
// the application's setting when the switch is missing or empty.
const char* const kServiceWeChatSwitch = "KFWX";
const char* const kServiceAccountSetting = "rewards.serviceAccount";

// The layout of one input row. titleX is the right edge of the title, the box starts 10 further
// right, and y is the middle line of both.
struct FieldLook {
    DJXQLayer::Field field;
    const char* title;
    const char* placeHolder;
    float fontSize;
    eng::Size box;
    DRInputFrameType kind;
    eKeyBoardType keyboard;
    int maxBytes;
    float titleX;
    float y;
};

// The fields of each prize type, in the order they stand on the form.
const FieldLook kMobileLook{DJXQLayer::kMobile,
                            "充值手机号:",
                            "请输入兑奖的手机号",
                            35,
                            {460, 70},
                            DRInputFrameType_SingleLine,
                            eKeyBoardType_Alternate,
                            11,
                            300,
                            320};
// The limit of 10 agrees with the longest number that refusal accepts for this type; the two must
// be changed together.
const FieldLook kQQLook{DJXQLayer::kQQ,
                        "充值QQ号:",
                        "请输入要充值的QQ号码",
                        35,
                        {460, 70},
                        DRInputFrameType_SingleLine,
                        eKeyBoardType_Alternate,
                        10,
                        300,
                        320};
const FieldLook kNameLook{DJXQLayer::kName,      "收件人:", "",  30, {240, 60}, DRInputFrameType_SingleLine,
                          eKeyBoardType_Default, 15,        120, 320};
const FieldLook kPhoneLook{DJXQLayer::kPhone,       "联系电话:", "",  30, {265, 60}, DRInputFrameType_SingleLine,
                           eKeyBoardType_Alternate, 11,          530, 320};
const FieldLook kAddressLook{
    DJXQLayer::kAddress,
    "收件地址:",
    "请务必输入正确的邮寄地址，以免奖品无法送到您手上！\n因特殊原因(如快递不可送达地区)无法兑换的玩家，请不要轻易下单！",
    30,
    {705, 90},
    DRInputFrameType_MultiLine,
    eKeyBoardType_Default,
    120,
    120,
    230};
const FieldLook kMailLook{DJXQLayer::kMail,
                          "接收礼品卡代码的邮箱",
                          "请输入您的邮箱",
                          35,
                          {460, 70},
                          DRInputFrameType_SingleLine,
                          eKeyBoardType_Alternate,
                          100,
                          250,
                          320};

bool isNumberField(const DJXQLayer& form, DRInputFrame* frame) {
    // The null test comes first because getInput gives null for fields this form lacks; a null
    // frame would otherwise match one of them and count as a number field.
    return frame && (frame == form.getInput(DJXQLayer::kMobile) || frame == form.getInput(DJXQLayer::kQQ) ||
                     frame == form.getInput(DJXQLayer::kPhone));
}

// Serves both the top-up number and the phone of a delivery. Ten digits starting with 1 fail on
// length, and eleven digits starting with 2 fail on the first byte.
bool isMobileNumber(const std::string& s) { return s.size() == 11 && s[0] == '1' && DJXQLayer::allDigits(s); }

} // namespace

DJXQLayer* DJXQLayer::createDJXQLayerWithItemId(int exchangeId) { return eng::createNode<DJXQLayer>(exchangeId); }

// Builds the form once from the exchange row. The type picks the fields here, the checks in
// refusal and the message fields in exchangeTouched, so a new type needs a branch in all three. A
// type without a branch gives a form without inputs whose exchange button sends nothing.
bool DJXQLayer::initDJXQLayerWithItemId(int exchangeId) {
    const ExchangeConfig* row = ExchangeList::getExchangeById(exchangeId);
    // An unknown id is turned away before the base panel is set up; the code below reads the row
    // freely.
    if (!row || !BaseTouchPanel::init()) return false;
    exchangeId_ = exchangeId;
    type_ = row->ExchangItemType;
    setShowSize(kShow);
    eng::Node* content = getContentNode();
    const float w = kShow.width;
    eng::Sprite* bg = ScreenArt::sprite("backp_bg.png");
    bg->setPosition(w / 2, kShow.height / 2);
    content->addChild(bg);

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    content->addChild(menu, 3);
    if (auto* close = MyMenuItemSprite::createByType(MMIS_CLOSE, nullptr, nullptr,
                                                     [this](eng::Ref*) { closeTouched(); })) {
        close->setName("formClose");
        close->setPosition(982, 555);
        menu->addChild(close);
    }
    if (auto* ok = MyMenuItemSprite::createByType(MMIS_RED, "兑换", nullptr,
                                                  [this](eng::Ref*) { exchangeTouched(); })) {
        ok->setName("exchangeBtn");
        ok->setPosition(w / 2, 130);
        menu->addChild(ok);
    }
    eng::Sprite* title = ScreenArt::sprite("fuihuanXiangqingFont.png");
    title->setPosition(135, 578);
    content->addChild(title);
    eng::Label* note =
        ScreenArt::label("注：因资料填写有误导致的兑换失败需自行承担责任！官方对奖品兑换保留最终解释权。", 22);
    note->setColor(kYellow);
    note->setPosition(w / 2, 60);
    content->addChild(note);
    const bool local = !row->ResName.empty() && UICtr::isLocalHaveFile(row->ResName.c_str());
    // The prize picture is taken from the writable directory when its file is there. A missing
    // name, a missing file or a sprite that cannot be made all end at the default picture.
    eng::Sprite* picture = local ? eng::Sprite::create(eng::FileUtils::getInstance()->getWritablePath() + row->ResName)
                                 : nullptr;
    if (!picture) picture = ScreenArt::sprite("duihuanMoRen.png");
    picture->setPosition(w / 2 - 192, 430);
    content->addChild(picture, 2);
    char price[64];
    // The text stays well inside the buffer: in UTF-8 it takes 9 bytes before the number, at most
    // 11 for an int with its sign, 3 after it and the terminator, 24 of 64.
    std::snprintf(price, sizeof price, "奖卷：%d张", row->NeedPrizeNum);
    eng::Label* priceL = ScreenArt::label(price, 35);
    priceL->setColor(eng::Color3B(255, 238, 71));
    priceL->enableOutline(eng::Color4B(0, 0, 0, 255), 2);
    priceL->setAnchorPoint(eng::Vec2(0, 0.5f));
    priceL->setPosition(520, 400);
    content->addChild(priceL);
    eng::Label* nameL = ScreenArt::label(row->ExchangItemName, 35);
    nameL->setAnchorPoint(eng::Vec2(0, 0.5f));
    nameL->setPosition(520, 450);
    content->addChild(nameL);
    // Created empty for all types and filled by the branches below. Type 3 leaves it blank,
    // because its address box stands at the same height, 230.
    eng::Label* hint = ScreenArt::label("", 25);
    hint->setName("formHint");
    hint->setColor(kYellow);
    hint->setPosition(w / 2, 230);
    content->addChild(hint);

    // Appended one by one: assigning a list of pointers makes the optimiser warn of a null copy.
    std::vector<const FieldLook*> looks;
    if (type_ == 1) {
        looks.push_back(&kMobileLook);
        // The icon is added at the default depth and the picture at 2, so the shifted picture
        // overlaps the icon and not the other way round.
        eng::Sprite* icon = ScreenArt::sprite("jiangquanItemIcon.png");
        icon->setPosition(w / 2 - 140, 440);
        content->addChild(icon);
        picture->setPosition(w / 2 - 110, 410);
        hint->setString("友情提示:请务必核实您填写的手机号码，以免充错或充值失败。");
    } else if (type_ == 2) {
        looks.push_back(&kQQLook);
        picture->setPositionY(442);
        // This row is optional: without it, or with an empty value, the hint stays blank.
        const SCConfig* tip = SCList::getConfigByName("QbTip");
        if (tip && !tip->scValue.empty()) hint->setString(tip->scValue);
    } else if (type_ == 3) {
        // The order of this list is the order in which the rows are built; refusal checks the
        // three fields in the same order.
        for (const FieldLook* look : {&kNameLook, &kPhoneLook, &kAddressLook}) looks.push_back(look);
    } else if (type_ == 5) {
        looks.push_back(&kMailLook);
        std::string account = SCList::getConfigByName(kServiceWeChatSwitch)->scValue;
        if (account.empty()) account = Settings::shared()->getString(kServiceAccountSetting, "");
        hint->setString("如有任何疑问，请联系客服微信: " + account);
    }
    for (const FieldLook* f : looks) {
        eng::Label* t = ScreenArt::label(f->title, 35);
        // Anchored at its right edge, so titles of different length all end just before their box.
        // The mobile title ends at 300 and its box runs from 310 to 770.
        t->setAnchorPoint(eng::Vec2(1, 0.5f));
        t->setPosition(f->titleX, f->y);
        content->addChild(t);
        eng::Node* box = ScreenArt::nine("s9_fontBg.png", kBoxInsets, f->box);
        box->setAnchorPoint(eng::Vec2(0, 0.5f));
        box->setPosition(f->titleX + 10, f->y);
        content->addChild(box);
        DRInputFrame* input = DRInputFrame::createWithPlaceHolder(f->placeHolder, f->fontSize, f->box,
                                                                  eng::TextHAlignment::LEFT, f->kind, f->keyboard);
        // The title and the empty box remain, but the field's entry in inputs_ stays null and
        // textOf reads it as an empty text.
        if (!input) continue;
        if (f->field == kAddress) input->setPlaceHolderFontSize(23);
        // The name carries the enum value, so the phone field is "input3".
        input->setName("input" + std::to_string(f->field));
        input->setMaxCharSize(f->maxBytes);
        input->setDelegate(this);
        input->setCursorVisible(false);
        input->setEnabled(true);
        input->setPosition(f->box.width / 2, f->box.height / 2);
        box->addChild(input);
        // A plain pointer to a node that hangs under its box; isNumberField and textOf find the
        // field through it.
        inputs_[f->field] = input;
    }
    // Types 1 and 2 show the service contacts below the hint. An empty value drops its part
    // together with the label, so no bare caption appears.
    if (type_ == 1 || type_ == 2) {
        std::string service;
        const SCConfig* qq = SCList::getConfigByName("KFQQ");
        const SCConfig* tel = SCList::getConfigByName("KFTel");
        if (!qq->scValue.empty()) service += "客服QQ:" + qq->scValue + "    ";
        if (!tel->scValue.empty()) service += "客服电话:" + tel->scValue;
        eng::Label* s = ScreenArt::label(service, 25);
        s->setColor(kYellow);
        s->setPosition(w / 2, 190);
        content->addChild(s);
    }
    return true;
}

// Does the whole activation itself without the base class's activate, so the flag, the visibility,
// the subscription and the listener all have to be set here and undone in deactivate.
void DJXQLayer::activate() {
    active_ = true;
    setVisible(true);
    hall_.add();
    // Calling activate twice must not register a second listener; deactivate clears the pointer so
    // that a later activation makes a new one.
    if (!touchListener_) {
        touchListener_ = eng::EventListenerTouchOneByOne::create();
        // Together with onTouchBegan, which claims each touch while the form is active, this keeps
        // touches from reaching the layers below.
        touchListener_->setSwallowTouches(true);
        touchListener_->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
        touchListener_->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_.get(), this);
    }
}

void DJXQLayer::deactivate() {
    hall_.remove();
    active_ = false;
    if (touchListener_) {
        getEventDispatcher()->removeEventListener(touchListener_.get());
        touchListener_ = nullptr;
    }
    // Comes last because leaving the parent can release the last reference and destroy the form.
    // Callers that go on using the form hold a RefPtr over the call.
    removeFromParent();
}

bool DJXQLayer::onTouchBegan(eng::Touch*, eng::Event*) { return isActivate(); }

void DJXQLayer::onTouchEnded(eng::Touch*, eng::Event*) { moved_ = false; }

void DJXQLayer::closeTouched() {
    UICtr::playEffect("close_wnd.mp3", false, false);
    // The close button that runs this is a child of the form, so the reference keeps both alive
    // until the handler has returned.
    eng::RefPtr<DJXQLayer> keep(this);
    deactivate();
    UICtr* ctr = UICtr::shareUICtr();
    // The shop may be gone by now, so it is shown again only when it is still active.
    if (ctr->isLayerActive(UILK_DuihuanLayer)) ctr->getLayerByKey(UILK_DuihuanLayer)->setVisible(true);
}

// An empty text passes, so the callers test the length as well. Bytes of multi-byte characters lie
// outside '0' to '9' and fail.
bool DJXQLayer::allDigits(const std::string& text) {
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// The typed filter lets the last byte of an insertion through (a single typed character always
// passes); the checks at the send test every byte.
bool DJXQLayer::onTextInserted(DRInputFrame* frame, const char* text, int length) {
    // True accepts the insertion. Fields for names, addresses and mail are not filtered, nor is a
    // single byte. In a number field "1a2" is refused at its second byte, while "12a" passes
    // because the loop stops before the last.
    if (!isNumberField(*this, frame) || !text || length <= 1) return true;
    for (int i = 0; i < length - 1; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    return true;
}

std::string DJXQLayer::textOf(Field f) const {
    DRInputFrame* input = getInput(f);
    return input ? input->getLabelText() : std::string();
}

// Has three outcomes: null lets the order go, a text is shown to the player, and an empty string,
// given for a type without a form, refuses without a box. exchangeTouched tells the last two apart
// by the first character.
const char* DJXQLayer::refusal() const {
    switch (type_) {
    case 1: return isMobileNumber(textOf(kMobile)) ? nullptr : "请输入正确的11位手机号码";
    case 2: {
        const std::string qq = textOf(kQQ);
        // Six to ten digits: "12345" is too short and "123456" passes. The length test also keeps
        // out the empty text that allDigits would accept.
        return qq.size() >= 6 && qq.size() <= 10 && allDigits(qq) ? nullptr : "请输入正确的QQ号码";
    }
    case 3:
        // Stops at the first bad field, so the player sees one message at a time, from the top of
        // the form down.
        if (textOf(kName).empty()) return "请输入您的名字";
        if (!isMobileNumber(textOf(kPhone))) return "请输入正确的11位手机号码";
        if (textOf(kAddress).empty()) return "请输收件地址";
        return nullptr;
    case 5: {
        const std::string mail = textOf(kMail);
        // The mail travels in the order's address field, which is why its length is held to that
        // field's size before its form is checked.
        return mail.size() <= NetCmd_ExchangeOrder::kAddressBytes && CUtility::checkMailAvailable(mail)
                   ? nullptr
                   : "请输入有效的邮箱地址";
    }
    default: return "";
    }
}

// Checks and sends in one go, so the texts put in the order are the ones refusal has just
// accepted. Nothing is changed locally; the tickets and the form wait for the reply.
void DJXQLayer::exchangeTouched() {
    UICtr::playEffect("open_wnd.mp3", false, false);
    const char* refused = refusal();
    if (refused) {
        if (*refused) TipPanel::showTipPanel(refused, nullptr, nullptr, TipPanelType_OK);
        return;
    }
    NetCmd_ExchangeOrder order;
    // The message carries the id in 16 bits, so exchange ids have to stay within 65535.
    order.exchangeId = static_cast<uint16_t>(exchangeId_);
    // What goes where depends on the type: 1 and 2 fill only the contact, 3 fills contact, name
    // and address, and 5 fills only the address. The remaining fields keep their defaults.
    if (type_ == 1) order.contact = textOf(kMobile);
    if (type_ == 2) order.contact = textOf(kQQ);
    if (type_ == 3) {
        order.contact = textOf(kPhone);
        order.name = textOf(kName);
        order.address = textOf(kAddress);
    }
    if (type_ == 5) order.address = textOf(kMail);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(order);
}

bool DJXQLayer::onMessage(int id, MsgParam& param) {
    using Route = MessageRoute<DJXQLayer>;
    static const Route kRoutes[] = {
        Route::deciding(HallMsg::ExchangeOrder, &DJXQLayer::onOrder),
    };
    return routeMessage(*this, kRoutes, id, param);
}

bool DJXQLayer::onOrder(MsgParam& param) {
    // Starts as true, so each early return in onOrderReply consumes the message; only the branch
    // for an unlisted prize clears it.
    bool consumed = true;
    onOrderReply(param, consumed);
    return consumed;
}

// Refusals leave the form open with its entries, so the player can correct them or try again. Only
// a readable good reply for a listed prize stores the tickets and closes the form.
void DJXQLayer::onOrderReply(MsgParam& param, bool& consumed) {
    if (param.status == kTicketsShort) {
        TipPanel::showTipPanel("抱歉，您的奖券不足", nullptr, nullptr, TipPanelType_OK);
        return;
    }
    if (param.status == kOutOfStock) {
        TipPanel::showTipPanel("对不起，该物品库存不足，暂时无法兑换，建议您选择其它商品或等待商品补货。", nullptr,
                               nullptr, TipPanelType_OK);
        return;
    }
    // refusal by hand: an unlisted exchange passes on after reading
    if (param.status != 0) {
        TipPanel::showTPWithErrNo(static_cast<int>(param.status), nullptr, nullptr, TipPanelType_OK);
        return;
    }
    NetCmd_ExchangeOrderReply reply;
    // An empty or unreadable payload ends here without a box and without touching the ticket
    // count.
    if (param.payloadLen <= 0 || !readMessage(param, reply)) return;
    const SCConfig* tip = SCList::getConfigByName("duihuansuccessTip");
    if (!tip->scValue.empty()) TipPanel::showTipPanel(tip->scValue.c_str(), nullptr, nullptr, TipPanelType_OK);
    // The form could only be built for a listed id, so this is reached when the list has changed
    // since. The message then passes on to other listeners and the form stays open.
    if (!ExchangeList::getExchangeById(exchangeId_)) {
        consumed = false;
        return;
    }
    static const char* const kEvents[] = {"确认兑换青铜戒指", "确认兑换白银吊坠", "确认兑换黄金船舵"};
    // The range test guards the index: 22 maps to entry 0, 23 to entry 1 and 24 to entry 2. Other
    // prizes send no event.
    if (exchangeId_ >= 22 && exchangeId_ <= 24) PlatformAPI::TDSDEvent(kEvents[exchangeId_ - 22]);
    // The server's count replaces the local one instead of being subtracted from it, and is stored
    // before the shop and lobby views are refreshed.
    Player::currentPlayer()->setJiangquanNum(reply.tickets);
    // deactivate takes the form out of the scene while this handler still runs inside it; the
    // reference delays its destruction to the end of the function.
    eng::RefPtr<DJXQLayer> keep(this);
    deactivate();
    UICtr* ctr = UICtr::shareUICtr();
    if (auto* shop = ctr->find<DuihuanLayer>(UILK_DuihuanLayer)) shop->updateDJNumL();
    // Follows the shop's ticket refresh and hides the shop, so the records take the place of the
    // form that has just closed.
    DHJLPanel::openRecords();
    if (auto* lobby = ctr->find<LobbyScreen>(UILK_ChooseRoomLayer)) lobby->updateView();
    if (ctr->isLayerActive(UILK_PlayBackpackPanel)) {
        if (auto* backpack = ctr->find<BackpackScreen>(UILK_PlayBackpackPanel)) backpack->updateBackpackSV();
    }
}
