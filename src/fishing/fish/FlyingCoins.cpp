/*
 * Launches a show's coins one by one as their waits end, and works out each coin's place, scale
 * and frame from its elapsed time alone. A rain is created, filled with coins and then started;
 * its drive launches the coins that are due, and each coin flies on under an action of its own.
 * Rains and coins return to their pools when they finish and keep their action for the next use.
 * The frame lists are held by address only, so they must outlive the coins that spin through them.
 */
#include "fishing/fish/FlyingCoins.h"

#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/NodePool.h"
#include "fishing/fish/FishShell.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// A hop of `height` over its time: a parabola 0 -> height -> 0.
float hopHeight(float height, float t) { return height * 4 * t * (1 - t); }

} // namespace

// --- one coin ----------------------------------------------------------------------------------------

FlyingCoin* FlyingCoin::launch(eng::Node* parent, int z, const std::vector<eng::SpriteFrame*>& frames,
                               const Flight& flight, float late) {
    // A coin without spin frames shows nothing of its own: a pooled one would show its old frame.
    FlyingCoin* coin = frames.empty() ? nullptr : eng::NodePool<FlyingCoin>::take();
    // Reached with an empty pool and also with an empty frame list; a coin without frames still
    // runs its whole flight and its sounds.
    if (!coin) {
        coin = new FlyingCoin();
        if (!coin->init()) {
            delete coin;
            return nullptr;
        }
        coin->autorelease();
        coin->show_ = eng::DriveAction::create(coin);
    }
    coin->frames_ = &frames;
    coin->flight_ = flight;
    coin->late_ = late;
    // An index past the last frame, so that spin(0) sets the first frame even if the pooled coin
    // stopped on that same index.
    coin->frame_ = frames.size();
    coin->setScale(flight.scale);
    coin->setOpacity(255);
    // A burst's coin shows after its first 0.03 s.
    coin->setVisible(flight.path != Path::kBurst || late >= 0.03f);
    coin->setPosition(flight.from);
    coin->spin(0);
    parent->addChild(coin, z);
    if (flight.path == Path::kToSeat) FishShell::playEffect("FlyCoin0.mp3");
    // Lateness is cut from the running time and added back in drive(). A seat flight with a travel
    // of 0.5 s lasts 1.6 s; launched 0.1 s late it runs 1.5 s and still ends at 1.6.
    coin->show_->restart(std::max(0.0f, flightSeconds(flight) - late));
    coin->runAction(coin->show_.get());
    // Puts a late coin at its true place at once instead of leaving it at its start until the
    // action's first step.
    if (late > 0) coin->drive(0);
    return coin;
}

void FlyingCoin::spin(float elapsed) {
    if (!frames_ || frames_->empty()) return;
    // The frame a sheet looping since the catch shows now.
    const float loop = kSpinDelay * static_cast<float>(frames_->size());
    // With 11 frames a loop is 0.44 s: 0.3 s already spun plus 0.2 s elapsed leaves 0.06 s, which
    // is frame 1.
    const float t = std::fmod(flight_.spunFor + elapsed, loop);
    // The small slack keeps a time just under a frame's boundary from showing the frame before;
    // the min keeps that slack from running past the last frame.
    const size_t i = std::min(frames_->size() - 1, static_cast<size_t>(t / kSpinDelay + 1e-4f));
    if (i == frame_) return;
    frame_ = i;
    setSpriteFrame((*frames_)[i]);
}

void FlyingCoin::drive(float elapsed) {
    const float e = elapsed + late_;
    if (flight_.path == Path::kBurst) {
        // The spin starts when the coin shows; the fade to 100 runs from 0.58 s for 0.511 s.
        if (e >= 0.03f) {
            setVisible(true);
            spin(e - 0.03f);
        }
        const float move = std::min(1.0f, e / kBurstSeconds);
        // Here `to` is a distance, not a point. The power of 0.4 eases out: at half the time the
        // coin has covered about 76% of the way.
        setPosition(flight_.from + flight_.to * std::pow(move, 1 / 2.5f));
        const float grow = std::min(1.0f, e / 0.511111f);
        setScale(flight_.scale + (flight_.endScale - flight_.scale) * grow);
        if (e >= 0.58f) {
            const float fade = std::min(1.0f, (e - 0.58f) / 0.511111f);
            // The fade is complete at about 1.09 s, shortly before the burst ends at 1.11 s.
            setOpacity(static_cast<uint8_t>(std::lround(255 + (100 - 255) * fade)));
        }
        return;
    }
    spin(e);
    if (flight_.path == Path::kThrow) {
        const float t = std::min(1.0f, e / kThrowSeconds);
        setPosition(flight_.from + flight_.to * t);
        setScale(flight_.scale + (flight_.endScale - flight_.scale) * t);
        return;
    }
    const eng::Vec2 rest = flight_.from + eng::Vec2(0, flight_.hop);
    if (e < 0.3f) {
        setPosition(flight_.from + eng::Vec2(0, hopHeight(120, e / 0.3f)));
    } else if (e < 0.6f) {
        const float t = (e - 0.3f) / 0.3f;
        // The rise to the landing height and the hop add up: with a hop of 20, the coin is 10 + 65
        // = 75 above its start at half time.
        setPosition(flight_.from + eng::Vec2(0, flight_.hop * t + hopHeight(65, t)));
    } else if (e < 1.1f || flight_.travel <= 0) {
        // Without travel time the coin rests here until finish() sets it on the seat, and the
        // division below is never reached.
        setPosition(rest);
    } else {
        const float t = std::min(1.0f, (e - 1.1f) / flight_.travel);
        setPosition(rest + (flight_.to - rest) * t);
    }
}

