// The avatar: which picture it shows, the download of a player's small picture into the cache
// (fresh, stale, refused answers) against a loopback HTTP server, and the VIP frames and badges.
#include "shell/ShellTest.h"

#include <chrono>
#include <cstdio>
#include <functional>

#include "data/Player.h"
#include "data/SCConfig.h"
#include "data/Settings.h"
#include "data/VipLevelConfig.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/render/PngWriter.h"
#include "engine/services/HttpClient.h"
#include "shell/PlayerHeadItem.h"
#include "support/HttpTestServer.h"
#include "support/Workers.h"

using namespace fh_test;

namespace {

// Checks the avatar item from end to end: the addresses and cache files derived from a user id,
// the download and its time stamps, and the dressing by sex and VIP level. An item built for a
// player with an own picture shows a fresh cached file at once, or shows the default and sends a
// request whose answer is stored under "hi/" and stamped in the shared dictionary. Tests therefore
// set routes, switches and cache entries before they create an item, then step frames until the
// transfers are done. The clock is fixed, so ages in seconds come out exact.
constexpr int64_t kNowMs = 1700000000000;
// The same instant as above in seconds, the unit in which the dictionary keeps its download times.
constexpr double kNow = 1700000000.0;
const char* const kSmallPath = "/h4/hi/123/1234_sm.png";

// Writes six decimals, so that an age such as 86399.5 seconds keeps its half second when it goes
// through text.
std::string timeText(double seconds) {
    char text[48];
    std::snprintf(text, sizeof text, "%f", seconds);
    return text;
}

class PlayerHeadItemTest : public ShellTest {
protected:
    // The base fixture comes first because the rest works on what it prepares. The host pattern
    // keeps its %d for the digit taken from the user id and points every picture address at the
    // loopback server. The last two steps turn on the display of own pictures and make player
    // 1234, who has one.
    void SetUp() override {
        ShellTest::SetUp();
        eng::Clock::setMillis(kNowMs);
        Settings::shared()->set(PlayerHeadItem::kHostPatternSetting, http.url("/h%d/"));
        eng::FileUtils::getInstance()->createDirectory(writable("hi/"));
        SCList::getConfigByName("isShowPlayerInfo")->scValue = "1";
        player = makePlayer(1234, 1);
    }
    // The settings are cleared here because the host pattern names a server that lives only as
    // long as this test.
    void TearDown() override {
        Settings::shared()->clear();
        ShellTest::TearDown();
    }

    static Player* makePlayer(int id, int ownPicture) {
        Player* p = Player::create();
        p->setUserId(id);
        p->setIsSetHeadIcon(ownPicture);
        return p;
    }

    // Creating the item can already send the picture request, so the route for the answer must be
    // set before this call. A failed creation is handed back as null and nothing is added to the
    // scene.
    PlayerHeadItem* addItem(Player* p, bool loadsPicture = true, bool showsVipBadge = true) {
        PlayerHeadItem* item = PlayerHeadItem::createWithPlayer(p, nullptr, loadsPicture, showsVipBadge);
        if (item) scene->addChild(item);
        return item;
    }

    // Steps frames until `done` holds, the HTTP worker kept in step with them (each frame waits
    // for its transfers); gives up after 400 frames.
    bool framesUntil(const std::function<bool()>& done) {
        // The condition is tested before each frame, so one that already holds costs no frame, and
        // once more after the loop, so one met by the last frame still counts. The limit of 400
        // frames is 10 seconds of game time.
        for (int i = 0; i < 400 && !done(); ++i) {
            director->mainLoop(0.025f);
            fh_test::finishBackgroundWork();
        }
        return done();
    }
    // Holds at once if no request is pending, so it is called after the step that sends one. It
    // says that the transfers ended, not that they succeeded.
    bool httpSettled() {
        return framesUntil([] { return eng::HttpClient::getInstance()->getPendingCount() == 0; });
    }

