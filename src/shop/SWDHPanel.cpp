/*
 * Collects a name, a mobile number and a mail address for claiming one prize item and sends them
 * to the server as a single record. All child nodes are built in initWithType; setItemId then
 * fills in the prize name and may be called again to point the form at another item. The confirm
 * button checks the fields in order and sends only when all pass. The form listens to the hall
 * session from activate to deactivate, and the reply comes back through onMessage. On success it
 * takes the item from the player model, refreshes the backpack and closes; on the refusal it
 * knows, it shows a tip and stays open.
 */
#include "shop/SWDHPanel.h"

#include "data/CUtility.h"
#include "data/ItemConfig.h"
#include "data/Player.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/menu/Menu.h"
#include "net/COnlineServer.h"
#include "net/msg/MiniGameMsgs.h"
#include "net/msg/ShopMsgs.h"
#include "platform/PlatformAPI.h"
#include "shell/ReplyRoute.h"
#include "shell/ScreenArt.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"
#include "shop/PlayBackpackPanel.h"

namespace {

const eng::Size kPanel(1080, 720);
constexpr int kRefused = 9144;

void showTip(const std::string& text) { TipPanel::showTipPanel(text.c_str(), nullptr, nullptr, TipPanelType_OK); }

// Anchored at the left middle, so a field can be placed right after its caption by adding the
// caption's width.
eng::Label* rowLabel(const std::string& text, float size = 40) {
    eng::Label* l = ScreenArt::ttf(text, size);
    l->enableOutline(eng::Color4B(0, 64, 137, 255), 2);
    l->setAnchorPoint(eng::Vec2(0, 0.5f));
    return l;
}

} // namespace

SWDHPanel* SWDHPanel::createWithType(int itemId) {
    return eng::initNode(new SWDHPanel(), [&](SWDHPanel* form) { return form->initWithType(itemId); });
}

SWDHPanel::~SWDHPanel() = default;

