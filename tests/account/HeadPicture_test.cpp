// A new head picture on the phone's road, from a real JVM: the profile's head button opens the Java
// layer's chooser, the chooser stores the two cut pictures and calls "setHeadIcon", the pictures go
// to the development avatar server (4402), the hall is told (44050), and its answer makes them the
// player's pictures, shown in the profile.
#include "account/AccountTest.h"

#include <jni.h>

#include "account/MyInfoLayer.h"
#include "data/Player.h"
#include "data/SCConfig.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/platform/JniHelper.h"
#include "engine/render/PngWriter.h"
#include "platform/JniHelpRira.h"
#include "shell/PlayerHeadItem.h"
#include "support/JvmRunner.h"

using namespace fh_test;

namespace {

class HeadPictureTest : public AccountRoadTest {
protected:
    void SetUp() override {
        AccountRoadTest::SetUp();
        Settings::shared()->set("net.avatarHostPattern", "127.0.0.1");
        Settings::shared()->set("net.avatarPort", servers.avatarPort());
    }
    static MyInfoLayer* profile() { return ctr()->find<MyInfoLayer>(UILK_MyInfoLayer); }
    static std::string javaCalls() {
        return eng::JniHelper::callStaticStringMethod("com/tavek/quobrix/AppActivity", "takeCalls",
                                                      "()Ljava/lang/String;")
            .value_or("<no java layer>");
    }
    // A PNG of one colour, as the chooser cuts it.
    static std::string png(int width, int height, uint8_t red) {
        std::vector<uint8_t> rgba(static_cast<size_t>(width * height) * 4, 255);
        for (size_t i = 0; i < rgba.size(); i += 4) rgba[i + 1] = rgba[i + 2] = red;
        const std::vector<uint8_t> bytes = eng::PngWriter::encode(rgba.data(), width, height);
        return std::string(bytes.begin(), bytes.end());
    }
};

} // namespace

TEST_F(HeadPictureTest, TheChoosersPictureIsUploadedConfirmedAndShown) {
    if (!inJvmChild("HeadPictureTest.TheChoosersPictureIsUploadedConfirmedAndShown")) return;
    JavaVM* vm = fh_test::startJvm();
    ASSERT_NE(vm, nullptr);
    eng::JniHelper::setJavaVM(vm);
    JNIEnv* env = eng::JniHelper::getEnv();
    jclass callbacks = env->FindClass("com/tavek/quobrix/JniHelpRira");
    ASSERT_NE(callbacks, nullptr);
    ASSERT_TRUE(JniHelpRira::registerNatives(env, callbacks));
    env->DeleteLocalRef(callbacks);

    quickLoginToLobby();
    tapNode(namedNode(lobby(), "headItem"));
    ASSERT_TRUE(pump([&] { return profile() && servers.hall().count(44010) >= 1; }, 400));
    fake::stepFrames(20);
    SCList::getConfigByName("isShowPlayerInfo")->scValue = "1";
    // In edit mode the head button opens the chooser of the Java layer.
    tapNode(namedNode(profile(), "edit"));
    fake::stepFrames(5);
    javaCalls();
    tapNode(namedNode(profile(), "headButton"));
    EXPECT_NE(javaCalls().find("showGITView()"), std::string::npos);

    // The chooser stores the cut pictures and reports them.
    const std::string large = png(180, 240, 40), small = png(100, 100, 40);
    device.write("hi/test_180_240.png", large);
    device.write("hi/test_100_100.png", small);
    EXPECT_TRUE(eng::JniHelper::callStaticVoidMethod("com/tavek/quobrix/JniHelpRira", "noParamFun",
                                                     "(Ljava/lang/String;)V", "setHeadIcon"));
    EXPECT_TRUE(profile()->getLoadingLayer()->isActivate());

    ASSERT_TRUE(pump([&] { return servers.avatar().count(4402) == 1; }, 400));
    NetCmd_UploadHeadImage upload;
    ASSERT_TRUE(
        wire::readBody(servers.avatar().last(4402).payload.data(), servers.avatar().last(4402).payload.size(), upload));
    EXPECT_EQ(std::string(upload.largePicture.begin(), upload.largePicture.end()), large);
    EXPECT_EQ(std::string(upload.smallPicture.begin(), upload.smallPicture.end()), small);
    ASSERT_TRUE(pump([&] { return servers.hall().count(44050) == 1; }, 400));
    ASSERT_TRUE(pump([] { return boxText() == "恭喜，上传头像成功。"; }, 400));

    // The pictures are the player's now, and the profile shows the new one, not a fetched copy.
    const int me = Player::currentPlayer()->getUserId();
    EXPECT_EQ(device.read("hi/" + std::to_string(me) + ".png"), large);
    EXPECT_EQ(device.read("hi/" + std::to_string(me) + "_sm.png"), small);
    EXPECT_EQ(device.read("hi/test_180_240.png"), "");
    EXPECT_FALSE(profile()->getLoadingLayer()->isActivate());
    eng::Sprite* shown = profile()->getHeadPicture();
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->getTexture(), nullptr);
    EXPECT_EQ(shown->getTexture()->getPixelsWide(), 180);
    EXPECT_EQ(shown->getTexture()->getPixelsHigh(), 240);
    EXPECT_FALSE(PlayerHeadItem::isHIOutTime(PlayerHeadItem::bigKey(me)));
    eng::JniHelper::setJavaVM(nullptr);
}
