// The own profile against the development hall: opened from the lobby's avatar it shows the 44010
// answer; edited with the area picker and saved it sends 44011 byte for byte and keeps the changes;
// its guards and refusals; and its big head picture fetched from an HTTP server and kept only
// when whole.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "account/AccountTest.h"
#include "account/ChoosePlayerArea.h"
#include "account/MyInfoLayer.h"
#include "data/CityConfig.h"
#include "data/Player.h"
#include "data/SCConfig.h"
#include "data/Settings.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/menu/MenuItem.h"
#include "engine/render/PngWriter.h"
#include "engine/services/HttpClient.h"
#include "net/msg/AccountMsgs.h"
#include "platform/JniHelpRira.h"
#include "shell/PlayerHeadItem.h"
#include "support/HttpTestServer.h"
#include "support/LaunchFixture.h"

using namespace fh_test;

namespace {

class ProfileTest : public AccountRoadTest {
protected:
    void SetUp() override {
        AccountRoadTest::SetUp();
        const struct {
            int id;
            const char *country, *province, *city;
        } rows[] = {{110, "中国", "北京", "北京"},
                    {4401, "中国", "广东", "广州"},
                    {4403, "中国", "广东", "深圳"},
                    {9001, "日本", "东京", "东京"}};
        for (const auto& r : rows) {
            auto* row = new CityConfig();
            row->CityID = r.id;
            row->Country = r.country;
            row->Province = r.province;
            row->City = r.city;
            CityList::getInstance()->adopt(row);
        }
    }
    static MyInfoLayer* profile() { return ctr()->find<MyInfoLayer>(UILK_MyInfoLayer); }
    static ChoosePlayerArea* picker() {
        for (eng::Node* n : ctr()->getUIScene()->getChildren())
            if (auto* p = dynamic_cast<ChoosePlayerArea*>(n); p && p->isActivate()) return p;
        return nullptr;
    }
    // Opens the picker of `type` and picks the row with `text`.
    void pick(int type, const std::string& text) {
        tapNode(profile()->getAreaButton(type));
        fake::stepFrames(20);
        ChoosePlayerArea* p = picker();
        ASSERT_NE(p, nullptr) << text;
        for (eng::Label* row : p->getRowLabels())
            if (row->getString() == text) tapNode(row);
        fake::stepFrames(20);
        EXPECT_EQ(picker(), nullptr) << text;
    }
    void openFromTheLobby() {
        quickLoginToLobby();
        tapNode(namedNode(lobby(), "headItem"));
        ASSERT_TRUE(pump([&] { return profile() && servers.hall().count(44010) >= 1; }, 400));
        fake::stepFrames(20);
    }
};

TEST_F(ProfileTest, AnEditedProfileIsSavedByteForByteAndKept) {
    servers.player().signature = "old words";
    openFromTheLobby();
    MyInfoLayer* p = profile();
    EXPECT_EQ(p->getNickNameLabel()->getString(), "dev10001");
    EXPECT_EQ(p->getSignatureLabel()->getString(), "old words");

    tapNode(namedNode(p, "edit"));
    fake::stepFrames(5);
    ASSERT_TRUE(p->isEditing());
    p->getNickNameBox()->setText("\xe9\xb1\xbc\xe7\x8e\x8b"); // two characters, 6 bytes
    tapNode(namedNode(p, "sex1"));
    EXPECT_FLOAT_EQ(p->getSexMarker()->getPositionX(), MyInfoLayer::kFemaleX);
    tapNode(namedNode(p, "birthday"));
    JniHelpRira::onGetDateInfo("1990-02-03"); // the date picker's answer
    EXPECT_EQ(p->getShengriLabel(), "1990-02-03");
    pick(AreaType_Country, "中国");
    pick(AreaType_Province, "广东");
    pick(AreaType_City, "深圳");
    EXPECT_EQ(p->getCityL()->getString(), "深圳");
    p->getSignatureBox()->setText("hello");
    tapNode(namedNode(p, "save"));
    ASSERT_TRUE(pump([] { return boxText() == "恭喜您的资料修改成功！"; }, 400));

    // Typed by hand: length 90, id 44011, the user; the nickname in 32 bytes, sex 2, the city's
    // id as text in 32 bytes, the birthday yyyymmdd, the signature's byte count and bytes.
    fake::Bytes expected = {90, 0, 0, 0, 0xeb, 0xab};
    const uint32_t user = servers.player().userId;
    expected.insert(expected.end(), {static_cast<uint8_t>(user), static_cast<uint8_t>(user >> 8), 0, 0, 0, 0, 0, 0});
    fake::Bytes nick(32, 0);
    std::memcpy(nick.data(), "\xe9\xb1\xbc\xe7\x8e\x8b", 6);
    expected.insert(expected.end(), nick.begin(), nick.end());
    expected.push_back(2);
    fake::Bytes region(32, 0);
    std::memcpy(region.data(), "4403", 4);
    expected.insert(expected.end(), region.begin(), region.end());
    expected.insert(expected.end(), {0x2b, 0xa7, 0x2f, 0x01, 5, 0, 'h', 'e', 'l', 'l', 'o'}); // 19900203
    EXPECT_EQ(servers.hall().last(44011).raw, expected);

    // Kept: the player, the view labels, and view mode again.
    const Player* me = Player::currentPlayer();
    EXPECT_EQ(me->getNickName(), "\xe9\xb1\xbc\xe7\x8e\x8b");
    EXPECT_EQ(me->getSex(), 2);
    EXPECT_EQ(me->getBirthday(), 19900203);
    EXPECT_EQ(me->getInfo(), "hello");
    EXPECT_EQ(p->getRegionLabel()->getString(), "中国广东深圳");
    EXPECT_FALSE(p->isEditing());
    EXPECT_EQ(servers.player().nickName, "\xe9\xb1\xbc\xe7\x8e\x8b");
}

TEST_F(ProfileTest, GuardsAndRefusalsKeepTheEditMode) {
    openFromTheLobby();
    MyInfoLayer* p = profile();
    tapNode(namedNode(p, "edit"));
    fake::stepFrames(5);
    // The nickname counts bytes: five three-byte characters pass, a sixth is undone.
    eng::ui::EditBox* nick = p->getNickNameBox();
    std::string typed;
    for (int i = 0; i < 6; ++i) {
        typed += "\xe9\xb1\xbc";
        nick->setText(typed);
        p->editBoxTextChanged(nick, typed);
    }
    EXPECT_EQ(nick->getText().size(), 15u);
    // A country without provinces chosen alone: the region shows the country, its id is zero.
    pick(AreaType_Country, "日本");
    EXPECT_EQ(p->getProvinceL()->getString(), "");
    EXPECT_FALSE(p->getAreaButton(AreaType_City)->isEnabled());
    const NetCmd_ChangeMyInfo rec = p->changeMyInfoRecord();
    EXPECT_EQ(rec.regionId, "");
    EXPECT_EQ(rec.nickName.size(), 15u);

    // An empty nickname sends nothing; a nickname the hall refuses (9008) is emptied.
    nick->setText("");
    tapNode(namedNode(p, "save"));
    EXPECT_EQ(boxText(), "对不起，您的昵称不能为空。");
    closeBox();
    EXPECT_EQ(servers.hall().count(44011), 0);
    servers.hall().on(44011).reply(
        [](const fake::Received& r) { return wire::frameOf(HallMsg::ChangeMyInfo, wire::Empty(), r.userId, 9008); });
    nick->setText("badname");
    p->setShengriLabel("");
    tapNode(namedNode(p, "save"));
    ASSERT_TRUE(pump([] { return boxText() == "\"昵称\"中包含非法字符，请重新输入"; }, 400));
    EXPECT_EQ(nick->getText(), "");
    EXPECT_TRUE(p->isEditing());
    // The birthday placeholder went as 0 and shows "保密".
    NetCmd_ChangeMyInfo sent;
    const fake::Received r = servers.hall().last(44011);
    ASSERT_TRUE(wire::readBody(r.payload.data(), r.payload.size(), sent));
    EXPECT_EQ(sent.birthday, 0);
    EXPECT_EQ(p->getSecretBirthdayLabel()->getString(), "保密");
    EXPECT_EQ(Player::currentPlayer()->getNickName(), "dev10001");
}

class ProfilePictureTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        Settings::shared()->set(PlayerHeadItem::kHostPatternSetting, http.url("/h%d/"));
        SCList::getConfigByName("isShowPlayerInfo")->scValue = "1";
        Player* me = Player::currentPlayer();
        me->setUserId(1234);
        me->setIsSetHeadIcon(1);
    }
    static std::vector<uint8_t> png(int w, int h) {
        std::vector<uint8_t> rgba(static_cast<size_t>(w * h * 4), 90);
        return eng::PngWriter::encode(rgba.data(), w, h);
    }
    // The profile opened on its own, its download answered.
    MyInfoLayer* openAndSettle() {
        MyInfoLayer* p = dynamic_cast<MyInfoLayer*>(ctr()->openNewPanel(UILK_MyInfoLayer));
        pump([] { return eng::HttpClient::getInstance()->getPendingCount() == 0; }, 2000);
        fake::stepFrames(3);
        return p;
    }
    static std::string bigFile() { return PlayerHeadItem::getBHIFilePath(1234); }
    HttpTestServer http;
};

