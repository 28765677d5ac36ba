#pragma once
// The loading screen (layer key 6), in the scene for the whole run. At start-up it waits for the
// update check's "start loading resources", loads the binary caches and the text tables, loads
// the start-up textures one after another while showing a percentage, then on a 0.1 s timer
// makes the long-lived screens (lobby, title screen, touch blocker, shop) and shows the title
// screen on the 18th tick. While the lobby is open it preloads the table sounds in small steps.
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Layer.h"
#include "shell/DRBasePanelDelegate.h"

namespace eng {
class Event;
class Label;
class Texture2D;
class Touch;
} // namespace eng

class LoadingToGameLayer : public eng::Layer, public DRBasePanelDelegate {
public:
    // The preparation tick on which the title screen shows.
    static constexpr int kTitleTick = 18;

    static LoadingToGameLayer* create();
    bool init() override;
    ~LoadingToGameLayer() override;

    void activate() override;
    void deactivate() override;
    virtual eng::Label* getProcessPercentL() const { return progressLabel_; }
    virtual void setProcessPercentL(eng::Label* label) { progressLabel_ = label; }
    bool onTouchBegan(eng::Touch* touch, eng::Event* event);

    // --- start-up ----------------------------------------------------------------------------
    void startLoadResource();
    void loadUiNewRes();
    void listLoadRes();
    void asyncLoadRes();
    void resAsyncFirstCallback(eng::Texture2D* texture);
    void resAsyncCallback(eng::Texture2D* texture);
    void donePrepare(float dt);

    // --- lobby-time sound preloading ---------------------------------------------------------
    void startLoadResInGame();
    void schdeleLoadResInGame(float dt);
    // Preloads step `step` (1..81) and returns 1; any other step returns 0.
    static int loadResInGame(int step);

    // Asks for one texture when the path names a picture (".pvr.ccz" or ".png"); others are
    // ignored and report no completion.
    static void asynLoadOneByOne(const std::string& path, const std::function<void(eng::Texture2D*)>& done);

    const std::vector<std::string>& getFirstList() const { return firstList_; }
    const std::vector<std::string>& getMainList() const { return mainList_; }
    int getLoadedCount() const { return loadedCount_; }
    int getPrepareTick() const { return prepareTick_; }
    bool isStartUpDone() const { return startUpDone_; }

    const char* typeName() const override { return "LoadingToGameLayer"; }
    std::string describe() const override;

private:
    void onStartLoading();
    void showPercent(int percent);
    // name.pvr.ccz / name.png -> name.plist; its frames are added when that sheet exists.
    static void addSheetOf(const std::string& texture);

    eng::Label* progressLabel_ = nullptr;
    eng::RefPtr<eng::EventListenerTouchOneByOne> touchListener_;
    eng::RefPtr<eng::EventListenerCustom> startListener_;
    bool startUpDone_ = false;
    int loadedCount_ = 0;
    int mainIndex_ = 0;
    int prepareTick_ = 0;
    int lobbyStep_ = 0;
    std::vector<std::string> firstList_;
    std::vector<std::string> mainList_;
    std::vector<std::string> inGameList_;
};
