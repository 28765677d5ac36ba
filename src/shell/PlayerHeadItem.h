#pragma once
// The clickable avatar of a player (lobby, tables, friend and ranking lists, chat): a round frame
// that follows the player's VIP level, the player's picture and a VIP level badge.
//
// The picture is a default by sex, a question mark (no player), or the player's own small picture
// downloaded over HTTP and kept in the writable folder ("hi/<id>_sm.png"). The shared dictionary
// "HITdic.plist" remembers when each picture was downloaded ("<id>_sm" -> seconds since 1970 as
// "%f" text; the player card records its large pictures under "<id>"); a picture is fresh for one
// day. Only a whole PNG answered with 200 is written, atomically, under the id it was asked for.
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/menu/MenuItem.h"

namespace eng {
class HttpClient;
class HttpResponse;
class Sprite;
} // namespace eng

class Player;

class PlayerHeadItem : public eng::MenuItem {
public:
    // A downloaded picture is stale once this old.
    static constexpr double kPictureLifeSeconds = 86400.0;
    // Every head picture is shown at this size.
    static constexpr float kPictureWidth = 120.0f;
    static constexpr float kPictureHeight = 125.0f;
    // The tag of the frame's VIP decorations.
    static constexpr int kDecorationTag = 10;
    static constexpr int kPictureConnectTimeoutSeconds = 30;
    static constexpr const char* kSmallPictureRequestTag = "SmallPicGet";
    static constexpr const char* kDictionaryFile = "HITdic.plist";
    // The setting holding the picture servers' base address; "%d" in it takes the host number
    // (user id mod 10).
    static constexpr const char* kHostPatternSetting = "shell.headPicHostPattern";
    static constexpr const char* kDefaultHostPattern = "http://127.0.0.1:8090/";

    // `loadsPicture`: show the player's picture rather than the question mark; `showsVipBadge`:
    // add the VIP level badge. Null when the item cannot be built.
    static PlayerHeadItem* createWithPlayer(Player* player, const Callback& callback, bool loadsPicture,
                                            bool showsVipBadge);
    ~PlayerHeadItem() override;

    virtual bool initWithPlayer(Player* player, const Callback& callback, bool loadsPicture, bool showsVipBadge);
    virtual Player* getPlayer() const { return player_.get(); }
    // Binds the player only; updatePlayer also refreshes what the item shows.
    virtual void setPlayer(Player* player) { player_ = player; }
    // Whether the picture was (re)requested: lists use it to load pictures only once.
    virtual bool getHasAskedHI() const { return hasAskedHI_; }
    virtual void setHasAskedHI(bool asked) { hasAskedHI_ = asked; }
    // A placement flag for callers; the item itself does not read it.
    virtual bool getIsVipDown() const { return isVipDown_; }
    virtual void setIsVipDown(bool down) { isVipDown_ = down; }

    // Binds another player (or none) and refreshes picture, frame and badge.
    void updatePlayer(Player* player);
    // Shows the player's picture: the cached file while it is fresh, otherwise the default by sex
    // while the picture is downloaded again.
    void updateHeadIcon();
    // The frame, sparkle and decorations of a VIP level (the plain frame by sex without a row).
    void setHeadFrameFromVipLevel(int vipLevel);
    // The VIP level badge on the frame.
    void addToHeadFrameLevelIcon(int vipLevel);
    // A stand-alone badge for levels 1 to 13 (as on the item); null for other levels.
    static eng::Sprite* getVipIcon(int vipLevel);

    // --- the picture cache -------------------------------------------------------------------
    // The dictionary, read from the writable folder on first use (empty when the file is absent)
    // and kept until releaseHIDic or a fresh engine.
    static eng::ValueMap& shareHIDic();
    // Writes the dictionary back (when it was read); false when the write fails.
    static bool saveHIDic();
    static void releaseHIDic();
    // Whether the entry is missing or 86400 s old or more.
    static bool isHIOutTime(const std::string& key);
    // Sets the entry to the current time.
    static void markHIFresh(const std::string& key);
    static bool isLocalHaveSmallHI(int userId);
    static bool isLocalHaveBigHI(int userId);
    // Picture addresses on host (id mod 10): "hi/%03d/%d_sm.png" and "hi/%03d/%d.png", the first
    // number being (id mod 10000) / 10.
    static std::string getSHIUrl(int userId);
    static std::string getBHIUrl(int userId);
    // Full paths of the files: "<writable>hi/<id>_sm.png" and "<writable>hi/<id>.png".
    static std::string getSHIFilePath(int userId);
    static std::string getBHIFilePath(int userId);
    // The dictionary keys: "<id>_sm" and "<id>".
    static std::string smallKey(int userId);
    static std::string bigKey(int userId);
    // Keeps a downloaded picture of a user: only a whole PNG answered with 200 is written
    // (atomically) to the small or the large file of `userId`, whose dictionary entry then becomes
    // fresh. False when nothing was kept.
    static bool keepDownloadedPicture(eng::HttpResponse* response, int userId, bool large);

    // --- what it shows (tests and callers that place things on it) ---------------------------
    eng::Sprite* getHeadPicture() const { return picture_.get(); }
    eng::Sprite* getHeadFrame() const { return frame_.get(); }
    eng::Sprite* getSparkle() const { return sparkle_.get(); }
    eng::Sprite* getLevelBadge() const { return badge_.get(); }
    // Whether the per-frame look for the downloaded file is running.
    bool isCheckingLocalHeadIcon() const;

    const char* typeName() const override { return "PlayerHeadItem"; }
    std::string describe() const override;

protected:
    PlayerHeadItem() = default;

    // The default picture by sex, with the matching plain frame.
    void setDefalutHeadIcon();
    // Asks for the player's small picture and starts the per-frame look for its file.
    void askForSmallPic();
    // The download's completion: a whole PNG answered with 200 is written for `userId`.
    void OnSHICompleted(eng::HttpClient* client, eng::HttpResponse* response, int userId);
    // The per-frame look: shows the small file once it exists and loads.
    void loadLocalHeadIcon(float dt);

private:
    void removePicture();
    // Adds `picture` as the head picture, scaled to 120 x 125 and centred.
    void placePicture(eng::Sprite* picture);
    void showQuestionMark();
    void setFramePicture(const char* name);
    void stopLocalCheck();

    eng::RefPtr<Player> player_;
    bool hasAskedHI_ = false;
    bool isVipDown_ = false;
    eng::RefPtr<eng::Sprite> picture_;
    eng::RefPtr<eng::Sprite> frame_;
    eng::RefPtr<eng::Sprite> sparkle_;
    eng::RefPtr<eng::Sprite> badge_;
    eng::Vec2 centre_;
    bool loadsPicture_ = false;
    bool showsVipBadge_ = false;
};
