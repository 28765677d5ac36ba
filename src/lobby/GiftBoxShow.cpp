/*
 * Loads four picture sheets in the background and plays the gift box's fall, opening and shrinking
 * as engine actions. GiftSheets counts finished loads: each callback registers the next sheet's
 * frames, the last one tells the caller, and both a reload and an unload first drop the requests
 * still open. GiftBox keeps plain pointers to sprites that hang in the scene, so build() comes
 * before the other steps and fall() before open(), which gives up the lid.
 */
#include "lobby/GiftBoxShow.h"

#include "engine/actions/Actions.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileUtils.h"
#include "lobby/ChooseRoomLayer.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

const char* const kSheets[GiftSheets::kSheetCount] = {"ui_19.pvr.ccz", "ui_20.pvr.ccz", "ui_21.pvr.ccz",
                                                      "ui_22.pvr.ccz"};
constexpr float kFallSeconds = 0.2f;
// build() starts the box this far above the top edge and fall() adds the same distance to its
// drop, so both must use it: on a screen 720 high the box goes from 1020 down by 660 to 360.
constexpr float kAboveScreen = 300;

} // namespace

// --- the sheets ------------------------------------------------------------------------------------

std::string GiftSheets::frameListOf(const std::string& sheet) {
    for (const char* ending : {".pvr.ccz", ".png"}) {
        // The last match counts, and whatever follows the ending is kept: "a/ui_19.pvr.ccz" gives
        // "a/ui_19.plist". A name with neither ending comes back unchanged.
        const size_t at = sheet.rfind(ending);
        if (at != std::string::npos)
            return sheet.substr(0, at) + ".plist" + sheet.substr(at + std::char_traits<char>::length(ending));
    }
    return sheet;
}

void GiftSheets::load(const std::function<void()>& allDone) {
    forget();
    allDone_ = allDone;
    const std::string folder = eng::FileUtils::getInstance()->getWritablePath();
    // All names are listed before the first request, because onLoaded() checks its counter against
    // the list's size and reads the names from it.
    for (const char* sheet : kSheets) sheetNames_.push_back(folder + sheet);
    // The callbacks hold a bare `this`; forget(), which the destructor runs too, is what unbinds
    // them by name.
    for (const std::string& name : sheetNames_)
        eng::TextureCache::getInstance()->addImageAsync(name, [this](eng::Texture2D*) { onLoaded(); });
}

void GiftSheets::onLoaded() {
    // After forget() the list is empty and the count is 0, so a late callback ends here, as does
    // one beyond the last sheet.
    if (loadedSheetCount_ >= static_cast<int>(sheetNames_.size())) return;
    // The callback ignores which picture arrived: the count picks the name, so the sheets are
    // taken to finish in the order they were requested.
    const std::string list = frameListOf(sheetNames_[static_cast<size_t>(loadedSheetCount_)]);
    // Counted before the list is looked for, so a sheet without a list still counts towards the
    // end of the loading.
    ++loadedSheetCount_;
    if (eng::FileUtils::getInstance()->isFileExist(list))
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(list);
    if (loadedSheetCount_ == kSheetCount && allDone_) {
        // A copy is called, since the callback may itself run load() or unload(), whose forget()
        // would clear allDone_ in the middle of the call.
        std::function<void()> done = allDone_;
        done();
    }
}

void GiftSheets::forget() {
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    for (const std::string& name : sheetNames_) cache->unbindImageAsync(name);
    sheetNames_.clear();
    loadedSheetCount_ = 0;
    allDone_ = nullptr;
}

void GiftSheets::unload() {
    // forget() empties sheetNames_, so the names are copied first. It runs before the removals so
    // that no pending load adds frames again behind them.
    const std::vector<std::string> names = sheetNames_;
    forget();
    for (const std::string& name : names) {
        eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(frameListOf(name));
        eng::TextureCache::getInstance()->removeTextureForKey(name);
    }
}

// --- the box -------------------------------------------------------------------------------------

