#include "shell/TitleLayer.h"
#include "shell/SceneZ.h"
#include "shell/TitleBackground.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "data/AnnouncementConfig.h"
#include "data/ChangeLanguageConfig.h"
#include "data/ExchangeConfig.h"
#include "data/Player.h"
#include "data/SCConfig.h"
#include "data/SafePath.h"
#include "data/SpreadConfig.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"
#include "net/CLoginServer.h"
#include "net/NetSettings.h"
#include "net/OnlineSession.h"
#include "platform/CDownloadData.h"
#include "platform/PlatformAPI.h"
#include "shell/GameRows.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/SpreadShowNode.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

const char* const kLoggingInText = "正在登录...";
const char* const kBubbleTimerKey = "makePaopao";
const char* const kBubbleMoveKey = "movePaopaoMaker";
const char* const kFishTimerKey = "addRandomFish";
const char* const kSpreadTimerKey = "showSpreadApp";

int rnd(int n) { return UICtr::getRandomInt(n); }

// A button whose pressed look grows about its centre.
eng::MenuItemSprite* makeButton(const char* picture, const eng::MenuItem::Callback& callback) {
    UICtr* ctr = UICtr::shareUICtr();
    eng::Sprite* normal = ctr->createSpriteByName(picture);
    eng::Sprite* pressed = ctr->createSpriteByName(picture);
    if (!normal || !pressed) return nullptr;
    const eng::Size size = pressed->getContentSize();
    pressed->setScale(1.1f);
    pressed->setPosition(-size.width * 0.05f, -size.height * 0.05f);
    return eng::MenuItemSprite::create(normal, pressed, callback);
}

eng::ActionInterval* bobForever(float distance) {
    return eng::RepeatForever::create(eng::Sequence::create(eng::MoveBy::create(2, eng::Vec2(0, -distance)),
                                                            eng::MoveBy::create(2, eng::Vec2(0, distance)), nullptr));
}

bool readFile(const std::string& name, std::vector<uint8_t>& out) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string path = files->getWritablePath() + name;
    return files->isFileExist(path) && files->readFile(path, out);
}

} // namespace

TitleLayer* TitleLayer::create() { return eng::createNode<TitleLayer>(); }

TitleLayer::~TitleLayer() {
    eng::EventDispatcher* events = eng::Director::getInstance()->getEventDispatcher();
    if (keyListener_) events->removeEventListener(keyListener_.get());
    if (hiNetwork_) hiNetwork_->closeConnect();
}

