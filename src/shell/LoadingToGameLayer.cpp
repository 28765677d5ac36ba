/*
 * Runs two loading sequences behind one full-screen picture, and preloads sounds on a timer. At
 * start-up an event begins the background loading of two texture lists; when they are through, a
 * timer builds the long-lived screens and opens the title screen. A room join requests all its
 * textures at once, then preloads sounds step by step and ends in a one-shot callback or in UICtr.
 * Both sequences use the number of finished loads as the index into their path lists, so a list
 * must not change while its load runs. loadToGameLayer() does the table's loading synchronously
 * instead, one step per call.
 */
#include "shell/LoadingToGameLayer.h"
#include "shell/TitleBackground.h"

#include <algorithm>
#include <cstdio>

#include "data/CConfigDataMgr.h"
#include "data/NewResourcesConfig.h"
#include "data/SafePath.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"
#include "net/SocketCtr.h"
#include "platform/CDownloadData.h"
#include "platform/PlatformAPI.h"
#include "shell/TitleLayer.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

// Names of the keyed timers. schedule() and unschedule() must use the same key, and separate keys
// let one timer stop without touching the others.
const char* const kPrepareKey = "donePrepare";
const char* const kLobbySoundKey = "schdeleLoadResInGame";
const char* const kJoinSoundKey = "scheduleLoadJoinGameRes";

// No separator is put between the two parts, so the writable path has to end in one.
std::string writable(const std::string& name) { return eng::FileUtils::getInstance()->getWritablePath() + name; }

void preloadEffect(const char* name) { eng::AudioEngine::getInstance()->preloadEffect(writable(name)); }
void preloadMusic(const char* name) { eng::AudioEngine::getInstance()->preloadBackgroundMusic(writable(name)); }

// Cuts `name` at the last `from` and appends `to`; unchanged when `from` is not in it.
std::string replaceLast(const std::string& name, const std::string& from, const std::string& to) {
    // Whatever follows the match is dropped too. For example, "a.plist" with ".plist" and ".png"
    // becomes "a.png".
    const std::string::size_type at = name.rfind(from);
    return at == std::string::npos ? name : name.substr(0, at) + to;
}

// The 102 start-up textures, in loading order.
std::vector<std::string> startUpTextures() {
    // The number of names matters beyond the loading itself: resAsyncCallback() ties small jobs to
    // the count of loaded textures, the last of them to the 47th, so a much shorter list would
    // leave jobs undone.
    std::vector<std::string> names = {"ui_14", "ui_10", "ui_12", "fish_16", "fish_6", "ui_11"};
    for (int i = 31; i <= 45; ++i) names.push_back("ui_" + std::to_string(i));
    for (const char* n : {"fish_8",  "gl_4",    "fish_7",  "ui_15",  "ui_5",   "fish_14", "fish_13", "fish_9",
                          "ui_13",   "fish_11", "fish_12", "fish_0", "fish_1", "ui_21",   "ui_22",   "fish_5",
                          "fish_15", "gl_35",   "ui_16",   "gl_33",  "ui_8",   "gl_11",   "gl_20",   "gl_26",
                          "fish_4",  "fish_10", "ui_17",   "ui_18",  "ui_9",   "ui_30",   "fish_2"})
        names.push_back(n);
    std::vector<std::string> out;
    for (const std::string& n : names) out.push_back(n + ".pvr.ccz");
    // Pushed with its full name because the loops add ".pvr.ccz". It is entry 53, after 6 + 15 +
    // 31 = 52 sheets.
    out.push_back("playerUpNum.png");
    // These 34 names and the 4, 8 and 3 added below make 49 more, which brings the list to 53 + 49
    // = 102.
    names = {"ui_29",   "fish_20", "fish_3",  "gl_36",   "gl_31",       "gl_37",   "gl_40",  "gl_41", "gl_34",
             "gl_3",    "gl_32",   "gl_25",   "gl_39",   "gl_27",       "gl_29",   "gl_30",  "gl_42", "gl_50",
             "gl_47",   "gl_48",   "gl_51",   "gl_38",   "catchCrab_1", "gl_52",   "gl_53",  "gl_54", "gl_55",
             "fish_17", "fish_18", "fish_19", "fish_21", "fish_22",     "fish_23", "fish_24"};
    for (int i = 0; i <= 3; ++i) names.push_back("ssdwEffect_4_" + std::to_string(i));
    for (int i = 0; i <= 7; ++i) names.push_back("newMatch_dither_" + std::to_string(i));
    for (const char* n : {"newMatch_ndither_0", "outGame_wbfl_0", "liziPng_0"}) names.push_back(n);
    for (const std::string& n : names) out.push_back(n + ".pvr.ccz");
    return out;
}

