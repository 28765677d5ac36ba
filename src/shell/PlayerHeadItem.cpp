/*
 * Shows a player's head picture inside a frame, with VIP decoration and a level badge on top, and
 * keeps downloaded pictures on disk. updateHeadIcon picks between a question mark, a default
 * picture and the cached file, and starts a download when the file is missing or too old. The
 * download's completion only stores the file; a scheduled check, loadLocalHeadIcon, notices it and
 * puts it on the item. A dictionary shared by all items records when each file was fetched. Frame
 * and badge depend on each other: setting the frame removes the badge, so the badge must be added
 * afterwards.
 */
#include "shell/PlayerHeadItem.h"

#include <cstdio>
#include <cstdlib>

#include "data/Player.h"
#include "data/SCConfig.h"
#include "data/SafePath.h"
#include "data/Settings.h"
#include "data/VipLevelConfig.h"
#include "engine/actions/CompositeActions.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/services/FileUtils.h"
#include "engine/services/HttpClient.h"
#include "net/NetSettings.h"
#include "shell/UICtr.h"
#include "shell/VipFrameGlints.h"

namespace {

const char* const kPlainFrame = "headIconFrameInRL.png";
const char* const kFemaleFrame = "headIconFrameInRLnv.png";
const char* const kQuestionMark = "wenhaoHI_100.png";
// The one key under which the check for a downloaded file is scheduled, queried and stopped. All
// three must use it, or the check could not be cancelled.
const char* const kLocalCheckKey = "loadLocalHeadIcon";

// The shared picture dictionary and whether it was read. A fresh engine starts it again, as a
// new run of the program would.
struct PictureDictionary {
    eng::ValueMap entries;
    // Tells a dictionary that was read and is empty from one not read yet, so a missing file is
    // not looked for on every access.
    bool loaded = false;
};

// The first call registers the reset hook and later calls skip it. The flag is set before
// registering, so the hook is added only once even if dictionary() is entered again from there.
PictureDictionary& dictionary() {
    static PictureDictionary dic;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        eng::Director::addResetHook([] { PlayerHeadItem::releaseHIDic(); });
    }
    return dic;
}

std::string dictionaryPath() {
    return eng::FileUtils::getInstance()->getWritablePath() + PlayerHeadItem::kDictionaryFile;
}

double nowSeconds() { return static_cast<double>(eng::Clock::nowMillis()) / 1000.0; }

// "hi/%03d/%d<suffix>.png" on host (id mod 10).
std::string pictureUrl(int userId, const char* suffix) {
    // The last four digits of the id, without the final one, form the folder, and the final digit
    // picks the host. Id 10042 with suffix "_sm" gives host 2 and the path "hi/004/10042_sm.png".
    const std::string pattern = Settings::shared()->getString(PlayerHeadItem::kHostPatternSetting,
                                                              PlayerHeadItem::kDefaultHostPattern);
    char path[64];
    std::snprintf(path, sizeof path, "hi/%03d/%d%s.png", (userId % 10000) / 10, userId, suffix);
    return NetSettings::formatHost(pattern, userId % 10) + path;
}

// Local files lie flat in one folder, without the numbered subfolders of the URL: id 10042 becomes
// "hi/10042_sm.png" under the writable path.
std::string pictureFile(int userId, const char* suffix) {
    char name[48];
    std::snprintf(name, sizeof name, "hi/%d%s.png", userId, suffix);
    return eng::FileUtils::getInstance()->getWritablePath() + name;
}

// The texture of a picture file, or null when it is missing or cannot be decoded.
eng::Texture2D* textureFromFile(const std::string& fullPath) {
    if (!eng::FileUtils::getInstance()->isFileExist(fullPath)) return nullptr;
    eng::Texture2D* texture = eng::TextureCache::getInstance()->addImage(fullPath);
    // The cache can hand back a placeholder texture, which must not pass for the player's picture,
    // so it is treated like a missing file.
    if (!texture || texture->isPlaceholder()) return nullptr;
    return texture;
}

eng::Sprite* sprite(const char* name) { return UICtr::shareUICtr()->createSpriteByName(name); }

