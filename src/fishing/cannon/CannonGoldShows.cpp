// What a catch pays out at the seat: the coin posts beside the cannon (a column of coins with the
// gold on a coloured tag, up to three side by side, each taken away after a few seconds), the
// lottery-ticket circle, and the coin shower that ends a gold statistic.
#include "fishing/cannon/CannonGoldShows.h"

#include "engine/actions/Action.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Clock.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/services/FileUtils.h"
#include "fishing/cannon/CannonArt.h"
#include "fishing/fish/FishAnim.h"
#include "shell/ScreenText.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The x of coin-post slots 1 (nearest the cannon) to 3.
constexpr float kPostX[] = {-10, -43, -76};
// How long the tag and the column of a post wait when a full row makes room for it first.
constexpr float kPostDelay = 0.6f;

// A picture of the downloaded resources in the writable folder; null when it cannot be read.
eng::Texture2D* writableTexture(const char* name) {
    return eng::TextureCache::getInstance()->addImage(eng::FileUtils::getInstance()->getWritablePath() + name);
}

// `count` frames of w x h laid side by side from the left of a picture, `step` apart.
eng::Animation* strip(eng::Texture2D* texture, float step, float w, float h, int count, float delay) {
    eng::Vector<eng::SpriteFrame*> frames;
    for (int k = 0; k < count; ++k)
        frames.pushBack(eng::SpriteFrame::createWithTexture(texture, eng::Rect(step * k, 0, w, h)));
    return eng::Animation::createWithSpriteFrames(frames, delay);
}

// A random number below `mod` with a random sign.
float signedRandom(int mod) {
    const int r = static_cast<int>(eng::Random::next() % static_cast<uint32_t>(mod));
    return static_cast<float>(eng::Random::next() % 2 ? r : -r);
}

// A coin of the gold shower as one action: after its wait it shows and spins through its sheet
// over and over, hops by `out` with a hop as high as out.y in 1.2 s, drops to `to` with a hop of 1
// in 0.45 s, and goes. The steps of the two sequences a coin ran before, without an action for
// each: a shower throws a hundred coins in one frame.
class ShowerCoin : public eng::ActionInterval {
public:
    static constexpr float kOut = 1.2f;
    static constexpr float kDrop = 0.45f;

    static ShowerCoin* create(float wait, eng::Animation* sheet, const eng::Vec2& out, const eng::Vec2& to) {
        auto* a = new ShowerCoin();
        a->wait_ = wait;
        a->sheet_ = sheet;
        a->out_ = out;
        a->to_ = to;
        a->initWithDuration(wait + kOut + kDrop);
        a->autorelease();
        return a;
    }
    void startWithTarget(eng::Node* target) override {
        eng::ActionInterval::startWithTarget(target);
        sprite_ = dynamic_cast<eng::Sprite*>(target);
        phase_ = 0;
        frame_ = -1;
    }
    void update(float t) override {
        if (!target_) return;
        const float now = t * duration_;
        if (t < 1 && now + timeSlack(wait_) < wait_) return;
        const float local = std::max(0.0f, now - wait_);
        if (phase_ == 0) {
            target_->setVisible(true);
            begin(out_);
            phase_ = 1;
        }
        spin(local);
        if (phase_ == 1) {
            if (t < 1 && local + timeSlack(kOut) < kOut) {
                hop(local / kOut, out_.y);
                return;
            }
            hop(1, out_.y);
            begin(to_ - target_->getPosition());
            phase_ = 2;
        }
        if (t < 1) {
            hop((local - kOut) / kDrop, 1);
            return;
        }
        hop(1, 1);
        target_->removeFromParentAndCleanup(true);
    }
    ShowerCoin* clone() const override { return create(wait_, sheet_.get(), out_, to_); }
    bool mayRemoveTarget() const override { return true; }
    const char* typeName() const override { return "ShowerCoin"; }

private:
    void begin(const eng::Vec2& by) {
        by_ = by;
        from_ = target_->getPosition();
        last_ = from_;
    }
    // One hop of `height` along by_, `t` (0 to 1) of the way; it stacks on other moves.
    void hop(float t, float height) {
        const float h = t >= 1 ? 0 : std::fmod(t, 1.0f);
        from_ += target_->getPosition() - last_;
        last_ = from_ + eng::Vec2(by_.x * t, by_.y * t + height * 4 * h * (1 - h));
        target_->setPosition(last_);
    }
    // The sheet loops from the coin's showing, each loop from its first frame.
    void spin(float local) {
        if (!sprite_ || !sheet_ || sheet_->getFrames().empty()) return;
        const float loop = sheet_->getDuration();
        const float within = loop > 0 ? local / loop - std::floor(local / loop) : 0;
        const long index = static_cast<long>(fishanim::frameAt(*sheet_, within));
        if (index == frame_) return;
        frame_ = index;
        sprite_->setSpriteFrame(sheet_->getFrames().at(static_cast<size_t>(index))->getSpriteFrame());
    }