// The lobby-time sounds: one list entry per step 1..81, two names for steps 80 and 81.
const std::vector<std::vector<const char*>>& lobbySounds() {
    // Built on the first call and kept, so the returned reference stays valid for later steps.
    static const std::vector<std::vector<const char*>> steps = [] {
        std::vector<std::vector<const char*>> s;
        // These 53 entries are steps 1 to 53. The null ones, steps 5 and 31, hold the places of
        // the later steps.
        const char* const names[] = {"bomb_screen.ogg",
                                     "hit_chain.ogg",
                                     "crabDie.ogg",
                                     "freeze.ogg",
                                     nullptr,
                                     "cast_drill.ogg",
                                     "gainGoldOrDamind.ogg",
                                     "gainItem.ogg",
                                     "gainJuangjuan.ogg",
                                     "choose_cannon.ogg",
                                     "crash_drill.ogg",
                                     "item_jinBackp.ogg",
                                     "fill_chain.ogg",
                                     "hit_ice_3.ogg",
                                     "hit_fire_3.ogg",
                                     "escape_chain.ogg",
                                     "hit_fire_1.ogg",
                                     "hit_fire_2.ogg",
                                     "lagan.ogg",
                                     "senceConver.ogg",
                                     "hit_rail_3.ogg",
                                     "catch__chain.ogg",
                                     "hit_bow_1.ogg",
                                     "cast_wind.ogg",
                                     "hit_wind_3.ogg",
                                     "effect_face_1.ogg",
                                     "move_cannon.ogg",
                                     "shoot_sakura_3.ogg",
                                     "hit_sakura_3.ogg",
                                     "shoot_rail_3.ogg",
                                     nullptr,
                                     "skill_drill.ogg",
                                     "cannon_change_kind.ogg",
                                     "cast_vortex.ogg",
                                     "shoot_fire_3.ogg",
                                     "shoot_ice_3.ogg",
                                     "pull_chain.ogg",
                                     "launch_chain.ogg",
                                     "shoot_ray_3.ogg",
                                     "hit_ray_3.ogg",
                                     "shoot_wind_3.ogg",
                                     "skill_rail.ogg",
                                     "skill_ray.ogg",
                                     "skill_wind.ogg",
                                     "throw_wind.ogg",
                                     "treasure2_shark.ogg",
                                     "skill_vortex.ogg",
                                     "struggle_chain.ogg",
                                     "throw_drill.ogg",
                                     "treasure1_shark.ogg",
                                     "item_jinBackp.ogg",
                                     "upgrade_wingG.ogg",
                                     "upgrade_wingK.ogg"};
        // A null name becomes an empty step rather than a name, because preloadEffect() would
        // build a string from it.
        for (const char* n : names) s.push_back(n ? std::vector<const char*>{n} : std::vector<const char*>{});
        static const char* const faces[] = {"effect_face_2.ogg",  "effect_face_3.ogg",  "effect_face_4.ogg",
                                            "effect_face_5.ogg",  "effect_face_6.ogg",  "effect_face_7.ogg",
                                            "effect_face_8.ogg",  "effect_face_9.ogg",  "effect_face_10.ogg",
                                            "effect_face_11.ogg", "effect_face_12.ogg", "effect_face_13.ogg",
                                            "effect_face_14.ogg", "effect_face_15.ogg"};
        // Fourteen names, steps 54 to 67; the loop after it adds twelve more, steps 68 to 79.
        for (const char* n : faces) s.push_back({n});
        for (const char* n : {"cannon_change_size.ogg", "hit_wind_2.ogg", "hit_wind_1.ogg", "hit_ray_2.ogg",
                              "hit_ray_1.ogg", "hit_rail_2.ogg", "hit_rail_1.ogg", "hit_ice_2.ogg", "hit_ice_1.ogg",
                              "shoot_ray_2.ogg", "shoot_ray_1.ogg", "shoot_wind_2.ogg"})
            s.push_back({n});
        s.push_back({"shoot_wind_1.ogg", "shoot_bomb_1.ogg"});
        s.push_back({"hit_bomb_1.ogg", "shoot_ice_2.ogg"});
        return s;
    }();
    return steps;
}

// The room-join sounds: a run of steps from `first`, `perStep` names to a step, effects or music.
struct JoinSoundRun {
    // Step `first` loads the start of `names`, and each later step the next `perStep` of them. The
    // length of `names` must be a multiple of `perStep`, since preloadJoinStep() checks just the
    // first index of a step.
    int first;
    int perStep;
    bool music;
    std::vector<const char*> names;
};