// The level badge: the row's plate with the level in digits, or the star picture of 11 to 13.
eng::Sprite* buildBadge(const VipLevelConfig& row, int vipLevel) {
    // The picture name comes from configuration and is used to look up a file, so a name that is
    // not bare is refused. The log gives the level and leaves the name out.
    if (!isBareName(row.StatusPlate)) {
        eng::log("PlayerHeadItem: VIP level %d has no usable badge picture", vipLevel);
        return nullptr;
    }
    eng::Sprite* badge = sprite(row.StatusPlate.c_str());
    if (!badge) return nullptr;
    badge->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    const eng::Size size = badge->getContentSize();
    const std::string digitsFile = eng::FileUtils::getInstance()->getWritablePath() + "vipLevel.png";
    // The digit picture is a strip of cells 24 by 35 that starts with the character 0. Without it
    // the badge is still built, just without a number.
    eng::Label* digits = eng::Label::createWithCharMap(digitsFile, 24, 35, '0');
    if (digits) {
        digits->setString(std::to_string(vipLevel));
        digits->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        digits->setPosition(size.width / 2, size.height / 2 + 5);
        badge->addChild(digits);
    }
    static const char* const kStars[] = {"vipLevel_s.png", "vipLevel_ss.png", "vipLevel_sss.png"};
    // Levels 11, 12 and 13 map to indexes 0, 1 and 2 of the star names. The digits are hidden even
    // if the star picture then cannot be created.
    if (vipLevel >= 11 && vipLevel <= 13) {
        if (digits) digits->setVisible(false);
        if (eng::Sprite* stars = sprite(kStars[vipLevel - 11])) {
            stars->setPosition(size.width / 2, size.height / 2);
            badge->addChild(stars);
        }
    }
    return badge;
}

} // namespace

// --- creation --------------------------------------------------------------------------------------

PlayerHeadItem* PlayerHeadItem::createWithPlayer(Player* player, const Callback& callback, bool loadsPicture,
                                                 bool showsVipBadge) {
    return eng::initNode(new PlayerHeadItem(), [&](PlayerHeadItem* item) {
        return item->initWithPlayer(player, callback, loadsPicture, showsVipBadge);
    });
}

PlayerHeadItem::~PlayerHeadItem() = default;

// Fails when the plain frame picture is missing. Other methods use frame_ without a null check and
// rely on this.
bool PlayerHeadItem::initWithPlayer(Player* player, const Callback& callback, bool loadsPicture, bool showsVipBadge) {
    if (!initWithCallback(callback)) return false;
    player_ = player;
    hasAskedHI_ = false;
    isVipDown_ = false;
    loadsPicture_ = loadsPicture;
    showsVipBadge_ = showsVipBadge;

    eng::Sprite* frame = sprite(kPlainFrame);
    if (!frame) return false;
    frame_ = frame;
    // The frame is added at order 2 and the picture at the default order, so the frame stays on
    // top however often the picture is replaced.
    addChild(frame, 2);
    setContentSize(frame->getContentSize());
    // Measured once from the plain frame. Later frames and pictures of other sizes are placed on
    // this same point, so the item keeps its size and middle.
    centre_ = eng::Vec2(getContentSize().width / 2, getContentSize().height / 2);
    frame->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    frame->setPosition(centre_);

    // Without loadsPicture the item starts with the question mark and neither reads a cached file
    // nor sends a request.
    if (loadsPicture) {
        updateHeadIcon();
    } else {
        placePicture(sprite(kQuestionMark));
    }
    // The frame comes first, because setHeadFrameFromVipLevel removes any badge.
    if (player && showsVipBadge) {
        setHeadFrameFromVipLevel(player->getUserType());
        addToHeadFrameLevelIcon(player->getUserType());
    }
    return true;
}

std::string PlayerHeadItem::describe() const {
    std::string text = player_ ? "user " + std::to_string(player_->getUserId()) : std::string("no player");
    const std::string base = MenuItem::describe();
    return base.empty() ? text : text + " " + base;
}

