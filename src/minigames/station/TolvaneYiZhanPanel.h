#pragma once
// The mini-game station (layer key 49), opened from the lobby and only hidden when closed: a strip
// of game tiles laid out by the server switch "openSmallGames". The first tap on a game downloads
// its resource pack through the Java layer (with a progress bar on the tile); the UI controller
// unpacks it, and a second later the station checks that the game's pictures are all there and
// remembers in the key-value store that the game is installed. Each tap on an installed game
// loads its textures asynchronously and preloads its sounds a few at a time on a timer, then
// opens the game's room choice and closes the station; a game loaded once in this run opens at
// once. The station never talks to a game server.
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/menu/MenuItem.h"
#include "platform/JniHelpRira.h"
#include "shell/BaseTouchPanel.h"
#include "shell/LoadingCircleLayer.h"

namespace eng {
class MenuItemSprite;
class ProgressTimer;
class Sprite;
class Texture2D;
namespace ui {
class ScrollView;
}
} // namespace eng

class TolvaneYiZhanPanel : public BaseTouchPanel, public LoadingCircleDelegate, public JavaPackListener {
public:
    // The tags of the four game tiles (each game's row holds its own).
    static int TAG_BJBtn;
    static int TAG_SLWHBtn;
    static int TAG_FQZSBtn;
    static int TAG_SGJBtn;

    // The games in the station's order: the mini-games' rows in game order.
    enum Game { kBlackJack = 0, kForestParty = 1, kBirdsBeasts = 2, kFruitMachine = 3, kGameCount = 4 };

    static TolvaneYiZhanPanel* create();
    bool init() override;

    void activate() override;
    // Stops the timed loaders, then closes.
    void deactivate() override;
    // Touches off, spinner off, hidden; the panel stays in the scene and in the layer map.
    void afterScale() override;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    // The spinner gave up: each tile of the strip whose download still shows its bar fails.
    void overTime() override;

    // --- what the Java layer and the UI controller report (JavaPackListener) -----------------
    void showZIPLoadPercent(int percent, const std::string& packName) override;
    void onBJResUnZIP() override { onResUnZIP(kBlackJack); }
    void onSLWHResUnZIP() override { onResUnZIP(kForestParty); }
    void onFQZSResUnZIP() override { onResUnZIP(kBirdsBeasts); }
    void onSGJResUnZIP() override { onResUnZIP(kFruitMachine); }
    void onPackFailed(const std::string& packName) override;

    // --- the steps of a game, by game ------------------------------------------------------------
    void downLoadBJRes(eng::Ref*) { downloadRes(kBlackJack); }
    void downloadSLWHRes(eng::Ref*) { downloadRes(kForestParty); }
    void downloadFQZSRes(eng::Ref*) { downloadRes(kBirdsBeasts); }
    void downloadSGJRes(eng::Ref*) { downloadRes(kFruitMachine); }
    void onBJZIPLoadError() { onZIPLoadError(kBlackJack); }
    void onSLWHZIPLoadError() { onZIPLoadError(kForestParty); }
    void onFQZSZIPLoadError() { onZIPLoadError(kBirdsBeasts); }
    void onSGJZIPLoadError() { onZIPLoadError(kFruitMachine); }
    void startLoadBJRes() { startLoadRes(kBlackJack); }
    void startLoadSLWHRes() { startLoadRes(kForestParty); }
    void startLoadFQZSRes() { startLoadRes(kBirdsBeasts); }
    void startLoadSGJRes() { startLoadRes(kFruitMachine); }
    void checkBJPicRes(float) { checkPicRes(kBlackJack); }
    void checkSLWHPicRes(float) { checkPicRes(kForestParty); }
    void checkFQZSPicRes(float) { checkPicRes(kBirdsBeasts); }
    void checkSGJPicRes(float) { checkPicRes(kFruitMachine); }

    // The tap on a game's tile.
    void tileTouched(int game);
    void downloadRes(int game);
    void onResUnZIP(int game);
    void onZIPLoadError(int game);
    void startLoadRes(int game);
    void checkPicRes(int game);

    // The asynchronous texture load of a load type (0 blackjack, 1 forest party, 2 fruit machine,
    // 3 birds and beasts) and the timed sound preloading that follows it.
    void startAsynResLoad(int loadType);
    void listLoadRes();
    void asyncLoadRes();
    void resAsyncCallback(eng::Texture2D* texture);
    void scheduleLoadRes(int game);

    // --- what tests and the lobby look at --------------------------------------------------------
    eng::MenuItemSprite* getTile(int game) const { return tiles_[game].get(); }
    eng::Sprite* getProgressBg(int game) const { return progressBgs_[game]; }
    eng::ProgressTimer* getProgressBar(int game) const { return bars_[game]; }
    bool isGameLoaded(int game) const { return loaded_[game]; }
    LoadingCircleLayer* getLoadingLayer() const { return spinner_; }
    eng::ui::ScrollView* getStrip() const { return strip_; }
    eng::Node* getStripContainer() const { return container_; }
    const std::vector<std::string>& getLoadList() const { return loadList_; }
    int getLoadType() const { return loadType_; }

    // The key-value entry that marks a game installed, the pack's file name and the name of its
    // timed loader.
    static const char* storeKeyOf(int game);
    static const char* packNameOf(int game);
    static const char* loaderKeyOf(int game);

    const char* typeName() const override { return "TolvaneYiZhanPanel"; }

private:
    void buildStrip();
    // The confirmation of a download: the game whose tile asked last.
    void downloadAskedRes(eng::Ref*) { downloadRes(askedGame_); }
    void openRoomChoice(int game);
    // The tile under a touch in the visible strip, or null.
    eng::MenuItemSprite* tileAt(eng::Touch* touch) const;
    int gameOfLoadType(int loadType) const;

    // Held here too: a game the switch leaves out has its tile outside the strip.
    std::vector<eng::RefPtr<eng::MenuItemSprite>> tiles_;
    std::vector<eng::Sprite*> progressBgs_;
    std::vector<eng::ProgressTimer*> bars_;
    std::vector<bool> loaded_;
    eng::ui::ScrollView* strip_ = nullptr;
    eng::Node* container_ = nullptr;
    LoadingCircleLayer* spinner_ = nullptr;
    eng::MenuItemSprite* pressed_ = nullptr;
    bool touchOn_ = false;

    std::vector<std::string> loadList_;
    int loadType_ = -1;
    int step_ = 0;
    // Each texture load counts only for the load it belongs to: a second game started while the
    // textures of a first still arrive starts a load of its own.
    int loadGeneration_ = 0;
    int askedGame_ = -1;
};
