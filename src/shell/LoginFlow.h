#pragma once
// The road from the login screens to a logged-in game session: the login server's replies (the
// session key, the hall and mini-game addresses), what to send when a connection opens, the
// session logins and their outcomes, what a failed, timed-out or lost connection leads to, and the
// chains of panels due after a login and after leaving a fishing table. What it learns goes to the
// controller's session state and to the local player model.
#include <cstdint>
#include <string>

#include "net/MsgParam.h"
#include "shell/GameId.h"

class CDrenakServer;
class COnlineServer;
class OnlineSession;
class UICtr;
namespace eng {
class HttpClient;
class HttpResponse;
} // namespace eng

class LoginFlow {
public:
    // The time at a table after which leaving it may offer the good-review reward.
    static constexpr int64_t kGoodReviewTableMs = 600000;

    explicit LoginFlow(UICtr& ctr) : ctr_(ctr) {}
    LoginFlow(const LoginFlow&) = delete;
    LoginFlow& operator=(const LoginFlow&) = delete;

    // --- the login server's replies ----------------------------------------------------------
    // The account (103) and quick (112) login replies: the session key, then the hall address is
    // asked for. The address replies for the hall (110) and a mini-game (116) connect its session.
    void onAccountLoginReply(MsgParam& param);
    void onQuickLoginReply(MsgParam& param);
    void onHallAddressReply(MsgParam& param);
    void onGameAddressReply(MsgParam& param);

    // --- connections -------------------------------------------------------------------------
    void onConnectSuccess(CDrenakServer* server);
    void onConnectFailed(CDrenakServer* server);
    void onConnectOuttime(CDrenakServer* server);
    void onConnectLost(CDrenakServer* server, E_ConnectLostReason reason);
    // A reply that did not come: the login server moves on to its next host, any other connection
    // is timed out.
    void onMessageOuttime(CDrenakServer* server);
    // Sends the login record of the game's session with the stored user id and session key.
    void loginOnlineServer(GAME_ID game);
    // Connects the game's session to its stored address.
    void connectGameOnline(GAME_ID game);

    // --- the session logins' outcomes --------------------------------------------------------
    void onOnlineLoginSuccess(COnlineServer* server, MsgParam& reply);
    void onOnlineLoginFailed(COnlineServer* server, int status);
    // A mini-game session's login, the game known by the session's row.
    void onMiniGameLoginSuccess(OnlineSession* server, MsgParam& reply);
    void onMiniGameLoginFailed(OnlineSession* server, int status);
    // Resets what one login leaves in the local player model.
    static void removeLastPlayerDirtyData();
    // The regional-player check and its completion.
    void checkPlayerByHttp();
    static void responseByCheck(eng::HttpClient* client, eng::HttpResponse* response);

    // --- the session-ending pushes and the avatar upload's reply ---------------------------------
    // 45008, the account logged in on another device: the game sessions close, the title shows
    // with the reason. 45011, the server closed the session: the sessions close, and the message
    // leads back to the title.
    // The new-player pack query's reply: the lobby's gift show, the offer panel, or the chain of
    // panels goes on.
    void onNewPlayerGiftOfferReply(const MsgParam& param);
    void onKickedOut(MsgParam& param);
    void onServerClosed(MsgParam& param);
    // 4402 from the avatar connection: accepted, the connection closes and the profile is told;
    // refused, the status is shown.
    void onAvatarUploadReply();

    // --- giving up ---------------------------------------------------------------------------
    // Closes every connection and the busy layers and shows the message that leads back to the
    // title screen.
    void getNetErr();
    // The same for a server under maintenance and for a broken exchange with the login server
    // (the fruit-machine session stays open in both).
    void tipServerIsMaintain();
    void tipServerDataErr();

    // --- the panels due after login and after a table ------------------------------------------
    // Opens the next panel named by IsPanelAppear.
    void openPanelFromPriority();
    // A panel of the chain closed: closed over the open lobby, its digit `position` is cleared and
    // the next panel opens; closed with everything on the way back to the title, nothing goes on.
    void chainPanelClosed(size_t position);
    // The new-player pack is done with: its digit of the panels due after a table (when one was
    // left) or after login is cleared, and that chain goes on.
    void starterOfferDone();
    // Runs the chain of panels due after leaving a fishing table.
    void leaveGameAppearPanel();
    // The lobby shows: the chain of panels due after login that waited for it runs now.
    void onLobbyShown();

private:
    template <class Reply>
    void onLoginReply(MsgParam& param, Reply& reply);
    // The common start of both address replies: the login connection closes, a refusal is shown,
    // a reply too short is dropped; true with the parsed reply otherwise.
    template <class Reply>
    bool readAddressReply(MsgParam& param, Reply& reply);
    // Closes the spinner and shows what a refused login-server status means.
    void reportLoginStatus(int id, uint32_t status);
    void failOnlineLogin(OnlineSession* session, bool hall, int status);
    bool closeBrokenConnection(CDrenakServer* server, const char* avatarText);
    // Closes the login server and the sessions in order (without `all`, not those whose rows
    // keep them through a maintenance message), then the busy layers, then shows `text` with the
    // way back to the title.
    void closeAllAndTip(const char* text, bool all);
    // Opens the chain's panel under `key`; false when there is no screen to open.
    bool openChainPanel(int key);
    // The chain's position is done: its digit cleared, the next position served.
    void moveChainOn(std::string& due, size_t position);
    // Opens the good-review panel when the player is due to be asked.
    void checkGoodReview();

    UICtr& ctr_;
    // The hall login came while a room entry waited to be sent: its chain of panels waits until
    // the lobby shows, so that no panel opens under the table.
    bool chainWaitsForLobby_ = false;
};