// --- the picture -----------------------------------------------------------------------------------

void PlayerHeadItem::removePicture() {
    // Detaches the sprite from the item and then clears the member, so a null picture_ means that
    // no picture is shown.
    if (!picture_) return;
    picture_->removeFromParent();
    picture_.reset();
}

// The old picture goes first, even if the new one is null; the item is then left with only its
// frame.
void PlayerHeadItem::placePicture(eng::Sprite* picture) {
    removePicture();
    if (!picture) return;
    addChild(picture);
    const eng::Size size = picture->getContentSize();
    // Width and height are scaled separately, so the picture fills the area exactly and a picture
    // that is not in proportion is stretched. The size check avoids dividing by zero.
    if (size.width > 0 && size.height > 0) picture->setScale(kPictureWidth / size.width, kPictureHeight / size.height);
    picture->setPosition(centre_);
    picture_ = picture;
}

void PlayerHeadItem::showQuestionMark() { placePicture(sprite(kQuestionMark)); }

// If the sprite frame is not found, the frame keeps the picture it had.
void PlayerHeadItem::setFramePicture(const char* name) {
    if (eng::SpriteFrame* f = UICtr::shareUICtr()->getSpriteFrameByName(name)) frame_->setSpriteFrame(f);
}

void PlayerHeadItem::setDefalutHeadIcon() {
    const int code = player_ ? player_->getSexByNew() : 0;
    // Code 2 counts as female, and so does a code above 10 that divides by 3: 12 does, 13 does
    // not, and neither does 3. Without a player the code is 0, which gives the male picture.
    const bool female = code == 2 || (code > 10 && code % 3 == 0);
    placePicture(sprite(female ? "default_SFHI.png" : "default_SMHI.png"));
    setFramePicture(female ? kFemaleFrame : kPlainFrame);
}

// Any check still running for an earlier picture is stopped first, so it cannot replace what is
// chosen here. Each path then ends with some picture requested for display, and only the last one
// uses the network.
void PlayerHeadItem::updateHeadIcon() {
    hasAskedHI_ = true;
    stopLocalCheck();
    removePicture();
    if (!player_) {
        showQuestionMark();
        return;
    }
    const std::string& shown = SCList::getConfigByName("isShowPlayerInfo")->scValue;
    // An empty or "0" setting hides personal pictures for everyone; a player who has set no
    // picture also gets the default. No request is sent in either case.
    if (shown.empty() || shown == "0" || player_->getIsSetHeadIcon() == 0) {
        setDefalutHeadIcon();
        return;
    }
    const int id = player_->getUserId();
    // The file must exist and its dictionary entry must be recent. A file without an entry counts
    // as too old and is fetched again.
    if (isLocalHaveSmallHI(id) && !isHIOutTime(smallKey(id))) {
        eng::Texture2D* texture = textureFromFile(getSHIFilePath(id));
        if (eng::Sprite* own = texture ? eng::Sprite::createWithTexture(texture) : nullptr) {
            placePicture(own);
        } else {
            setDefalutHeadIcon();
        }
        return;
    }
    // The default picture is shown at once and stays until the scheduled check finds a readable
    // file.
    setDefalutHeadIcon();
    askForSmallPic();
}

// Sends the request and starts the check that shows its result. The two are linked only through
// the file on disk.
void PlayerHeadItem::askForSmallPic() {
    if (!player_) return;
    // Copied to a local and captured by value, because player_ may change before the reply
    // arrives.
    const int id = player_->getUserId();
    eng::HttpRequest* request = eng::HttpRequest::create();
    request->setRequestType(eng::HttpRequest::Type::GET);
    request->setUrl(getSHIUrl(id));
    request->setTag(kSmallPictureRequestTag);
    // The request holds the item until its completion has run. The file goes under the id asked
    // for, whoever the item shows by then.
    request->setResponseCallback(this, [this, id](eng::HttpClient* client, eng::HttpResponse* response) {
        OnSHICompleted(client, response, id);
    });
    eng::HttpClient* http = eng::HttpClient::getInstance();
    http->setTimeoutForConnect(kPictureConnectTimeoutSeconds);
    http->send(request);
    schedule([this](float dt) { loadLocalHeadIcon(dt); }, kLocalCheckKey);
}

