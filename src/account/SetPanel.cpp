#include "account/SetPanel.h"

#include <algorithm>

#include "account/AccountForm.h"
#include "data/Player.h"
#include "engine/events/Touch.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/UserDefault.h"
#include "platform/PlatformAPI.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

constexpr float kEffectY = 450, kMusicY = 370, kSwitchY = 290;
constexpr float kOnKnobX = 532, kOffKnobX = 657;

// The bounds of a bar grown by the given margins.
bool nearBar(const eng::Node* bar, const eng::Vec2& p, float sides, float below, float above) {
    const eng::Rect box = bar->getBoundingBox();
    return eng::Rect(box.getMinX() - sides, box.getMinY() - below, box.size.width + 2 * sides,
                     box.size.height + below + above)
        .containsPoint(p);
}

} // namespace

SetPanel* SetPanel::create() { return eng::createNode<SetPanel>(); }

bool SetPanel::init() {
    if (!BaseTouchPanel::init()) return false;
    setShowSize(eng::Size(1080, 720));
    setIsCloseTouchInOutsize(false);
    UICtr* ctr = UICtr::shareUICtr();
    eng::Node* content = contentNode_;
    const eng::Size size = content->getContentSize();
    if (eng::Sprite* bg = ctr->createSpriteByName("set_bg.png")) {
        bg->setScale(2);
        bg->setPosition(size.width / 2, size.height / 2);
        content->addChild(bg);
    }
    if (eng::SpriteFrame* frame = ctr->getSpriteFrameByName("s9_qingseBg.png")) {
        if (eng::Scale9Sprite* box = eng::Scale9Sprite::createWithSpriteFrame(frame, eng::Rect(10, 10, 70, 63))) {
            box->setPreferredSize(eng::Size(525, 262));
            box->setPosition(size.width / 2 - 5, size.height / 2 + 16);
            content->addChild(box);
        }
    }
    auto picture = [&](const char* name, float x, float y, int z = 0) {
        eng::Sprite* s = ctr->createSpriteByName(name);
        if (s) {
            s->setPosition(x, y);
            content->addChild(s, z);
        }
        return s;
    };
    picture("font_shezhi.png", 343, 552);
    picture("set_yxyx.png", 370, kEffectY);
    picture("font_bjyy.png", 370, kMusicY);
    picture("set_pmcl.png", 370, kSwitchY);

    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    for (bool effect : {true, false}) {
        const float y = effect ? kEffectY : kMusicY;
        eng::Sprite* track = picture("set_jdtd.png", 593, y);
        eng::Sprite* fill = ctr->createSpriteByName("set_jdt.png");
        if (!track || !fill) return false;
        eng::ProgressTimer* bar = eng::ProgressTimer::create(fill);
        bar->setType(eng::ProgressTimer::Type::BAR);
        bar->setMidpoint(eng::Vec2(0, 0.5f));
        bar->setBarChangeRate(eng::Vec2(1, 0));
        bar->setPosition(593 - 8, y);
        content->addChild(bar, 2);
        barWidth_ = fill->getContentSize().width;
        const float volume = effect ? audio->getEffectsVolume() : audio->getBackgroundMusicVolume();
        bar->setPercentage(volume * 100);
        eng::Sprite* knob = picture("set_lakuang.png", 0, y, 2);
        if (!knob) return false;
        (effect ? effectBar_ : musicBar_) = bar;
        (effect ? effectKnob_ : musicKnob_) = knob;
        if (effect) barLeft_ = bar->getPositionX() - barWidth_ / 2;
        knob->setPositionX(barLeft_ + barWidth_ * volume + 5);
    }

    eng::Menu* menu = AccountKit::addMenu(content, 3);
    AccountKit::addButton(
        menu, MMIS_CLOSE, nullptr, eng::Vec2(837, 529),
        [this](eng::Ref*) {
            UICtr::playEffect("close_wnd.mp3", false, false);
            deactivate();
        },
        "close");
    eng::MenuItem* stay = eng::MenuItem::create([this](eng::Ref* s) { stayOnTouched(s); });
    if (eng::Sprite* track = ctr->createSpriteByName("set_jdtd.png")) {
        stay->setContentSize(track->getContentSize());
        track->setAnchorPoint(eng::Vec2::ZERO);
        stay->addChild(track);
    }
    stay->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    stay->setPosition(593, kSwitchY);
    stay->setName("stayOn");
    menu->addChild(stay);
    onKnob_ = picture("set_anniu.png", kOnKnobX, kSwitchY, 4);
    offKnob_ = picture("set_anniu.png", kOffKnobX, kSwitchY, 4);
    auto text = [&](const char* t, float x) {
        eng::Label* l = eng::Label::createWithTTF(t, "fzcy.ttf", 20);
        l->enableOutline(eng::Color4B(5, 99, 173, 255), 2);
        l->setPosition(x, kSwitchY);
        content->addChild(l, 5);
        return l;
    };
    offText_ = text("关", 526);
    onText_ = text("开", 659);
    feedbackBtn_ = AccountKit::addButton(
        menu, MMIS_LARGE_GREEN, "反馈意见", eng::Vec2(396, 201), [this](eng::Ref* s) { feedbackTouched(s); },
        "feedback");
    switchBtn_ = AccountKit::addButton(
        menu, MMIS_LARGE_RED, "切换账号", eng::Vec2(679, 201), [this](eng::Ref* s) { switchAccountTouched(s); },
        "switchAccount");
    stayOn_ = eng::UserDefault::getInstance()->getBoolForKey(kStayOnKey, true);
    showStayOn();
    return true;
}

