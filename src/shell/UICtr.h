#pragma once
// The UI controller: one object for the whole run that owns the single scene and the fitting of
// the content box to the device screen, and the parts every screen reaches through it:
//   - the layer map of every open screen and panel and the screens it may build (LayerRegistry),
//   - the media kit: pictures, animations, sounds and music (MediaKit),
//   - the login flow: login replies, session logins, connection errors, panels after login
//     (LoginFlow),
//   - room entry, up to a built fishing table (RoomEntry),
//   - the replies that refresh the player model and the switchable cannon list (PlayerPushes),
//   - the session state that screens read and write (SessionState, a base).
// It is also the first message and status delegate of every server connection after the
// connection's own session: its message hub routes each message to the part that handles it, and
// the delegate calls go to the login flow.
#include <cstdint>
#include <string>
#include <vector>

#include "data/CannonTypes.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "net/BlackJackOnlineDelg.h"
#include "net/COnlineServerDelg.h"
#include "net/FQZSOnlineDelg.h"
#include "net/SGJOnlineDelg.h"
#include "net/SLWHOnlineDelg.h"
#include "shell/GameId.h"
#include "shell/LayerRegistry.h"
#include "shell/LoginFlow.h"
#include "shell/MediaKit.h"
#include "shell/MiniGameEntry.h"
#include "shell/PlayerPushes.h"
#include "shell/PurchaseCode.h"
#include "shell/RoomEntry.h"
#include "shell/SessionState.h"
#include "shell/TextHelpers.h"

namespace eng {
class HttpClient;
class HttpResponse;
class Scene;
class Texture2D;
} // namespace eng

class LoadingCircleLayer;
enum CANNOT_TYPE : int;