bool SWDHPanel::initWithType(int itemId) {
    if (!BaseTouchPanel::init()) return false;
    setShowSize(kPanel);
    const float w = kPanel.width;
    const float h = kPanel.height;
    eng::Node* content = getContentNode();
    eng::Node* bg = ScreenArt::nine("qihanglibaoBg.png", eng::Rect::ZERO, eng::Size(790, 510));
    bg->setPosition(w / 2, h / 2);
    content->addChild(bg);
    eng::Node* plate = ScreenArt::nine("byfish_bisai_cellbg.png", eng::Rect::ZERO, eng::Size(740, 405));
    plate->setPosition(w / 2, h * 0.46f);
    content->addChild(plate);

    eng::Label* title = ScreenArt::ttf(UICtr::getMLWById(7011), 50);
    title->setTextColor(eng::Color4B(255, 235, 62, 255));
    title->enableOutline(eng::Color4B(156, 73, 0, 255), 2);
    title->setPosition(w / 2, h * 0.79f);
    content->addChild(title);

    eng::Label* prize = rowLabel(UICtr::getMLWById(11031));
    prize->setPosition(w * 0.18f, h * 0.67f);
    content->addChild(prize);
    // Starts empty; setItemId at the end of this method writes the name. Its x follows the
    // measured width of the caption, so a longer text in the table moves it along.
    prizeL_ = rowLabel("");
    prizeL_->setPosition(w * 0.18f + prize->getContentSize().width + 10, h * 0.67f);
    content->addChild(prizeL_);
    eng::Label* count = rowLabel(UICtr::getMLWById(11032));
    count->setPosition(w * 0.55f, h * 0.67f);
    content->addChild(count);
    // The amount is fixed: it matches the count of 1 in the claim and the single item removed on
    // success.
    eng::Label* one = rowLabel("1", 45);
    one->setPosition(w * 0.55f + count->getContentSize().width + 10, h * 0.67f);
    content->addChild(one);

    eng::Label* name = rowLabel(UICtr::getMLWById(11033));
    name->setPosition(w * 0.18f, h * 0.57f);
    content->addChild(name);
    eng::Scale9Sprite* box = ScreenArt::nine("byfish_bisaizjm_celltextbg.png", eng::Rect::ZERO, eng::Size(220, 50));
    nameBox_ = eng::ui::EditBox::create(eng::Size(220, 50), box);
    // Without the box the whole form fails, since confirmTouched reads it without a null check.
    if (!nameBox_) return false;
    nameBox_->setFontSize(25);
    nameBox_->setPlaceHolder(UICtr::getMLWById(11034));
    nameBox_->setPlaceholderFontSize(25);
    nameBox_->setInputMode(eng::ui::EditBox::InputMode::SINGLE_LINE);
    // The box's own limit is not the only one: editBoxTextChanged also holds the text to
    // kNameBytes bytes.
    nameBox_->setMaxLength(kNameBytes);
    nameBox_->setReturnType(eng::ui::EditBox::KeyboardReturnType::DONE);
    // Routes each edit to editBoxTextChanged; without it lastName_ would never follow the typing.
    nameBox_->setDelegate(this);
    const float nameX = w * 0.18f + name->getContentSize().width + 10;
    nameBox_->setAnchorPoint(eng::Vec2(0, 0.5f));
    nameBox_->setPosition(nameX, h * 0.57f);
    content->addChild(nameBox_);
    eng::Label* mobile = rowLabel(UICtr::getMLWById(11035));
    // The name box is 220 wide and a gap of 20 follows. With a name caption 80 wide, nameX is
    // 194.4 + 80 + 10 = 284.4 and the mobile caption starts at 524.4.
    const float mobileX = nameX + 220 + 20;
    mobile->setPosition(mobileX, h * 0.57f);
    content->addChild(mobile);
    mobileField_ = DRInputFrame::createWithPlaceHolder(UICtr::getMLWById(11036).c_str(), 25, eng::Size(260, 52),
                                                       eng::TextHAlignment::LEFT, DRInputFrameType_SingleLine,
                                                       eKeyBoardType_Alternate);
    mailField_ = DRInputFrame::createWithPlaceHolder(UICtr::getMLWById(11038).c_str(), 28, eng::Size(515, 52),
                                                     eng::TextHAlignment::LEFT, DRInputFrameType_SingleLine,
                                                     eKeyBoardType_Default);
    // Both fields are checked together before the first use of either, as the shared setup below
    // dereferences both.
    if (!mobileField_ || !mailField_) return false;
    mobileField_->setMaxCharSize(kMobileCharacters);
    mailField_->setMaxCharSize(kMailCharacters);
    // Settings common to the two input frames. The left-middle anchor matches the captions, so
    // both line up on the same height.
    for (DRInputFrame* field : {mobileField_, mailField_}) {
        field->setCursorVisible(false);
        field->setEnabled(true);
        field->setDelegate(this);
        field->setAnchorPoint(eng::Vec2(0, 0.5f));
    }
    mobileField_->setPosition(mobileX + mobile->getContentSize().width + 10, h * 0.57f);
    content->addChild(mobileField_);
    eng::Label* mail = rowLabel(UICtr::getMLWById(11037));
    mail->setPosition(w * 0.18f, h * 0.47f);
    content->addChild(mail);
    mailField_->setPosition(w * 0.18f + mail->getContentSize().width + 10, h * 0.47f);
    content->addChild(mailField_);

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    content->addChild(menu, 2);
    eng::MenuItemSprite* confirm = eng::MenuItemSprite::create(ScreenArt::sprite("byfish_bisai_jinbtn1.png"),
                                                               ScreenArt::sprite("byfish_bisai_jinbtn2.png"),
                                                               [this](eng::Ref* s) { confirmTouched(s); });
    confirm->setName("confirm");
    eng::Label* confirmTitle = ScreenArt::ttf(UICtr::getMLWById(11039), 40);
    confirmTitle->enableOutline(eng::Color4B(151, 30, 0, 255), 2);
    confirmTitle->enableShadow(eng::Color4B(255, 244, 0, 255), eng::Size(2, -2));
    confirmTitle->setPosition(ScreenArt::middleOf(confirm));
    confirm->addChild(confirmTitle);
    confirm->setPosition(w / 2, h * 0.35f);
    menu->addChild(confirm);
    eng::MenuItemSprite* close = eng::MenuItemSprite::create(ScreenArt::sprite("qihanglibao_closedN.png"),
                                                             ScreenArt::sprite("qihanglibao_closedS.png"),
                                                             [this](eng::Ref*) {
                                                                 UICtr::playEffect("close_wnd.mp3", false, false);
                                                                 deactivate();
                                                             });
    close->setName("close");
    close->setPosition(w * 0.8f, h * 0.795f);
    menu->addChild(close);

    std::string note = UICtr::getMLWById(11040);
    // The text table marks line breaks with '#': "a#b" becomes two lines. The change is made on a
    // copy, so the table's text stays as it is.
    for (char& c : note) {
        if (c == '#') c = '\n';
    }
    eng::Label* noteL = eng::Label::createWithSystemFont(note, "Helvetica", 26, eng::Size::ZERO,
                                                         eng::TextHAlignment::CENTER);
    noteL->enableOutline(eng::Color4B(0, 64, 137, 255), 2);
    noteL->setPosition(w / 2, h * 0.22f);
    content->addChild(noteL);
    // Has to follow the creation of prizeL_, which it writes to.
    setItemId(itemId);
    return true;
}

// Changes the name shown and the item claimed together, so the two agree. An id without a config
// row leaves the name blank but is still stored.
void SWDHPanel::setItemId(int itemId) {
    itemId_ = itemId;
    const ItemConfig* item = ItemList::getItemById(itemId);
    prizeL_->setString(item ? item->ItemName : std::string());
}

