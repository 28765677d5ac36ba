/*
 * Builds a one-off notice about topped-up gold and, once it closes, lets the next panel of a chain
 * follow. The factory passes the level and the gold amount to the init method, which fills the
 * content node with a background, title, close button, text and an animated gold picture. The
 * amount is used for the text alone. The close button runs deactivate(), which frees the layer key
 * and reports to UICtr. A flag lets that closing work run once per panel object.
 */
#include "rewards/SuperVipFreeGoldPanel.h"

#include "engine/actions/Actions.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

const eng::Size kShowSize(1080, 720);
constexpr float kIconScale = 1.5f;

} // namespace

SuperVipFreeGoldPanel* SuperVipFreeGoldPanel::createSVFGPanelWithVipLevelAndGoldNum(int vipLevel, int goldNum) {
    return eng::initNode(new SuperVipFreeGoldPanel(), [&](SuperVipFreeGoldPanel* panel) {
        return panel->initSVFGPanelWithVipLevelAndGoldNum(vipLevel, goldNum);
    });
}

// The empty default drops out of the greeting, so level 5 reads "亲爱的玩家" with no tier in it.
std::string SuperVipFreeGoldPanel::tierName(int vipLevel) {
    switch (vipLevel) {
    case 11: return "超级VIP";
    case 12: return "王者VIP";
    case 13: return "至尊VIP";
    default: return "";
    }
}

std::string SuperVipFreeGoldPanel::noticeText(int vipLevel, int goldNum) {
    // Integer division drops the remainder: 58000 gives "5", and anything below 10000 gives "0".
    // The same figure serves as both the threshold and the topped-up amount in the sentence.
    const std::string tenThousands = std::to_string(goldNum / 10000);
    return "亲爱的" + tierName(vipLevel) + "玩家，您的金币已不足" + tenThousands + "万,救援中心已给您补充至" +
           tenThousands + "万,祝您今日捕鱼大丰收！";
}

bool SuperVipFreeGoldPanel::initSVFGPanelWithVipLevelAndGoldNum(int vipLevel, int goldNum) {
    if (!BaseTouchPanel::init()) return false;
    setShowSize(kShowSize);
    eng::Node* content = getContentNode();
    background_ = ScreenArt::sprite("vipjyzx_bg.png");
    background_->setPosition(ScreenArt::middleOf(content));
    content->addChild(background_);
    eng::Sprite* title = ScreenArt::sprite("font_cjVipjyzx.png");
    title->setPosition(312, 362);
    background_->addChild(title);
    if (MyMenuItemSprite* close = MyMenuItemSprite::createByType(MMIS_CLOSE, "", nullptr, [this](eng::Ref*) {
            UICtr::playEffect("close_wnd.mp3", false, false);
            deactivate();
        })) {
        close->setName("closeBtn");
        eng::Menu* menu = eng::Menu::createWithItem(close);
        menu->setPosition(613, 384);
        background_->addChild(menu);
    }
    eng::Label* text = eng::Label::createWithTTF(noticeText(vipLevel, goldNum), "fzcy.ttf", 30, eng::Size(580, 190),
                                                 eng::TextHAlignment::LEFT, eng::TextVAlignment::CENTER);
    // If the font file gives no label, the system font takes over with the same size and the same
    // 580 by 190 wrapping box, so the layout below holds for both.
    if (!text)
        text = eng::Label::createWithSystemFont(noticeText(vipLevel, goldNum), "Helvetica", 30, eng::Size(580, 190),
                                                eng::TextHAlignment::LEFT, eng::TextVAlignment::CENTER);
    text->setName("notice");
    text->enableShadow(eng::Color4B(0, 0, 0, 150), eng::Size(2, -2));
    text->setPosition(320, 270);
    background_->addChild(text);
    buildIcon();
    return true;
}

void SuperVipFreeGoldPanel::buildIcon() {
    eng::Sprite* icon = ScreenArt::sprite("vipjyzx_Icon.png");
    icon->setScale(kIconScale);
    // The anchor at the bottom centre keeps the foot of the picture in place, so the vertical
    // stretch below grows upward only.
    icon->setAnchorPoint(eng::Vec2(0.5f, 0));
    icon->setPosition(312, 50);
    background_->addChild(icon);
    // Only the height changes: from 1.5 to 1.7 in 0.3 seconds, held for 1.5, then back to 1.5 in
    // 0.2. The width stays at kIconScale throughout.
    icon->runAction(eng::Sequence::create(ScreenArt::sound("vip_golds.mp3"),
                                          eng::ScaleTo::create(0.3f, kIconScale, 1.7f), eng::DelayTime::create(1.5f),
                                          eng::ScaleTo::create(0.2f, kIconScale, 1.5f), nullptr));
    // These points are in the icon's own unscaled space, because the stars are its children and
    // stretch along with it.
    const eng::Vec2 stars[] = {{45, 87}, {71, 80}, {75, 94}, {116, 82}};
    for (const eng::Vec2& at : stars) {
        eng::Sprite* star = ScreenArt::sprite("vipjyzx_redXing.png");
        star->setPosition(at);
        // Each star starts transparent, waits at least 0.4 seconds plus a random share, then fades
        // in and out once.
        star->setOpacity(0);
        icon->addChild(star);
        star->runAction(
            eng::Sequence::create(eng::DelayTime::create(0.4f + 0.1f * static_cast<float>(ScreenArt::rnd(3))),
                                  eng::FadeTo::create(0.5f, 255), eng::FadeTo::create(0.5f, 0), nullptr));
    }
    if (eng::ParticleSystemQuad* sparkle = eng::ParticleSystemQuad::create("superVipGold.plist")) {
        // Without this picture the particles keep whatever texture the plist gave them.
        if (eng::Texture2D* picture = UICtr::shareUICtr()->getTextureByFileName("superVipGoldIcon.png"))
            sparkle->setTexture(picture);
        sparkle->setPosition(77, 84);
        icon->addChild(sparkle);
    }
}

// Replaces the inherited handler and only clears the moved flag, so the end of a touch has no
// other effect here.
void SuperVipFreeGoldPanel::onTouchEnded(eng::Touch*, eng::Event*) { moved_ = false; }

void SuperVipFreeGoldPanel::deactivate() {
    if (closing_) return;
    closing_ = true;
    // Read before the base class closes the panel, because the chain is told only about a panel
    // that was really open.
    const bool wasOpen = isActivate();
    BaseTouchPanel::deactivate();
    eng::RefPtr<SuperVipFreeGoldPanel> keep(this);
    UICtr* ctr = UICtr::shareUICtr();
    // The key is released only while it still points at this panel; a different panel registered
    // under it stays untouched.
    if (ctr->getLayerByKey(UILK_SuperVipFreeGoldPanel) == this)
        ctr->deleteLayerFromMapByKey(UILK_SuperVipFreeGoldPanel);
    if (wasOpen) ctr->chainPanelClosed(kChainPosition);
}