void GiftBox::build(eng::Node* parent, const eng::Size& screen) {
    body_ = ScreenArt::sprite("newPlayer_box_di.png");
    body_->setName("giftBox");
    body_->setPosition(screen.width / 2, screen.height + kAboveScreen);
    body_->setVisible(false);
    parent->addChild(body_);
    const eng::Size box = body_->getContentSize();
    eng::Sprite* label = ScreenArt::sprite("newPlayer_box_id2.png");
    label->setPosition(box.width / 2, box.height / 2);
    body_->addChild(label, 2);
    lid_ = ScreenArt::sprite("newPlayer_box_top.png");
    lid_->setPosition(box.width / 2, box.height - 80);
    body_->addChild(lid_, 3);
    ribbonLeft_ = ScreenArt::sprite("tieLeft_0.png");
    // The ribbons are anchored at their outer bottom corners, so each reaches 50 beyond its side
    // of the box whatever the width of its picture.
    ribbonLeft_->setAnchorPoint(eng::Vec2(0, 0));
    ribbonLeft_->setPosition(-50, -3);
    body_->addChild(ribbonLeft_, 2);
    ribbonRight_ = ScreenArt::sprite("tieRight_0.png");
    ribbonRight_->setAnchorPoint(eng::Vec2(1, 0));
    ribbonRight_->setPosition(box.width + 50, -3);
    body_->addChild(ribbonRight_, 2);
}

void GiftBox::fall(float delay, const eng::Size& screen, bool soundThroughController) {
    eng::FiniteTimeAction* landing = soundThroughController
                                         ? ScreenArt::sound("libao_luodi.mp3")
                                         : eng::CallFunc::create(
                                               [] { eng::AudioEngine::getInstance()->playEffect("libao_luodi.mp3"); });
    // The sound starts together with the fall, not at its end. With a delay of 1 s the box appears
    // at 1.0 s and lands at 1.2 s, the lid dips from 1.25 s to 1.45 s, and the smoke starts at 1.3
    // s.
    body_->runAction(eng::Sequence::create(
        eng::DelayTime::create(delay), ScreenArt::showIt(),
        eng::Spawn::create(eng::MoveBy::create(kFallSeconds, eng::Vec2(0, -(screen.height / 2 + kAboveScreen))),
                           landing, nullptr),
        nullptr));
    lid_->runAction(eng::Sequence::create(eng::DelayTime::create(delay + 0.25f),
                                          eng::MoveBy::create(0.1f, eng::Vec2(0, -5)),
                                          eng::MoveBy::create(0.1f, eng::Vec2(0, 5)), nullptr));
    // The smoke is a child of the box's parent, so it is placed in the parent's coordinates and
    // does not move or shrink with the box. It removes itself after its ten frames, about 0.7 s.
    eng::Sprite* smoke = ScreenArt::sprite("newPlayer_boxYan_0.png");
    smoke->setVisible(false);
    smoke->setPosition(screen.width / 2 + 35, 350);
    body_->getParent()->addChild(smoke);
    smoke->runAction(ScreenArt::sequence({eng::DelayTime::create(delay + 0.3f), ScreenArt::showIt(),
                                          ScreenArt::once(ScreenArt::frames("newPlayer_boxYan_%d.png", 0, 9, 0.07f)),
                                          ScreenArt::removeIt()}));
}

void GiftBox::open() {
    // A box opens once: its lid is gone after the first opening.
    if (!lid_) return;
    UICtr::playEffect("gainJuangjuan.mp3", false, false);
    lid_->runAction(eng::Sequence::create(eng::MoveBy::create(0.1f, eng::Vec2(0, -15)),
                                          eng::MoveBy::create(0.2f, eng::Vec2(0, 400)), ScreenArt::removeIt(),
                                          nullptr));
    // Given up at once although the sprite still flies for 0.3 s and then removes itself: a second
    // open() returns early, and no pointer to a removed sprite stays behind.
    lid_ = nullptr;
    ScreenArt::runIf(ribbonLeft_, ScreenArt::once(ScreenArt::frames("tieLeft_%d.png", 0, 6, 0.05f)));
    ScreenArt::runIf(ribbonRight_, ScreenArt::once(ScreenArt::frames("tieRight_%d.png", 0, 6, 0.05f)));
    addParticlesAt(body_, "lihe_penlizi.plist", eng::Vec2(165, 200), 1.5f, 4);
    addParticlesAt(body_, "lihe_guangxian.plist", eng::Vec2(165, 315), 1.7f, 4);
    const eng::Size box = body_->getContentSize();
    for (int i = 0; i < 5; ++i) {
        eng::Sprite* star = ScreenArt::sprite("newPlayer_Icon_YellowXing.png");
        star->setPosition(box.width / 2 + 12, box.height / 2);
        body_->addChild(star, 3);
        // Stars 0, 2 and 4 jump to the right, 1 and 3 to the left.
        const float dx = (100.0f + static_cast<float>(ScreenArt::rnd(50))) * (i % 2 == 0 ? 1.0f : -1.0f);
        const float dy = 120.0f + static_cast<float>(ScreenArt::rnd(50));
        star->runAction(eng::Sequence::create(eng::JumpBy::create(0.6f, eng::Vec2(dx, dy), 110, 1),
                                              ScreenArt::removeIt(), nullptr));
    }
    addTwinkles(body_, 3, eng::Rect(0, 161, 335, 161), eng::Rect(0, 200, 335, 161), 0.03f);
}

