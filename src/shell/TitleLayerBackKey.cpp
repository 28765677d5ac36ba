// The back-key router of the whole application, on the title screen's keyboard listener. It
// closes the topmost thing a player would expect the back key to close: a message box first,
// then the first open panel of its rules in their order; at a fishing table it asks whether to
// leave; in the lobby with nothing else open it goes back to the title; on the title it ends the
// program. Every panel is found under its layer key and reached through the small interfaces of
// shell/ScreenInterfaces.h, so a rule whose panel is not registered does nothing.
#include <cstdio>
#include <iterator>
#include <vector>

#include "engine/base/Director.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Scene.h"
#include "shell/CloseButtonScreen.h"
#include "shell/CrabScreen.h"
#include "shell/GameRows.h"
#include "shell/MatchButtonScreen.h"
#include "shell/ShopScreen.h"
#include "shell/TableScreen.h"
#include "shell/TipPanel.h"
#include "shell/TitleLayer.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

const char* const kLeaveCrabText = "正在缉捕逃逸的螃蟹中，是否确定现在撤离？";
// The scene's children when only its long-lived layers are in it (the camera, the loading screen,
// the screen-edge frame, the shared spinner, the title, the lobby, the touch blocker and the
// shop); each known panel that is registered but closed adds one.
constexpr int kPermanentChildren = 8;

DRBasePanelDelegate* panelAt(int key) { return UICtr::shareUICtr()->find<DRBasePanelDelegate>(key); }

void activateKey(int key) {
    if (DRBasePanelDelegate* panel = panelAt(key)) panel->activate();
}

// A button named "btn_close", as the match panels' own close buttons are.
eng::Sprite* closeButtonNode() {
    eng::Sprite* node = eng::Sprite::create();
    node->setName("btn_close");
    return node;
}

// --- what a rule does with the open panel under its key --------------------------------------

void closeIt(eng::Node&, DRBasePanelDelegate& panel) { panel.deactivate(); }

void closeToLobby(eng::Node&, DRBasePanelDelegate& panel) {
    panel.deactivate();
    activateKey(UILK_ChooseRoomLayer);
}

void shopBack(eng::Node& node, DRBasePanelDelegate&) {
    if (auto* shop = dynamic_cast<ShopScreen*>(&node)) shop->onBackMenuTouched();
}

// The crab screen asks first; its back button closes it.
void askLeaveCrab(eng::Node&, DRBasePanelDelegate&) {
    UICtr* ctr = UICtr::shareUICtr();
    std::snprintf(ctr->getTextBuffer(), SessionState::kTextBufferSize, "%s", kLeaveCrabText);
    TipPanel::showTPNew(
        ctr->getTextBuffer(),
        [](eng::Ref*) {
            if (auto* crab = UICtr::shareUICtr()->find<CrabScreen>(UILK_CatchCrabLayer)) crab->backBtnTouched(nullptr);
        },
        TipPanelType_OKCancel);
}

void closeButton(eng::Node& node, DRBasePanelDelegate&) {
    if (auto* screen = dynamic_cast<CloseButtonScreen*>(&node)) screen->closeBtnTouched(nullptr);
}

// A mini-game's room list goes back to the mini-game station.
void roomsToStation(eng::Node&, DRBasePanelDelegate& panel) {
    panel.deactivate();
    activateKey(UILK_TolvaneYiZhanPanel);
    UICtr::shareUICtr()->playBackgroundMusic("music_chooseRoom.mp3", true);
}

void matchButton(eng::Node& node, DRBasePanelDelegate&) {
    if (auto* screen = dynamic_cast<MatchButtonScreen*>(&node)) screen->onButtonClicked(closeButtonNode(), false);
}

void matchRulesButton(eng::Node& node, DRBasePanelDelegate&) {
    if (auto* screen = dynamic_cast<MatchButtonScreen*>(&node)) screen->onButtonClicked(closeButtonNode(), true);
}

// The match hall goes back to the match-type choice, built when there is none.
void hallToChoice(eng::Node&, DRBasePanelDelegate& panel) {
    panel.deactivate();
    UICtr::shareUICtr()->openPanel(UILK_BiSaiChooseRoomPanel);
}

// One rule of the router: the key of the panel that must be open, whether a registered panel of
// that key that is closed counts among the panels the lobby rule expects, and what it does.
struct Rule {
    int key;
    bool counted;
    void (*act)(eng::Node& node, DRBasePanelDelegate& panel);
};

