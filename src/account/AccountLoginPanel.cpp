#include "account/AccountLoginPanel.h"

#include "account/AccountRules.h"
#include "account/RememberedAccounts.h"
#include "data/CUtility.h"
#include "data/Player.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "net/CLoginServer.h"
#include "platform/PlatformAPI.h"
#include "shell/TitleLayer.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

const eng::Size kContent(1080, 660);

// How the list opens for 0 to 3 remembered accounts: its vertical scale and its y (0: unchanged).
struct ListLook {
    float scaleY;
    float y;
};
const ListLook kListLooks[] = {{0.2f, 0}, {0.29f, 365}, {0.54f, 344}, {0.82f, 317}};
const float kRowY[] = {360, 316, 272};
constexpr float kListY = 297;

} // namespace

AccountLoginPanel* AccountLoginPanel::create() { return eng::createNode<AccountLoginPanel>(); }

bool AccountLoginPanel::init() {
    if (!BaseTouchPanel::init()) return false;
    setShowSize(kContent);
    remember_ = false;
    UICtr* ctr = UICtr::shareUICtr();
    eng::Node* content = contentNode_;
    AccountKit::addWindow(content, eng::Vec2(540, 330));
    AccountKit::addTitle(content, "账号登录", eng::Vec2(540, 502), eng::Color4B(5, 99, 173, 255));
    AccountKit::addCaption(content, "账号:", eng::Vec2(363, 410));
    AccountKit::addCaption(content, "密码:", eng::Vec2(363, 338));

    AccountKit::BoxLook account;
    account.placeholder = "请输入账号";
    account.maxLength = kMaxAccountLength;
    accountBox_ = addBox(account, eng::Vec2(578, 410));
    AccountKit::BoxLook password;
    password.fontSize = 40;
    password.placeholder = "请输入密码";
    password.inputMode = static_cast<int>(eng::ui::EditBox::InputMode::SINGLE_LINE);
    password.inputFlag = static_cast<int>(eng::ui::EditBox::InputFlag::PASSWORD);
    password.maxLength = kMaxPasswordLength;
    passwordBox_ = addBox(password, eng::Vec2(578, 340));
    if (!accountBox_ || !passwordBox_) return false;

    eng::Menu* menu = AccountKit::addMenu(content);
    AccountKit::addButton(
        menu, MMIS_CLOSE, nullptr, eng::Vec2(853.5f, 516.5f), [this](eng::Ref* s) { closeTouched(s); }, "close");
    AccountKit::addButton(
        menu, MMIS_GREEN, "登录", eng::Vec2(436, 185), [this](eng::Ref* s) { loginBtnTouched(s); }, "login");
    AccountKit::addButton(
        menu, MMIS_RED, "取消", eng::Vec2(653, 185), [this](eng::Ref* s) { closeTouched(s); }, "cancel");

    // The remember switch: a 280 x 60 item whose box picture carries the check mark.
    eng::MenuItem* rememberItem = eng::MenuItem::create([this](eng::Ref* s) { rememberTouched(s); });
    rememberItem->setContentSize(eng::Size(280, 60));
    rememberItem->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    rememberItem->setPosition(512, 270);
    rememberItem->setName("remember");
    if (eng::Sprite* box = ctr->createSpriteByName("s9_fontBg.png")) {
        box->setAnchorPoint(eng::Vec2::ZERO);
        box->setPosition(40, 6);
        rememberItem->addChild(box);
        checkMark_ = ctr->createSpriteByName("rightInActLogin.png");
        if (checkMark_) {
            const eng::Size size = box->getContentSize();
            checkMark_->setPosition(size.width / 2, size.height / 2);
            checkMark_->setVisible(false);
            box->addChild(checkMark_);
        }
    }
    menu->addChild(rememberItem);
    AccountKit::addCaption(content, "记住密码", eng::Vec2(560, 278));

    // The drop-down list of remembered accounts.
    if (eng::SpriteFrame* frame = ctr->getSpriteFrameByName("s9_qingseBg.png")) {
        listBg_ = eng::Scale9Sprite::createWithSpriteFrame(frame, eng::Rect(10, 10, 70, 63));
        if (listBg_) {
            listBg_->setPreferredSize(eng::Size(335, 172));
            listBg_->setPosition(577, kListY);
            listBg_->setVisible(false);
            content->addChild(listBg_, 4);
        }
    }
    eng::Menu* pullMenu = AccountKit::addMenu(content, 3);
    eng::Sprite* pullNormal = ctr->createSpriteByName("zhdl_xx.png");
    eng::Sprite* pullPressed = ctr->createSpriteByName("zhdl_xx.png");
    if (pullNormal && pullPressed) {
        pullDown_ = eng::MenuItemSprite::create(pullNormal, pullPressed,
                                                [this](eng::Ref* s) { pullDownBtnTouched(s); });
        pullDown_->setPosition(733, 405);
        pullDown_->setName("pullDown");
        arrow_ = ctr->createSpriteByName("zhdl_xs.png");
        if (arrow_) {
            const eng::Size size = pullDown_->getContentSize();
            arrow_->setPosition(size.width / 2, size.height / 2);
            arrow_->setVisible(false);
            pullDown_->addChild(arrow_);
        }
        pullDown_->setVisible(!RememberedAccounts::accounts()[0].empty());
        pullMenu->addChild(pullDown_);
    }
    eng::Menu* rowMenu = AccountKit::addMenu(content, 5);
    for (int i = 0; i < 3; ++i) {
        eng::Sprite* normal = ctr->createSpriteByName("zhanghaoxiahuak.png");
        eng::Sprite* pressed = ctr->createSpriteByName("zhanghaoxiahuak.png");
        if (!normal || !pressed) continue;
        eng::MenuItemSprite* row = eng::MenuItemSprite::create(normal, pressed,
                                                               [this, i](eng::Ref*) { accountRowTouched(i); });
        row->setPosition(577, kRowY[i]);
        row->setVisible(false);
        eng::Label* label = eng::Label::createWithSystemFont("", "Helvetica", 25);
        const eng::Size size = row->getContentSize();
        label->setPosition(size.width / 2, size.height / 2);
        row->addChild(label);
        rowMenu->addChild(row);
        rows_[i] = row;
        rowLabels_[i] = label;
    }
    return true;
}

