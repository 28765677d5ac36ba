/*
 * Builds the customer-service panel and replaces the base class's closing with a short shrink of
 * its own. init() reads the mail and link texts for the labels, while the tap handlers read them
 * again, so a tap uses the value held at that moment. Closing runs from deactivate() through the
 * shrink to afterScale(), which frees the layer key and then hands over to the base class.
 */
#include "social/KeFuPanel.h"

#include "data/SCConfig.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "platform/PlatformAPI.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"
#include "social/SupportLinks.h"

namespace {

const eng::Size kShow(1080, 660);
const char* const kDefaultFanPage = "http://127.0.0.1:8090/fans/";
// Id of the language text on the feedback button, looked up with getMLWById().
constexpr int kFeedbackText = 8;

// Anchored at the left middle, so the x given to a caption is where its text begins; both captions
// start at 277, in line with the tappable texts below them.
eng::Label* caption(const char* text) {
    eng::Label* l = ScreenArt::ttf(text, 35);
    l->setTextColor(eng::Color4B(255, 238, 71, 255));
    l->enableOutline(eng::Color4B(153, 0, 0, 255), 2);
    l->setAnchorPoint(eng::Vec2(0, 0.5f));
    return l;
}

// A tappable text of 300 x 45 anchored at its left middle.
eng::MenuItem* tappable(eng::Label* text, const char* name, const eng::MenuItem::Callback& callback) {
    // The item has no picture to take a size from, so the size set below is what gives it an area
    // to tap.
    eng::MenuItem* item = eng::MenuItem::create(callback);
    item->setName(name);
    item->setContentSize(eng::Size(300, 45));
    item->setAnchorPoint(eng::Vec2(0, 0.5f));
    text->setAnchorPoint(eng::Vec2(0, 0.5f));
    // Half of the item's height of 45, which centres the text vertically.
    text->setPosition(0, 22.5f);
    item->addChild(text);
    return item;
}

} // namespace

KeFuPanel* KeFuPanel::create() { return eng::createNode<KeFuPanel>(); }

std::string KeFuPanel::linkText() { return social::switchOrSetting("KFWX", kFanPageSetting, kDefaultFanPage); }

