#pragma once
// The loading screen (layer key 6), in the scene for the whole run. At start-up it waits for the
// update check's "start loading resources", loads the binary caches and the text tables, loads
// the start-up textures one after another while showing a percentage, then on a 0.1 s timer
// makes the long-lived screens (lobby, title screen, touch blocker, shop) and shows the title
// screen on the 18th tick. When a room is joined it shows a hint, loads the fishing table's
// textures at once and then its sounds on a 0.05 s timer before handing over to the UI controller.
// While the lobby is open it preloads the table sounds in small steps.
#include <functional>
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

    // --- room join ---------------------------------------------------------------------------
    // The join hints, one of which is shown while the table loads.
    static constexpr int kHintCount = 9;
    static const char* const kJoinHints[kHintCount];
    // The join sound machine's first and last steps.
    static constexpr int kJoinFirstStep = 15;
    static constexpr int kJoinLastStep = 81;

    // Called by the UI controller on the join reply, after it activated this screen.
    void startLoadGameLayer();
    // Loads the join textures; the match screens call it directly after setting a load-done callback.
    void startAsynLoadGameLayer();
    void listJoinGameLoadRes();
    void gameResAsyncCallback(eng::Texture2D* texture);
    void gameAudioLoadCallback(bool loaded);
    void scheduleLoadJoinGameRes(float dt);
    // A one-shot replacement for UICtr::afterLoadGLS at the end of the next join; empty clears it.
    void setLoadDoneGameLayerCallback(const std::function<void()>& done) { loadDone_ = done; }
    // Loads step `step` (1..81) of the table's resources at once and returns 1; else returns 0.
    static int loadToGameLayer(int step);
    // Appends the new game sheets (usedType 2) to the in-game list of the screen under key 6.
    static void loadGameNewRes();

    const std::vector<std::string>& getJoinList() const { return joinList_; }
    const std::vector<std::string>& getInGameList() const { return inGameList_; }
    int getJoinLoadedCount() const { return joinLoadedCount_; }
    int getJoinStep() const { return joinStep_; }
    bool hasLoadDoneGameLayerCallback() const { return static_cast<bool>(loadDone_); }

    // --- lobby-time sound preloading ---------------------------------------------------------
    void startLoadResInGame();
    void schdeleLoadResInGame(float dt);
    // Preloads step `step` (1..81) and returns 1; any other step returns 0.
    static int loadResInGame(int step);

    // Asks for one texture when the path names a picture (".pvr.ccz" or ".png"); others are
    // ignored and report no completion.
    static void asynLoadOneByOne(const std::string& path, const std::function<void(eng::Texture2D*)>& done);
    // asynLoadOneByOne for every entry at once.
    static void asyncLoadResList(const std::vector<std::string>& list,
                                 const std::function<void(eng::Texture2D*)>& done);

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
    // The resource pack's download while the update check runs: "正在检查更新......N%".
    void showDownloadPercent(int percent);
    // name.pvr.ccz / name.png -> name.plist; its frames are added when that sheet exists.
    static void addSheetOf(const std::string& texture);
    // The existing files of the new-resource rows of `usedType`, appended to `out` in table order.
    static void listNewRes(int usedType, std::vector<std::string>& out);

    eng::Label* progressLabel_ = nullptr;
    eng::RefPtr<eng::EventListenerTouchOneByOne> touchListener_;
    eng::RefPtr<eng::EventListenerCustom> startListener_;
    eng::RefPtr<eng::EventListenerCustom> downloadListener_;
    bool startUpDone_ = false;
    int loadedCount_ = 0;
    int mainIndex_ = 0;
    int prepareTick_ = 0;
    int lobbyStep_ = 0;
    int joinLoadedCount_ = 0;
    int joinStep_ = 0;
    std::function<void()> loadDone_;
    std::vector<std::string> firstList_;
    std::vector<std::string> mainList_;
    std::vector<std::string> inGameList_;
    std::vector<std::string> joinList_;
};