// --- opening and closing -------------------------------------------------------------------------

void AccountLoginPanel::activate() {
    BaseTouchPanel::activate();
    const std::string latest = RememberedAccounts::accounts()[0];
    if (!latest.empty()) fillFromRemembered(latest);
}

void AccountLoginPanel::deactivate() { shrinkAway(); }

void AccountLoginPanel::afterScale() {
    leaveLayerMap(UILK_AccountLoginPanel);
    BaseTouchPanel::afterScale();
}

void AccountLoginPanel::closeTouched(eng::Ref*) {
    UICtr::playEffect("close_wnd.mp3", false, false);
    deactivate();
}

void AccountLoginPanel::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    if (listBg_ && listBg_->isVisible()) closeList();
    AccountForm::onTouchEnded(touch, event);
}

// --- input ---------------------------------------------------------------------------------------

void AccountLoginPanel::editBoxTextChanged(eng::ui::EditBox* box, const std::string& text) {
    if (box == accountBox_) putBack(box, text, AccountRules::cutAtFirstRefused(text, &AccountRules::isLetterOrDigit));
    if (box == passwordBox_) putBack(box, text, AccountRules::cutAtFirstRefused(text, &AccountRules::isPrintable));
}

bool AccountLoginPanel::checkAccountInput() {
    if (!accountBox_->getText().empty()) return true;
    AccountKit::tip("请输入账号名称。");
    return false;
}

bool AccountLoginPanel::checkPasswordInput() {
    if (!passwordBox_->getText().empty()) return true;
    AccountKit::tip("请输入您的密码。");
    return false;
}