TEST_F(ProfilePictureTest, TheBigPictureIsFetchedKeptWholeAndShown) {
    ctr()->setScreenSize();
    eng::Director::getInstance()->runWithScene(ctr()->getUIScene());
    const char* const path = "/h4/hi/123/1234.png";
    const std::vector<uint8_t> whole = png(18, 24);
    // Refused answers keep nothing: the default picture stays.
    const struct {
        const char* what;
        HttpReply reply;
    } refused[] = {{"404", HttpReply::status(404)},
                   {"not a picture", HttpReply(200, "<html>")},
                   {"cut short", HttpReply::bytes(std::vector<uint8_t>(whole.begin(), whole.begin() + 20))}};
    for (const auto& r : refused) {
        http.route(path, r.reply);
        MyInfoLayer* p = openAndSettle();
        ASSERT_NE(p, nullptr);
        EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(bigFile())) << r.what;
        EXPECT_TRUE(PlayerHeadItem::isHIOutTime(PlayerHeadItem::bigKey(1234))) << r.what;
        p->deactivate();
        fake::stepFrames(10);
    }
    http.route(path, HttpReply::bytes(whole));
    MyInfoLayer* p = openAndSettle();
    EXPECT_EQ(http.requestCount(path), 4u);
    std::vector<uint8_t> kept;
    ASSERT_TRUE(eng::FileUtils::getInstance()->readFile(bigFile(), kept));
    EXPECT_EQ(kept, whole);
    EXPECT_FALSE(PlayerHeadItem::isHIOutTime(PlayerHeadItem::bigKey(1234)));
    ASSERT_NE(p->getHeadPicture(), nullptr);
    EXPECT_EQ(p->getHeadPicture()->getTexture()->getPixelsWide(), 18);
    // Fresh now: the next opening shows the file without asking again.
    p->deactivate();
    fake::stepFrames(10);
    openAndSettle();
    EXPECT_EQ(http.requestCount(path), 4u);
}