bool KeFuPanel::init() {
    if (!BaseTouchPanel::init()) return false;
    setShowSize(kShow);
    eng::Node* content = getContentNode();
    // The middle of the panel is 540, 330. Parts placed from cx and cy move with kShow, while
    // those given as plain numbers, such as the captions, have to be moved by hand.
    const float cx = kShow.width / 2, cy = kShow.height / 2;
    eng::Scale9Sprite* frame = ScreenArt::nine("backp_tishi.png", eng::Rect(25, 72, 115, 50), eng::Size(700, 435));
    frame->setPosition(cx, cy);
    content->addChild(frame);
    eng::Scale9Sprite* inner = ScreenArt::nine("s9_qingsetoumingBg.png", eng::Rect(14, 14, 32, 26),
                                               eng::Size(575, 230));
    inner->setPosition(cx - 8, cy + 14);
    content->addChild(inner);
    eng::Label* heading = ScreenArt::ttf("联系客服", 35);
    heading->enableOutline(eng::Color4B(5, 99, 173, 255), 2);
    heading->setPosition(cx, cy + 170);
    content->addChild(heading);
    eng::Label* mailCaption = caption("客服邮箱:");
    mailCaption->setPosition(277, 420);
    content->addChild(mailCaption);
    eng::Sprite* line = ScreenArt::sprite("line_FP.png");
    line->setPosition(cx, 350);
    content->addChild(line);
    eng::Label* fansCaption = caption("FB Fans：");
    fansCaption->setPosition(277, 320);
    content->addChild(fansCaption);

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    content->addChild(menu, 2);
    // createByType() may give null. The panel then opens without that button and init() still
    // succeeds; the feedback button is treated the same way.
    if (MyMenuItemSprite* x = MyMenuItemSprite::createByType(MMIS_CLOSE, nullptr, nullptr, [this](eng::Ref*) {
            UICtr::playEffect("close_wnd.mp3", false, false);
            deactivate();
        })) {
        x->setName("CloseBtn");
        // With the middle at 540, 330 this comes to 853.5, 516.5, near the upper right corner of
        // the 700 x 435 frame.
        x->setPosition(cx + 313.5f, cy + 186.5f);
        menu->addChild(x);
    }
    eng::Label* mail = ScreenArt::label(SCList::getConfigByName("KFMail")->scValue, 35);
    mail->setName("mailText");
    eng::MenuItem* mailItem = tappable(mail, "mail", [this](eng::Ref*) { mailTouched(); });
    mailItem->setPosition(277, 370);
    menu->addChild(mailItem);
    eng::Label* link = ScreenArt::label(linkText(), 30);
    link->setName("linkText");
    // Gives the link a box of 440 x 100, so a long address wraps instead of running out of the
    // frame.
    link->setDimensions(440, 100);
    eng::MenuItem* linkItem = tappable(link, "link", [this](eng::Ref*) { linkTouched(); });
    linkItem->setPosition(277, 250);
    menu->addChild(linkItem);
    if (MyMenuItemSprite* feedback = MyMenuItemSprite::createByType(MMIS_LARGE_RED, nullptr, nullptr,
                                                                    [this](eng::Ref*) { feedbackTouched(); })) {
        feedback->setName("feedback");
        const eng::Size bs = feedback->getContentSize();
        eng::Label* l = ScreenArt::ttf(UICtr::getMLWById(kFeedbackText), 35);
        l->enableOutline(eng::Color4B(153, 0, 0, 255), 2);
        l->setPosition(bs.width / 2, bs.height / 2 + 5);
        feedback->addChild(l);
        feedback->setPosition(cx, 170);
        menu->addChild(feedback);
    }
    return true;
}

void KeFuPanel::mailTouched() {
    UICtr::playEffect("open_wnd.mp3", false, false);
    // A missing switch reads as an empty value: nothing to copy.
    const std::string& mail = SCList::getConfigByName("KFMail")->scValue;
    if (!mail.empty()) PlatformAPI::pasteStringToBoard(mail);
}

// Uses linkText() rather than the label, so the address follows the same fallback as the text
// shown.
void KeFuPanel::linkTouched() {
    UICtr::playEffect("open_wnd.mp3", false, false);
    social::openWebAddress(linkText());
}

// deactivate() only starts the shrink, so the panel is still in the scene when the feedback screen
// is called up.
void KeFuPanel::feedbackTouched() {
    UICtr::playEffect("close_wnd.mp3", false, false);
    deactivate();
    PlatformAPI::showUMFeedback(social::feedbackContext());
}

void KeFuPanel::deactivate() {
    // A second tap during the shrink would start another one and run afterScale() twice. The flag
    // is never cleared, so one object can close only once and a new panel is needed for the next
    // opening.
    if (closing_) return;
    closing_ = true;
    // The shrink takes 0.1 seconds. The base deactivate() is not called, so the callback at the
    // end of the sequence is what finishes the closing; without it the panel would stay
    // registered.
    getContentNode()->runAction(eng::Sequence::create(eng::EaseInOut::create(eng::ScaleTo::create(0.1f, 0.01f), 1.0f),
                                                      eng::CallFunc::create([this] { afterScale(); }), nullptr));
}

void KeFuPanel::afterScale() {
    UICtr* ctr = UICtr::shareUICtr();
    // Removes the entry only if it is this panel, so a newer panel under the same key is left in
    // place.
    if (ctr->getLayerByKey(UILK_KeFuPanel) == this) ctr->deleteLayerFromMapByKey(UILK_KeFuPanel);
    BaseTouchPanel::afterScale();
}

// Only clears the drag flag; the base handler is not called.
void KeFuPanel::onTouchEnded(eng::Touch*, eng::Event*) { moved_ = false; }
