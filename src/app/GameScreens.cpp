#include "app/GameScreens.h"

#include <iterator>
#include <vector>

#include "account/AccountLoginPanel.h"
#include "account/AddRegisterPanel.h"
#include "account/ChangePwdPanel.h"
#include "account/LanguageSwitchPanel.h"
#include "account/MyInfoLayer.h"
#include "account/RealNameAuthentication.h"
#include "account/SetPanel.h"
#include "crab/CatchCrabLayer.h"
#include "crab/CatchCrabRulePanel.h"
#include "crab/CrabXuanShangPanel.h"
#include "data/Player.h"
#include "fishing/cannon/ShowCannonAnimation.h"
#include "fishing/fish/RotateMoveTo.h"
#include "fishing/fish/SwimFish.h"
#include "fishing/table/GameFishingLayer.h"
#include "fishing/table/GameOverPanel.h"
#include "lobby/ChooseRoomLayer.h"
#include "lobby/NewPlayerLeadPanel.h"
#include "lobby/PlayerUpgradePanel.h"
#include "match/BiSaiChooseRoomPanel.h"
#include "match/NBisaiPanel.h"
#include "match/QMPWSaiShiOverPanel.h"
#include "match/QMSaiShiDetailPanel.h"
#include "match/QMSaiShiMatchPlayerPanel.h"
#include "match/QMSaiShiRulePanel.h"
#include "minigames/betting/FQZSGameLayer.h"
#include "minigames/betting/FQZSPanels.h"
#include "minigames/forest_party/SLWHGameLayer.h"
#include "minigames/forest_party/SLWHPanels.h"
#include "minigames/fruit_machine/SGJGameLayer.h"
#include "minigames/fruit_machine/SGJPanels.h"
#include "minigames/station/BJChooseRoomPanel.h"
#include "minigames/station/BJTalkPanel.h"
#include "minigames/station/BlackJackGameLayer.h"
#include "minigames/station/FaceSprite.h"
#include "minigames/station/TolvaneYiZhanPanel.h"
#include "minigames/station/XuanzhuangPanel.h"
#include "platform/JniHelpRira.h"
#include "rewards/DaoHuXuQiPanel.h"
#include "rewards/DaoJuUpgradePanel.h"
#include "rewards/DuihuanLayer.h"
#include "rewards/FreeGoldPanel.h"
#include "rewards/LuckyDrawPanel.h"
#include "rewards/MonthlyGiftPanel.h"
#include "rewards/QiHangLiBaoPanel.h"
#include "rewards/QiHangQianDaoPanel.h"
#include "rewards/QzlbPanel.h"
#include "rewards/RechargeTipPanel.h"
#include "rewards/SuperVipFreeGoldPanel.h"
#include "rewards/VipLayer.h"
#include "rewards/ZDPUpgradePanel.h"
#include "rewards/ZhuanLunPanel.h"
#include "shell/BackpackIcon.h"
#include "shell/CannonPreview.h"
#include "shell/ItemsReceived.h"
#include "shell/LayerRegistry.h"
#include "shell/LoadingLayer.h"
#include "shell/LoadingToGameLayer.h"
#include "shell/SceneZ.h"
#include "shell/SocialHooks.h"
#include "shell/TitleLayer.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"
#include "shop/ItemMIInGL.h"
#include "shop/PlayBackpackPanel.h"
#include "shop/PlayBackpackSprite.h"
#include "shop/PlayBackpackTipPanel.h"
#include "shop/SWDHPanel.h"
#include "shop/ShopPanel.h"
#include "shop/ShowCannonSprite.h"
#include "social/AnnouncementPanel.h"
#include "social/FriendLayer.h"
#include "social/HpylPanel.h"
#include "social/KeFuPanel.h"
#include "social/NewsLayer.h"
#include "social/PlayerInfoPanel_2.h"
#include "social/RankLayer.h"
#include "social/SelectFriendPanel.h"
#include "social/SendGift.h"
#include "social/TalkPanel.h"