// Stores the file without touching the display, which is left to loadLocalHeadIcon. If the item
// has no player by now, the reply is dropped.
void PlayerHeadItem::OnSHICompleted(eng::HttpClient*, eng::HttpResponse* response, int userId) {
    if (!response || !player_) return;
    keepDownloadedPicture(response, userId, false);
}

// Returns true only once the file is written and its time recorded. Every failure returns earlier,
// so an older file and its entry stay as they were unless the write itself fails.
bool PlayerHeadItem::keepDownloadedPicture(eng::HttpResponse* response, int userId, bool large) {
    if (!response) return false;
    const char* kind = large ? "large picture" : "picture";
    if (!response->isSucceed() || response->getResponseCode() != 200) {
        eng::log("PlayerHeadItem: %s of user %d not fetched (code %ld)", kind, userId, response->getResponseCode());
        return false;
    }
    const std::vector<char>& body = *response->getResponseData();
    const auto* bytes = reinterpret_cast<const uint8_t*>(body.data());
    eng::ImageData image;
    // Decoding serves only as a check that the body is a PNG. The decoded image is not used; the
    // received bytes are written unchanged.
    if (!eng::Texture2D::decodePng(bytes, body.size(), image)) {
        eng::log("PlayerHeadItem: %s of user %d is not a PNG, not kept", kind, userId);
        return false;
    }
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string path = large ? getBHIFilePath(userId) : getSHIFilePath(userId);
    // The folder must exist before the write, and on a first run nothing else here has created it.
    files->createDirectory(files->getWritablePath() + "hi/");
    if (!files->writeDataToFile(std::vector<uint8_t>(bytes, bytes + body.size()), path)) {
        eng::log("PlayerHeadItem: %s of user %d could not be written", kind, userId);
        return false;
    }
    // A texture read from the older file would otherwise keep showing it.
    eng::TextureCache::getInstance()->removeTextureForKey(path);
    // Comes last, so a failed fetch or write is not recorded as fresh and a later updateHeadIcon
    // can ask again.
    markHIFresh(large ? bigKey(userId) : smallKey(userId));
    return true;
}

// Runs from the scheduler and reads the file of the player shown now, which need not be the one a
// request was sent for.
void PlayerHeadItem::loadLocalHeadIcon(float) {
    if (!player_) {
        stopLocalCheck();
        return;
    }
    eng::Texture2D* texture = textureFromFile(getSHIFilePath(player_->getUserId()));
    // Returns without stopping the check, so the next run tries again until the file is there and
    // can be decoded.
    if (!texture) return;
    const eng::Size size = texture->getContentSize();
    eng::SpriteFrame* frame = eng::SpriteFrame::createWithTexture(texture, eng::Rect(0, 0, size.width, size.height));
    if (!frame) return;
    if (picture_) {
        // Changes the image of the existing sprite instead of replacing it. The scale is worked
        // out again, because the downloaded picture may differ in size from the default one.
        picture_->setSpriteFrame(frame);
        if (size.width > 0 && size.height > 0)
            picture_->setScale(kPictureWidth / size.width, kPictureHeight / size.height);
    } else {
        placePicture(eng::Sprite::createWithSpriteFrame(frame));
    }
    stopLocalCheck();
}

void PlayerHeadItem::stopLocalCheck() { unschedule(kLocalCheckKey); }

bool PlayerHeadItem::isCheckingLocalHeadIcon() const { return isScheduled(kLocalCheckKey); }

// The picture is updated before the frame, because choosing a default picture also sets a plain or
// female frame, which the VIP frame must then replace.
void PlayerHeadItem::updatePlayer(Player* player) {
    player_ = player;
    if (player) {
        updateHeadIcon();
        setHeadFrameFromVipLevel(player->getUserType());
        if (showsVipBadge_) addToHeadFrameLevelIcon(player->getUserType());
        return;
    }
    // updateHeadIcon is not called on this path, so the check for the former player's file has to
    // be stopped here.
    stopLocalCheck();
    showQuestionMark();
    setHeadFrameFromVipLevel(0);
    if (showsVipBadge_) addToHeadFrameLevelIcon(0);
}