bool TitleLayer::init() {
    if (!eng::Layer::init()) return false;
    UICtr* ctr = UICtr::shareUICtr();
    const eng::Size size = ctr->getMyScreenSize();
    const float w = size.width, h = size.height;
    placeAsScreen(this);
    addTitleBackground(this);
    bubbleMaker_ = eng::Node::create();
    bubbleMaker_->setPosition(100, 110);
    addChild(bubbleMaker_, -1);

    if (eng::Sprite* cannon = ctr->createSpriteByName("paoguan.png")) {
        cannon->setPosition(w / 2, 555);
        cannon->runAction(bobForever(20));
        addChild(cannon, 1);
    }
    if (eng::Sprite* periscope = ctr->createSpriteByName("qianwangjing.png")) {
        periscope->setPosition(w / 2, 400);
        periscope->runAction(bobForever(15));
        addChild(periscope, 3);
    }
    if (eng::Sprite* logo = ctr->createSpriteByName("title_pelkfont.png")) {
        logo->setPosition(w / 2 + 25, 385);
        logo->runAction(bobForever(15));
        addChild(logo, 5);
        if (eng::Sprite* glint = ctr->createSpriteByName("title_gx1.png")) {
            const eng::Size ls = logo->getContentSize();
            glint->setPosition(ls.width / 2, ls.height / 2);
            if (eng::ActionInterval* frames = ctr->createAnimateAction(10, "title_gx%d.png", 1, 8, 1)) {
                glint->runAction(eng::RepeatForever::create(eng::Sequence::create(
                    eng::Show::create(), frames, eng::Hide::create(), eng::DelayTime::create(1.2f), nullptr)));
            }
            logo->addChild(glint, 5);
        }
    }
    addTitleRaysAndWater(this, 35, 1, 5);
    if (eng::Sprite* hint = ctr->createSpriteByName("cmpmksyx.png")) {
        hint->setPosition(w / 2, 140);
        hint->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::FadeTo::create(2, 60), eng::FadeTo::create(2, 255), nullptr)));
        addChild(hint, 6);
    }
    const std::string versionText = "版本号:" + PlatformAPI::GetSourVersion();
    eng::Label* version = eng::Label::createWithSystemFont(versionText, "Helvetica", 25);
    version->setAnchorPoint(eng::Vec2(1, 0.5f));
    version->setPosition(w - 65, h - 25);
    addChild(version, 6);
    eng::Label* channel = eng::Label::createWithSystemFont(".118", "Helvetica", 25);
    channel->setAnchorPoint(eng::Vec2(0, 0.5f));
    channel->setPosition(version->getPosition());
    addChild(channel, 6);
    eng::Label* age = eng::Label::createWithSystemFont("本产品适合18周岁以上", "Helvetica", 17);
    age->setAnchorPoint(eng::Vec2(1, 0.5f));
    age->setPosition(w - 40, h - 50);
    addChild(age, 6);
    if (eng::Scale9Sprite* bar = eng::Scale9Sprite::create(eng::Rect(5, 5, 23, 23), "title_di.png")) {
        bar->setPreferredSize(eng::Size(w, 33));
        bar->setAnchorPoint(eng::Vec2(0.5f, 0));
        bar->setPosition(w / 2, 0);
        addChild(bar, 6);
    }
    eng::Label* health = eng::Label::createWithSystemFont(
        "健康游戏忠告：抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防上当受骗。适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康生活。",
        "Helvetica", w == 1080 ? 17 : 20);
    health->setAnchorPoint(eng::Vec2(0.5f, 0));
    health->setPosition(w / 2, 5);
    addChild(health, 6);

    menu_ = eng::Menu::create();
    menu_->setPosition(0, 0);
    addChild(menu_, 6);
    if (eng::MenuItemSprite* account = makeButton("title_anniu.png", [this](eng::Ref* s) { accountLoginTouched(s); })) {
        if (eng::Sprite* caption = ctr->createSpriteByName("title_zhdlfont.png")) {
            const eng::Size bs = account->getContentSize();
            caption->setPosition(bs.width / 2 - 2, bs.height / 2 + 8);
            account->addChild(caption);
        }
        account->setPosition(190, h - 70);
        menu_->addChild(account);
        account->setName("accountLogin");
        accountButton_ = account;
    }
    // Customer service: its panel is made afresh under its key at each tap.
    if (eng::MenuItemSprite* service = makeButton("title_anniu.png",
                                                  [this](eng::Ref* s) { customerServiceTouched(s); })) {
        if (eng::Sprite* caption = ctr->createSpriteByName("title_lxkffont.png")) {
            const eng::Size cs = caption->getContentSize();
            caption->setPosition(cs.width / 2 + 22, cs.height / 2 + 35);
            service->addChild(caption);
        }
        service->setPosition(70, h - 70);
        service->setName("customerService");
        menu_->addChild(service);
    }
    // The language editions, when there are any and this is not the version under the store's
    // review.
    const bool reviewVersion = SCList::getConfigByName("appleViewVer")->scValue == PlatformAPI::GetSourVersion();
    if (!ChangeLanguageList::SharedChangeLanguageList()->empty() && !reviewVersion) {
        if (eng::MenuItemSprite* language = makeButton("titleRectBtnBg.png",
                                                       [this](eng::Ref* s) { languageTouched(s); })) {
            if (eng::Sprite* icon = ctr->createSpriteByName("yuzhongqiehuan.png")) {
                const eng::Size bs = language->getContentSize();
                icon->setPosition(bs.width / 2, bs.height / 2);
                language->addChild(icon);
            }
            language->setPosition(340, h - 60);
            language->setName("language");
            menu_->addChild(language);
        }
    }

    keyListener_ = eng::EventListenerKeyboard::create();
    keyListener_->onKeyReleased = [this](eng::EventKeyboard::KeyCode code, eng::Event* e) { onKeyReleased(code, e); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyListener_.get(),
                                                                                               this);
    scheduleUpdate();
    for (auto*& slot : spreadSlots_) slot = nullptr;
    eng::UserDefault::getInstance()->setBoolForKey("isAgreeDeal", true);
    eng::UserDefault::getInstance()->flush();
    return true;
}

