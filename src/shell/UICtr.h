#pragma once
// The UI controller: one object for the whole run that owns the single scene, the layer map of
// every open screen and panel (UILayerKey), the fitting of the content box to the device screen,
// the session properties that screens read and write, and the media, sound and text helpers that
// every screen uses. It is also the first message and status delegate of every server
// connection after the connection's own session.
#include "data/Property.h"
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "net/BlackJackOnline.h"
#include "net/COnlineServer.h"
#include "net/FQZSOnline.h"
#include "net/SGJOnline.h"
#include "net/SLWHOnline.h"
#include "shell/GameId.h"
#include "shell/LayerRegistry.h"

namespace eng {
class ActionInterval;
class HttpClient;
class HttpResponse;
class ArmatureDisplay;
class Scene;
class Sprite;
class SpriteFrame;
class Texture2D;
namespace ui {
class Button;
class ImageView;
}
} // namespace eng

class LoadingCircleLayer;
enum CANNOT_TYPE : int;

// The UI controller's session properties are virtual getter and setter pairs (data/Property.h).
class UICtr : public eng::Node,
              public COnlineServerDelg,
              public BlackJackOnlineDelg,
              public SLWHOnlineDelg,
              public FQZSOnlineDelg,
              public SGJOnlineDelg {
public:
    // The content box: 1280x720, or 1080x720 on screens no wider than this ratio.
    static constexpr float kNarrowScreenRatio = 1.639f;
    static constexpr int kTextBufferSize = 100;
    // The tag of the move that lifts the scene above the soft keyboard.
    static constexpr int kScreenOffsetActionTag = 888;
    // The key of the music check on the title screen's node.
    static constexpr const char* kMusicCheckKey = "schduleMusic";
    static constexpr float kMusicCheckInterval = 2.0f;

    // The controller, made on first use. A fresh engine (Director::destroyInstance) drops it too,
    // since it is an engine node.
    static UICtr* shareUICtr();
    static void destroyInstance();

    bool init() override;
    ~UICtr() override;

    // --- connections -------------------------------------------------------------------------
    // Makes the controller a message delegate of all six connections (after each session, which
    // is the first delegate of its own connection), the login server's login delegate and the
    // login and connection delegate of the five game sessions.
    void wireConnections();

    // Messages are routed by the connection that delivered them: login-server ids act only from
    // the login connection, hall ids only from the hall session, the avatar reply only from the
    // avatar connection. The handlers return true when they consumed the message.
    bool onMessage(int id, MsgParam& param) override;
    void onMessageOuttime(CDrenakServer* server) override;
    void onOnlineLoginOuttime(COnlineServer* server) override;
    void onOnlineLoginOuttime(BlackJackOnline* server) override;
    void onOnlineLoginOuttime(SLWHOnline* server) override;
    void onOnlineLoginOuttime(FQZSOnline* server) override;
    void onOnlineLoginOuttime(SGJOnline* server) override;

    // Closes every connection and the busy layers and shows the message that leads back to the
    // title screen.
    void getNetErr();
    // The same for a server under maintenance and for a broken exchange with the login server
    // (the fruit-machine session stays open in both).
    void tipServerIsMaintain();
    void tipServerDataErr();

    // --- start-up and life cycle (UICtrScene.cpp) ------------------------------------------
    // Builds the permanent content of the scene (the loading screen, the screen-edge frame),
    // wires the controller to every connection and applies the stored volumes. Once per run.
    eng::Scene* initScene();
    // The application left the foreground / came back: told to the open screens that care.
    void onAppEnterBg();
    void onAppEnterFg();

    // --- login (UICtrLogin.cpp) ------------------------------------------------------------
    // The connection events of every connection the controller is the status delegate of.
    void onConnectSuccess(CDrenakServer* server) override;
    void onConnectFailed(CDrenakServer* server) override;
    void onConnectOuttime(CDrenakServer* server) override;
    void onConnectLost(CDrenakServer* server, E_ConnectLostReason reason) override;
    // The session logins' outcomes.
    void onOnlineLoginSuccess(COnlineServer* server, MsgParam& reply) override;
    void onOnlineLoginSuccess(BlackJackOnline* server, MsgParam& reply) override;
    void onOnlineLoginSuccess(SLWHOnline* server, MsgParam& reply) override;
    void onOnlineLoginSuccess(FQZSOnline* server, MsgParam& reply) override;
    void onOnlineLoginSuccess(SGJOnline* server, MsgParam& reply) override;
    void onOnlineLoginFailed(COnlineServer* server, int status) override;
    void onOnlineLoginFailed(BlackJackOnline* server, int status) override;
    void onOnlineLoginFailed(SLWHOnline* server, int status) override;
    void onOnlineLoginFailed(FQZSOnline* server, int status) override;
    void onOnlineLoginFailed(SGJOnline* server, int status) override;
    // Sends the login record of the game's session with the stored user id and session key.
    void loginOnlineServer(GAME_ID game);
    // Connects the game's session to its stored address.
    void connectGameOnline(GAME_ID game);
    // Resets what one login leaves in the local player model.
    void removeLastPlayerDirtyData();
    // The regional-player check and its completion.
    void checkPlayerByHttp();
    void responseByCheck(eng::HttpClient* client, eng::HttpResponse* response);
    // Runs the chain of panels due after leaving a fishing table.
    void leaveGameAppearPanel();
    // 1 for a 1080-wide content box, 2 for 1200, 3 otherwise.
    int getScreenClass() const;
    // The session key of the latest login reply (never logged).
    const uint8_t* getSessionKey() const { return sessionKey_; }

    // --- the scene and the layer map (LayerRegistry) ---------------------------------------------
    eng::Scene* getUIScene();
    // Takes a reference to `node` and registers it under `key`, releasing the node registered
    // there before (which is neither closed nor removed from the scene). A null node is refused.
    void insertLayerToMap(int key, eng::Node* node);
    // Adds a screen its caller built to the UI scene at `z` and registers it under `key`.
    void insertLayerToScene(int key, eng::Node* node, int z);
    // The node registered under `key`, or null. No reference is taken.
    eng::Node* getLayerByKey(int key) const;
    void deleteLayerFromMapByKey(int key);
    // Whether the node under `key` is a panel that is open (registered and active).
    bool isLayerActive(int key) const;
    // The screen registered under `key`, or a new one built by the game's registration table,
    // added to the UI scene and registered (a long-lived one hidden). A key without a row gives
    // null with one log line, so that screens still to come can be asked for already.
    eng::Node* panelAt(int key);
    // The same, shown: back in the scene when it took itself out on closing, then activated.
    eng::Node* openPanel(int key);
    // Both as a class or interface of the screen; null when the screen is not one.
    template <class T>
    T* panelAt(int key) {
        return dynamic_cast<T*>(panelAt(key));
    }
    template <class T>
    T* openPanel(int key) {
        return dynamic_cast<T*>(openPanel(key));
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
    // Closes every panel of the scene and removes whatever else is neither a camera nor registered.
    void deactivateAllLayer();
    // Message-box callback: everything closes and the title screen shows.
    void justShowTitleLayer(eng::Ref* sender);

    // --- screen geometry ---------------------------------------------------------------------
    // Fits the content box to the device frame and sets the design resolution to cover it.
    void setScreenSize();
    eng::Size getMyScreenSize() const { return screenSize_; }
    // Moves the running scene, at once (seconds <= 0) or over `seconds`.
    void setScreenOffset(const eng::Vec2& position, float seconds);

    // Node callbacks for the ends of action sequences; a null node is ignored.
    void hideNode(eng::Node* node);
    void showNode(eng::Node* node);
    void deleteNode(eng::Node* node);

    // Message-box callbacks: the newest client's download page, and the end of the program.
    void downloadLastClient(eng::Ref* sender);
    void endGame(eng::Ref* sender);

    // --- pictures ----------------------------------------------------------------------------
    // Loads the picture file and registers one frame covering it under its name, unless a frame
    // of that name is cached already.
    void loadSingleTexture(const char* name);
    // The cached frame; on a miss the picture file is loaded and looked up again.
    eng::SpriteFrame* getSpriteFrameByName(const char* name);
    // A new sprite of that frame; null for a null or empty name or a picture that is missing.
    eng::Sprite* createSpriteByName(const char* name);
    eng::Texture2D* getTextureByFileName(const char* name);
    void loadTextureByName(eng::ui::ImageView* view, const char* name);
    void loadTexturesByName(eng::ui::Button* button, const char* normal, const char* selected, const char* disabled);

    // --- animations --------------------------------------------------------------------------
    // `count` frames named by `pattern` (one integer, printf style) with start + i * step, each
    // lasting 1 / fps seconds, played once.
    eng::ActionInterval* createAnimateAction(int fps, const char* pattern, int start, int count, int step);
    // Relative moves of `seconds` each that shake a node and end where it started.
    static eng::ActionInterval* getShakeAction(float distance, float seconds, int times);
    // A skeletal animation built from "<name>_ske.json" (and its "_tex.json" atlas) and started;
    // empty names pick the first armature or animation. Null when it cannot be built.
    eng::ArmatureDisplay* getNormalDBAnimation(const char* skeletonFile, const char* atlasFile,
                                               const char* armatureName, const char* animationName,
                                               int playTimes);

    // --- sound -------------------------------------------------------------------------------
    // Plays an effect as ".ogg" from the writable folder; returns its id, 0 when the sound is
    // filtered out. While the lucky draw is registered (or `quietList` is set) only its own
    // sounds play; while the crab game is open only the crab sounds play.
    static unsigned playEffect(const char* name, bool quietList, bool loop);
    static unsigned playEffectAtWritePath(const char* name, bool quietList, bool loop);
    // Starts the music (as ".ogg") and, when `loop`, re-checks every 2 s on the title screen that
    // it still plays, starting it again when it ended.
    void playBackgroundMusic(const char* name, bool loop);
    static void stopBackgroundMusic();
    // The music check: starts the remembered music again when nothing plays.
    void checkBackgroundMusic();

    // --- texts, time and small utilities -----------------------------------------------------
    static std::string getMLWById(int id);
    // Local time as "YYYY/MM/DD  HH:MM".
    static std::string timeToString(long seconds);
    // "1小时2分5秒" / "01:02:05", or below an hour "2分5秒" / "02:05".
    static std::string secondToString(int seconds, bool wordForm);
    // Appends the pieces between separators; spaces and tabs are dropped, empty pieces skipped.
    static void StringSplit(const char* text, char separator, std::vector<std::string>& out);
    // 0 <= result < n; 0 (with a log line) for n <= 0.
    static int getRandomInt(int n);
    static void MyLog(const char* text);
    static bool isLocalHaveFile(const char* name);
    // Unpacks the archive at `path` over the writable folder; the extractor's result.
    bool unZIPFile(const char* path, bool withPassword);
    std::string getHttpServerStr() const;
    std::string getSmallGameDataURL() const;
    // Shows the server's maintenance text when the switch "IsServerDown" carries one.
    static void checkServerStatus();

    // --- game constants and the cannon list --------------------------------------------------
    // Length of a bullet's straight flight; the bullets a seat may have in flight.
    static int getBulletSpeed();
    static int getBulletMaxCount();
    // The global parameter "bulletTimeInterval" in seconds.
    static float getBulletTimInterval();
    static CANNOT_TYPE getCannonTypeByCannonId(int itemId);
    static int getCannonIdByCannonType(int cannonType);
    // Rebuilds the list of cannon types the player may switch to, sorted, without duplicates.
    void insertCannonIdToVecByTxt();
    const std::vector<int>& getCannonIdVec() const { return cannonIds_; }

    // --- purchases ---------------------------------------------------------------------------
    int getPreTradingNum(int channelId, const char* payMode, const char* itemId);
    // Where the purchase starts: the open screen, as a position number.
    int getGmPosNum();
    static int getRechargeNumByGmMode(const char* payMode);

    // --- shortcuts used as message-box callbacks ---------------------------------------------
    void tipGoldNoEnough(eng::Ref* sender);
    void tipDiamondNoEnough(eng::Ref* sender);
    void tipVipLevelNoEnough(eng::Ref* sender);
    void openTXLBPanel(eng::Ref* sender);
    void TipRechargeFailed(eng::Ref* sender);

    // --- the panels due after login ----------------------------------------------------------
    // Opens the next panel named by IsPanelAppear; the login issue builds the chain.
    virtual void openPanelFromPriority();

    // --- the shared spinner ------------------------------------------------------------------
    LoadingCircleLayer* getLoadingCircleLayer();

    // --- other members -----------------------------------------------------------------------
    // A buffer that screens fill with a short formatted text (snprintf, kTextBufferSize) and hand
    // to a label at once.
    char* getTextBuffer() { return textBuffer_; }
    // The hall's domain name, used on IPv6 networks (OnlineIp holds the numeric address).
    const std::string& getOnlineDomain() const { return onlineDomain_; }
    void setOnlineDomain(const std::string& domain) { onlineDomain_ = domain; }
    // The addresses of the mini-game servers, from the login server's address reply.
    struct GameServerAddress {
        std::string ip;
        std::string domain;
        int port = 0;
    };
    // Blackjack, forest party, birds and beasts, fruit machine; null for any other game.
    GameServerAddress* getMiniGameServer(GAME_ID game);
    int getVipReliefGold() const { return vipReliefGold_; }
    void setVipReliefGold(int gold) { vipReliefGold_ = gold; }

    const char* typeName() const override { return "UICtr"; }

    FH_PROPERTY_BY_REF(bool, IsInGameLayer, false)
    FH_PROPERTY_BY_REF(int, GameRoomId, -1)
    FH_PROPERTY_BY_REF(int, GameTableId, -1)
    FH_PROPERTY_BY_REF(int, OnLineId, 0)
    FH_PROPERTY_BY_REF(int, ReLoginActServerTime, 0)
    FH_PROPERTY_BY_REF(int, FlowerPrice, 0)
    FH_PROPERTY_BY_REF(int, EggPrice, 0)
    FH_PROPERTY_BY_REF(std::string, OnlineIp, std::string())
    FH_PROPERTY_BY_REF(int, OnlinePort, 0)
    FH_PROPERTY_BY_REF(bool, IsInNeiWang, false)
    FH_PROPERTY_BY_REF(int, MaxRGMId, 0)
    FH_PROPERTY_BY_REF(bool, IsGotMRDLP, false)
    FH_PROPERTY_BY_REF(bool, IsGotVipMRDLP, false)
    FH_PROPERTY_BY_REF(int, ContLoginDays, 0)
    FH_PROPERTY_BY_REF(bool, IsAppInView, false)
    FH_PROPERTY_BY_REF(int64_t, IsBuying, 0)
    FH_PROPERTY_BY_REF(bool, IsRegisterTipAppear, false)
    FH_PROPERTY_BY_REF(bool, IsGetQzlbAppear, false)
    FH_PROPERTY_BY_REF(bool, IsGetHpylAppear, false)
    FH_PROPERTY_BY_REF(int, PlayerUid, 0)
    FH_PROPERTY_BY_REF(int, UndealLibaoNum, 0)
    FH_PROPERTY_BY_REF(std::string, IsPanelAppear, std::string())
    FH_PROPERTY_BY_REF(std::string, IsLeaveRoomPanelAppear, std::string())
    FH_PROPERTY_BY_REF(bool, IsRecPropMsg, false)
    FH_PROPERTY_BY_REF(bool, IsGoGameByBackpack, false)
    FH_PROPERTY_BY_REF(int64_t, InGameRoomTime, 0)
    FH_PROPERTY_BY_REF(bool, IsLeaveFishGameRoom, false)
    FH_PROPERTY_BY_REF(int, IsLoadGLRes, 0)
    FH_PROPERTY_BY_REF(bool, OnWindowFocusChanged, false)
    FH_PROPERTY_BY_REF(GAME_ID, GameId, GAME_ID_HALL)
    FH_PROPERTY_BY_REF(GAME_ID, ConnectGameId, GAME_ID_HALL)
    FH_PROPERTY_BY_REF(std::string, MusicName, std::string())
    FH_PROPERTY_BY_REF(bool, MusicIsLoop, false)

protected:
    // Which connection delivered a message. Any connection other than the six is the title
    // screen's avatar connection, the only other one the controller is registered with.
    enum class MsgSource { Login, Hall, BlackJack, SLWH, FQZS, SGJ, Avatar };
    static MsgSource sourceOf(const CDrenakServer* server);

    // The message hub, one handler per connection kind. The login replies (103, 112, 110, 116),
    // the avatar upload reply (4402), the hall login and room entry and the mini-game room entry
    // are handled here by the login and room issues; what is not handled returns false.
    virtual bool onLoginServerMessage(int id, MsgParam& param);
    virtual bool onAvatarMessage(int id, MsgParam& param);
    virtual bool onHallMessage(int id, MsgParam& param);
    virtual bool onMiniGameMessage(GAME_ID game, int id, MsgParam& param);

private:
    UICtr();
    // What the controller's end undoes: every registered screen closed and removed, the map
    // cleared, the connections told to forget it.
    void teardown();
    // Starts the music file without touching the check.
    void startMusicFile();

    // Login replies 103 and 112 (one handling for both), and the address replies 110 and 116.
    void onAccountLoginReply(MsgParam& param);
    void onQuickLoginReply(MsgParam& param);
    template <class Reply>
    void onLoginReply(MsgParam& param, Reply& reply);
    void onHallAddressReply(MsgParam& param);
    void onGameAddressReply(MsgParam& param);
    // The common start of both address replies: the login connection closes, a refusal is shown,
    // a reply too short is dropped; true with the parsed reply otherwise.
    template <class Reply>
    bool readAddressReply(MsgParam& param, Reply& reply);
    // Closes the spinner and shows what a refused login-server status means.
    void reportLoginStatus(int id, uint32_t status);
    // The normal path of an accepted mini-game login: the room panel under `roomKey` must be
    // open; the reply fills the player and the room-entry request goes out.
    bool enterMiniGameRoom(OnlineSession* session, int roomKey, int roomType, MsgParam& reply);
    // Closes every game session but `keep` (null closes them all).
    void closeGameSessionsExcept(OnlineSession* keep);
    void failOnlineLogin(OnlineSession* session, bool hall, int roomKey, int status);
    // Closes the login server and the sessions in `count` order, then the busy layers, then
    // shows `text` with the way back to the title.
    void closeAllAndTip(const char* text, bool withFruitMachine);

    uint8_t sessionKey_[16] = {};
    char textBuffer_[kTextBufferSize] = {};
    eng::RefPtr<eng::Scene> scene_;
    eng::Size screenSize_;
    LayerRegistry layers_;
    std::vector<int> cannonIds_;
    eng::RefPtr<LoadingCircleLayer> loadingCircle_;
    std::string onlineDomain_;
    std::array<GameServerAddress, 4> miniGameServers_;
    int vipReliefGold_ = 0;
    bool wired_ = false;
    bool inMusicCheck_ = false;
    bool tornDown_ = false;

    // --- room entry: the fishing table ----------------------------------------------------------
public:
    // Asks to sit at the table of the last room entry reply, or at an open match table joins the
    // match (value not 0) or leaves the table (0).
    void joinGameLayer(int value);
    // The table's resources are loaded: asks for the table snapshot (44046).
    void afterLoadGLS();
    bool getIsRoomJoinAsked() const { return roomJoinAsked_; }

private:
    void onEnterRoomReply(MsgParam& param);
    void onJoinTableReply(MsgParam& param);
    void onTableSnapshotReply(MsgParam& param);
    // 44010: my refreshed gold, diamonds and user type.
    void onMyInfoReply(MsgParam& param);
    // A snapshot builds a table only after this session asked for one.
    bool roomJoinAsked_ = false;

    // --- replies that refresh the player model (UICtrPushes.cpp) ---------------------------------
public:
    // The cannon type a backpack item id grants (0: none).
    static int cannonTypeOfBackpackItem(uint32_t itemId);

private:
    // The backpack list (44100, from the hall or a mini-game session; false when it is left to
    // the open backpack panel) and, from the hall only, the shop states (44085).
    bool onBackpackListReply(MsgParam& param);
    void onShopStatusReply(MsgParam& param);
};