    float wait_ = 0;
    eng::RefPtr<eng::Animation> sheet_;
    eng::Vec2 out_, to_, by_, from_, last_;
    eng::Sprite* sprite_ = nullptr;
    int phase_ = 0;
    long frame_ = -1;
};

// The transparent start of a post's part that waits for the row to make room.
eng::FiniteTimeAction* waitThenAppear(eng::Node* part, bool delayed) {
    if (!delayed) return nullptr;
    part->setOpacity(0);
    return eng::Sequence::create(eng::DelayTime::create(kPostDelay), eng::FadeIn::create(0.02f), nullptr);
}

// `first` (may be null) then `then`.
eng::FiniteTimeAction* after(eng::FiniteTimeAction* first, eng::FiniteTimeAction* then) {
    return first ? eng::Sequence::create(first, then, nullptr) : then;
}

} // namespace

// --- coin posts ----------------------------------------------------------------------------------

bool CannonGoldShows::addCoinPost(int gold, int coins) {
    if (gold < 1) return false;
    const int n = std::max(0, std::min(coins, kCoinPostMaxCoins));
    const bool delayed = coinPostCount >= 3;
    // A full row first gives up its oldest post; the others move over.
    if (delayed) takeOldestPost();
    ++coinPostCount;
    ++coinPostSerial;
    placeCoinPost(coinPostCount, gold, n, delayed);
    return true;
}

void CannonGoldShows::placeCoinPost(int slot, int gold, int n, bool delayed) {
    eng::Node*& at = coinPosts[slot - 1];
    if (at) at->removeFromParent();
    eng::Node* post = eng::Node::create();
    const bool turned = host_.isTurnedSeat();
    post->setPosition(kPostX[slot - 1], turned ? -20 : 20);
    host_.seatNode()->addChild(post, 3);
    at = post;
    // The column grows away from the table's edge.
    const float s = turned ? -4.5f : 4.5f;
    const float tagY = turned ? -4.5f * n - 24 : 4.5f * n + 5;

    for (int k = n; k >= 1; --k) {
        eng::Sprite* coin = CannonArt::sprite("qianbi_31x5.png");
        if (!coin) break;
        post->addChild(coin);
        coin->runAction(after(waitThenAppear(coin, delayed), eng::MoveTo::create(k * 0.02f, eng::Vec2(0, s * k))));
    }

    if (eng::Texture2D* roll = writableTexture("smallCoinRoll.png")) {
        eng::Animation* frames = strip(roll, 38, 38, 36, 8, 0.03f);
        eng::Sprite* coin = eng::Sprite::createWithSpriteFrame(frames->getFrames().at(0)->getSpriteFrame());
        coin->setScale(31.0f / 38);
        post->addChild(coin, 1);
        coin->runAction(eng::RepeatForever::create(eng::Animate::create(frames)));
        coin->runAction(after(waitThenAppear(coin, delayed),
                              eng::Sequence::create(eng::MoveTo::create(n * 0.02f, eng::Vec2(0, s * n + 20)),
                                                    eng::FadeOut::create(0.2f), nullptr)));
    }

    eng::Sprite* tag = CannonArt::sprite(coinPostSerial % 2 ? "popgoldsbgRed.png" : "popgoldsbgGreen.png");
    eng::Label* number =
        eng::Label::createWithCharMap(eng::FileUtils::getInstance()->getWritablePath() + "mincoinnum.png", 12, 17, '0');
    const float wait = n * 0.02f + (delayed ? kPostDelay + 0.02f : 0);
    if (number) {
        number->setString(std::to_string(gold));
        number->setAnchorPoint(eng::Vec2(0.5f, 0));
        number->setPosition(0, tagY + 2);
        number->setOpacity(0);
        post->addChild(number, 3);
        number->runAction(eng::Sequence::create(eng::DelayTime::create(wait), eng::FadeIn::create(0.2f), nullptr));
    }
    if (tag) {
        tag->setAnchorPoint(eng::Vec2(0.5f, 0));
        tag->setPosition(0, tagY);
        tag->setOpacity(0);
        const float w = tag->getContentSize().width;
        if (number && w > 0) tag->setScaleX(number->getContentSize().width / w);
        post->addChild(tag, 2);
        tag->runAction(eng::Sequence::create(eng::DelayTime::create(wait), eng::FadeIn::create(0.2f), nullptr));
    }
}

// --- the lottery-ticket circle -------------------------------------------------------------------