    // Fills every byte, alpha included, with the shade. Different sizes or shades give different
    // files, which lets the tests tell by content which picture was stored.
    static std::vector<uint8_t> png(int width, int height, uint8_t shade) {
        std::vector<uint8_t> rgba(static_cast<size_t>(width * height * 4), shade);
        return eng::PngWriter::encode(rgba.data(), width, height);
    }
    static std::string asText(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

    // A small picture already in the cache, downloaded `ageSeconds` ago.
    void cacheSmall(int id, const std::vector<uint8_t>& bytes, double ageSeconds) {
        tmp.write("hi/" + std::to_string(id) + "_sm.png", asText(bytes));
        // The file alone is not enough: a key without an entry counts as out of date. The entry is
        // set in the dictionary in memory, not in the file it is saved to.
        PlayerHeadItem::shareHIDic()[PlayerHeadItem::smallKey(id)] = eng::Value(timeText(kNow - ageSeconds));
    }
    std::string smallFile(int id) const { return tmp.read("hi/" + std::to_string(id) + "_sm.png"); }
    std::vector<std::string> filesInHi() const {
        std::vector<std::string> names;
        // Lists whatever lies in the folder, so a temporary file left by a download would show up
        // beside the expected name.
        for (const std::string& full : eng::FileUtils::getInstance()->listFiles(writable("hi/"))) {
            names.push_back(full.substr(full.rfind('/') + 1));
        }
        return names;
    }

    // A picture loaded from a file is known by its texture's path, and that is looked at first.
    // One without such a path answers with its picture name, and an item without a picture gives
    // an empty string.
    static std::string pictureOf(const PlayerHeadItem* item) {
        eng::Sprite* picture = item->getHeadPicture();
        if (!picture) return "";
        if (picture->getTexture() && !picture->getTexture()->getPath().empty()) return picture->getTexture()->getPath();
        return picture->getPictureName();
    }
    // Counts by tag because the frame has other children too: the sparkle hangs on the same frame
    // and must not be counted.
    static int decorations(const PlayerHeadItem* item) {
        int n = 0;
        for (eng::Node* child : item->getHeadFrame()->getChildren()) {
            if (child->getTag() == PlayerHeadItem::kDecorationTag) ++n;
        }
        return n;
    }

    // The third name in frames is the one the avatar is expected to wear; the tests fill the first
    // two with names that would stand out if they were picked.
    static void addVipRow(int level, std::vector<std::string> frames, const std::string& plate) {
        auto* row = new VipLevelConfig();
        row->VipLevel = level;
        row->PhotoFrame = std::move(frames);
        row->StatusPlate = plate;
        VipLevelList::getInstance()->adopt(row);
    }

    fh_test::HttpTestServer http;
    // Holds a reference for the whole test; without it the player could be released when a frame
    // drains the pool.
    eng::RefPtr<Player> player;
};

} // namespace

TEST_F(PlayerHeadItemTest, PictureAddressesAndFilesFollowTheUserId) {
    // The host number is the last digit of the id, and the folder is the three digits before it,
    // padded with zeros. So 987654 gives host 4 and folder 765, 10009 gives 9 and 000, and 7 gives
    // 7 and 000. The small picture differs from the large one only by "_sm".
    const struct {
        int id;
        const char* small;
        const char* big;
    } cases[] = {
        {1234, "/h4/hi/123/1234_sm.png", "/h4/hi/123/1234.png"},
        {7, "/h7/hi/000/7_sm.png", "/h7/hi/000/7.png"},
        {10009, "/h9/hi/000/10009_sm.png", "/h9/hi/000/10009.png"},
        {987654, "/h4/hi/765/987654_sm.png", "/h4/hi/765/987654.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(PlayerHeadItem::getSHIUrl(c.id), http.url(c.small));
        EXPECT_EQ(PlayerHeadItem::getBHIUrl(c.id), http.url(c.big));
    }
    EXPECT_EQ(PlayerHeadItem::getSHIFilePath(7), writable("hi/7_sm.png"));
    EXPECT_EQ(PlayerHeadItem::getBHIFilePath(7), writable("hi/7.png"));
    // Only the large file is written, so the two checks below show that one size does not pass for
    // the other.
    tmp.write("hi/7.png", "x");
    EXPECT_TRUE(PlayerHeadItem::isLocalHaveBigHI(7));
    EXPECT_FALSE(PlayerHeadItem::isLocalHaveSmallHI(7));
}

TEST_F(PlayerHeadItemTest, DictionaryIsReadOnceAndAnEntryOfOneDayIsStale) {
    eng::ValueMap stored;
    // These two entries sit on either side of the limit: an age of exactly 86400 seconds is
    // already stale, while 86399.5 is still fresh.
    stored["1_sm"] = eng::Value(timeText(kNow - 86400));
    stored["2_sm"] = eng::Value(timeText(kNow - 86399.5));
    stored["3"] = eng::Value(timeText(kNow));
    ASSERT_TRUE(eng::FileUtils::getInstance()->writeValueMapToFile(stored, writable("HITdic.plist")));
    // Drops the dictionary held in memory, so that the next lookup has to read the file just
    // written.
    PlayerHeadItem::releaseHIDic();

    EXPECT_TRUE(PlayerHeadItem::isHIOutTime("1_sm"));
    EXPECT_FALSE(PlayerHeadItem::isHIOutTime("2_sm"));
    EXPECT_FALSE(PlayerHeadItem::isHIOutTime("3"));
    EXPECT_TRUE(PlayerHeadItem::isHIOutTime("9_sm"));

    // Written back as whole seconds, next to what was read (fractions of older entries stay).
    PlayerHeadItem::markHIFresh("4_sm");
    ASSERT_TRUE(PlayerHeadItem::saveHIDic());
    const eng::ValueMap saved = eng::FileUtils::getInstance()->getValueMapFromFile(writable("HITdic.plist"));
    // Three entries read plus the one marked. The lookup of "9_sm" above must not have added an
    // entry of its own.
    EXPECT_EQ(saved.size(), 4u);
    ASSERT_EQ(saved.count("4_sm"), 1u);
    EXPECT_EQ(saved.at("4_sm").asString(), "1700000000");

    // Without a file the dictionary starts empty.
    eng::FileUtils::getInstance()->removeFile(writable("HITdic.plist"));
    // Removing the file is not enough, since the entries would still be held in memory.
    PlayerHeadItem::releaseHIDic();
    EXPECT_TRUE(PlayerHeadItem::shareHIDic().empty());
}

TEST_F(PlayerHeadItemTest, FreshCachedPictureIsShownWithoutAsking) {
    cacheSmall(1234, png(10, 10, 90), 100);
    PlayerHeadItem* item = addItem(player);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(pictureOf(item), writable("hi/1234_sm.png"));
    // The picture is stretched to 120 x 125 whatever its own size: 120 / 10 is 12 across and 125 /
    // 10 is 12.5 up. The two scales are separate, so a square picture does not stay square.
    EXPECT_FLOAT_EQ(item->getHeadPicture()->getScaleX(), 12.0f);
    EXPECT_FLOAT_EQ(item->getHeadPicture()->getScaleY(), 12.5f);
    EXPECT_TRUE(item->getHasAskedHI());
    EXPECT_FALSE(item->isCheckingLocalHeadIcon());
    director->mainLoop(0.025f);
    EXPECT_TRUE(http.requests().empty());
}

TEST_F(PlayerHeadItemTest, MissingPictureIsDownloadedStoredAndShown) {
    const std::vector<uint8_t> picture = png(20, 25, 150);
    http.route(kSmallPath, fh_test::HttpReply::bytes(picture));
    PlayerHeadItem* item = addItem(player);
    EXPECT_EQ(pictureOf(item), "default_SMHI.png");
    EXPECT_TRUE(item->isCheckingLocalHeadIcon());

    // Waits for the item's own flag and not just for the transfer, because the item still has to
    // find the stored file and put it on show.
    ASSERT_TRUE(framesUntil([&] { return !item->isCheckingLocalHeadIcon(); }));
    EXPECT_EQ(http.requestCount(kSmallPath), 1u);
    EXPECT_EQ(smallFile(1234), asText(picture));
    EXPECT_EQ(filesInHi(), std::vector<std::string>{"1234_sm.png"}); // no temporary file left
    EXPECT_EQ(PlayerHeadItem::shareHIDic().at("1234_sm").asString(), "1700000000");
    EXPECT_FALSE(PlayerHeadItem::isHIOutTime("1234_sm"));
    EXPECT_EQ(pictureOf(item), writable("hi/1234_sm.png"));
    // The same 120 x 125 area, now from a 20 x 25 picture: 120 / 20 is 6 and 125 / 25 is 5.
    EXPECT_FLOAT_EQ(item->getHeadPicture()->getScaleX(), 6.0f);
    EXPECT_FLOAT_EQ(item->getHeadPicture()->getScaleY(), 5.0f);
}

TEST_F(PlayerHeadItemTest, StalePictureIsFetchedAgainAndReplaced) {
    // An age of exactly one day is the youngest that counts as stale, so the old file must not be
    // shown even though it is there.
    cacheSmall(1234, png(10, 10, 10), 86400);
    const std::vector<uint8_t> newer = png(12, 12, 240);
    http.route(kSmallPath, fh_test::HttpReply::bytes(newer));
    PlayerHeadItem* item = addItem(player);
    EXPECT_EQ(pictureOf(item), "default_SMHI.png");

    ASSERT_TRUE(httpSettled());
    EXPECT_EQ(http.requestCount(kSmallPath), 1u);
    EXPECT_EQ(smallFile(1234), asText(newer));
    EXPECT_FALSE(PlayerHeadItem::isHIOutTime("1234_sm"));

    // The next avatar of this player reads the new file, not a texture kept from the old one.
    PlayerHeadItem* again = addItem(player);
    ASSERT_NE(again->getHeadPicture(), nullptr);
    // The old picture was 10 pixels wide and the new one is 12, so the width tells which of them
    // was read.
    EXPECT_EQ(again->getHeadPicture()->getTexture()->getPixelsWide(), 12);
}

TEST_F(PlayerHeadItemTest, RefusedAnswersStoreNothingAndMarkNothingFresh) {
    const std::vector<uint8_t> whole = png(16, 16, 77);
    // Half of a real picture still begins like a PNG, so a check of the first bytes would accept
    // it; the answer has to be judged as a whole.
    const std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2));
    const std::vector<uint8_t> old = png(8, 8, 1);
    const struct {
        const char* name;
        fh_test::HttpReply reply;
        bool hadOld;
    } cases[] = {
        {"404", fh_test::HttpReply::status(404), false},
        {"404 over a stale file", fh_test::HttpReply::status(404), true},
        {"500 with a picture", fh_test::HttpReply(500, asText(whole)), true},
        {"not a PNG", fh_test::HttpReply(200, "<html>no picture here</html>"), false},
        {"a cut PNG", fh_test::HttpReply(200, asText(cut)), true},
        {"206 with a picture", fh_test::HttpReply(206, asText(whole)), false},
        {"connection dropped", fh_test::HttpReply::drop(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty cache, since a file or entry left by the one before would
        // change what counts as stored.
        eng::FileUtils::getInstance()->removeFile(writable("hi/1234_sm.png"));
        PlayerHeadItem::shareHIDic().clear();
        // 90000 seconds is past the limit of 86400, so the item still asks, and the answer must
        // not cost the player the old file.
        if (c.hadOld) cacheSmall(1234, old, 90000);
        http.route(kSmallPath, c.reply);

        PlayerHeadItem* item = addItem(player);
        ASSERT_TRUE(httpSettled());
        EXPECT_EQ(smallFile(1234), c.hadOld ? asText(old) : "");
        EXPECT_EQ(filesInHi().size(), c.hadOld ? 1u : 0u);
        // True for two reasons: an old entry keeps its old time, and without one there is no entry
        // at all.
        EXPECT_TRUE(PlayerHeadItem::isHIOutTime("1234_sm"));
        if (!c.hadOld) {
            EXPECT_EQ(PlayerHeadItem::shareHIDic().count("1234_sm"), 0u);
            // Nothing arrived: the default stays and the item keeps looking for the file.
            EXPECT_EQ(pictureOf(item), "default_SMHI.png");
            EXPECT_TRUE(item->isCheckingLocalHeadIcon());
        }
        // An item that found nothing goes on looking for the file, so it leaves the scene before
        // the next case puts one there.
        item->removeFromParent();
    }
}

TEST_F(PlayerHeadItemTest, AnswerIsStoredForTheUserAskedForAfterTheItemMovedOnOrWentAway) {
    const std::vector<uint8_t> picture = png(9, 9, 33);
    // The delay keeps the answer under way while the item below changes its player and leaves the
    // scene.
    http.route(kSmallPath, fh_test::HttpReply::bytes(picture).after(std::chrono::milliseconds(150)));
    {
        PlayerHeadItem* item = addItem(player);
        ASSERT_TRUE(item->isCheckingLocalHeadIcon());
        // The item shows someone else and leaves the scene before the answer comes.
        item->updatePlayer(makePlayer(55, 0));
        EXPECT_EQ(pictureOf(item), "default_SMHI.png");
        item->removeFromParent();
    }
    director->mainLoop(0.025f); // drains the pool: only the request holds the item now
    ASSERT_TRUE(httpSettled());
    EXPECT_EQ(smallFile(1234), asText(picture));
    // The file name and the time stamp follow the id the request was made for, not the player the
    // item shows when the answer comes.
    EXPECT_EQ(smallFile(55), "");
    EXPECT_FALSE(PlayerHeadItem::isHIOutTime("1234_sm"));
    EXPECT_TRUE(PlayerHeadItem::isHIOutTime("55_sm"));
}

TEST_F(PlayerHeadItemTest, DefaultPictureBySexWhenOwnPicturesAreNotShown) {
    // Either condition is enough for the default: the switch is off, where an empty value counts
    // as off, or the player has no own picture. The sex then picks both the picture and the frame.
    const struct {
        const char* showSwitch;
        int ownPicture;
        int sexCode;
        const char* picture;
        const char* frame;
    } cases[] = {
        {"0", 1, 2, "default_SFHI.png", "headIconFrameInRLnv.png"},
        {"", 1, 1, "default_SMHI.png", "headIconFrameInRL.png"},
        {"1", 0, 12, "default_SFHI.png", "headIconFrameInRLnv.png"}, // a VIP woman's combined code
        {"1", 0, 11, "default_SMHI.png", "headIconFrameInRL.png"},
        {"1", 0, 15, "default_SFHI.png", "headIconFrameInRLnv.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.showSwitch) + "/" + std::to_string(c.sexCode));
        cacheSmall(1234, png(4, 4, 4), 1); // a fresh own picture, which must not be used
        SCList::getConfigByName("isShowPlayerInfo")->scValue = c.showSwitch;
        player->setIsSetHeadIcon(c.ownPicture);
        player->setSexByNew(c.sexCode);
        PlayerHeadItem* item = addItem(player, true, false);
        EXPECT_EQ(pictureOf(item), c.picture);
        EXPECT_EQ(item->getHeadFrame()->getPictureName(), c.frame);
        EXPECT_FALSE(item->isCheckingLocalHeadIcon());
    }
    director->mainLoop(0.025f);
    EXPECT_TRUE(http.requests().empty());
}

TEST_F(PlayerHeadItemTest, NoPlayerShowsTheQuestionMarkAndTheLevelZeroFrame) {
    EXPECT_EQ(pictureOf(addItem(nullptr)), "wenhaoHI_100.png");
    // A player is given here, but with loading turned off the item shows the question mark just as
    // it does without one.
    EXPECT_EQ(pictureOf(addItem(player, false)), "wenhaoHI_100.png");

    addVipRow(11, {"a.png", "b.png", "vipFrame11.png"}, "vipPlate11.png");
    player->setUserType(11);
    http.route(kSmallPath, fh_test::HttpReply::status(404));
    PlayerHeadItem* item = addItem(player);
    // Makes sure that there are decorations to lose, as the count of 0 below would otherwise prove
    // nothing.
    ASSERT_EQ(decorations(item), 4);
    item->updatePlayer(nullptr);
    EXPECT_EQ(item->getPlayer(), nullptr);
    EXPECT_EQ(pictureOf(item), "wenhaoHI_100.png");
    // The question mark is 64 pixels wide here, so the scale is the fixed picture width divided by
    // 64.
    EXPECT_FLOAT_EQ(item->getHeadPicture()->getScaleX(), PlayerHeadItem::kPictureWidth / 64);
    EXPECT_EQ(item->getHeadFrame()->getPictureName(), "headIconFrameInRL.png");
    EXPECT_EQ(decorations(item), 0);
    EXPECT_EQ(item->getSparkle(), nullptr);
    EXPECT_EQ(item->getLevelBadge(), nullptr);
    EXPECT_FALSE(item->isCheckingLocalHeadIcon());
    // The request sent for player 1234 is still on its way after the item lost its player; it has
    // to end before the test does.
    ASSERT_TRUE(httpSettled());
}

TEST_F(PlayerHeadItemTest, VipLevelsPickFrameSparkleDecorationsAndBadge) {
    for (int level : {5, 11, 12, 13}) {
        const std::string l = std::to_string(level);
        addVipRow(level, {"a.png", "b.png", "vipFrame" + l + ".png"}, "vipPlate" + l + ".png");
    }
    // Level 5 has a row but no decorations, and its badge shows digits; the levels from 11 up show
    // stars instead. Level 13 alone moves its sparkle 4 lower and its badge 3 lower.
    const struct {
        int level;
        int decorations;
        float sparkleY; // placeholder frames are 64 x 64
        float badgeY;
        const char* stars; // null: the digits show
    } cases[] = {
        {5, 0, 32, 45, nullptr},
        {11, 4, 32, 45, "vipLevel_s.png"},
        {12, 8, 32, 45, "vipLevel_ss.png"},
        {13, 6, 28, 42, "vipLevel_sss.png"},
    };
    // With own pictures switched off, no item here sends a request, and the test needs no route.
    SCList::getConfigByName("isShowPlayerInfo")->scValue = "0";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        player->setUserType(c.level);
        PlayerHeadItem* item = addItem(player);
        eng::Sprite* frame = item->getHeadFrame();
        EXPECT_EQ(frame->getPictureName(), "vipFrame" + std::to_string(c.level) + ".png");
        EXPECT_EQ(decorations(item), c.decorations);

        ASSERT_NE(item->getSparkle(), nullptr);
        EXPECT_EQ(item->getSparkle()->getParent(), frame);
        // The sparkle is a child of the frame, so its position is in the frame's coordinates: the
        // middle of 64 x 64 is (32, 32).
        EXPECT_EQ(item->getSparkle()->getPosition(), eng::Vec2(32, c.sparkleY));
        EXPECT_EQ(item->getSparkle()->getNumberOfRunningActions(), 1u);

        eng::Sprite* badge = item->getLevelBadge();
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->getPictureName(), "vipPlate" + std::to_string(c.level) + ".png");
        EXPECT_EQ(badge->getPosition(), eng::Vec2(4, c.badgeY));
        eng::Label* digits = nullptr;
        std::string stars;
        for (eng::Node* child : badge->getChildren()) {
            if (auto* label = dynamic_cast<eng::Label*>(child)) digits = label;
            if (auto* s = dynamic_cast<eng::Sprite*>(child)) stars = s->getPictureName();
        }
        ASSERT_NE(digits, nullptr);
        EXPECT_EQ(digits->getString(), std::to_string(c.level));
        // The digits stay on the badge even where stars are shown; they are hidden, not left out,
        // so their text can be checked at every level.
        EXPECT_EQ(digits->isVisible(), c.stars == nullptr);
        EXPECT_EQ(stars, c.stars ? c.stars : "");

        // A level without a row takes the decorations and the badge away again.
        player->setUserType(3);
        item->updatePlayer(player);
        // The pointer was taken before the update, so this also relies on updatePlayer changing
        // the picture of the same frame sprite and not building another.
        EXPECT_EQ(frame->getPictureName(), "headIconFrameInRL.png");
        EXPECT_EQ(decorations(item), 0);
        EXPECT_EQ(item->getSparkle(), nullptr);
        EXPECT_EQ(item->getLevelBadge(), nullptr);
    }
    EXPECT_EQ(PlayerHeadItem::getVipIcon(0), nullptr);
    EXPECT_EQ(PlayerHeadItem::getVipIcon(14), nullptr);
    EXPECT_EQ(PlayerHeadItem::getVipIcon(7), nullptr); // no row
    ASSERT_NE(PlayerHeadItem::getVipIcon(12), nullptr);
    EXPECT_EQ(PlayerHeadItem::getVipIcon(12)->getPictureName(), "vipPlate12.png");
}

TEST_F(PlayerHeadItemTest, VipRowsWithoutUsablePicturesLeaveTheFrameAlone) {
    addVipRow(2, {"a.png", "b.png"}, "vipPlate2.png");           // fewer than three frames
    addVipRow(3, {"a.png", "b.png", ""}, "vipPlate3.png");       // no frame for this level
    addVipRow(4, {"a.png", "b.png", "../../x.png"}, "../y.png"); // names that leave the folder
    SCList::getConfigByName("isShowPlayerInfo")->scValue = "0";
    for (int level : {2, 3, 4}) {
        SCOPED_TRACE(level);
        player->setUserType(level);
        PlayerHeadItem* item = addItem(player);
        EXPECT_EQ(item->getHeadFrame()->getPictureName(), "headIconFrameInRL.png");
        EXPECT_EQ(item->getSparkle(), nullptr);
        EXPECT_EQ(decorations(item), 0);
        // Frame and badge are judged separately: levels 2 and 3 lose their frame but keep the
        // badge, because its own picture name is usable. At level 4 both names lead out of the
        // folder, so both are refused.
        if (level == 4) {
            EXPECT_EQ(item->getLevelBadge(), nullptr);
        } else {
            ASSERT_NE(item->getLevelBadge(), nullptr);
        }
    }
    EXPECT_EQ(PlayerHeadItem::getVipIcon(4), nullptr);
}

// The player card's large picture: the UI controller hands the reply to the card (key 13) only
// when the request's tag names the player the card shows; the card keeps a whole PNG as
// "hi/<id>.png" and marks "<id>" fresh in the dictionary.
TEST_F(PlayerHeadItemTest, TheLargePictureReachesTheCardOfThePlayerItWasAskedFor) {
    const std::vector<uint8_t> picture = png(30, 40, 200);
    const char* const largePath = "/h4/hi/123/1234.png";
    http.route(largePath, fh_test::HttpReply::bytes(picture));
    // Sends one request the way a card would, with the player's id as its tag, and returns once no
    // transfer is pending, so the callers can look at the cache straight away.
    auto ask = [&](const std::string& path, const std::string& tag) {
        eng::HttpRequest* request = eng::HttpRequest::create();
        request->setRequestType(eng::HttpRequest::Type::GET);
        request->setUrl(http.url(path));
        request->setTag(tag);
        request->setResponseCallback(ctr, [](eng::HttpClient* c, eng::HttpResponse* r) {
            UICtr::shareUICtr()->OnBHICompleted(c, r);
        });
        eng::HttpClient::getInstance()->send(request);
        return httpSettled();
    };
    // No card: nothing is kept.
    ASSERT_TRUE(ask(largePath, "1234"));
    EXPECT_FALSE(PlayerHeadItem::isLocalHaveBigHI(1234));

    auto* card = ctr->openPanel<PlayerCardScreen>(UILK_PlayerInfoPanel_2);
    ASSERT_NE(card, nullptr);
    // The card asks for the picture itself while the switch is on; here only the asks below run.
    SCList::getConfigByName("isShowPlayerInfo")->scValue = "0";
    card->setShownPlayer(player);
    // The one case that stores a picture has to come last: the file stays, and every later check
    // for a missing one would fail. The tag must match as a whole, since a number read from
    // "1234x" would still be 1234. No route is set for the failed request's path.
    const struct {
        const char* what;
        const char* path;
        const char* tag;
        bool kept;
    } cases[] = {
        {"a picture asked for another player", largePath, "999", false},
        {"a tag that only begins with the id", largePath, "1234x", false},
        {"a failed request", "/h4/hi/123/gone.png", "1234", false},
        {"the card's player", largePath, "1234", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(ask(c.path, c.tag));
        EXPECT_EQ(PlayerHeadItem::isLocalHaveBigHI(1234), c.kept);
        // The time stamp goes with the file: a picture that is not kept must leave the key out of
        // date, so that it can be asked for again.
        EXPECT_EQ(PlayerHeadItem::isHIOutTime(PlayerHeadItem::bigKey(1234)), !c.kept);
    }
    EXPECT_EQ(tmp.read("hi/1234.png"), asText(picture));
}