void TitleLayer::activate() {
    active_ = true;
    setVisible(true);
    UICtr* ctr = UICtr::shareUICtr();
    ctr->playBackgroundMusic("music_login.mp3", true);
    listenTouches();
    movePaopaoMaker(0);
    schedule([this](float dt) { movePaopaoMaker(dt); }, 8, kBubbleMoveKey);
    addRandomFish(0);
    schedule([this](float dt) { addRandomFish(dt); }, 8, kFishTimerKey);

    ctr->setConnectGameId(GAME_ID_HALL);
    for (const GameRow& game : games::all()) game.session()->logoutOnlineServer();

    // The announcement popup, once per run and, once ticked away, not again on the same day. It
    // stands in the scene without a layer key.
    if (eng::UserDefault::getInstance()->getBoolForKey("isAgreeDeal", false) && firstActivation_ &&
        !AnnouncementList::SharedAnnouncementList()->empty() && !announcementShown_) {
        const int64_t today = eng::Clock::nowMillis() / 86400000;
        const int64_t stored = std::strtoll(eng::UserDefault::getInstance()->getStringForKey("Time", "").c_str(),
                                            nullptr, 10);
        auto* popup = dynamic_cast<DRBasePanelDelegate*>(announcementMaker_ && stored != today ? announcementMaker_()
                                                                                               : nullptr);
        if (popup) {
            announcementShown_ = true;
            ctr->getUIScene()->addChild(dynamic_cast<eng::Node*>(popup), SceneZ::kOverPanels);
            popup->activate();
        }
    }
    firstActivation_ = false;
    PlatformAPI::setMultiTouchEnabled(false);
    UICtr::MyLog("TitleLayer: the title screen is open; tap to log in");
}

void TitleLayer::deactivate() {
    active_ = false;
    setVisible(false);
    unschedule(kBubbleMoveKey);
    unschedule(kBubbleTimerKey);
    unschedule(kFishTimerKey);
    stopTouches();
}

void TitleLayer::update(float) {
    CLoginServer::sharedLoginServer()->updateNetEvent();
    if (hiNetwork_) hiNetwork_->updateNetEvent();
    UICtr* ctr = UICtr::shareUICtr();
    // Not the session of the current game alone: the session being connected advances too, so
    // that a switch of game connects and logs in while the current one still runs.
    const GAME_ID current = ctr->getGameId(), connecting = ctr->getConnectGameId();
    for (const GameRow& game : games::all())
        if (game.game == current || game.game == connecting) game.session()->updateOnlineEvent();
}

// --- quick login ---------------------------------------------------------------------------------

bool TitleLayer::onTouchBegan(eng::Touch*, eng::Event*) { return active_; }
void TitleLayer::onTouchMoved(eng::Touch*, eng::Event*) {}

void TitleLayer::onTouchEnded(eng::Touch*, eng::Event*) {
    if (!active_) return;
    UICtr::playEffect("open_wnd.mp3", false, false);
    if (!eng::UserDefault::getInstance()->getBoolForKey("isAgreeDeal", false)) return;
    if (LoadingCircleLayer* spinner = UICtr::shareUICtr()->getLoadingCircleLayer())
        spinner->activateWithTip(kLoggingInText);
    quickLoginTouched(nullptr);
}