// A stale picture on the device shows nothing new: the fresh download takes its place. The two
// tabs carry their title pictures.
TEST_F(ProfilePictureTest, AStalePictureGivesWayToTheFreshDownloadAndTheTabsHaveTitles) {
    ctr()->setScreenSize();
    eng::Director::getInstance()->runWithScene(ctr()->getUIScene());
    const char* const path = "/h4/hi/123/1234.png";
    // A stale 10 x 10 picture on the device (no fresh mark), the server's 18 x 24.
    const std::vector<uint8_t> stale = png(10, 10);
    eng::FileUtils::getInstance()->createDirectory(bigFile().substr(0, bigFile().rfind('/') + 1));
    ASSERT_TRUE(eng::FileUtils::getInstance()->writeDataToFile(stale, bigFile()));
    ASSERT_TRUE(PlayerHeadItem::isHIOutTime(PlayerHeadItem::bigKey(1234)));
    http.route(path, HttpReply::bytes(png(18, 24)));
    MyInfoLayer* p = openAndSettle();
    ASSERT_NE(p, nullptr);
    fake::stepFrames(5);
    ASSERT_NE(p->getHeadPicture(), nullptr);
    EXPECT_EQ(p->getHeadPicture()->getTexture()->getPixelsWide(), 18);

    // Each tab's normal picture holds its title picture.
    std::function<bool(eng::Node*, const std::string&)> shows = [&](eng::Node* n, const std::string& picture) {
        for (eng::Node* c : n->getChildren()) {
            auto* s = dynamic_cast<eng::Sprite*>(c);
            if ((s && s->getPictureName() == picture) || shows(c, picture)) return true;
        }
        return false;
    };
    const std::pair<const char*, const char*> tabs[] = {{"personalTab", "font_grzlN.png"},
                                                        {"gameInfoTab", "font_yxxxN.png"}};
    for (const auto& [name, title] : tabs) {
        auto* tab = dynamic_cast<eng::MenuItemSprite*>(namedNode(p, name));
        ASSERT_NE(tab, nullptr) << name;
        ASSERT_NE(tab->getNormalImage(), nullptr) << name;
        EXPECT_TRUE(shows(tab->getNormalImage(), title)) << name;
    }
}

} // namespace