const std::vector<JoinSoundRun>& joinSoundRuns() {
    // The runs cover steps 15 to 19, 21 to 52 and 67 to 80 without overlapping.
    // scheduleLoadJoinGameRes() jumps over the gap from 53 to 66, so a run placed there would not
    // be played through by the timer.
    static const std::vector<JoinSoundRun> runs = {
        {15, 1, false, {"fish18.ogg", "fish19.ogg", "fish20.ogg", "FlyCoin0.ogg", "hit_bow_2.ogg"}},
        {21,
         1,
         false,
         {"coinBomb.ogg", "net_1.ogg", "warningBoss.ogg", "ssdw_xuneng.ogg", "effect_face_1.ogg", "dongdongdong.ogg"}},
        {27,
         1,
         false,
         {"fish6.ogg", "fish1.ogg", "fish7.ogg", "fish8.ogg", "fish9.ogg", "fish10.ogg", "fish11.ogg", "fish12.ogg",
          "fish13.ogg", "fish14.ogg", "fish15.ogg", "fish16.ogg", "fish17.ogg"}},
        {40,
         1,
         false,
         {"shoot_sakura_1.ogg", "shoot_sakura_2.ogg", "shoot_bow_1.ogg", "hit_sakura_1.ogg", "hit_sakura_2.ogg",
          "shoot_ice_1.ogg", "shoot_rail_1.ogg", "shoot_rail_2.ogg", "shoot_fire_1.ogg", "shoot_fire_2.ogg"}},
        {50, 1, true, {"bg_03.ogg", "music_catchCrabs.ogg", "hdsBgm.ogg"}},
        {67,
         1,
         false,
         {"coins_jump_1.ogg", "coins_jump_2.ogg", "coins_spring.ogg", "line_connect.ogg", "score_clear_1.ogg",
          "score_clear_2.ogg", "score_count_01.ogg", "score_count_02.ogg", "score_count_03.ogg", "score_count_04.ogg"}},
        {77,
         2,
         false,
         {"score_increase_1.ogg", "score_increase_2.ogg", "score_increase_3.ogg", "score_increase_4.ogg",
          "score_increase_5.ogg", "score_turn.ogg", "shoot_prepare_sound.ogg", "shoot_prepare_word.ogg"}},
    };
    return runs;
}

// Preloads the sounds of room-join step `step`; steps outside the runs load nothing.
void preloadJoinStep(int step) {
    for (const JoinSoundRun& run : joinSoundRuns()) {
        // Example: step 79 in the run that starts at 77 with two names a step gives (79 - 77) * 2
        // = 4, so names 4 and 5 are loaded. Step 81 gives 8, which is past the eight names, and is
        // skipped.
        const int at = (step - run.first) * run.perStep;
        if (step < run.first || at >= static_cast<int>(run.names.size())) continue;
        for (int i = at; i < at + run.perStep; ++i) {
            if (run.music)
                preloadMusic(run.names[i]);
            else
                preloadEffect(run.names[i]);
        }
    }
}

// The 43 fishing-table textures of a room join, in loading order.
std::vector<std::string> joinTextures() {
    // Mixes sheets and plain pictures; addSheetOf() later looks for a .plist beside each and
    // passes over those without one.
    std::vector<std::string> out = {"gl_23.pvr.ccz",  "golds_num.png",       "level_num.png",    "smallCoinRoll.png",
                                    "gl_31.pvr.ccz",  "catchCrab_2.pvr.ccz", "vipLevel_big.png", "gl_7.pvr.ccz",
                                    "mincoinnum.png", "vipLevel.png",        "gl_22.pvr.ccz",    "gl_10.pvr.ccz",
                                    "gl_2.pvr.ccz",   "gl_45.pvr.ccz",       "gl_43.pvr.ccz",    "gl_21.pvr.ccz",
                                    "gl_8.pvr.ccz",   "gl_5.pvr.ccz",        "gl_49.pvr.ccz",    "gl_12.pvr.ccz",
                                    "gl_46.pvr.ccz",  "catchCrab_3.pvr.ccz", "gl_44.pvr.ccz",    "gl_24.pvr.ccz",
                                    "gl_1.pvr.ccz"};
    for (int i = 4; i <= 7; ++i) out.push_back("ssdwEffect_4_" + std::to_string(i) + ".pvr.ccz");
    out.push_back("ui_312.pvr.ccz");
    for (int i = 1; i <= 7; ++i) out.push_back("goldAnimation_" + std::to_string(i) + ".png");
    for (const char* n : {"bullet_size_num.png", "superVipGoldIcon.png", "CatchNum.png", "silvercoin.png",
                          "staticGoldNum.png", "fishDieNum.png"})
        out.push_back(n);
    return out;
}
// The new game sheets are asked for after this many join textures.
constexpr size_t kJoinNewResAfter = 41;

// The file work of one step of the synchronous table loader (its sounds are those of the join
// step before it). Sheets and images come from the writable folder unless `byName`.
struct TableLoadWork {
    // Sheet adds the frames of a .plist, Image loads one picture from the writable folder, and
    // ImageByName hands the bare name to the texture cache. NewGameRes calls loadGameNewRes() and
    // does not read `name`.
    enum Kind { Sheet, Image, ImageByName, NewGameRes } kind;
    const char* name;
};