void TitleLayer::quickLoginTouched(eng::Ref*) {
    if (PlatformAPI::GetUDID() == "NoGet") PlatformAPI::SaveUDID();
    if (LoadingCircleLayer* spinner = UICtr::shareUICtr()->getLoadingCircleLayer())
        spinner->activateWithTip(kLoggingInText);
    UICtr::MyLog("TitleLayer: quick login, connecting the login server");
    CLoginServer::sharedLoginServer()->connectToLoginServer();
}

void TitleLayer::accountLoginTouched(eng::Ref*) {
    UICtr::playEffect("open_wnd.mp3", false, false);
    // Through the registry: without a screen under key 3 nothing opens.
    UICtr::shareUICtr()->openPanel(UILK_AccountLoginPanel);
}

void TitleLayer::customerServiceTouched(eng::Ref*) {
    UICtr::playEffect("open_wnd.mp3", false, false);
    UICtr::shareUICtr()->openNewPanel(UILK_KeFuPanel);
}

void TitleLayer::languageTouched(eng::Ref*) {
    // Not registered: the panel is only added to the scene and shown.
    eng::Node* panel = languagePanelMaker_ ? languagePanelMaker_() : nullptr;
    auto* shown = dynamic_cast<DRBasePanelDelegate*>(panel);
    if (!shown) return;
    UICtr::shareUICtr()->getUIScene()->addChild(panel, SceneZ::kScreen);
    shown->activate();
}

NetCmd_QuickLogin TitleLayer::quickLoginRecord() {
    NetCmd_QuickLogin rec;
    rec.deviceId = PlatformAPI::GetUDID();
    rec.device = loginDeviceInfo();
    rec.mac = rec.device.mac;
    rec.adid = rec.device.adid;
    rec.serial = rec.device.serial;
    return rec;
}

LoginDeviceInfo TitleLayer::loginDeviceInfo() {
    LoginDeviceInfo d;
    d.deviceName = PlatformAPI::getDeviceName().substr(0, kDeviceNameLimit);
    d.version = static_cast<uint32_t>(PlatformAPI::GetVersion());
    d.mac = PlatformAPI::getMacString();
    d.adid = PlatformAPI::getADIDString();
    d.serial = PlatformAPI::getSerialString();
    d.imei = PlatformAPI::getImeiString();
    d.imsi = PlatformAPI::getImsiString();
    d.product = PlatformAPI::getProductString();
    d.hardware = PlatformAPI::getHardwareString();
    d.device = PlatformAPI::getDeviceString();
    d.brand = PlatformAPI::getBrandString();
    d.bootloader = PlatformAPI::getBootloaderString();
    d.board = PlatformAPI::getBOARDString();
    d.lineNumber = PlatformAPI::getLinenumberString();
    d.deviceIdText = PlatformAPI::getDeviceidStrString();
    d.subscriberId = PlatformAPI::getSubscribidStrString();
    return d;
}

void TitleLayer::sendQuickLoginMsg() {
    UICtr* ctr = UICtr::shareUICtr();
    if (ctr->getReLoginActServerTime() > kMaxLoginRequests) {
        ctr->tipServerDataErr();
        return;
    }
    ctr->setReLoginActServerTime(ctr->getReLoginActServerTime() + 1);
    UICtr::MyLog("TitleLayer: sending the quick login 112");
    CLoginServer::sharedLoginServer()->sendRecord(quickLoginRecord(), 0);
}

// --- avatar upload -------------------------------------------------------------------------------