// --- frame and badge -------------------------------------------------------------------------------

void PlayerHeadItem::setHeadFrameFromVipLevel(int vipLevel) {
    // Everything an earlier level put on the frame is removed before the new level is looked up,
    // so no path below leaves old decoration behind.
    if (sparkle_) {
        sparkle_->removeFromParent();
        sparkle_.reset();
    }
    // The badge goes too, so a caller that wants one must call addToHeadFrameLevelIcon after this
    // method.
    if (badge_) {
        badge_->removeFromParent();
        badge_.reset();
    }
    while (eng::Node* old = frame_->getChildByTag(kDecorationTag)) frame_->removeChild(old);
    frame_->setPosition(centre_);

    const VipLevelConfig* row = VipLevelList::getVipLevelConfigById(vipLevel);
    if (!row) {
        setFramePicture(player_ && player_->getSex() == 2 ? kFemaleFrame : kPlainFrame);
        return;
    }
    // The third entry is the one used here, so a shorter list is logged and the current frame
    // picture stays.
    if (row->PhotoFrame.size() < 3) {
        eng::log("PlayerHeadItem: VIP level %d lists fewer than three frames", vipLevel);
        return;
    }
    const std::string& picture = row->PhotoFrame[2];
    if (picture.empty()) return;
    if (!isBareName(picture)) {
        eng::log("PlayerHeadItem: VIP level %d has no usable frame picture", vipLevel);
        return;
    }
    setFramePicture(picture.c_str());

    // Read after the frame picture was changed, since the sparkle is centred on the new picture's
    // size.
    const eng::Size size = frame_->getContentSize();
    const float w = size.width;
    const float h = size.height;
    if (eng::Sprite* sparkle = sprite("vipLevel_smallFrame_tx0.png")) {
        eng::Vector<eng::SpriteFrame*> frames;
        char name[40];
        // Names run from tx0 to tx5, and missing ones are skipped. With all six at 0.15 seconds
        // each, one round takes 0.9 seconds; with none, the sparkle stays a still picture.
        for (int i = 0; i < 6; ++i) {
            std::snprintf(name, sizeof name, "vipLevel_smallFrame_tx%d.png", i);
            if (eng::SpriteFrame* f = UICtr::shareUICtr()->getSpriteFrameByName(name)) frames.pushBack(f);
        }
        // Level 13 sits 4 lower than the others: on a frame 100 high that is 46 instead of 50.
        sparkle->setPosition(w / 2, vipLevel == 13 ? h / 2 - 4 : h / 2);
        frame_->addChild(sparkle);
        if (!frames.empty()) {
            sparkle->runAction(eng::RepeatForever::create(
                eng::Animate::create(eng::Animation::createWithSpriteFrames(frames, 0.15f))));
        }
        sparkle_ = sparkle;
    }

    // The glints are given the decoration tag, by which the loop at the start of this method finds
    // and removes them on the next change.
    VipFrameGlints::addTo(frame_.get(), vipLevel, kDecorationTag);
}

// A level without a row only hides an existing badge; a level with one replaces the badge by a
// newly built one.
void PlayerHeadItem::addToHeadFrameLevelIcon(int vipLevel) {
    const VipLevelConfig* row = VipLevelList::getVipLevelConfigById(vipLevel);
    if (!row) {
        if (badge_) badge_->setVisible(false);
        return;
    }
    if (badge_) {
        badge_->removeFromParent();
        badge_.reset();
    }
    eng::Sprite* badge = buildBadge(*row, vipLevel);
    if (!badge) return;
    // The offset is taken from the frame's right edge, so the frame picture must be set first. On
    // a frame 150 wide the badge is placed at 90.
    badge->setPosition(frame_->getContentSize().width - 60, vipLevel == 13 ? 42.0f : 45.0f);
    frame_->addChild(badge);
    badge_ = badge;
}

