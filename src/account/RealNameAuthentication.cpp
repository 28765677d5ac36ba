#include "account/RealNameAuthentication.h"

#include <cctype>

#include "account/MyInfoLayer.h"
#include "data/Player.h"
#include "engine/base/Clock.h"
#include "engine/graphics/DrawNode.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/menu/MenuItem.h"
#include "net/msg/LoginIds.h"
#include "platform/PlatformAPI.h"
#include "shell/ReplyRoute.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

constexpr int kRealNameDigit = 5;
const eng::Size kCodeImage(140, 65);

uint8_t randomByte() { return static_cast<uint8_t>(eng::Random::next() & 0xFF); }
eng::Color4F randomColour() {
    return eng::Color4F(randomByte() / 255.f, randomByte() / 255.f, randomByte() / 255.f, 1);
}

} // namespace

RealNameAuthentication* RealNameAuthentication::create() { return eng::createNode<RealNameAuthentication>(); }

bool RealNameAuthentication::init() {
    if (!BaseTouchPanel::init()) return false;
    setShowSize(eng::Size(1080, 660));
    UICtr* ctr = UICtr::shareUICtr();
    eng::Node* content = contentNode_;
    AccountKit::addWindow(content, eng::Vec2(540, 330));
    eng::Label* notice = eng::Label::createWithSystemFont(
        "您的账号未实名认证，现已纳入防沉迷系统，建议您立即填写实名信息，以免游戏收益受损。", "Helvetica", 28);
    notice->setDimensions(630, 0);
    notice->enableOutline(eng::Color4B(15, 33, 81, 255), 1);
    notice->setPosition(540, 430);
    content->addChild(notice);
    AccountKit::addTitle(content, "实名认证", eng::Vec2(540, 500), eng::Color4B(9, 0, 83, 255));
    AccountKit::addCaption(content, "真实姓名:", eng::Vec2(336, 343));
    AccountKit::addCaption(content, "身份证号:", eng::Vec2(336, 273));
    AccountKit::BoxLook name;
    name.size = eng::Size(410, 50);
    name.placeholder = "请输入您的真实姓名";
    name.inputMode = static_cast<int>(eng::ui::EditBox::InputMode::SINGLE_LINE);
    name.maxLength = kNameLength;
    nameBox_ = addBox(name, eng::Vec2(625, 344));
    AccountKit::BoxLook id = name;
    id.placeholder = "请输入15/18位身份证号";
    id.inputMode = static_cast<int>(eng::ui::EditBox::InputMode::PHONE_NUMBER);
    id.maxLength = kIdLength;
    idBox_ = addBox(id, eng::Vec2(625, 274));
    AccountKit::BoxLook code;
    code.size = eng::Size(120, 50);
    code.placeholder = "验证码";
    code.maxLength = kCodeLength;
    codeBox_ = addBox(code, eng::Vec2(487, 185));
    if (!nameBox_ || !idBox_ || !codeBox_) return false;

    eng::Menu* menu = AccountKit::addMenu(content);
    AccountKit::addButton(
        menu, MMIS_CLOSE, nullptr, eng::Vec2(859, 517), [this](eng::Ref* s) { closeTouched(s); }, "close");
    AccountKit::addButton(
        menu, MMIS_LARGE_GREEN, "提交信息", eng::Vec2(710, 180), [this](eng::Ref* s) { submitMsgBtnTouched(s); },
        "submit");

    // The code image: a button that draws a new code.
    codeImage_ = eng::MenuItem::create([this](eng::Ref*) {
        UICtr::playEffect("open_wnd.mp3", false, false);
        shuaXinYzm();
    });
    codeImage_->setContentSize(kCodeImage);
    codeImage_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    codeImage_->setPosition(330, 185);
    codeImage_->setName("codeImage");
    if (eng::SpriteFrame* frame = ctr->getSpriteFrameByName("input9Bg.png")) {
        if (eng::Scale9Sprite* bg = eng::Scale9Sprite::createWithSpriteFrame(frame, eng::Rect(13, 13, 27, 26))) {
            bg->setPreferredSize(kCodeImage);
            bg->setAnchorPoint(eng::Vec2::ZERO);
            codeImage_->addChild(bg);
        }
    }
    noise_ = eng::DrawNode::create();
    codeImage_->addChild(noise_, 4);
    const float w = kCodeImage.width, h = kCodeImage.height;
    const float xs[] = {w / 8 + 10, 3 * w / 8, 5 * w / 8, 7 * w / 8 - 10};
    for (int i = 0; i < 4; ++i) {
        codeLabels_[i] = eng::Label::createWithSystemFont("", "Helvetica", 55);
        codeLabels_[i]->enableOutline(eng::Color4B(5, 99, 173, 255), 2);
        codeLabels_[i]->setPosition(xs[i], h / 2);
        codeImage_->addChild(codeLabels_[i], 5);
    }
    menu->addChild(codeImage_);
    drawCode(42, 42, 55, 55);
    return true;
}