void TitleLayer::checkUploadHI(float) {
    std::vector<uint8_t> large, small;
    if (readFile("hi/test_180_240.png", large) && readFile("hi/test_100_100.png", small)) {
        const int digit = std::abs(Player::currentPlayer()->getUserId() % 10);
        const std::string host = NetSettings::formatHost(NetSettings::avatarHostPattern(), digit);
        if (!hiNetwork_) {
            hiNetwork_.reset(new CDrenakServer(false));
            hiNetwork_->setStatusDelg(UICtr::shareUICtr());
        }
        hiNetwork_->connectByDomainName(host.c_str(), NetSettings::avatarPort(), false);
        return;
    }
    UICtr* ctr = UICtr::shareUICtr();
    if (ctr->isLayerActive(UILK_MyInfoLayer)) {
        if (LoadingCircleLayer* spinner = ctr->getProfileSpinner()) spinner->deactivate();
    }
    TipPanel::showTipPanel("头像数据处理异常，请重新上传头像。", nullptr, nullptr, TipPanelType_OK);
}

void TitleLayer::resetHINetwork() {
    if (hiNetwork_) hiNetwork_->closeConnect();
}

void TitleLayer::schduleMusic(float) { UICtr::shareUICtr()->checkBackgroundMusic(); }

void TitleLayer::checkDuiHuanPic() {
    for (ExchangeConfig* row : *ExchangeList::getInstance()) {
        if (!row || row->ResName.empty()) continue;
        // The picture goes into the writable folder under its name: only a bare name is looked for.
        if (!isBareName(row->ResName)) {
            UICtr::MyLog(("TitleLayer: refused the exchange picture name " + row->ResName).c_str());
            continue;
        }
        if (!UICtr::isLocalHaveFile(row->ResName.c_str()))
            CDownloadData::ShareCDownloadData()->GetPicFromNet(1100, row->ResName);
    }
}

namespace {

// The promoted apps whose pictures can be looked for in the writable folder.
std::vector<SpreadConfig*> spreadRows() {
    std::vector<SpreadConfig*> rows;
    for (SpreadConfig* row : *SpreadList::getInstance()) {
        if (!row) continue;
        if (row->hasBarePictureNames()) {
            rows.push_back(row);
        } else {
            eng::log("TitleLayer: promoted app %d has a picture name that is not a bare name; not shown",
                     row->SpreadAppId);
        }
    }
    return rows;
}

} // namespace

// --- promoted-app tiles --------------------------------------------------------------------------

void TitleLayer::checkSpread() {
    if (SCList::getConfigByName("isOpenYXTG")->scValue != "1") return;
    bool missing = false;
    for (SpreadConfig* row : spreadRows()) {
        bool rowMissing = false;
        for (const std::string& pic : row->ShowPics) {
            if (!UICtr::isLocalHaveFile(pic.c_str())) {
                CDownloadData::ShareCDownloadData()->GetPicFromNet(row->SpreadAppId, pic);
                rowMissing = true;
            }
        }
        if (rowMissing)
            missing = true;
        else
            addSpread(row->SpreadAppId);
    }
    if (missing) schedule([this](float dt) { showSpreadApp(dt); }, 2, 10, 2, kSpreadTimerKey);
}

void TitleLayer::showSpreadApp(float) {
    bool allComplete = true;
    for (SpreadConfig* row : spreadRows()) {
        bool complete = true;
        for (const std::string& pic : row->ShowPics) complete = complete && UICtr::isLocalHaveFile(pic.c_str());
        if (complete)
            addSpread(row->SpreadAppId);
        else
            allComplete = false;
    }
    if (allComplete) unschedule(kSpreadTimerKey);
}

