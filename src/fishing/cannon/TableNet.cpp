/*
 * Gives each hit on the table a net sprite or a bubble burst, runs one timed show on it and hands
 * it to a pool afterwards. A caller takes a net and then starts a frame list or the beat; both end
 * in start, which runs the net's one DriveAction again. That action feeds elapsed seconds to drive
 * and calls finish at the end. A filled frames_ or a set beating_ tells drive which show is on, so
 * starting one show clears the mark of the other.
 */
#include "fishing/cannon/TableNet.h"

#include "engine/graphics/SpriteFrame.h"
#include "engine/scene/NodePool.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// The normal net's scale at `t` seconds of its beat: straight lines between its keys.
float beatScale(float t) {
    struct Key {
        float at, scale;
    };
    static const Key keys[] = {{0, 0.78f}, {0.04f, 1.02f}, {0.10f, 0.97f}, {0.19f, 1.01f}, {0.30f, 1.02f}};
    for (size_t i = 1; i < sizeof keys / sizeof keys[0]; ++i) {
        // At 0.07 s the segment from 0.04 to 0.10 is half done, so the scale is 1.02 - 0.05 * 0.5
        // = 0.995. From 0.30 s on the last scale holds.
        if (t < keys[i].at) {
            const float f = (t - keys[i - 1].at) / (keys[i].at - keys[i - 1].at);
            return keys[i - 1].scale + (keys[i].scale - keys[i - 1].scale) * f;
        }
    }
    return keys[4].scale;
}

constexpr float kFlashSeconds = 0.15f;

} // namespace

// --- nets ------------------------------------------------------------------------------------------

size_t TableNet::pooled() { return eng::ParkedPool<TableNet>::size(); }

TableNet* TableNet::take(eng::Node* table, int localZOrder, eng::SpriteFrame* first) {
    if (!table) return nullptr;
    TableNet* net = eng::ParkedPool<TableNet>::take(table, localZOrder);
    if (!net) {
        net = new TableNet();
        if (!net->init()) {
            delete net;
            return nullptr;
        }
        net->autorelease();
        net->show_ = eng::DriveAction::create(net);
        table->addChild(net, localZOrder);
    }
    // A net's picture changes only here and in its frames: one that shows `first` already keeps it.
    if (first && net->getSpriteFrame() != first) net->setSpriteFrame(first);
    // A waiting net may still have the scale and visible parts of its last show, so old and new
    // nets alike are reset.
    net->setRotation(0);
    net->setScale(1);
    if (net->ring_) net->ring_->setVisible(false);
    if (net->flash_) net->flash_->setVisible(false);
    return net;
}

void TableNet::start(float duration) {
    show_->restart(duration);
    runAction(show_.get());
}

void TableNet::playFrames(const std::vector<eng::SpriteFrame*>& frames, float delay) {
    frames_.assign(frames.begin(), frames.end());
    delay_ = delay;
    // One past the last index, so the first drive sets a picture even for frame 0.
    shown_ = frames_.size();
    beating_ = false;
    start(delay * static_cast<float>(frames_.size()));
}

// The part comes by reference so that a child made here is stored in ring_ or flash_ and reused by
// later beats.
eng::Sprite* TableNet::partOf(eng::Sprite*& part, eng::SpriteFrame* frame) {
    if (!frame) return nullptr;
    if (!part) {
        part = eng::Sprite::createWithSpriteFrame(frame);
        addChild(part);
    } else if (part->getSpriteFrame() != frame) {
        part->setSpriteFrame(frame);
    }
    part->setVisible(true);
    part->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    return part;
}

void TableNet::beat(eng::SpriteFrame* ring, eng::SpriteFrame* flash, float ringTurn, float flashTurn) {
    frames_.clear();
    beating_ = true;
    setScale(0.78f);
    if (eng::Sprite* r = partOf(ring_, ring)) {
        r->setRotation(ringTurn);
        r->setScale(1);
    }
    if (eng::Sprite* f = partOf(flash_, flash)) {
        f->setRotation(flashTurn);
        f->setScale(0);
    }
    start(kBeatSeconds);
}

void TableNet::drive(float elapsed) {
    if (!frames_.empty()) {
        // The frame whose start has come (as a frame animation of equal delays shows them).
        const float at = elapsed / delay_ + 1e-4f;
        // With a delay of 0.1, 0.2 s may divide to just under 2, and the small addition still
        // gives frame 2. The minimum holds the last frame when the show runs over.
        const size_t i = std::min(frames_.size() - 1, static_cast<size_t>(at < 0 ? 0 : at));
        if (i != shown_) {
            shown_ = i;
            setSpriteFrame(frames_[i].get());
        }
    }
    if (!beating_) return;
    setScale(beatScale(elapsed));
    if (ring_ && ring_->isVisible()) ring_->setScale(1 + 1.2f * std::min(1.0f, elapsed / kBeatSeconds));
    if (flash_ && flash_->isVisible()) {
        if (elapsed < kFlashSeconds) {
            flash_->setScale(1.2f * elapsed / kFlashSeconds);
        } else {
            flash_->setVisible(false);
        }
    }
}

void TableNet::finish() {
    if (!frames_.empty()) {
        // A long last step can skip frames, so the closing picture is set here if drive has not
        // shown it.
        if (shown_ != frames_.size() - 1) setSpriteFrame(frames_.back().get());
        frames_.clear();
    }
    if (beating_) setScale(1.02f);
    beating_ = false;
    // Parking comes last because the next hit may take the net, which must by then hold no frames
    // and no beat.
    eng::ParkedPool<TableNet>::park(this);
}

// --- bursts ----------------------------------------------------------------------------------------

TableNetBurst* TableNetBurst::take(const char* plist) {
    std::vector<TableNetBurst*>& pool = eng::NodePool<TableNetBurst>::nodes();
    for (size_t i = pool.size(); i-- > 0;) {
        if (std::strcmp(pool[i]->plist_, plist) != 0) continue;
        // Moves the match to the back, the place the pool's take picks from.
        std::swap(pool[i], pool.back());
        TableNetBurst* burst = eng::NodePool<TableNetBurst>::take();
        burst->resetSystem();
        return burst;
    }
    // A description that cannot be read is not read again for every hit of the run.
    static std::vector<std::string>* unreadable = [] {
        auto* list = new std::vector<std::string>();
        eng::Director::addResetHook([list] { list->clear(); });
        return list;
    }();
    if (std::find(unreadable->begin(), unreadable->end(), plist) != unreadable->end()) return nullptr;
    auto* burst = new TableNetBurst();
    if (!burst->initWithFile(plist)) {
        delete burst;
        unreadable->push_back(plist);
        return nullptr;
    }
    burst->autorelease();
    // Only the pointer is kept, and later takes compare its text, so the string must outlive the
    // burst, as a literal does.
    burst->plist_ = plist;
    burst->show_ = eng::DriveAction::create(burst);
    return burst;
}

void TableNetBurst::showFor(float seconds) {
    show_->restart(seconds);
    runAction(show_.get());
}

void TableNetBurst::finish() { eng::NodePool<TableNetBurst>::giveBack(this); }
