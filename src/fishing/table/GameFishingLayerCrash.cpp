// The two game timers: the bullet rebound off the screen edges and the collision check that
// reports the local player's hits; and the energy skills' releases and sweeps, whose hits the
// skill ends report.
#include "fishing/table/GameFishingLayer.h"

#include "engine/base/Clock.h"
#include "fishing/cannon/BulletSprite.h"
#include "fishing/cannon/CannonMessages.h"
#include "fishing/cannon/CannonSprite.h"
#include "fishing/fish/FishSprite.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

template <class T>
bool has(const std::vector<T*>& list, T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// A vector whose storage outlives the walk that uses it: the rebound runs every frame and the
// collision check every 0.05 s, and with their scratch lists kept they allocate nothing once the
// lists have grown. A walk borrows the storage and gives it back emptied; one that starts inside
// another (from a hit's callbacks) finds it taken and works on a fresh vector. `Slot` tells apart
// lists of the same type.
template <class T, int Slot>
class Scratch {
public:
    Scratch() { items.swap(home()); }
    ~Scratch() {
        items.clear();
        if (home().capacity() < items.capacity()) home().swap(items);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    std::vector<T> items;

private:
    static std::vector<T>& home() {
        static std::vector<T> kept;
        return kept;
    }
};

// The bullets of one seat, retained for the walk (a hit may remove a bullet from its map).
void bulletsOf(CannonSprite* cannon, std::vector<eng::RefPtr<BulletSprite>>& out) {
    out.clear();
    if (!cannon) return;
    for (auto& entry : cannon->getBullets()) {
        if (entry.second) out.emplace_back(entry.second);
    }
}

} // namespace

void GameFishingLayer::updateGame(float) {
    if (!active_) return;
    checkBulletRebound();
    changeHaidaoshaItemStatus();
}

void GameFishingLayer::checkBulletRebound() {
    for (int seat = 1; seat <= 4; ++seat) {
        CannonSprite* cannon = seatCannons[seat - 1];
        Scratch<eng::RefPtr<BulletSprite>, 0> bullets;
        bulletsOf(cannon, bullets.items);
        for (auto& bullet : bullets.items) {
            const WallSide side = isRectOutWall(bullet->getPosition());
            if (side != WALL_INSIDE) cannon->changeBulletDirection(bullet.get(), side);
        }
    }
}

void GameFishingLayer::checkCrash(float) {
    if (!isCrashCheckOn) return;
    Scratch<FishSprite*, 0> hitList;
    Scratch<eng::RefPtr<BulletSprite>, 1> netList;
    Scratch<FishSprite*, 1> chainList;
    Scratch<FishSprite*, 2> candidateList;
    std::vector<FishSprite*>& hitFish = hitList.items;
    std::vector<eng::RefPtr<BulletSprite>>& nets = netList.items;
    std::vector<FishSprite*>& chain = chainList.items;
    std::vector<FishSprite*>& candidates = candidateList.items;
    // The fish stay alive through the run even when a net or effect removes them.
    Scratch<eng::RefPtr<FishSprite>, 0> keep;
    keep.items.assign(fishVector.begin(), fishVector.end());

    // Nothing in the run moves or hides a fish, so the boxes are taken once and put in a grid:
    // each bullet then tests only the fish near it, still in fish-list order.
    const size_t fishCount = fishVector.size();
    Scratch<eng::Rect, 0> boxList;
    Scratch<bool, 0> hiddenList;
    std::vector<eng::Rect>& boxes = boxList.items;
    std::vector<bool>& hidden = hiddenList.items;
    boxes.resize(fishCount);
    hidden.resize(fishCount);
    for (size_t i = 0; i < fishCount; ++i) {
        FishSprite* fish = fishVector.at(i);
        hidden[i] = !fish->isVisible();
        if (!hidden[i]) boxes[i] = fish->getBoundingBox();
    }
    crashGrid.build(boxes, hidden);
    Scratch<int, 0> nearList;
    std::vector<int>& near = nearList.items;
    // Each fish's crash corners, taken at its first test of the run and kept for the others.
    Scratch<std::array<eng::Vec2, 4>, 0> cornerList;
    Scratch<bool, 1> cornersTakenList;
    std::vector<std::array<eng::Vec2, 4>>& corners = cornerList.items;
    std::vector<bool>& cornersTaken = cornersTakenList.items;
    corners.resize(fishCount);
    cornersTaken.assign(fishCount, false);
    // Whether a fish is in the hit list already (the list keeps the order of the first hits).
    Scratch<bool, 2> inHitList;
    std::vector<bool>& listed = inHitList.items;
    listed.assign(fishCount, false);

    for (int seat = 1; seat <= 4; ++seat) {
        CannonSprite* cannon = seatCannons[seat - 1];
        Scratch<eng::RefPtr<BulletSprite>, 0> bullets;
        bulletsOf(cannon, bullets.items);
        for (auto& ref : bullets.items) {
            BulletSprite* bullet = ref.get();
            Scratch<uint32_t, 0> hitIdList;
            std::vector<uint32_t>& hitIds = hitIdList.items;
            const eng::Vec2 p = bullet->getPosition();
            const eng::Rect square(p.x - 20, p.y - 20, 40, 40);
            crashGrid.query(square, near);
            bool netListed = false;
            for (int i : near) {
                const size_t at = static_cast<size_t>(i);
                FishSprite* fish = fishVector.at(at);
                if (!cornersTaken[at]) {
                    fish->getCrashCorners(corners[at].data());
                    cornersTaken[at] = true;
                }
                if (!fish->isIntersectCrashRect(corners[at].data(), p, p + eng::Vec2(-20, 20), p + eng::Vec2(20, 20),
                                                p + eng::Vec2(20, -20), p + eng::Vec2(-20, -20))) {
                    continue;
                }
                if (bullet->getBarrelNum() != BARREL_DRILL && !netListed) {
                    nets.emplace_back(bullet);
                    netListed = true;
                }
                // The ids of one hit report are unique: the chain may come back to a fish hit.
                auto report = [&hitIds](FishSprite* f) {
                    const auto id = static_cast<uint32_t>(f->getFishID());
                    if (std::find(hitIds.begin(), hitIds.end(), id) == hitIds.end()) hitIds.push_back(id);
                };
                report(fish);
                const bool electro = CannonTypes::familyOf(bullet->getCannonType()) == CannonFamily::ELECTRO;
                if (electro && bullet->getIsCountSecondFish()) {
                    chainSearch(bullet, fish, chain, candidates);
                    for (FishSprite* c : chain) report(c);
                }
                if (!listed[at]) {
                    listed[at] = true;
                    fish->setKillBulletType(bullet->getBarrelNum());
                    fish->setKillBulletTypeLevel(bullet->getCannonLevel());
                    fish->setKillBulletRotation(bullet->getRotation());
                    hitFish.push_back(fish);
                }
                bullet->setIsCountSecondFish(false);
            }
            if (!hitIds.empty() && seat == static_cast<int>(m_MyPostion)) {
                CannonMessages::sendHitFish(bullet->getID(), hitIds);
            }
        }
    }
    for (auto& n : nets) {
        if (n->getBarrelNum() != BARREL_LASER_BEAM) n->showNet(0);
    }
    for (FishSprite* fish : hitFish) {
        fish->beShotAni(fish->getKillBulletTypeLevel());
        if (fish->getKillBulletType() == BARREL_ELECTRO) catchShows_.drawChainLightning(fish, chain, false);
    }
}

void GameFishingLayer::chainSearch(BulletSprite* bullet, FishSprite* hit, std::vector<FishSprite*>& chain,
                                   std::vector<FishSprite*>& candidates) {
    bullet->setSdpPoint(hit->getPosition());
    bullet->setBulletFishWidth(static_cast<int>(hit->getContentSize().width));
    bullet->setBulletFishHeight(static_cast<int>(hit->getContentSize().height));
    bullet->setBulletFishRotation(hit->getRotation());
    const int L = bullet->getCannonLevel();
    int links = 0;
    if (L == 10) {
        links = 5;
    } else if (L <= 0) {
        links = 0;
    } else if (L % 2 == 1) {
        links = L / 2 + static_cast<int>(eng::Random::next() % 2);
    } else {
        links = L / 2 - 1 + static_cast<int>(eng::Random::next() % 3);
    }
    FishSprite* current = hit;
    for (int k = 0; k < links; ++k) {
        for (FishSprite* f : fishVector) {
            const float d = f->getPosition().distance(current->getPosition());
            if (d > 50 && d < 200) candidates.push_back(f);
        }
        if (candidates.empty()) break;
        FishSprite* pick = candidates[eng::Random::next() % candidates.size()];
        if (chain.empty() || !has(chain, pick)) {
            chain.push_back(pick);
            current = pick;
        }
    }
}

void GameFishingLayer::deleteNode(eng::Node* node) {
    if (node) node->removeFromParent();
}

void GameFishingLayer::showNode(eng::Node* node) {
    if (node) node->setVisible(true);
}

void GameFishingLayer::saveCrashCheckAndStop() {
    savedCrashCheckOn = isCrashCheckOn;
    isCrashCheckOn = false;
}

void GameFishingLayer::restoreCrashCheck() { isCrashCheckOn = savedCrashCheckOn; }

// The energy release (hurricane whirls, laser beam, electromagnetic beams) with its shot record.