void CannonGoldShows::showJiangquanCircle(eng::Ref* data) {
    // The caller retained the number for this callback.
    eng::RefPtr<eng::Ref> keep(data);
    if (data) data->release();
    auto* text = dynamic_cast<TableText*>(data);
    CannonArt::playEffect("dongdongdong.mp3");
    eng::Node* layer = host_.effectLayer();
    if (!layer) return;
    const eng::Vec2 centre = host_.seatNode()->getPosition() + eng::Vec2(0, host_.isTurnedSeat() ? -260 : 260);
    auto place = [&](eng::Node* part, const eng::Vec2& at) {
        part->setPosition(at);
        layer->addChild(part, 7);
        part->runAction(eng::Sequence::create(eng::DelayTime::create(4.5f), eng::RemoveSelf::create(), nullptr));
    };
    for (float side : {-1.0f, 1.0f}) {
        if (eng::Sprite* star = CannonArt::sprite("jqbcStar.png")) {
            star->setFlippedX(side > 0);
            place(star, centre + eng::Vec2(90 * side, -35));
        }
    }
    if (eng::Sprite* badge = CannonArt::sprite("jiangquanBSBg.png")) {
        badge->setScale(0.8f);
        place(badge, centre);
        badge->runAction(eng::RepeatForever::create(eng::RotateBy::create(1, 360)));
    }
    if (eng::Sprite* banner = CannonArt::sprite("tedengjq.png")) place(banner, centre + eng::Vec2(0, -110));
    eng::Label* number = eng::Label::createWithCharMap(
        eng::FileUtils::getInstance()->getWritablePath() + "jiangquanNum.png", 48, 54, '0');
    if (!number) return;
    // ";<=" are the atlas's glyphs after the digits: the word for tickets.
    number->setString((text ? text->text : std::string()) + ";<=");
    number->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    number->setScale(0.8f);
    place(number, centre + eng::Vec2(13, 0));
    number->runAction(eng::Sequence::create(
        eng::RotateBy::create(0.25f, 20),
        eng::Repeat::create(
            eng::Sequence::create(eng::RotateBy::create(0.4f, -40), eng::RotateBy::create(0.4f, 40), nullptr), 5),
        nullptr));
}

// --- the coin shower -----------------------------------------------------------------------------

void CannonGoldShows::showGoldsEndTx(int goldCoins, int silverCoins) {
    eng::Animation* sheets[2] = {};
    const char* files[2] = {"goldAnimation_3.png", "silvercoin.png"};
    for (int k = 0; k < 2; ++k) {
        if (eng::Texture2D* texture = writableTexture(files[k]))
            sheets[k] = strip(texture, 90.5f, 90.5f, 112, 11, 0.05f);
    }
    const int total = std::max(0, goldCoins) + std::max(0, silverCoins);
    for (int i = 0; i < total; ++i) {
        const float a = signedRandom(75);
        const float b = signedRandom(10);
        const float c = signedRandom(15);
        const float e = signedRandom(15);
        eng::Animation* sheet = sheets[i < goldCoins ? 0 : 1];
        if (!sheet) continue;
        eng::Sprite* coin = eng::Sprite::createWithSpriteFrame(sheet->getFrames().at(0)->getSpriteFrame());
        coin->setPosition(90, 150 + c);
        coin->setVisible(false);
        host_.showerNode()->addChild(coin, 2);
        const float w = static_cast<float>(eng::Random::next() % 30) * 0.1f + i * 0.01f;
        coin->runAction(ShowerCoin::create(w, sheet, eng::Vec2(a, b + 50), eng::Vec2(90 + e, 0)));
    }
}

void CannonGoldShows::fadeOldestPost() {
    eng::Node* oldest = coinPosts[0];
    if (!oldest) return;
    for (eng::Node* child : oldest->getChildren()) child->runAction(eng::FadeOut::create(0.3f));
    oldest->runAction(eng::Sequence::create(eng::DelayTime::create(0.3f), eng::RemoveSelf::create(), nullptr));
    coinPosts[0] = nullptr;
}

bool CannonGoldShows::takeOldestPost() {
    if (coinPostCount <= 0) return false;
    fadeOldestPost();
    // The others move one place towards the cannon.
    for (int slot = 1; slot < coinPostCount; ++slot) {
        coinPosts[slot - 1] = coinPosts[slot];
        coinPosts[slot] = nullptr;
        if (eng::Node* post = coinPosts[slot - 1]) {
            post->runAction(eng::Sequence::create(eng::DelayTime::create(0.3f),
                                                  eng::MoveBy::create(0.3f, eng::Vec2(33, 0)), nullptr));
        }
    }
    --coinPostCount;
    return true;
}