void SetPanel::afterScale() {
    UICtr* ctr = UICtr::shareUICtr();
    if (ctr->getLayerByKey(UILK_SetPanel) == this) ctr->deleteLayerFromMapByKey(UILK_SetPanel);
    BaseTouchPanel::afterScale();
}

// --- the sliders ---------------------------------------------------------------------------------

float SetPanel::moveSlider(eng::ProgressTimer* bar, eng::Sprite* knob, float x) {
    knob->setPositionX(std::min(std::max(x, barLeft_), barLeft_ + barWidth_) + 5);
    const float r = barWidth_ > 0 ? std::min(std::max((x - barLeft_) / barWidth_, 0.f), 1.f) : 0.f;
    bar->setPercentage(100 * r);
    return r;
}

void SetPanel::adjustEffectByTouchPoint(const eng::Vec2& point) {
    eng::AudioEngine::getInstance()->setEffectsVolume(moveSlider(effectBar_, effectKnob_, point.x));
}

void SetPanel::adjustMusicByTouchPoint(const eng::Vec2& point) {
    eng::AudioEngine::getInstance()->setBackgroundMusicVolume(moveSlider(musicBar_, musicKnob_, point.x));
}

bool SetPanel::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    if (!isActivate()) return false;
    BaseTouchPanel::onTouchBegan(touch, event);
    const eng::Vec2 p = contentNode_->convertTouchToNodeSpace(touch);
    if (nearBar(effectBar_, p, 30, 30, 35)) {
        draggingEffect_ = true;
        adjustEffectByTouchPoint(p);
    }
    if (nearBar(musicBar_, p, 30, 30, 30)) {
        draggingMusic_ = true;
        adjustMusicByTouchPoint(p);
    }
    return true;
}

void SetPanel::onTouchMoved(eng::Touch* touch, eng::Event* event) {
    BaseTouchPanel::onTouchMoved(touch, event);
    const eng::Vec2 p = contentNode_->convertTouchToNodeSpace(touch);
    if (draggingEffect_) adjustEffectByTouchPoint(p);
    if (draggingMusic_) adjustMusicByTouchPoint(p);
}

void SetPanel::onTouchEnded(eng::Touch* touch, eng::Event*) {
    const eng::Vec2 p = contentNode_->convertTouchToNodeSpace(touch);
    eng::UserDefault* store = eng::UserDefault::getInstance();
    if (draggingEffect_) {
        adjustEffectByTouchPoint(p);
        store->setFloatForKey("effectVol", effectBar_->getPercentage() / 100);
    }
    if (draggingMusic_) {
        adjustMusicByTouchPoint(p);
        store->setFloatForKey("musicVol", musicBar_->getPercentage() / 100);
    }
    if (draggingEffect_ || draggingMusic_) store->flush();
    draggingEffect_ = draggingMusic_ = false;
    moved_ = false;
}

// --- the switch and the buttons ------------------------------------------------------------------

void SetPanel::showStayOn() {
    if (onKnob_) onKnob_->setVisible(stayOn_);
    if (offKnob_) offKnob_->setVisible(!stayOn_);
    onText_->setVisible(stayOn_);
    offText_->setVisible(!stayOn_);
}

void SetPanel::stayOnTouched(eng::Ref*) {
    UICtr::playEffect("open_wnd.mp3", false, false);
    stayOn_ = !stayOn_;
    showStayOn();
    PlatformAPI::setScreenStayeOn(stayOn_);
    eng::UserDefault* store = eng::UserDefault::getInstance();
    store->setBoolForKey(kStayOnKey, stayOn_);
    store->flush();
}

std::string SetPanel::feedbackText() {
    const Player* me = Player::currentPlayer();
    return me->getNickName() + "," + me->getAccount() + "," + std::to_string(me->getUserId()) + "," +
           PlatformAPI::GetSourVersion() + ".118";
}

void SetPanel::feedbackTouched(eng::Ref*) {
    UICtr::playEffect("close_wnd.mp3", false, false);
    deactivate();
    PlatformAPI::showUMFeedback(feedbackText());
}

void SetPanel::switchAccountTouched(eng::Ref*) {
    UICtr::playEffect("close_wnd.mp3", false, false);
    deactivate();
    UICtr* ctr = UICtr::shareUICtr();
    ctr->deactivateAllLayer();
    if (auto* title = ctr->find<DRBasePanelDelegate>(UILK_TitleLayer)) title->activate();
    ctr->openNewPanel(UILK_AccountLoginPanel);
}

void SetPanel::hideAccountButtons(bool feedbackToo) {
    if (switchBtn_) switchBtn_->setVisible(false);
    if (feedbackToo && feedbackBtn_) feedbackBtn_->setVisible(false);
}