const std::vector<std::vector<TableLoadWork>>& tableLoadSteps() {
    using W = TableLoadWork;
    static const std::vector<std::vector<TableLoadWork>> steps = [] {
        // The index is the step number, so 82 slots serve steps 1 to 81 and slot 0 stays empty.
        // Slots left unfilled, such as 7 and 17 to 53, have no file work, but loadToGameLayer()
        // still looks for sounds at those steps.
        std::vector<std::vector<TableLoadWork>> s(82);
        s[1] = {{W::Sheet, "gl_23.plist"}, {W::Image, "golds_num.png"}, {W::Image, "level_num.png"}};
        s[2] = {{W::Image, "smallCoinRoll.png"}, {W::Sheet, "gl_31.plist"}};
        s[3] = {{W::Sheet, "catchCrab_2.plist"}, {W::ImageByName, "vipLevel_big.png"}, {W::Sheet, "gl_7.plist"}};
        s[4] = {{W::Image, "mincoinnum.png"}, {W::Image, "vipLevel.png"}, {W::Sheet, "gl_22.plist"}};
        s[5] = {{W::Sheet, "gl_10.plist"}};
        s[6] = {{W::Sheet, "gl_2.plist"}};
        const char* const singles[] = {"gl_45.plist", "gl_43.plist", "gl_21.plist", "gl_8.plist", "gl_5.plist"};
        // Fills steps 8 to 12, one sheet each.
        for (int i = 0; i < 5; ++i) s[8 + i] = {{W::Sheet, singles[i]}};
        s[13] = {{W::Sheet, "gl_49.plist"}, {W::Sheet, "gl_12.plist"}};
        s[14] = {{W::Sheet, "gl_46.plist"}, {W::Sheet, "catchCrab_3.plist"}};
        s[15] = {{W::Sheet, "gl_44.plist"}, {W::Sheet, "gl_24.plist"}};
        s[16] = {{W::Sheet, "gl_1.plist"}};
        const char* const images[] = {"goldAnimation_1.png", "goldAnimation_2.png", "goldAnimation_3.png",
                                      "goldAnimation_4.png", "goldAnimation_5.png", "goldAnimation_6.png",
                                      "goldAnimation_7.png", "bullet_size_num.png", "superVipGoldIcon.png",
                                      "CatchNum.png",        "silvercoin.png"};
        // Eleven pictures, steps 54 to 64.
        for (int i = 0; i < 11; ++i) s[54 + i] = {{W::Image, images[i]}};
        // Stands between silvercoin.png and staticGoldNum.png, the same place that
        // listJoinGameLoadRes() gives it.
        s[65] = {{W::NewGameRes, ""}};
        s[66] = {{W::Image, "staticGoldNum.png"}};
        s[67] = {{W::Image, "fishDieNum.png"}};
        return s;
    }();
    return steps;
}

void addSheet(const std::string& plist) {
    // A missing sheet is passed over silently, because callers also ask for the sheets of pictures
    // that may have none.
    if (eng::FileUtils::getInstance()->isFileExist(plist)) {
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist);
    }
}

} // namespace

LoadingToGameLayer* LoadingToGameLayer::create() { return eng::createNode<LoadingToGameLayer>(); }

LoadingToGameLayer::~LoadingToGameLayer() {
    // The callbacks capture a bare `this`, and the director's dispatcher does not belong to this
    // layer. A listener left there could call into a destroyed object.
    eng::EventDispatcher* events = eng::Director::getInstance()->getEventDispatcher();
    if (touchListener_) events->removeEventListener(touchListener_.get());
    if (startListener_) events->removeEventListener(startListener_.get());
    if (downloadListener_) events->removeEventListener(downloadListener_.get());
}

bool LoadingToGameLayer::init() {
    if (!eng::Layer::init()) return false;
    UICtr* ctr = UICtr::shareUICtr();
    const eng::Size size = ctr->getMyScreenSize();
    const float w = size.width, h = size.height;
    placeAsScreen(this);
    addTitleBackground(this);
    // The pictures are optional, and a missing one is left out. The label is not: without it
    // init() fails.
    if (eng::Sprite* logo = ctr->createSpriteByName("title_pelkfont.png")) {
        logo->setPosition(w / 2, h / 2 + 35);
        addChild(logo);
    }
    if (eng::Sprite* rudder = ctr->createSpriteByName("rudder.png")) {
        rudder->setPosition(w / 2 - 100, 125);
        rudder->runAction(eng::RepeatForever::create(eng::RotateBy::create(3, 360)));
        addChild(rudder);
    }
    if (eng::Sprite* text = ctr->createSpriteByName("font_yxjzz.png")) {
        text->setPosition(w / 2 + 50, 125);
        addChild(text);
    }
    progressLabel_ = eng::Label::createWithSystemFont("正在检查更新......", "Helvetica", 35);
    if (!progressLabel_) return false;
    progressLabel_->setColor(eng::Color3B(255, 255, 128));
    progressLabel_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    progressLabel_->setPosition(w / 2, 30);
    addChild(progressLabel_);
    return true;
}

std::string LoadingToGameLayer::describe() const {
    return progressLabel_ ? progressLabel_->getString() : std::string();
}