void AccountLoginPanel::loginBtnTouched(eng::Ref*) {
    UICtr::playEffect("open_wnd.mp3", false, false);
    if (!checkAccountInput() || !checkPasswordInput()) return;
    if (LoadingCircleLayer* spinner = UICtr::shareUICtr()->getLoadingCircleLayer())
        spinner->activateWithTip("正在登录...");
    UICtr::MyLog("AccountLoginPanel: account login, connecting the login server");
    CLoginServer::sharedLoginServer()->connectToLoginServer();
}

void AccountLoginPanel::rememberTouched(eng::Ref*) {
    UICtr::playEffect("open_wnd.mp3", false, false);
    setRemember(!remember_);
}

void AccountLoginPanel::setRemember(bool on) {
    remember_ = on;
    if (checkMark_) checkMark_->setVisible(on);
}

// --- the list of remembered accounts -------------------------------------------------------------

void AccountLoginPanel::closeList() {
    if (arrow_) arrow_->setVisible(false);
    for (eng::MenuItem* row : rows_)
        if (row) row->setVisible(false);
    if (listBg_) listBg_->setVisible(false);
}

void AccountLoginPanel::pullDownBtnTouched(eng::Ref*) {
    UICtr::playEffect("open_wnd.mp3", false, false);
    if (!listBg_) return;
    const bool open = listBg_->isVisible();
    closeList();
    if (open) return;
    if (arrow_) arrow_->setVisible(true);
    listBg_->setVisible(true);
    const std::vector<std::string> accounts = RememberedAccounts::accounts();
    // The list shows the accounts up to the first empty place.
    size_t shown = 0;
    while (shown < accounts.size() && !accounts[shown].empty()) ++shown;
    for (size_t i = 0; i < shown; ++i) {
        if (!rows_[i]) continue;
        rowLabels_[i]->setString(accounts[i]);
        rows_[i]->setVisible(true);
    }
    const ListLook& look = kListLooks[shown];
    listBg_->setScaleY(look.scaleY);
    if (look.y != 0) listBg_->setPositionY(look.y);
}

void AccountLoginPanel::accountRowTouched(int row) {
    closeList();
    if (row < 0 || row >= 3 || !rowLabels_[row]) return;
    fillFromRemembered(rowLabels_[row]->getString());
}

void AccountLoginPanel::fillFromRemembered(const std::string& account) {
    accountBox_->setText(account);
    std::string password;
    const bool remembered = RememberedAccounts::password(account, password);
    setRemember(remembered);
    passwordBox_->setText(remembered ? password : std::string());
}

// --- the login -----------------------------------------------------------------------------------

NetCmd_AccountLogin AccountLoginPanel::accountLoginRecord() const {
    NetCmd_AccountLogin rec;
    rec.account = accountBox_->getText();
    rec.deviceId = PlatformAPI::GetUDID();
    rec.passwordDigest = CUtility::tranToMd5Str(CUtility::tranToMd5Str(passwordBox_->getText()));
    rec.device = TitleLayer::loginDeviceInfo();
    return rec;
}

void AccountLoginPanel::sendAccountLoginMsg() {
    UICtr* ctr = UICtr::shareUICtr();
    if (ctr->getReLoginActServerTime() > TitleLayer::kMaxLoginRequests) {
        ctr->tipServerDataErr();
        return;
    }
    const NetCmd_AccountLogin rec = accountLoginRecord();
    ctr->setReLoginActServerTime(ctr->getReLoginActServerTime() + 1);
    UICtr::MyLog("AccountLoginPanel: sending the account login 103");
    CLoginServer::sharedLoginServer()->sendRecord(rec, 0);
}

void AccountLoginPanel::loginSuccess() {
    // The account the player is logged in with, until the own info says otherwise.
    Player::currentPlayer()->setAccount(accountBox_->getText());
    RememberedAccounts::loggedIn(accountBox_->getText(), remember_, passwordBox_->getText());
}