void SWDHPanel::activate() {
    BaseTouchPanel::activate();
    // From here on the replies of the hall session reach onMessage; deactivate is the counterpart.
    hallMessages_.add();
}

void SWDHPanel::deactivate() {
    // The form leaves the layer map and the message delegates before the base class closes it, so
    // neither still leads to a form that is going away.
    UICtr::shareUICtr()->deleteLayerFromMapByKey(UILK_SWDHPanel);
    hallMessages_.remove();
    BaseTouchPanel::deactivate();
}

void SWDHPanel::editBoxTextChanged(eng::ui::EditBox* box, const std::string& text) {
    // Only the name box is limited here; the two other fields carry their limits through
    // setMaxCharSize.
    if (box != nameBox_) return;
    // The size is counted in bytes, so one Chinese character in UTF-8 takes three. Text of exactly
    // kNameBytes still fits. A longer one is undone as a whole, back to the last text that fitted,
    // instead of being cut, which could split a character.
    if (text.size() > static_cast<size_t>(kNameBytes)) {
        box->setText(lastName_);
    } else {
        lastName_ = text;
    }
}

// Runs the checks from name to mail and stops at the first that fails, so the player sees one tip
// at a time and nothing is sent until all pass.
void SWDHPanel::confirmTouched(eng::Ref*) {
    UICtr::playEffect("close_wnd.mp3", false, false);
    std::string name = nameBox_->getText();
    if (name.empty() || CUtility::checkStringIsHaveSymbol(name, true)) {
        showTip(UICtr::getMLWById(11034));
        nameBox_->setText("");
        // Cleared together with the box. Otherwise the next edit that is too long would bring the
        // rejected name back.
        lastName_.clear();
        return;
    }
    // A separate check with its own message; like the one above, it empties the name but keeps the
    // mobile and mail entries.
    if (PlatformAPI::containsEmoji(name)) {
        showTip("您输入的真实姓名不合法，请重新输入!");
        nameBox_->setText("");
        lastName_.clear();
        return;
    }
    const std::string mobile = mobileField_->getLabelText();
    // The length is compared first, so the first character is looked at only in a text of full
    // length. On failure the typed number stays in the field to be corrected.
    if (mobile.size() != static_cast<size_t>(kMobileCharacters) || mobile[0] != '1') {
        showTip(UICtr::getMLWById(34));
        return;
    }
    const std::string mail = mailField_->getLabelText();
    // An empty field and one without '@' get different tips: the first repeats the field's
    // placeholder text, the second has its own.
    if (mail.empty()) {
        showTip(UICtr::getMLWById(11038));
        return;
    }
    if (mail.find('@') == std::string::npos) {
        showTip(UICtr::getMLWById(465));
        return;
    }
    NetCmd_RealPrizeClaim claim;
    claim.itemId = static_cast<uint32_t>(itemId_);
    claim.count = 1;
    // Each text fits its field: the checks above and the fields' own limits keep them short.
    claim.name = name.substr(0, kNameBytes);
    claim.mobile = mobile;
    // A shorter address passes unchanged; substr only cuts what goes beyond the limit.
    claim.mail = mail.substr(0, kMailCharacters);
    // The form stays open with its fields filled while the reply is awaited; onPrizeClaimed is
    // what closes it.
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(claim);
}

bool SWDHPanel::onMessage(int id, MsgParam& param) {
    using Route = ScreenRoute<SWDHPanel>;
    // Built once and shared by all forms: the table holds member functions only, and the object
    // comes in through *this. It pairs one message id with the handler for success and the one
    // that looks at a refusal status.
    static const Route kRoutes[] = {
        Route::reply<&SWDHPanel::onPrizeClaimed, &SWDHPanel::refusesPrizeClaim>(HallMsg::RealPrizeClaim),
    };
    return routeMessage(*this, kRoutes, id, param);
}

void SWDHPanel::onPrizeClaimed() {
    showTip(UICtr::getMLWById(11048));
    // The handler receives no data from the reply, so itemId_ names the item to remove. The model
    // is changed before the backpack redraws, otherwise its lists would still count the item.
    Player::currentPlayer()->deleteBackpackNewsFromItemsID(itemId_, 1);
    if (auto* pack = UICtr::shareUICtr()->find<PlayBackpackPanel>(UILK_PlayBackpackPanel)) pack->updateBackpackSV();
    // Kept last, because closing takes the form out of the map and ends its subscription; nothing
    // after it may rely on the form.
    deactivate();
}

bool SWDHPanel::refusesPrizeClaim(uint32_t status) {
    // Only this one status is answered here. For any other, false tells the router that this form
    // did not deal with it.
    if (status != kRefused) return false;
    showTip(UICtr::getMLWById(11049));
    // True marks the refusal as dealt with. The item is not touched and the form remains open, so
    // the player can change the entries and confirm again.
    return true;
}