void LoadingToGameLayer::activate() {
    active_ = true;
    setVisible(true);
    eng::EventDispatcher* events = eng::Director::getInstance()->getEventDispatcher();
    // The two start-up listeners are made only until start-up has finished. A later activation,
    // such as one for a room join, takes touches but no longer reacts to the loading and download
    // events. The pointer tests keep a repeated activate() from adding a second listener.
    if (!startUpDone_ && !startListener_) {
        startListener_ = eng::EventListenerCustom::create(CDownloadData::kStartLoadingEvent,
                                                          [this](eng::EventCustom*) { onStartLoading(); });
        events->addEventListenerWithFixedPriority(startListener_.get(), 1);
    }
    if (!startUpDone_ && !downloadListener_) {
        downloadListener_ =
            eng::EventListenerCustom::create(CDownloadData::kDownloadProgressEvent, [this](eng::EventCustom* e) {
                // The event's data is read as a pointer to int without a type check, so the sender
                // has to pass exactly that. Null is ignored.
                if (const int* percent = static_cast<const int*>(e->getUserData())) showDownloadPercent(*percent);
            });
        events->addEventListenerWithFixedPriority(downloadListener_.get(), 1);
    }
    if (!touchListener_) {
        touchListener_ = eng::EventListenerTouchOneByOne::create();
        touchListener_->setSwallowTouches(true);
        touchListener_->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
        events->addEventListenerWithSceneGraphPriority(touchListener_.get(), this);
    }
}

void LoadingToGameLayer::deactivate() {
    active_ = false;
    setVisible(false);
    eng::EventDispatcher* events = eng::Director::getInstance()->getEventDispatcher();
    if (touchListener_) events->removeEventListener(touchListener_.get());
    if (startListener_) events->removeEventListener(startListener_.get());
    if (downloadListener_) events->removeEventListener(downloadListener_.get());
    // activate() creates a listener only where the pointer is null, so without these resets the
    // next activation would have none.
    touchListener_.reset();
    startListener_.reset();
    downloadListener_.reset();
    if (progressLabel_) progressLabel_->setString("");
}

// An unclaimed touch is not swallowed, so a closed screen lets touches through even if its
// listener is still attached.
bool LoadingToGameLayer::onTouchBegan(eng::Touch*, eng::Event*) { return active_; }

// --- start-up ------------------------------------------------------------------------------------

void LoadingToGameLayer::onStartLoading() {
    UICtr::MyLog("LoadingToGameLayer: start loading resources");
    if (progressLabel_) progressLabel_->setString("正在加载数据......");
    CConfigDataMgr::SharedPetDataConfigMgr()->LoadFromBinary();
    startLoadResource();
}

void LoadingToGameLayer::showDownloadPercent(int percent) {
    // snprintf() cuts a text that is too long instead of writing past the buffer.
    char text[128];
    std::snprintf(text, sizeof text, "%s......%d%%", "正在检查更新", percent);
    if (progressLabel_) progressLabel_->setString(text);
}

void LoadingToGameLayer::showPercent(int percent) {
    char text[128];
    std::snprintf(text, sizeof text, "%s......%d%%", "正在读取本地数据", percent);
    if (progressLabel_) progressLabel_->setString(text);
}

void LoadingToGameLayer::startLoadResource() {
    // Counter and lists start afresh together, because the counter is used as an index into them.
    loadedCount_ = 0;
    mainList_.clear();
    firstList_.clear();
    // Both lists must be complete before the total is taken, since the percentages and the end of
    // loading are worked out from their sizes.
    loadUiNewRes();
    listLoadRes();
    const int total = static_cast<int>(mainList_.size() + firstList_.size());
    showPercent(total == 0 ? -1 : loadedCount_ * 100 / total);
    CConfigDataMgr::SharedPetDataConfigMgr()->loadNativeConfig();
    // With a first list, the main list waits: resAsyncFirstCallback() starts it when the last of
    // the first loads reports. With none, nothing would make that call, so it is started here.
    if (firstList_.empty()) {
        asyncLoadRes();
        return;
    }
    // Each pending callback holds a reference, so the layer stays alive until its loads have
    // reported, even if it is taken off the screen meanwhile.
    eng::RefPtr<LoadingToGameLayer> self(this);
    for (const std::string& path : firstList_) {
        eng::TextureCache::getInstance()->addImageAsync(path,
                                                        [self](eng::Texture2D* t) { self->resAsyncFirstCallback(t); });
    }
}

// Rows of use 1 are loaded at start-up, those of use 2 are listed by loadGameNewRes().
void LoadingToGameLayer::loadUiNewRes() { listNewRes(1, firstList_); }