// The rules tried before the fishing table's, in their order: the mini-games' rankings after the
// crab bounty, and each mini-game's chat, table and room choice before the station, in game order
// (the games whose rows ask for back-key rules).
const std::vector<Rule>& beforeTable() {
    static const std::vector<Rule> rules = [] {
        std::vector<Rule> out = {
            {UILK_LuckyDrawPanel, false, &closeIt},
            {UILK_CrabXuanShangPanel, true, &closeIt},
        };
        for (const GameRow& game : games::miniGames())
            if (game.backKeyRules) out.push_back({game.rankKey, true, &closeIt});
        const Rule middle[] = {
            {UILK_CatchCrabLayer, true, &askLeaveCrab},
            {UILK_PlayBackpackPanel, true, &closeIt},
            {UILK_RealNameAuthentication, false, &closeIt},
            {UILK_ShopPanel, false, &shopBack},
            {UILK_DuihuanLayer, false, &closeToLobby},
            {UILK_RankLayer, true, &closeToLobby},
            {UILK_VipLayer, true, &closeIt},
        };
        out.insert(out.end(), std::begin(middle), std::end(middle));
        for (const GameRow& game : games::miniGames()) {
            if (!game.backKeyRules) continue;
            out.push_back({game.chatKey, true, &closeButton});
            out.push_back({game.tableKey, true, &closeButton});
            out.push_back({game.roomsKey, true, &roomsToStation});
        }
        out.push_back({UILK_TolvaneYiZhanPanel, true, &closeToLobby});
        return out;
    }();
    return rules;
}

// The rules of the match panels, after the fishing table's.
const Rule kAfterTable[] = {
    {UILK_BiSaiChooseRoomPanel, false, &closeIt},       {UILK_QMSaiShiMatchPlayerPanel, false, &matchButton},
    {UILK_NBisaiPanel, false, &hallToChoice},           {UILK_QMSaiShiDetailPanel, false, &matchButton},
    {UILK_QMSaiShiRulePanel, false, &matchRulesButton},
};

// Runs the first rule whose panel is open (true); counts the closed ones that count.
bool runFirstOpen(const Rule* rules, size_t count, int& panelNum) {
    UICtr* ctr = UICtr::shareUICtr();
    for (size_t i = 0; i < count; ++i) {
        const Rule& rule = rules[i];
        eng::Node* node = ctr->getLayerByKey(rule.key);
        auto* panel = dynamic_cast<DRBasePanelDelegate*>(node);
        if (!panel) continue;
        if (panel->isActivate()) {
            rule.act(*node, *panel);
            return true;
        }
        if (rule.counted) ++panelNum;
    }
    return false;
}

template <size_t N>
bool runFirstOpen(const Rule (&rules)[N], int& panelNum) {
    return runFirstOpen(rules, N, panelNum);
}

bool runFirstOpen(const std::vector<Rule>& rules, int& panelNum) {
    return runFirstOpen(rules.data(), rules.size(), panelNum);
}

} // namespace

void TitleLayer::onKeyReleased(eng::EventKeyboard::KeyCode code, eng::Event*) {
    if (code != eng::EventKeyboard::KeyCode::KEY_BACK) return;
    UICtr* ctr = UICtr::shareUICtr();
    UICtr::playEffect("close_wnd.mp3", false, false);
    // The new-player guide, the level-up panel and the crab rules take no back key.
    for (int key : {UILK_NewPlayerLeadPanel, UILK_PlayerUpgradePanel, UILK_CatchCrabRulePanel}) {
        if (ctr->isLayerActive(key)) return;
    }
    // A message box closes first, over anything.
    eng::Vector<eng::Node*> children(ctr->getUIScene()->getChildren());
    for (eng::Node* child : children) {
        if (child->getLocalZOrder() != TipPanel::kZOrder) continue;
        if (auto* box = dynamic_cast<DRBasePanelDelegate*>(child)) {
            box->deactivate();
            UICtr::MyLog("TitleLayer::onKeyReleased1");
            return;
        }
    }
    UICtr::MyLog("TitleLayer::onKeyReleased2");
    int panelNum = kPermanentChildren;
    if (runFirstOpen(beforeTable(), panelNum)) return;
    if (ctr->getIsInGameLayer()) {
        if (auto* table = ctr->find<TableScreen>(UILK_GameFishingLayer)) table->onBackMenuTouched();
        return;
    }
    if (runFirstOpen(kAfterTable, panelNum)) return;

    if (ctr->isLayerActive(UILK_ChooseRoomLayer)) {
        // At the lobby: any panel the rules do not know is open when the scene holds more than
        // the expected children; then everything closes and the lobby shows again. With exactly
        // those, the player goes back to the title (which logs out of the game sessions).
        const int n = static_cast<int>(ctr->getUIScene()->getChildrenCount());
        char line[64];
        std::snprintf(line, sizeof line, "size = %d", n);
        UICtr::MyLog(line);
        std::snprintf(line, sizeof line, "====panelNum:%d", panelNum);
        UICtr::MyLog(line);
        if (n > panelNum) {
            ctr->deactivateAllLayer();
            activateKey(UILK_ChooseRoomLayer);
        } else if (n == panelNum) {
            ctr->deactivateAllLayer();
            activateKey(UILK_TitleLayer);
        }
        return;
    }
    for (int key : {UILK_AccountLoginPanel, UILK_KeFuPanel}) {
        if (DRBasePanelDelegate* panel = panelAt(key)) {
            panel->deactivate();
            return;
        }
    }
    if (active_) eng::Director::getInstance()->end();
}
