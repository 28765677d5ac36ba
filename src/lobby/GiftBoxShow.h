#pragma once
// What the new-player guide and the level-up panel share: the four picture sheets they load in
// the background when they open and drop when they close, and the gift box that falls into the
// middle of the screen and opens with its lid, ribbons, sparkles and stars.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace eng {
class Node;
class Sprite;
}

// The sheets "ui_19" .. "ui_22" of the writable folder, loaded one after another in the background;
// each finished load adds the frames of its list when the list is there.
class GiftSheets {
public:
    static constexpr int kSheetCount = 4;

    GiftSheets() = default;
    ~GiftSheets() { forget(); }
    GiftSheets(const GiftSheets&) = delete;
    GiftSheets& operator=(const GiftSheets&) = delete;

    // Starts the four loads; `allDone` runs on the frame loop after the fourth has finished.
    void load(const std::function<void()>& allDone);
    // Drops the loads still on their way, then the sheets' frames and pictures.
    void unload();
    int getLoadedSheetCount() const { return loadedSheetCount_; }
    const std::vector<std::string>& getSheetNames() const { return sheetNames_; }
    // The frame list of a sheet: its last ".pvr.ccz" (or else ".png") replaced by ".plist".
    static std::string frameListOf(const std::string& sheet);

private:
    void onLoaded();
    void forget();

    std::vector<std::string> sheetNames_;
    int loadedSheetCount_ = 0;
    std::function<void()> allDone_;
};

// A particle effect of `file` on `parent` at `at`, when its description is there.
void addParticlesAt(eng::Node* parent, const char* file, const eng::Vec2& at, float scale, int z);

// Fifteen twinkles on `parent` at `z`, each looping: a short random wait, shown, its five frames
// at `frameDelay`, hidden and moved. They start in `first` and move within `later` (a random point
// of each box, its size counted from its origin).
void addTwinkles(eng::Node* parent, int z, const eng::Rect& first, const eng::Rect& later, float frameDelay);

// The gift box: its body (the touch target) with the lid and the two ribbons, hidden above the
// screen until it falls.
class GiftBox {
public:
    // Builds the box into `parent` at (W/2, H + 300), hidden.
    void build(eng::Node* parent, const eng::Size& screen);
    // Shown at `delay`, the box falls by H/2 + 300 into the middle of the screen with its sound;
    // 0.25 s later the lid dips and comes back, 0.3 s later the landing's smoke puffs.
    void fall(float delay, const eng::Size& screen, bool soundThroughController);
    // The opening: the lid flies off, the ribbons open, sparkles and stars come out.
    void open();
    // After the opening: the boxes' contents fly from the box to `to` (the lobby's gift-box show),
    // the box shrinks away after 2 s, and `done` runs 3 s after that.
    void flyContents(const std::vector<int>& boxIds, const eng::Vec2& to, const std::function<void()>& done);
    // The lobby's backpack button, where the opened items go (the origin without a lobby).
    static eng::Vec2 backpackButton();

    eng::Sprite* getBody() const { return body_; }
    eng::Sprite* getLid() const { return lid_; }
    eng::Sprite* getRibbonLeft() const { return ribbonLeft_; }
    eng::Sprite* getRibbonRight() const { return ribbonRight_; }

private:
    eng::Sprite* body_ = nullptr;
    eng::Sprite* lid_ = nullptr;
    eng::Sprite* ribbonLeft_ = nullptr;
    eng::Sprite* ribbonRight_ = nullptr;
};