void LoadingToGameLayer::listNewRes(int usedType, std::vector<std::string>& out) {
    for (NewResourcesConfig* row : *NewResourcesList::SharedNewResourcesList()) {
        // Null rows and rows of another use are skipped without a log line.
        if (!row || row->usedType != usedType) continue;
        // The sheet lies in the writable folder, perhaps in a sub-folder of it, never elsewhere.
        if (!isInsidePath(row->resourceName)) {
            UICtr::MyLog(("LoadingToGameLayer: refused the resource name " + row->resourceName).c_str());
            continue;
        }
        const std::string plist = writable(row->resourceName);
        // Prefers the compressed texture and falls back to the PNG. For example, "sub/new.plist"
        // is tried as "sub/new.pvr.ccz", then as "sub/new.png", both under the writable folder.
        // When neither exists the row is logged and left out, so it does not count in the total.
        std::string file = replaceLast(plist, ".plist", ".pvr.ccz");
        if (!eng::FileUtils::getInstance()->isFileExist(file)) file = replaceLast(plist, ".plist", ".png");
        if (eng::FileUtils::getInstance()->isFileExist(file)) {
            out.push_back(file);
        } else {
            char line[512];
            std::snprintf(line, sizeof line, "文件%s不存在", file.c_str());
            UICtr::MyLog(line);
        }
    }
}

void LoadingToGameLayer::listLoadRes() {
    for (const std::string& name : startUpTextures()) mainList_.push_back(writable(name));
}

void LoadingToGameLayer::asyncLoadRes() {
    CConfigDataMgr::SharedPetDataConfigMgr()->checkData();
    // An empty list would bring no callback, so one is made by hand: its check against the total
    // is what starts donePrepare().
    if (mainList_.empty()) {
        resAsyncFirstCallback(nullptr);
        return;
    }
    mainIndex_ = 0;
    eng::RefPtr<LoadingToGameLayer> self(this);
    // Requests only the first path; resAsyncCallback() asks for each following one when the one
    // before has reported, so one load of this list is pending at a time.
    asynLoadOneByOne(mainList_[0], [self](eng::Texture2D* t) { self->resAsyncCallback(t); });
}

void LoadingToGameLayer::asynLoadOneByOne(const std::string& path, const std::function<void(eng::Texture2D*)>& done) {
    // A path of another kind is dropped without calling `done`. The callers advance by counting
    // these calls, so their lists may hold only these two kinds of file.
    if (path.find(".pvr.ccz") == std::string::npos && path.find(".png") == std::string::npos) return;
    eng::TextureCache::getInstance()->addImageAsync(path, done);
}

void LoadingToGameLayer::addSheetOf(const std::string& texture) {
    std::string sheet = texture;
    // Example: "ui_14.pvr.ccz" becomes "ui_14.plist", which no longer holds ".png", so the second
    // replacement leaves it alone. "playerUpNum.png" skips the first and becomes
    // "playerUpNum.plist".
    if (sheet.find(".pvr.ccz") != std::string::npos) sheet = replaceLast(sheet, ".pvr.ccz", ".plist");
    if (sheet.find(".png") != std::string::npos) sheet = replaceLast(sheet, ".png", ".plist");
    if (sheet.find(".plist") != std::string::npos) addSheet(sheet);
}

void LoadingToGameLayer::asyncLoadResList(const std::vector<std::string>& list,
                                          const std::function<void(eng::Texture2D*)>& done) {
    // Requests everything at once, so `done` has to count its calls to know when the list is
    // through.
    for (const std::string& path : list) asynLoadOneByOne(path, done);
}

void LoadingToGameLayer::resAsyncFirstCallback(eng::Texture2D*) {
    // Counts the loads of both lists. With 2 first and 102 main textures the total is 104: counts
    // 1 and 2 index the first list, count 3 gives main entry 3 - 2 - 1 = 0, and count 104 gives
    // entry 101.
    const int c = ++loadedCount_;
    const int first = static_cast<int>(firstList_.size());
    const int total = static_cast<int>(mainList_.size()) + first;
    // With a total of 104, count 52 shows 50. The cap keeps the last load at 99, because the
    // screens are still to be built.
    showPercent(total == 0 ? 99 : std::min(c * 100 / total, 99));
    std::string name;
    if (c <= first) {
        name = firstList_[c - 1];
        // The last of the first list starts the main list, whose loads carry on the same count.
        if (c == first) asyncLoadRes();
    } else if (c - first - 1 < static_cast<int>(mainList_.size())) {
        name = mainList_[c - first - 1];
    }
    // The sheet is chosen by the count, not by the texture passed in. An empty name means the
    // count has gone past both lists.
    if (!name.empty()) addSheetOf(name);
    if (c >= total) {
        prepareTick_ = 0;
        UICtr::MyLog("LoadingToGameLayer: start-up textures loaded");
        // Building the screens is left to a timer, so it does not run inside the loader's
        // callback.
        schedule([this](float dt) { donePrepare(dt); }, 0.1f, kPrepareKey);
    }
}