void FlyingCoin::finish() {
    if (flight_.path == Path::kToSeat) {
        setPosition(flight_.to);
        FishShell::playEffect("Hit0.mp3");
    }
    frames_ = nullptr;
    eng::NodePool<FlyingCoin>::giveBack(this);
}

// --- a catch's coins ------------------------------------------------------------------------------

const std::vector<eng::SpriteFrame*>& CoinRain::sheetFrames(eng::Texture2D* sheet) {
    struct Sheet {
        eng::RefPtr<eng::Texture2D> texture;
        eng::Vector<eng::SpriteFrame*> frames;
        std::vector<eng::SpriteFrame*> list;
    };
    // The map is never deleted, only emptied by the reset hook, which drops the textures and
    // frames; lists handed out earlier end there. Until then, adding another sheet does not move
    // the existing lists, since map entries keep their addresses.
    static std::map<const eng::Texture2D*, Sheet>* sheets = [] {
        auto* s = new std::map<const eng::Texture2D*, Sheet>();
        eng::Director::addResetHook([s] { s->clear(); });
        return s;
    }();
    static const std::vector<eng::SpriteFrame*> kNone;
    if (!sheet) return kNone;
    Sheet& s = (*sheets)[sheet];
    // Holding the texture also keeps its address, the map's key, from being reused by another
    // texture.
    if (!s.texture) {
        s.texture = sheet;
        for (int i = 0; i < 11; ++i) {
            s.frames.pushBack(
                eng::SpriteFrame::createWithTexture(sheet, eng::Rect(static_cast<float>(i) * 90.5f, 0, 90.5f, 112)));
        }
        s.list = s.frames.raw();
    }
    return s.list;
}

CoinRain* CoinRain::create() {
    CoinRain* rain = eng::NodePool<CoinRain>::take();
    if (!rain) {
        rain = new CoinRain();
        if (!rain->init()) {
            delete rain;
            return nullptr;
        }
        rain->autorelease();
        rain->show_ = eng::DriveAction::create(rain);
    }
    // A pooled rain still carries the position and follow tag of its last show.
    rain->coins_.clear();
    rain->next_ = 0;
    rain->followTag_ = -1;
    return rain;
}

void CoinRain::add(float wait, const FlyingCoin::Flight& flight, const std::vector<eng::SpriteFrame*>& frames) {
    coins_.push_back({wait, static_cast<unsigned>(coins_.size()), flight, &frames});
}

void CoinRain::start(eng::Node* parent, int z) {
    z_ = z;
    // By wait, coins of the same wait in the order they were added. A small fish's coins come in
    // order already; a plain sort by (wait, order) needs no buffer, unlike a stable one.
    auto before = [](const Coin& a, const Coin& b) {
        return a.wait < b.wait || (a.wait == b.wait && a.order < b.order);
    };
    if (!std::is_sorted(coins_.begin(), coins_.end(), before)) std::sort(coins_.begin(), coins_.end(), before);
    parent->addChild(this, z);
    // After the sort the last coin has the longest wait, so the rain runs exactly that long; an
    // empty one runs for 0 s.
    show_->restart(coins_.empty() ? 0 : coins_.back().wait);
    runAction(show_.get());
}

void CoinRain::drive(float elapsed) {
    eng::Node* parent = getParent();
    // A wait counts as over within the float slack of its end, as a chain of timed steps counts it.
    while (parent && next_ < coins_.size() && coins_[next_].wait <= elapsed + 1e-5f) {
        // One step can launch several coins: with waits of 0, 0.1, 0.1 and 0.3, a first step at
        // 0.12 launches three, the second and third 0.02 s late.
        Coin& c = coins_[next_++];
        if (followTag_ >= 0) {
            if (eng::Node* source = parent->getChildByTag(followTag_)) c.flight.from = source->getPosition();
        }
        // The slack above can admit a coin slightly early, hence the floor of zero.
        FlyingCoin::launch(parent, z_, *c.frames, c.flight, std::max(0.0f, elapsed - c.wait));
    }
}

void CoinRain::finish() {
    // Drives once more to at least the longest wait, so that no coin is left unlaunched if the
    // last step fell short of it.
    drive(std::max(show_->getElapsed(), coins_.empty() ? 0.0f : coins_.back().wait));
    coins_.clear();
    eng::NodePool<CoinRain>::giveBack(this);
}