// --- the picture code ----------------------------------------------------------------------------

void RealNameAuthentication::shuaXinYzm() { drawCode(50, 50, 80, 80); }

void RealNameAuthentication::drawCode(int boundA, int boundB, int boundC, int boundD) {
    noise_->clear();
    const int w = static_cast<int>(kCodeImage.width / 3), h = static_cast<int>(kCodeImage.height / 3);
    auto point = [&] {
        return eng::Vec2(static_cast<float>(eng::Random::next() % static_cast<uint32_t>(w - 6) * 3 + 9),
                         static_cast<float>(eng::Random::next() % static_cast<uint32_t>(h - 6) * 3 + 9));
    };
    for (int i = 0; i < 60; ++i) {
        const eng::Vec2 at = point();
        noise_->drawDot(at, 2, randomColour());
    }
    for (int i = 0; i < 3; ++i) {
        const eng::Vec2 from = point(), to = point();
        noise_->drawSegment(from, to, 1, randomColour());
    }
    const int a = static_cast<int>(eng::Random::next() % static_cast<uint32_t>(boundA));
    const int b = static_cast<int>(eng::Random::next() % static_cast<uint32_t>(boundB));
    const int c = static_cast<int>(eng::Random::next() % static_cast<uint32_t>(boundC));
    const int d = static_cast<int>(eng::Random::next() % static_cast<uint32_t>(boundD));
    const std::string alphabet = kCodeAlphabet;
    code_.clear();
    for (eng::Label* label : codeLabels_) {
        const char ch = alphabet[eng::Random::next() % alphabet.size()];
        code_.push_back(ch);
        label->setString(std::string(1, ch));
    }
    yzmAction(codeLabels_[0], a, b, c, d);
    yzmAction(codeLabels_[1], b, c, d, a);
    yzmAction(codeLabels_[2], c, d, a, b);
    yzmAction(codeLabels_[3], d, a, b, c);
}

void RealNameAuthentication::yzmAction(eng::Label* label, int a, int b, int c, int d) {
    label->setScaleX(a / 100.f + 0.5f);
    label->setScaleY(b / 100.f + 0.5f);
    label->setRotation(static_cast<float>(c % 2 == 1 ? c / 4 : -(c / 4)));
    label->setTextColor(eng::Color4B(static_cast<uint8_t>((a - 71) & 0xFF), static_cast<uint8_t>(c & 0xFF),
                                     static_cast<uint8_t>((a + b + c) & 0xFF), 255));
    label->setSkewX(static_cast<float>(d / 4));
}

// --- opening and closing -------------------------------------------------------------------------

void RealNameAuthentication::activate() {
    BaseTouchPanel::activate();
    hallMessages_.add();
    loginMessages_.add();
}

void RealNameAuthentication::deactivate() {
    const bool wasOpen = isActivate();
    leaveConnections();
    leaveLayerMap(UILK_RealNameAuthentication);
    BaseTouchPanel::deactivate();
    // As with the message box of the chain: only a form closed over the open lobby hands it on,
    // not one closed with everything on the way back to the title.
    if (wasOpen) AccountKit::clearDueDigit(kRealNameDigit);
}