void LoadingToGameLayer::resAsyncCallback(eng::Texture2D* texture) {
    // Counting comes first: it adds the sheet of the texture just loaded and brings up to date the
    // count that the switch below reads.
    resAsyncFirstCallback(texture);
    ++mainIndex_;
    if (mainIndex_ < static_cast<int>(mainList_.size())) {
        eng::RefPtr<LoadingToGameLayer> self(this);
        asynLoadOneByOne(mainList_[mainIndex_], [self](eng::Texture2D* t) { self->resAsyncCallback(t); });
    }
    // The number of main textures loaded so far. Taking off the first list keeps each job at the
    // same main texture however many extra sheets the table names.
    switch (loadedCount_ - static_cast<int>(firstList_.size())) {
    case 2: preloadMusic("music_chooseRoom.ogg"); break;
    case 6:
        // Where the player has never set the switch, the screen stays on.
        PlatformAPI::setScreenStayeOn(eng::UserDefault::getInstance()->getBoolForKey("screen stay on switch", true));
        break;
    // Offset 8 switches a phone engine to 2D projection; this engine draws in 2D only.
    case 26: preloadEffect("item_goPlayIcon.ogg"); break;
    case 29: preloadMusic("music_login.ogg"); break;
    case 31: preloadEffect("submarine_fashe.ogg"); break;
    case 33: preloadEffect("libao_luodi.ogg"); break;
    case 34: preloadEffect("submarine_luoxuanjiang.ogg"); break;
    case 35: SocketCtr::checkIPVersion(); break;
    case 36: preloadEffect("room_goku.ogg"); break;
    case 37: preloadEffect("room_likui.ogg"); break;
    case 38: preloadEffect("room_nezha.ogg"); break;
    case 39: preloadEffect("room_shark.ogg"); break;
    case 40: preloadEffect("room_toad.ogg"); break;
    case 42: preloadEffect("submarine_kaiCang.ogg"); break;
    case 44: preloadEffect("vip_golds.ogg"); break;
    case 46: preloadEffect("shengji_yanhua.ogg"); break;
    case 47:
        preloadEffect("shengji_yinxiao.ogg");
        UICtr::MyLog("加载额外处理完毕！！");
        break;
    default: break;
    }
}

void LoadingToGameLayer::donePrepare(float) {
    UICtr* ctr = UICtr::shareUICtr();
    // One tick every 0.1 s. Spreading the screens over separate ticks lets frames be drawn between
    // them; the tick numbers without a case do nothing.
    const int n = ++prepareTick_;
    switch (n) {
    // The long-lived screens, each made hidden by the registry.
    case 1:
        SocketCtr::checkIPVersion();
        ctr->panelAt(UILK_ChooseRoomLayer);
        break;
    case 5:
        ctr->panelAt(UILK_TitleLayer);
        UICtr::checkServerStatus();
        break;
    case 6: ctr->panelAt(UILK_LoadingLayer); break;
    case 8: ctr->panelAt(UILK_ShopPanel); break;
    case 9:
        // Runs four ticks after the title screen was asked for, and does nothing if that screen
        // could not be made.
        if (auto* title = ctr->find<TitleLayer>(UILK_TitleLayer)) {
            title->checkSpread();
            title->checkDuiHuanPic();
        }
        break;
    default:
        // Ticks without a case of their own wait here until kTitleTick, where the timer stops
        // itself and the title screen takes over.
        if (n < kTitleTick) break;
        unschedule(kPrepareKey);
        // Also removes the start-up listeners; startUpDone_, set below, keeps a later activate()
        // from making them again.
        deactivate();
        if (auto* title = ctr->find<DRBasePanelDelegate>(UILK_TitleLayer)) title->activate();
        startUpDone_ = true;
        UICtr::MyLog("LoadingToGameLayer: the title screen is shown");
        break;
    }
}

// --- room join ----------------------------------------------------------------------------------

const char* const LoadingToGameLayer::kJoinHints[kHintCount] = {
    "建议在WIFI或4G网络下游戏，享受更流畅的捕鱼体验",
    "点击左上角头像可补充注册账号信息，让账号更安全",
    "每日登录和在线都能领取海量金币",
    "组合使用“精密准星”和“静寞钟摆”，轻松击败首领鱼",
    "好友互赠礼品，增进友谊，更能提高知名度",
    "妥善保管好自己的账号，不要随意交换使用",
    "点击炮台左右的+、-号可调节发射的威力",
    "商城内新增了很多礼品和功能道具，不买点试试么？",
    "累计充值30元，永久激活VIP资格，享受托管射击",
};

void LoadingToGameLayer::startLoadGameLayer() {
    joinLoadedCount_ = 0;
    UICtr::stopBackgroundMusic();
    startAsynLoadGameLayer();
    // The upper bound is itself a possible result, hence kHintCount - 1 as the last valid index.
    const int r = eng::Random::range(0, kHintCount - 1);
    if (progressLabel_) progressLabel_->setString(kJoinHints[r]);
}

void LoadingToGameLayer::startAsynLoadGameLayer() {
    joinLoadedCount_ = 0;
    joinList_.clear();
    listJoinGameLoadRes();
    eng::RefPtr<LoadingToGameLayer> self(this);
    // The requests walk a copy, so code that runs while they are made cannot change the list under
    // the loop.
    const std::vector<std::string> list = joinList_;
    // Unlike the main list of start-up, all the paths are requested together;
    // gameResAsyncCallback() finds the end by counting.
    asyncLoadResList(list, [self](eng::Texture2D* t) { self->gameResAsyncCallback(t); });
}