namespace {

template <class Screen>
eng::Node* make() {
    return Screen::create();
}

eng::Node* makeTitle() {
    TitleLayer* title = TitleLayer::create();
    if (!title) return nullptr;
    TitleLayer::BackgroundFish fish;
    fish.create = [](int fishType) -> eng::Node* {
        SwimFish* body = SwimFish::createWithType(fishType, 0);
        if (body && body->getFishShadow()) body->getFishShadow()->setVisible(false);
        return body;
    };
    fish.swimTo = [](float seconds, const eng::Vec2& to) -> eng::ActionInterval* {
        return RotateMoveTo::create(seconds, to);
    };
    title->setBackgroundFish(fish);
    title->setLanguagePanelMaker([]() -> eng::Node* { return LanguageSwitchPanel::create(); });
    title->setAnnouncementMaker([]() -> eng::Node* { return AnnouncementPanel::create(); });
    return title;
}

eng::Node* makeGiftPacks() { return MonthlyGiftPanel::creatMonthlyGiftPanel(); }

// The relief-gold notice names the player's VIP level and the relief of the latest hall login.
eng::Node* makeReliefNotice() {
    return SuperVipFreeGoldPanel::createSVFGPanelWithVipLevelAndGoldNum(Player::currentPlayer()->getUserType(),
                                                                        UICtr::shareUICtr()->getVipReliefGold());
}

// Key, factory, z order, long-lived. A key not listed here has no screen: asking for it gives
// null, and whatever would use that screen does nothing.
const ScreenEntry kScreens[] = {
    {UILK_TitleLayer, &makeTitle, SceneZ::kScreen, true},
    {UILK_ChooseRoomLayer, &make<ChooseRoomLayer>, SceneZ::kScreen, true},
    {UILK_GameFishingLayer, &make<GameFishingLayer>, SceneZ::kScreen, false},
    {UILK_LoadingToGameLayer, &make<LoadingToGameLayer>, SceneZ::kPanel, true},
    {UILK_ShopPanel, &make<ShopPanel>, SceneZ::kOverPanels, true},
    {UILK_LoadingLayer, &make<LoadingLayer>, SceneZ::kBlocker, true},
    {UILK_MyInfoLayer, &make<MyInfoLayer>, SceneZ::kScreen, false},
    {UILK_FriendLayer, &make<FriendLayer>, SceneZ::kScreen, false},
    {UILK_NewsLayer, &make<NewsLayer>, SceneZ::kScreen, false},
    {UILK_PlayerInfoPanel_2, &make<PlayerInfoPanel_2>, SceneZ::kPanel, false},
    {UILK_TalkPanel, &make<TalkPanel>, SceneZ::kPanel, false},
    {UILK_DuihuanLayer, &make<DuihuanLayer>, SceneZ::kPanel, false},
    {UILK_FreeGoldPanel, &make<FreeGoldPanel>, SceneZ::kPanel, false},
    {UILK_PlayBackpackPanel, &make<PlayBackpackPanel>, SceneZ::kPanel, true},
    {UILK_MonthlyGiftPanel, &makeGiftPacks, SceneZ::kScreen, false},
    {UILK_RechargeTipPanel, &make<RechargeTipPanel>, SceneZ::kOverPanels, false},
    {UILK_QzlbPanel, &make<QzlbPanel>, SceneZ::kPanel, false},
    {UILK_LuckyDrawPanel, &make<LuckyDrawPanel>, SceneZ::kPanel, false},
    {UILK_DaoHuXuQiPanel, &make<DaoHuXuQiPanel>, SceneZ::kPanel, false},
    {UILK_SetPanel, &make<SetPanel>, SceneZ::kPanel, false},
    {UILK_AddRegisterPanel, &make<AddRegisterPanel>, SceneZ::kOverPanels, false},
    {UILK_RealNameAuthentication, &make<RealNameAuthentication>, SceneZ::kOverPanels, false},
    {UILK_AccountLoginPanel, &make<AccountLoginPanel>, SceneZ::kScreen, false},
    {UILK_ChangePwdPanel, &make<ChangePwdPanel>, SceneZ::kScreen, false},
    {UILK_RankLayer, &make<RankLayer>, SceneZ::kScreen, true},
    {UILK_TolvaneYiZhanPanel, &make<TolvaneYiZhanPanel>, SceneZ::kScreen, false},
    {UILK_SLWHGameLayer, &make<slwh::SLWHGameLayer>, SceneZ::kScreen, false},
    {UILK_SLWHChooseRoomPanel, &make<slwh::SLWHChooseRoomPanel>, SceneZ::kPanel, true},
    {UILK_SLWHTalkPanel, &make<slwh::SLWHTalkPanel>, SceneZ::kPanel, true},
    {UILK_SLWHRankPanel, &make<slwh::SLWHRankPanel>, SceneZ::kPanel, true},
    {UILK_BJChooseRoomPanel, &make<BJChooseRoomPanel>, SceneZ::kPanel, false},
    {UILK_VipLayer, &make<VipLayer>, SceneZ::kOverPanels, true},
    {UILK_QiHangLiBaoPanel, &make<QiHangLiBaoPanel>, SceneZ::kScreen, false},
    {UILK_PlayerUpgradePanel, &make<PlayerUpgradePanel>, SceneZ::kPanel, false},
    {UILK_CatchCrabLayer, &make<CatchCrabLayer>, SceneZ::kPanel, false},
    {UILK_SGJGameLayer, &make<sgj::SGJGameLayer>, SceneZ::kScreen, false},
    {UILK_SGJChooseRoomPanel, &make<sgj::SGJChooseRoomPanel>, SceneZ::kPanel, true},
    {UILK_SGJTalkPanel, &make<sgj::SGJTalkPanel>, SceneZ::kPanel, true},
    {UILK_SGJRankPanel, &make<sgj::SGJRankPanel>, SceneZ::kPanel, true},
    {UILK_CrabXuanShangPanel, &make<CrabXuanShangPanel>, SceneZ::kPanel, false},
    {UILK_CatchCrabRulePanel, &make<CatchCrabRulePanel>, SceneZ::kPanel, false},
    {UILK_QiHangQianDaoPanel, &make<QiHangQianDaoPanel>, SceneZ::kScreen, false},
    {UILK_ZhuanLunPanel, &make<ZhuanLunPanel>, SceneZ::kPanel, false},
    {UILK_SendGift, &make<SendGift>, SceneZ::kPanel, false},
    {UILK_BiSaiChooseRoomPanel, &make<BiSaiChooseRoomPanel>, SceneZ::kScreen, false},
    {UILK_NBisaiPanel, &make<NBisaiPanel>, SceneZ::kPanel, false},
    {UILK_QMSaiShiMatchPlayerPanel, &make<QMSaiShiMatchPlayerPanel>, SceneZ::kPanel, false},
    {UILK_QMPWSaiShiOverPanel, &make<QMPWSaiShiOverPanel>, SceneZ::kPanel, false},
    {UILK_QMSaiShiDetailPanel, &make<QMSaiShiDetailPanel>, SceneZ::kPanel, false},
    {UILK_QMSaiShiRulePanel, &make<QMSaiShiRulePanel>, SceneZ::kPanel, false},
    {UILK_GameOverPanel, &make<GameOverPanel>, SceneZ::kOverPanels, false},
    {UILK_SWDHPanel, &make<SWDHPanel>, SceneZ::kOverPanels, false},
    {UILK_ShowCannonAnimation, &make<ShowCannonAnimation>, SceneZ::kOverPanels, false},
    {UILK_SuperVipFreeGoldPanel, &makeReliefNotice, SceneZ::kScreen, false},
    {UILK_NewPlayerLeadPanel, &make<NewPlayerLeadPanel>, SceneZ::kScreen, false},
    {UILK_DaoJuUpgradePanel, &make<DaoJuUpgradePanel>, SceneZ::kPanel, false},
    {UILK_DJUpgradeAnimation, &make<DJUpgradeAnimation>, SceneZ::kPanel, false},
    {UILK_ZDPUpgradePanel, &make<ZDPUpgradePanel>, SceneZ::kPanel, false},
    {UILK_KeFuPanel, &make<KeFuPanel>, SceneZ::kPanel, false},
    {UILK_HpylPanel, &make<HpylPanel>, SceneZ::kReviewReward, false},
    {UILK_BlackJackGameLayer, &make<BlackJackGameLayer>, SceneZ::kScreen, false},
    {UILK_XuanzhuangPanel, &make<XuanzhuangPanel>, SceneZ::kPanel, false},
    {UILK_BJTalkPanel, &make<BJTalkPanel>, SceneZ::kPanel, false},
    {UILK_FQZSGameLayer, &make<fqzs::FQZSGameLayer>, SceneZ::kScreen, false},
    {UILK_FQZSChooseRoomPanel, &make<fqzs::FQZSChooseRoomPanel>, SceneZ::kPanel, true},
    {UILK_FQZSTalkPanel, &make<fqzs::FQZSTalkPanel>, SceneZ::kPanel, true},
    {UILK_FQZSRankPanel, &make<fqzs::FQZSRankPanel>, SceneZ::kPanel, true},
};

TableItemButton* makeItemButton(int itemId) { return ItemMIInGL::createItemMI(itemId); }

eng::Node* makeCannonPreview(int itemId, int level) {
    return ShowCannonSprite::createCannonSprByIdAndLevel(itemId, level);
}

bool showItemsReceived(const std::vector<int>& ids, const std::vector<int>& counts, const std::vector<int>& marks) {
    return PlayBackpackTipPanel::activateWithItemIds(ids, counts, marks) != nullptr;
}

BackpackIcon* makeBackpackIcon(int itemId, bool withCountPlate, bool withValue) {
    return PlayBackpackSprite::createWithItemId(itemId, withCountPlate, withValue);
}

void openFriendPicker(int itemId) { SelectFriendPanel::openForItem(itemId); }

} // namespace