class UICtr : public eng::Node,
              public COnlineServerDelg,
              public BlackJackOnlineDelg,
              public SLWHOnlineDelg,
              public FQZSOnlineDelg,
              public SGJOnlineDelg,
              public SessionState {
public:
    // The content box: 1280x720, or 1080x720 on screens no wider than this ratio.
    static constexpr float kNarrowScreenRatio = 1.639f;
    // The tag of the move that lifts the scene above the soft keyboard.
    static constexpr int kScreenOffsetActionTag = 888;

    // The controller, made on first use. A fresh engine (Director::destroyInstance) drops it too,
    // since it is an engine node.
    static UICtr* shareUICtr();
    static void destroyInstance();

    bool init() override;
    ~UICtr() override;

    // The parts, for the code that works with one of them.
    MediaKit& media() { return media_; }

    // --- connections -------------------------------------------------------------------------
    // Makes the controller a message delegate of all six connections (after each session, which
    // is the first delegate of its own connection), the login server's login delegate and the
    // login and connection delegate of the five game sessions.
    void wireConnections();

    // Messages are routed by the connection that delivered them: login-server ids act only from
    // the login connection, hall ids only from the hall session, the avatar reply only from the
    // avatar connection. The handlers return true when they consumed the message.
    bool onMessage(int id, MsgParam& param) override;
    void onMessageOuttime(CDrenakServer* server) override { login_.onMessageOuttime(server); }
    void onOnlineLoginOuttime(COnlineServer* server) override;
    void onOnlineLoginOuttime(BlackJackOnline* server) override;
    void onOnlineLoginOuttime(SLWHOnline* server) override;
    void onOnlineLoginOuttime(FQZSOnline* server) override;
    void onOnlineLoginOuttime(SGJOnline* server) override;

    // --- the login flow ----------------------------------------------------------------------
    void onConnectSuccess(CDrenakServer* server) override { login_.onConnectSuccess(server); }
    void onConnectFailed(CDrenakServer* server) override { login_.onConnectFailed(server); }
    void onConnectOuttime(CDrenakServer* server) override { login_.onConnectOuttime(server); }
    void onConnectLost(CDrenakServer* server, E_ConnectLostReason reason) override {
        login_.onConnectLost(server, reason);
    }
    void onOnlineLoginSuccess(COnlineServer* s, MsgParam& reply) override;
    void onOnlineLoginSuccess(BlackJackOnline* s, MsgParam& reply) override;
    void onOnlineLoginSuccess(SLWHOnline* s, MsgParam& reply) override;
    void onOnlineLoginSuccess(FQZSOnline* s, MsgParam& reply) override;
    void onOnlineLoginSuccess(SGJOnline* s, MsgParam& reply) override;
    void onOnlineLoginFailed(COnlineServer* s, int status) override;
    void onOnlineLoginFailed(BlackJackOnline* s, int status) override;
    void onOnlineLoginFailed(SLWHOnline* s, int status) override;
    void onOnlineLoginFailed(FQZSOnline* s, int status) override;
    void onOnlineLoginFailed(SGJOnline* s, int status) override;
    void loginOnlineServer(GAME_ID game) { login_.loginOnlineServer(game); }
    void connectGameOnline(GAME_ID game) { login_.connectGameOnline(game); }
    void removeLastPlayerDirtyData() { LoginFlow::removeLastPlayerDirtyData(); }
    void checkPlayerByHttp() { login_.checkPlayerByHttp(); }
    void responseByCheck(eng::HttpClient* client, eng::HttpResponse* response) {
        LoginFlow::responseByCheck(client, response);
    }
    void getNetErr() { login_.getNetErr(); }
    void tipServerIsMaintain() { login_.tipServerIsMaintain(); }
    void tipServerDataErr() { login_.tipServerDataErr(); }
    void openPanelFromPriority() { login_.openPanelFromPriority(); }
    void chainPanelClosed(size_t position) { login_.chainPanelClosed(position); }
    void starterOfferDone() { login_.starterOfferDone(); }
    void leaveGameAppearPanel() { login_.leaveGameAppearPanel(); }
    // The lobby opened: the panels after login that waited for it open.
    void lobbyShown() { login_.onLobbyShown(); }

    // --- the avatar ---------------------------------------------------------------------------
    // The platform delivered a new head picture (the texture is not used): the profile's spinner
    // shows and the title screen checks and uploads the two picture files 1.5 s later.
    void clipPic(eng::Texture2D* texture);
    // The completion of the player card's request for a large picture: handed to the card when
    // the request's tag names the player it shows.
    void OnBHICompleted(eng::HttpClient* client, eng::HttpResponse* response);
    // The own-profile panel's busy spinner while the panel (key 10) is registered, else null.
    LoadingCircleLayer* getProfileSpinner() const;

    // --- room entry: the fishing table -------------------------------------------------------
    void joinGameLayer(int value) { room_.joinGameLayer(value); }
    void afterLoadGLS() { room_.afterLoadGLS(); }
    bool getIsRoomJoinAsked() const { return room_.getIsRoomJoinAsked(); }
    RoomEntry& roomEntry() { return room_; }

    // --- room entry: the mini-games ----------------------------------------------------------
    MiniGameEntry& miniGameEntry() { return miniGames_; }

    // --- the player model and the cannon list ------------------------------------------------
    static int cannonTypeOfBackpackItem(uint32_t itemId) { return PlayerPushes::cannonTypeOfBackpackItem(itemId); }
    void insertCannonIdToVecByTxt() { pushes_.insertCannonIdToVecByTxt(); }
    // The trophies bars of the open match screens (layer keys 510 and 511) show the model again.
    void refreshMatchBars() { pushes_.refreshMatchBars(); }
    void rebuildBackpack(const NetCmd_BackpackListReply& reply, const PlayerPushes::Admit& admit = nullptr) {
        pushes_.rebuildBackpack(reply, admit);
    }
    const std::vector<int>& getCannonIdVec() const { return pushes_.getCannonIdVec(); }
    // Length of a bullet's straight flight; the bullets a seat may have in flight.
    static int getBulletSpeed() { return CannonTypes::kBulletSpeed; }
    static int getBulletMaxCount() { return CannonTypes::kBulletCap; }
    // The global parameter "bulletTimeInterval" in seconds.
    static float getBulletTimInterval() { return CannonTypes::firingInterval(); }
    static CANNOT_TYPE getCannonTypeByCannonId(int itemId) {
        return static_cast<CANNOT_TYPE>(CannonTypes::typeOfItem(itemId));
    }
    static int getCannonIdByCannonType(int cannonType) { return CannonTypes::itemOfType(cannonType); }

    // --- start-up and life cycle -------------------------------------------------------------
    // Builds the permanent content of the scene (the loading screen, the screen-edge frame),
    // wires the controller to every connection and applies the stored volumes. Once per run.
    eng::Scene* initScene();
    // The application left the foreground / came back: told to the open screens that care.
    void onAppEnterBg();
    void onAppEnterFg();

    // --- the scene and the layer map (LayerRegistry) -----------------------------------------
    eng::Scene* getUIScene();
    // Takes a reference to `node` and registers it under `key`, releasing the node registered
    // there before (which is neither closed nor removed from the scene). A null node is refused.
    void insertLayerToMap(int key, eng::Node* node) { layers_.insert(key, node); }
    // Adds a screen its caller built to the UI scene at `z` and registers it under `key`.
    void insertLayerToScene(int key, eng::Node* node, int z) { layers_.insertToScene(key, node, z, getUIScene()); }
    // The node registered under `key`, or null. No reference is taken.
    eng::Node* getLayerByKey(int key) const { return layers_.at(key); }
    // The screen registered under `key` as a class or interface of it; null when none is
    // registered there or it is not a T. Never builds one (panelAt does).
    template <class T>
    T* find(int key) const {
        return dynamic_cast<T*>(layers_.at(key));
    }
    void deleteLayerFromMapByKey(int key) { layers_.erase(key); }
    // Whether the node under `key` is a panel that is open (registered and active).
    bool isLayerActive(int key) const { return layers_.isActive(key); }
    // The screen registered under `key`, or a new one built by the game's registration table,
    // added to the UI scene and registered (a long-lived one hidden). A key without a row gives
    // null with one log line, so that asking for a key without a screen does nothing.
    eng::Node* panelAt(int key) { return layers_.panelAt(key, getUIScene()); }
    // The same, shown: back in the scene when it took itself out on closing, then activated.
    eng::Node* openPanel(int key) { return layers_.openPanel(key, getUIScene()); }
    // A new screen of the key's row, added, registered in place of the one before and activated:
    // the panels that are made afresh at every opening.
    eng::Node* openNewPanel(int key) { return layers_.openNewPanel(key, getUIScene()); }
    // Both as a class or interface of the screen; null when the screen is not one.
    template <class T>
    T* panelAt(int key) {
        return dynamic_cast<T*>(panelAt(key));
    }
    template <class T>
    T* openPanel(int key) {
        return dynamic_cast<T*>(openPanel(key));
    }
    template <class T>
    T* openNewPanel(int key) {
        return dynamic_cast<T*>(openNewPanel(key));
    }
    // The screen as T, handed to `prepare` (what it is to show) and then shown; null, and nothing
    // shown, when there is none.
    template <class T, class Prepare>
    T* openPanel(int key, Prepare&& prepare) {
        T* panel = panelAt<T>(key);
        if (!panel) return nullptr;
        prepare(panel);
        openPanel(key);
        return panel;
    }
    // A new screen of the key's row as T, registered, handed to `prepare` and then shown (the
    // panels made afresh at every opening); null when the screen is not one.
    template <class T, class Prepare>
    T* openNewPanel(int key, Prepare&& prepare) {
        T* panel = nullptr;
        layers_.openNewPanel(key, getUIScene(), [&](eng::Node* node) {
            panel = dynamic_cast<T*>(node);
            if (panel) prepare(panel);
        });
        return panel;
    }
    // Closes every panel of the scene and removes whatever else is neither a camera nor registered.
    void deactivateAllLayer();
    // Whether deactivateAllLayer is closing the panels now (a panel closing then hands nothing on).
    bool isClosingAll() const { return closingAll_; }
    // Message-box callback: everything closes and the title screen shows.
    void justShowTitleLayer(eng::Ref* sender);
    // The shared spinner, made on first use.
    LoadingCircleLayer* getLoadingCircleLayer();

    // --- screen geometry ---------------------------------------------------------------------
    // Fits the content box to the device frame and sets the design resolution to cover it.
    void setScreenSize();
    eng::Size getMyScreenSize() const { return screenSize_; }
    // 1 for a 1080-wide content box, 2 for 1200, 3 otherwise.
    int getScreenClass() const;
    // Moves the running scene, at once (seconds <= 0) or over `seconds`.
    void setScreenOffset(const eng::Vec2& position, float seconds);

    // Node callbacks for the ends of action sequences; a null node is ignored.
    void hideNode(eng::Node* node);
    void showNode(eng::Node* node);
    void deleteNode(eng::Node* node);

    // --- the media kit -----------------------------------------------------------------------
    void loadSingleTexture(const char* name) { MediaKit::loadSingleTexture(name); }
    eng::SpriteFrame* getSpriteFrameByName(const char* name) { return MediaKit::getSpriteFrameByName(name); }
    eng::Sprite* createSpriteByName(const char* name) { return MediaKit::createSpriteByName(name); }
    eng::Texture2D* getTextureByFileName(const char* name) { return MediaKit::getTextureByFileName(name); }
    void loadTextureByName(eng::ui::ImageView* view, const char* name) { MediaKit::loadTextureByName(view, name); }
    void loadTexturesByName(eng::ui::Button* button, const char* normal, const char* selected, const char* disabled) {
        MediaKit::loadTexturesByName(button, normal, selected, disabled);
    }
    eng::ActionInterval* createAnimateAction(int fps, const char* pattern, int start, int count, int step) {
        return MediaKit::createAnimateAction(fps, pattern, start, count, step);
    }
    static eng::ActionInterval* getShakeAction(float distance, float seconds, int times) {
        return MediaKit::getShakeAction(distance, seconds, times);
    }
    eng::ArmatureDisplay* getNormalDBAnimation(const char* skeletonFile, const char* atlasFile,
                                               const char* armatureName, const char* animationName, int playTimes) {
        return MediaKit::getNormalDBAnimation(skeletonFile, atlasFile, armatureName, animationName, playTimes);
    }
    static unsigned playEffect(const char* name, bool quietList, bool loop) {
        return shareUICtr()->media_.playEffect(name, quietList, loop);
    }
    static unsigned playEffectAtWritePath(const char* name, bool quietList, bool loop) {
        return shareUICtr()->media_.playEffectAtWritePath(name, quietList, loop);
    }
    void playBackgroundMusic(const char* name, bool loop) { media_.playBackgroundMusic(name, loop); }
    static void stopBackgroundMusic() { shareUICtr()->media_.stopBackgroundMusic(); }
    void checkBackgroundMusic() { media_.checkBackgroundMusic(); }
    std::string getMusicName() const { return media_.getMusicName(); }
    void setMusicName(const std::string& name) { media_.setMusicName(name); }
    bool getMusicIsLoop() const { return media_.getMusicIsLoop(); }
    void setMusicIsLoop(const bool& loop) { media_.setMusicIsLoop(loop); }

    // --- texts, time and small utilities -----------------------------------------------------
    static std::string getMLWById(int id) { return TextHelpers::getMLWById(id); }
    static std::string timeToString(long seconds) { return TextHelpers::timeToString(seconds); }
    static std::string secondToString(int seconds, bool wordForm) {
        return TextHelpers::secondToString(seconds, wordForm);
    }
    static void StringSplit(const char* text, char separator, std::vector<std::string>& out) {
        TextHelpers::StringSplit(text, separator, out);
    }
    // 0 <= result < n; 0 (with a log line) for n <= 0.
    static int getRandomInt(int n);
    static void MyLog(const char* text);
    static bool isLocalHaveFile(const char* name);
    // Unpacks the archive at `path` over the writable folder; the extractor's result.
    bool unZIPFile(const char* path, bool withPassword);
    // A mini-game pack finished downloading: one of the four known packs is unpacked from the
    // writable folder (no password) through a folder of its own, checked whole, and its files moved
    // into the writable folder, off the frame thread. Once it is in place (a frame or more later),
    // the station (key 49), when registered then, is told which game is ready, or that its pack
    // failed (nothing of a failed pack is moved). Any other name is refused with a log line.
    void onZIPLoaded(const std::string& fileName);
    std::string getHttpServerStr() const;
    std::string getSmallGameDataURL() const;
    // Shows the server's maintenance text when the switch "IsServerDown" carries one.
    static void checkServerStatus();

    // --- purchases ---------------------------------------------------------------------------
    int getPreTradingNum(int channelId, const char* payMode, const char* itemId) {
        return PurchaseCode::code(channelId, payMode, itemId, getGmPosNum());
    }
    // Where the purchase starts: the open screen, as a position number.
    int getGmPosNum() { return PurchaseCode::position(layers_); }
    static int getRechargeNumByGmMode(const char* payMode) { return PurchaseCode::payModeNumber(payMode); }

    // --- message-box callbacks ---------------------------------------------------------------
    void tipGoldNoEnough(eng::Ref* sender);
    void tipDiamondNoEnough(eng::Ref* sender);
    void tipVipLevelNoEnough(eng::Ref* sender);
    // Opens the backpack with all its tabs and asks for the backpack list.
    void openPlayerBackpack(eng::Ref* sender);
    void openTXLBPanel(eng::Ref* sender);
    void TipRechargeFailed(eng::Ref* sender);
    // The newest client's download page, and the end of the program.
    void downloadLastClient(eng::Ref* sender);
    void endGame(eng::Ref* sender);

    const char* typeName() const override { return "UICtr"; }

private:
    // The pack of a finished download is in place (or failed): the station is told.
    void onZIPUnpacked(const std::string& fileName, bool unpacked);
    UICtr();
    // What the controller's end undoes: every registered screen closed and removed, the map
    // cleared, the connections told to forget it.
    void teardown();

    // The message hub: one ordered route table per connection kind. What no route handles
    // returns false and goes on to the delegates after the controller.
    bool onLoginServerMessage(int id, MsgParam& param);
    bool onHallMessage(int id, MsgParam& param);
    bool onMiniGameMessage(int id, MsgParam& param);
    bool onAvatarMessage(int id, MsgParam& param);

    eng::RefPtr<eng::Scene> scene_;
    eng::Size screenSize_;
    eng::RefPtr<LoadingCircleLayer> loadingCircle_;
    LayerRegistry layers_;
    bool closingAll_ = false;
    MediaKit media_{layers_};
    LoginFlow login_{*this};
    RoomEntry room_{*this};
    MiniGameEntry miniGames_{*this};
    PlayerPushes pushes_{*this};
    bool wired_ = false;
    bool tornDown_ = false;
};