void LoadingToGameLayer::listJoinGameLoadRes() {
    const std::vector<std::string> names = joinTextures();
    for (size_t i = 0; i < names.size(); ++i) {
        // Index 41 comes just before staticGoldNum.png: 25 + 4 + 1 + 7 = 37 names go first, then
        // four of the last six.
        if (i == kJoinNewResAfter) loadGameNewRes();
        joinList_.push_back(writable(names[i]));
    }
}

void LoadingToGameLayer::gameResAsyncCallback(eng::Texture2D*) {
    const int c = ++joinLoadedCount_;
    const int total = static_cast<int>(joinList_.size());
    // The n-th callback adds the sheet of the n-th path, whichever texture it reports, so each
    // path has had its turn once all have reported.
    if (c <= total) addSheetOf(joinList_[c - 1]);
    if (c >= total) {
        // The sounds start only when the last texture has reported, one step every 0.05 s.
        joinStep_ = kJoinFirstStep;
        schedule([this](float dt) { scheduleLoadJoinGameRes(dt); }, 0.05f, kJoinSoundKey);
    }
}

// A finished sound counts like a finished texture, whether it succeeded or not.
void LoadingToGameLayer::gameAudioLoadCallback(bool) { gameResAsyncCallback(nullptr); }

void LoadingToGameLayer::scheduleLoadJoinGameRes(float) {
    // Takes the current step and moves on at once, so that the jump below can overwrite the next
    // one.
    const int step = joinStep_++;
    preloadJoinStep(step);
    // Step 52 loads the last piece of music, and the following tick then runs step 67. Without the
    // jump the join would spend 14 empty ticks, about 0.7 s, in the gap.
    if (step == 52) joinStep_ = 67; // steps 53 to 66 hold nothing
    // Tests the next step, not the one just done, so the join ends in the same tick as its last
    // step.
    if (joinStep_ <= kJoinLastStep) return;
    unschedule(kJoinSoundKey);
    if (loadDone_) {
        // One-shot: cleared before it runs, so that it may set a new one for the next join.
        const std::function<void()> done = std::move(loadDone_);
        // A std::function that was moved from may still hold something, so it is emptied
        // explicitly.
        loadDone_ = nullptr;
        done();
    } else {
        UICtr::shareUICtr()->afterLoadGLS();
    }
}

int LoadingToGameLayer::loadToGameLayer(int step) {
    const auto& steps = tableLoadSteps();
    // 0 tells the caller that there is no such step, 1 that the step was done, even if it had no
    // work. kJoinLastStep must not exceed 81, the last slot of the table.
    if (step < 1 || step > kJoinLastStep) return 0;
    for (const TableLoadWork& work : steps[static_cast<size_t>(step)]) {
        switch (work.kind) {
        case TableLoadWork::Sheet: addSheet(writable(work.name)); break;
        // Loads at once on the calling thread, unlike the join's requests, so the pictures are
        // ready when the step returns.
        case TableLoadWork::Image: eng::TextureCache::getInstance()->addImage(writable(work.name)); break;
        case TableLoadWork::ImageByName: eng::TextureCache::getInstance()->addImage(work.name); break;
        case TableLoadWork::NewGameRes: loadGameNewRes(); break;
        }
    }
    // Sounds lag one step behind the files: step 16 loads gl_1.plist and then fish18.ogg, the
    // sound of join step 15.
    preloadJoinStep(step - 1);
    return 1;
}

void LoadingToGameLayer::loadGameNewRes() {
    // The list belongs to the screen registered under the key; when none is registered, nothing is
    // listed.
    auto* screen = UICtr::shareUICtr()->find<LoadingToGameLayer>(UILK_LoadingToGameLayer);
    if (screen) listNewRes(2, screen->inGameList_);
}

// --- lobby-time sound preloading -----------------------------------------------------------------

void LoadingToGameLayer::startLoadResInGame() {
    lobbyStep_ = 0;
    inGameList_.clear();
    // Stops a run still in progress, so a second call begins again at step 1 with a single timer.
    unschedule(kLobbySoundKey);
    schedule([this](float dt) { schdeleLoadResInGame(dt); }, 0.3f, kLobbySoundKey);
}

void LoadingToGameLayer::schdeleLoadResInGame(float) {
    // The counter is raised before the call, so the first tick does step 1. Tick 82 finds no step,
    // gets 0 and stops the timer, after about 82 * 0.3 = 24.6 s.
    if (loadResInGame(++lobbyStep_) == 0) unschedule(kLobbySoundKey);
}

int LoadingToGameLayer::loadResInGame(int step) {
    const auto& steps = lobbySounds();
    if (step < 1 || step > static_cast<int>(steps.size())) return 0;
    // Steps count from 1 and the table from 0. The empty steps 5 and 31 load nothing but still
    // return 1, otherwise the timer would stop there.
    for (const char* name : steps[step - 1]) preloadEffect(name);
    return 1;
}