void installGameScreens() {
    LayerRegistry::install(kScreens, std::size(kScreens));
    installMiniGameLoaders();
    TableItemButton::setMaker(&makeItemButton);
    CannonPreview::setMaker(&makeCannonPreview);
    BackpackIcon::setMaker(&makeBackpackIcon);
    ItemsReceived::setShow(&showItemsReceived);
    FriendPickerScreen::setOpener(&openFriendPicker);
    // A crab's face bubble shows the face's animation alone.
    SwimFish::setFaceMaker([](const std::string& faceId) -> eng::Node* {
        FaceSprite* face = FaceSprite::createWithFaceId(faceId);
        if (face) {
            face->setBgVisible(false);
            face->setFontVisible(false);
        }
        return face;
    });
    // The Java layer's store callbacks go to the shop registered under its key, shown or not.
    JniHelpRira::setStoreFinder([] { return UICtr::shareUICtr()->find<JavaStoreListener>(UILK_ShopPanel); });
    // The date picker's date goes to the profile registered under its key.
    JniHelpRira::setDateFinder([] { return UICtr::shareUICtr()->find<JavaDateListener>(UILK_MyInfoLayer); });
    // The free-gold panel's clipboard and share results, and the station's pack downloads.
    JniHelpRira::setFreeGoldFinder([] { return UICtr::shareUICtr()->find<JavaFreeGoldListener>(UILK_FreeGoldPanel); });
    JniHelpRira::setPackFinder([] { return UICtr::shareUICtr()->find<JavaPackListener>(UILK_TolvaneYiZhanPanel); });
    // A new head picture is uploaded and a finished pack unpacked whatever screen is open.
    JniHelpRira::setHeadPictureHandler([] { UICtr::shareUICtr()->clipPic(nullptr); });
    JniHelpRira::setPackLoadedHandler([](const std::string& pack) { UICtr::shareUICtr()->onZIPLoaded(pack); });
}