void TitleLayer::addSpread(int spreadAppId) {
    const int slot = spreadAppId % 1000;
    const bool slotted = slot >= 1 && slot <= kSpreadSlots;
    if (slotted && spreadSlots_[slot - 1]) return;
    SpreadShowNode* tile = SpreadShowNode::createWithId(spreadAppId);
    if (!tile) return;
    const eng::Size size = getContentSize();
    tile->setAnchorPoint(eng::Vec2(1, 0.5f));
    tile->setPosition(size.width - 10, size.height - slot * 140);
    addChild(tile, 7);
    if (slotted) spreadSlots_[slot - 1] = tile;
    SpreadConfig* row = nullptr;
    for (SpreadConfig* r : *SpreadList::getInstance()) {
        if (r && r->SpreadAppId == spreadAppId) row = r;
    }
    if (!row || row->ShowWords.empty()) return;
    eng::Label* words = eng::Label::createWithSystemFont(row->ShowWords, "Helvetica", 25, eng::Size(210, 0));
    words->setColor(eng::Color3B(0, 0, 0));
    eng::Scale9Sprite* bubble = eng::Scale9Sprite::create(eng::Rect(32, 24, 21, 4), "senlinwuhui_duihuak.png");
    if (!bubble) return;
    bubble->setPreferredSize(eng::Size(230, words->getContentSize().height + 25));
    bubble->setAnchorPoint(eng::Vec2(1, 0));
    const eng::Size bs = bubble->getContentSize();
    bubble->setPosition(tile->getPositionX() - 380 + bs.width, tile->getPositionY() - 23);
    bubble->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(1, 1.03f), eng::ScaleTo::create(1, 1), nullptr)));
    words->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    words->setPosition(bs.width / 2, bs.height / 2 + 8);
    bubble->addChild(words, 3);
    addChild(bubble, 7);
}

// --- decorations ---------------------------------------------------------------------------------

void TitleLayer::movePaopaoMaker(float) {
    schedule([this](float dt) { makePaopao(dt); }, 0.08f, 13, 0.02f, kBubbleTimerKey);
    const float w = getContentSize().width;
    const int span = static_cast<int>(w) - 150;
    bubbleMaker_->setPositionX(static_cast<float>(rnd(span > 0 ? span : 1) + 50));
}

void TitleLayer::makePaopao(float) {
    if (!active_) return;
    eng::Sprite* bubble = UICtr::shareUICtr()->createSpriteByName("paopao.png");
    if (!bubble) return;
    bubble->setPosition(static_cast<float>(rnd(3) * 30), 0);
    bubble->setScale(0.2f + rnd(21) / 100.0f);
    const float seconds = (rnd(8) + 10) / 10.0f;
    bubble->runAction(eng::Sequence::create(eng::MoveBy::create(seconds, eng::Vec2(0, getContentSize().height)),
                                            eng::RemoveSelf::create(), nullptr));
    bubbleMaker_->addChild(bubble);
}

void TitleLayer::addRandomFish(float) {
    if (!backgroundFish_.create || !backgroundFish_.swimTo) return;
    for (int i = 0; i < 2; ++i) {
        eng::Node* fish = backgroundFish_.create(rnd(9));
        if (!fish) continue;
        addChild(fish, rnd(3) * 2);
        fish->setVisible(false);
        eng::Vec2 start, p1, p2, p3;
        if (rnd(2) == 0) {
            start = eng::Vec2(-100, rnd(8) * 100.f);
            p1 = eng::Vec2(200.f + rnd(200), rnd(720));
            p2 = eng::Vec2(500.f + rnd(200), rnd(720));
            p3 = eng::Vec2(1380, rnd(720));
        } else {
            start = eng::Vec2(1380, rnd(8) * 100.f);
            p1 = eng::Vec2(700.f + rnd(200), rnd(720));
            p2 = eng::Vec2(300.f + rnd(200), rnd(720));
            p3 = eng::Vec2(-100, rnd(720));
        }
        fish->setPosition(start);
        const float a1 = std::atan2(p2.x - p1.x, p2.y - p1.y) * 180 / 3.14f;
        const float a2 = std::atan2(p3.x - p2.x, p3.y - p2.y) * 180 / 3.14f;
        fish->runAction(
            eng::Sequence::create(eng::Show::create(), eng::DelayTime::create(static_cast<float>(rnd(5))),
                                  backgroundFish_.swimTo(5, p1), eng::RotateTo::create(std::fabs(a1) / 60, a1),
                                  backgroundFish_.swimTo(5, p2), eng::RotateTo::create(std::fabs(a2) / 60, a2),
                                  backgroundFish_.swimTo(5, p3), eng::RemoveSelf::create(), nullptr));
    }
}

void TitleLayer::deleteNode(eng::Node* node) {
    if (node) node->removeFromParent();
}