void GiftBox::flyContents(const std::vector<int>& boxIds, const eng::Vec2& to, const std::function<void()>& done) {
    // The start point is taken now, 50 above the box's centre, and copied into the action together
    // with the target and the ids, which the caller need not keep.
    const eng::Vec2 from = body_->getPosition() + eng::Vec2(0, 50);
    body_->runAction(
        eng::Sequence::create(eng::CallFunc::create([from, to, boxIds] {
                                  // The lobby is looked up when the action runs. Without one the
                                  // show is skipped, but the box still shrinks and `done` still
                                  // follows, 5.2 s after the call.
                                  auto* lobby = UICtr::shareUICtr()->find<ChooseRoomLayer>(UILK_ChooseRoomLayer);
                                  if (lobby) lobby->openLiBaoAnimate(from, to, boxIds);
                              }),
                              eng::DelayTime::create(2), eng::ScaleTo::create(0.2f, 0), eng::DelayTime::create(3),
                              eng::CallFunc::create(done), nullptr));
}

eng::Vec2 GiftBox::backpackButton() {
    auto* lobby = UICtr::shareUICtr()->find<ChooseRoomLayer>(UILK_ChooseRoomLayer);
    return lobby ? lobby->getBeibaoP() : eng::Vec2();
}

void addParticlesAt(eng::Node* parent, const char* file, const eng::Vec2& at, float scale, int z) {
    if (eng::ParticleSystemQuad* p = eng::ParticleSystemQuad::create(file)) {
        p->setPosition(at);
        p->setScale(scale);
        parent->addChild(p, z);
    }
}

void addTwinkles(eng::Node* parent, int z, const eng::Rect& first, const eng::Rect& later, float frameDelay) {
    // Without their frames the twinkles would loop in no time: they are left out.
    eng::Animation* twinkle = ScreenArt::frames("newPlayer_lanXing_%d.png", 0, 4, frameDelay);
    if (!twinkle) return;
    auto pointIn = [](const eng::Rect& r) {
        return eng::Vec2(r.origin.x + static_cast<float>(ScreenArt::rnd(static_cast<unsigned>(r.size.width))),
                         r.origin.y + static_cast<float>(ScreenArt::rnd(static_cast<unsigned>(r.size.height))));
    };
    for (int i = 0; i < 15; ++i) {
        eng::Sprite* spark = ScreenArt::sprite("newPlayer_lanXing_0.png");
        spark->setVisible(false);
        spark->setPosition(pointIn(first));
        parent->addChild(spark, z);
        eng::Node* at = spark;
        // The wait is drawn once per spark, so a spark repeats its own wait every round, while
        // pointIn() draws a new place each time. The move comes after hiding, so the jump is not
        // seen.
        spark->runAction(eng::RepeatForever::create(
            ScreenArt::sequence({eng::DelayTime::create(0.1f * static_cast<float>(ScreenArt::rnd(10))),
                                 ScreenArt::showIt(), ScreenArt::once(twinkle), ScreenArt::hideIt(),
                                 eng::CallFunc::create([at, later, pointIn] { at->setPosition(pointIn(later)); })})));
    }
}
