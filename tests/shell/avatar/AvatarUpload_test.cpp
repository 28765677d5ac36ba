// The avatar upload against the development avatar server on loopback: the platform's new head
// picture shows the profile's spinner, the title screen's check 1.5 s later connects the avatar
// server and the controller sends both pictures (4402); the reply closes the connection and tells
// the profile, a refusal shows its status, and missing pictures are never sent.
#include "shell/ShellTest.h"

#include <functional>
#include <string>
#include <vector>

#include "data/Player.h"
#include "data/Settings.h"
#include "engine/graphics/Label.h"
#include "net/CDrenakServer.h"
#include "net/msg/LoginMsgs.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/TitleLayer.h"
#include "support/DevServers.h"
#include "support/FakeServer.h"

using namespace fh_test;

namespace {

constexpr uint32_t kMe = 10007;

// The own-profile panel as the upload sees it: its spinner and the count of uploads it was told of.
class Profile : public eng::Layer, public DRBasePanelDelegate, public ProfileScreen {
public:
    static Profile* create() {
        Profile* p = eng::createNode<Profile>();
        p->spinner_ = LoadingCircleLayer::createWithSize(eng::Size(180, 180), eng::Color4B(0, 0, 0, 0));
        p->addChild(p->spinner_);
        p->spinner_->deactivate();
        return p;
    }
    void activate() override { active_ = true; }
    void deactivate() override { active_ = false; }
    LoadingCircleLayer* getLoadingLayer() override { return spinner_; }
    void uploadHISuccess() override { ++uploads; }
    int uploads = 0;

private:
    LoadingCircleLayer* spinner_ = nullptr;
};

class AvatarUploadTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(servers.avatarListening());
        Settings::shared()->set("net.avatarHostPattern", "127.0.0.1");
        Settings::shared()->set("net.avatarPort", servers.avatarPort());
        Player::currentPlayer()->setUserId(static_cast<int>(kMe));
        title = ctr->panelAt<TitleLayer>(UILK_TitleLayer);
        ASSERT_NE(title, nullptr);
        profile = Profile::create();
        scene->addChild(profile);
        ctr->insertLayerToMap(UILK_MyInfoLayer, profile);
        profile->activate();
    }
    void TearDown() override {
        Settings::shared()->clear();
        ShellTest::TearDown();
    }
    void pictures(const std::string& small, const std::string& large) {
        tmp.write("hi/test_100_100.png", small);
        tmp.write("hi/test_180_240.png", large);
    }
    bool frames(const std::function<bool()>& done, int n = 400) { return fake::runFrames(done, n); }
    LoadingCircleLayer* spinner() const { return profile->getLoadingLayer(); }

    fake::DevServers servers;
    TitleLayer* title = nullptr;
    Profile* profile = nullptr;
};

} // namespace

TEST_F(AvatarUploadTest, ANewHeadPictureIsUploadedAndTheProfileIsTold) {
    pictures("small picture", std::string(3000, 'L'));
    ctr->clipPic(nullptr);
    EXPECT_TRUE(spinner()->isActivate());
    EXPECT_EQ(spinner()->getInfoL()->getString(), "头像上传...");

    // The check runs 1.5 s later, not before.
    fake::stepFrames(58);
    EXPECT_EQ(title->getHiNetwork(), nullptr);
    ASSERT_TRUE(frames([&] { return servers.avatar().count(4402) == 1; }));
    NetCmd_UploadHeadImage expected;
    const std::string small = "small picture";
    expected.smallPicture.assign(small.begin(), small.end());
    expected.largePicture.assign(3000, 'L');
    const fake::Received upload = servers.avatar().last(4402);
    EXPECT_EQ(upload.raw, wire::frameOf(expected, kMe));
    EXPECT_EQ(upload.length, 13u + 3000u + 22u);

    // The reply: the connection closes and the profile is told.
    ASSERT_TRUE(frames([&] { return profile->uploads == 1; }));
    EXPECT_EQ(title->getHiNetwork()->getState(), CDrenakServer::kClosed);
    EXPECT_EQ(messageBox(), nullptr);

    // A second picture goes up on the same connection object, connected again.
    ctr->clipPic(nullptr);
    ASSERT_TRUE(frames([&] { return profile->uploads == 2; }));
    EXPECT_EQ(servers.avatar().count(4402), 2);
    EXPECT_EQ(servers.avatar().accepted(), 2u);
}

TEST_F(AvatarUploadTest, ARefusedUploadShowsItsStatus) {
    pictures("s", "l");
    servers.avatar().on(4402).reply(fake::Frame(4402).user(kMe).status(5001));
    ctr->clipPic(nullptr);
    ASSERT_TRUE(frames([&] { return !boxesInScene().empty(); }));
    EXPECT_EQ(boxesInScene().front()->getText(), "系统繁忙，请联系客服!(5001)");
    EXPECT_EQ(profile->uploads, 0);
}

// Pictures that cannot be read are not sent: the message asks for them again and the profile's
// spinner closes; no connection is made.
TEST_F(AvatarUploadTest, MissingPicturesAreNotSent) {
    tmp.write("hi/test_100_100.png", "only the small one");
    ctr->clipPic(nullptr);
    ASSERT_TRUE(frames([&] { return messageBox() != nullptr; }, 100));
    EXPECT_EQ(messageBox()->getText(), "头像数据处理异常，请重新上传头像。");
    EXPECT_FALSE(spinner()->isActivate());
    EXPECT_EQ(title->getHiNetwork(), nullptr);
    fake::stepFrames(20);
    EXPECT_EQ(servers.avatar().accepted(), 0u);
}

// A failed connection to the avatar server closes the profile's spinner too.
TEST_F(AvatarUploadTest, AnAvatarServerThatIsGoneClosesTheProfilesSpinner) {
    pictures("s", "l");
    servers.avatar().setListening(false);
    ctr->clipPic(nullptr);
    ASSERT_TRUE(frames([&] { return messageBox() != nullptr; }));
    EXPECT_EQ(messageBox()->getText(), "连接头像服务器失败，请检查网络后重试！");
    EXPECT_FALSE(spinner()->isActivate());
}