// Builds a badge that belongs to no item; the caller adds it to a node. Levels outside 1 to 13
// give null, as does a level without a row or a usable plate.
eng::Sprite* PlayerHeadItem::getVipIcon(int vipLevel) {
    if (vipLevel < 1 || vipLevel > 13) return nullptr;
    const VipLevelConfig* row = VipLevelList::getVipLevelConfigById(vipLevel);
    return row ? buildBadge(*row, vipLevel) : nullptr;
}

// --- the picture cache -----------------------------------------------------------------------------

eng::ValueMap& PlayerHeadItem::shareHIDic() {
    PictureDictionary& dic = dictionary();
    if (!dic.loaded) {
        // Set before reading, so the file is looked for once per load even if it does not exist.
        // Callers get a reference and change the shared entries directly.
        dic.loaded = true;
        const std::string path = dictionaryPath();
        if (eng::FileUtils::getInstance()->isFileExist(path)) {
            dic.entries = eng::FileUtils::getInstance()->getValueMapFromFile(path);
        } else {
            dic.entries.clear();
        }
    }
    return dic.entries;
}

bool PlayerHeadItem::saveHIDic() {
    PictureDictionary& dic = dictionary();
    // If the dictionary was never read there is nothing to save, and writing would replace the
    // stored file with an empty one.
    if (!dic.loaded) return true;
    return eng::FileUtils::getInstance()->writeValueMapToFile(dic.entries, dictionaryPath());
}

// Forgets the entries without saving them, so changes since the last saveHIDic are lost. The next
// access reads the file again.
void PlayerHeadItem::releaseHIDic() {
    PictureDictionary& dic = dictionary();
    dic.entries.clear();
    dic.loaded = false;
}

bool PlayerHeadItem::isHIOutTime(const std::string& key) {
    const eng::ValueMap& dic = shareHIDic();
    const auto it = dic.find(key);
    // No entry means the age is unknown, which counts as out of date.
    if (it == dic.end()) return true;
    // Text that is not a number reads as 0, the earliest time, rather than causing an error.
    const double at = std::strtod(it->second.asString().c_str(), nullptr);
    // The limit itself already counts as out of date: an age of exactly kPictureLifeSeconds gives
    // true.
    return nowSeconds() - at >= kPictureLifeSeconds;
}

// The time is written as whole seconds; entries written with fractions still read.
void PlayerHeadItem::markHIFresh(const std::string& key) {
    // Integer division drops the fraction, so 1700000000999 milliseconds is stored as
    // "1700000000". Only the dictionary in memory changes; saveHIDic puts it on disk.
    shareHIDic()[key] = eng::Value(std::to_string(eng::Clock::nowMillis() / 1000));
}

// Tells only that the file exists, not that it is recent or can be decoded; isHIOutTime answers
// for its age.
bool PlayerHeadItem::isLocalHaveSmallHI(int userId) {
    return eng::FileUtils::getInstance()->isFileExist(getSHIFilePath(userId));
}

bool PlayerHeadItem::isLocalHaveBigHI(int userId) {
    return eng::FileUtils::getInstance()->isFileExist(getBHIFilePath(userId));
}

// The small picture has the suffix "_sm" in its URL, file name and key, and the large one has
// none, so the two never share a file.
std::string PlayerHeadItem::getSHIUrl(int userId) { return pictureUrl(userId, "_sm"); }
std::string PlayerHeadItem::getBHIUrl(int userId) { return pictureUrl(userId, ""); }
std::string PlayerHeadItem::getSHIFilePath(int userId) { return pictureFile(userId, "_sm"); }
std::string PlayerHeadItem::getBHIFilePath(int userId) { return pictureFile(userId, ""); }
// For user 10042 the keys are "10042_sm" and "10042". Being separate entries, the small and large
// pictures age independently.
std::string PlayerHeadItem::smallKey(int userId) { return std::to_string(userId) + "_sm"; }
std::string PlayerHeadItem::bigKey(int userId) { return std::to_string(userId); }