void RealNameAuthentication::closeTouched(eng::Ref*) {
    UICtr::playEffect("close_wnd.mp3", false, false);
    deactivate();
}

// --- input ---------------------------------------------------------------------------------------

void RealNameAuthentication::editBoxTextChanged(eng::ui::EditBox* box, const std::string& text) {
    if (box != idBox_) return;
    std::string kept;
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (i == static_cast<size_t>(kIdLength - 1) && (ch == 'x' || ch == 'X')) {
            kept.push_back('X');
            break;
        }
        if (ch < '0' || ch > '9') break;
        kept.push_back(ch);
    }
    putBack(box, text, kept);
}

bool RealNameAuthentication::checkNickInput() {
    const std::string name = nameBox_->getText();
    if (name.empty()) {
        AccountKit::tip("请输入您的真实姓名!");
        return false;
    }
    if (PlatformAPI::containsEmoji(name) || name.size() > 15 || name.size() < 3) {
        AccountKit::tip("您输入的真实姓名不合法，请重新输入!");
        nameBox_->setText("");
        return false;
    }
    return true;
}

bool RealNameAuthentication::checkIDNumberInput() {
    const std::string id = idBox_->getText();
    if (id.empty()) {
        AccountKit::tip("请输入您身份证号!");
        return false;
    }
    if (id.size() != 15 && id.size() != 18) {
        idBox_->setText("");
        AccountKit::tip("请输入有效的身份证号码!");
        return false;
    }
    return true;
}

bool RealNameAuthentication::checkYZMInput() {
    std::string typed = codeBox_->getText();
    if (typed.empty()) {
        AccountKit::tip("请输入验证码!");
        return false;
    }
    for (char& ch : typed) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (typed == code_) return true;
    AccountKit::tip("验证码有误，请重新输入!");
    codeBox_->setText("");
    shuaXinYzm();
    return false;
}

NetCmd_RealNameCheck RealNameAuthentication::realNameRecord() const {
    NetCmd_RealNameCheck rec;
    rec.code = AccountRules::cutToBytes(codeBox_->getText(), 10);
    rec.realName = AccountRules::cutToBytes(nameBox_->getText(), 32);
    rec.idNumber = AccountRules::cutToBytes(idBox_->getText(), 20);
    return rec;
}

void RealNameAuthentication::submitMsgBtnTouched(eng::Ref*) {
    if (!checkNickInput() || !checkIDNumberInput() || !checkYZMInput()) return;
    sendAwaited(realNameRecord(), "");
}

// --- the replies ---------------------------------------------------------------------------------

bool RealNameAuthentication::onMessage(int id, MsgParam& param) {
    using T = RealNameAuthentication;
    using Route = ScreenRoute<T>;
    static const Route kRoutes[] = {
        Route::reply<&T::onStatusNotice>(LoginMsg::StatusNotice, Route::kPassOn),
        Route::reply<&T::onChecked, &T::endWait, &T::refusesCheck>(HallMsg::RealNameCheck),
    };
    return routeMessage(*this, kRoutes, id, param);
}

void RealNameAuthentication::onChecked() {
    AccountKit::tip("实名认证成功，敬请畅享游戏乐趣！");
    Player::currentPlayer()->setIsRealNameCheak(1);
    UICtr* ctr = UICtr::shareUICtr();
    if (ctr->isLayerActive(UILK_MyInfoLayer)) {
        if (auto* profile = ctr->find<MyInfoLayer>(UILK_MyInfoLayer)) profile->onSMRZSuccess();
    }
    deactivate();
}

bool RealNameAuthentication::refusesCheck(uint32_t status) {
    switch (status) {
    case 9151:
        AccountKit::tip("你输入的姓名不合法，请确认后再输入!");
        nameBox_->setText("");
        codeBox_->setText("");
        shuaXinYzm();
        return true;
    case 9152:
        AccountKit::tip("你输入的身份证号不合法，请确认后再输入!");
        idBox_->setText("");
        codeBox_->setText("");
        shuaXinYzm();
        return true;
    case 9153:
        AccountKit::tip("该游戏账号已被实名注册!");
        deactivate();
        return true;
    default: return false;
    }
}
