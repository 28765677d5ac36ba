// The back-key router of the whole application, on the title screen's keyboard listener.
#include <cstdio>

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "shell/ScreenInterfaces.h"
#include "shell/TitleLayer.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

DRBasePanelDelegate* panelAt(int key) { return dynamic_cast<DRBasePanelDelegate*>(UICtr::shareUICtr()->getLayerByKey(key)); }

} // namespace

void TitleLayer::onKeyReleased(eng::EventKeyboard::KeyCode code, eng::Event*) {
    if (code != eng::EventKeyboard::KeyCode::KEY_BACK) return;
    UICtr* ctr = UICtr::shareUICtr();
    UICtr::playEffect("close_wnd.mp3", false, false);
    for (int key : {UILK_NewPlayerLeadPanel, UILK_PlayerUpgradePanel, UILK_CatchCrabRulePanel}) {
        if (ctr->isLayerActive(key)) return;
    }
    eng::Vector<eng::Node*> children(ctr->getUIScene()->getChildren());
    for (eng::Node* child : children) {
        if (child->getLocalZOrder() != 5) continue;
        if (auto* box = dynamic_cast<DRBasePanelDelegate*>(child)) {
            box->deactivate();
            UICtr::MyLog("TitleLayer::onKeyReleased1");
            return;
        }
    }
    UICtr::MyLog("TitleLayer::onKeyReleased2");
    int panelNum = 8;

    // Panels that close on the back key: key, whether a registered but closed one is counted,
    // and whether the lobby opens again after it.
    struct Rule {
        int key;
        bool counted;
        bool reopensLobby;
    };
    const Rule closing[] = {
        {UILK_LuckyDrawPanel, false, false},  {UILK_CrabXuanShangPanel, true, false}, {UILK_SLWHRankPanel, true, false},
        {UILK_FQZSRankPanel, true, false},    {UILK_SGJRankPanel, true, false},       {UILK_PlayBackpackPanel, true, false},
        {UILK_RealNameAuthentication, false, false}, {UILK_DuihuanLayer, false, true}, {UILK_RankLayer, true, true},
        {UILK_VipLayer, true, false},         {UILK_TolvaneYiZhanPanel, true, true},
    };
    for (const Rule& rule : closing) {
        DRBasePanelDelegate* panel = panelAt(rule.key);
        if (!panel) continue;
        if (panel->isActivate()) {
            panel->deactivate();
            if (rule.reopensLobby) {
                if (DRBasePanelDelegate* lobby = panelAt(UILK_ChooseRoomLayer)) lobby->activate();
            }
            return;
        }
        if (rule.counted) ++panelNum;
    }
    if (DRBasePanelDelegate* shop = panelAt(UILK_ShopPanel)) {
        if (shop->isActivate()) {
            // The shop asks first while a purchase waits.
            if (auto* asking = dynamic_cast<ShopScreen*>(shop)) {
                asking->onBackMenuTouched();
            } else {
                shop->deactivate();
            }
            return;
        }
    }
    if (ctr->getIsInGameLayer()) {
        if (DRBasePanelDelegate* table = panelAt(UILK_GameFishingLayer)) table->deactivate();
        return;
    }
    if (DRBasePanelDelegate* choice = panelAt(UILK_BiSaiChooseRoomPanel)) {
        if (choice->isActivate()) {
            choice->deactivate();
            return;
        }
    }
    if (DRBasePanelDelegate* lobby = panelAt(UILK_ChooseRoomLayer)) {
        if (lobby->isActivate()) {
            const int n = static_cast<int>(ctr->getUIScene()->getChildrenCount());
            char line[64];
            std::snprintf(line, sizeof line, "size = %d", n);
            UICtr::MyLog(line);
            std::snprintf(line, sizeof line, "====panelNum:%d", panelNum);
            UICtr::MyLog(line);
            if (n > panelNum) {
                ctr->deactivateAllLayer();
                lobby->activate();
            } else if (n == panelNum) {
                ctr->deactivateAllLayer();
                if (DRBasePanelDelegate* title = panelAt(UILK_TitleLayer)) title->activate();
            }
            return;
        }
    }
    for (int key : {UILK_AccountLoginPanel, UILK_KeFuPanel}) {
        if (DRBasePanelDelegate* panel = panelAt(key)) {
            panel->deactivate();
            return;
        }
    }
    if (active_) eng::Director::getInstance()->end();
}
