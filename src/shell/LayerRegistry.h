#pragma once
// The layer map of the UI controller and the screens that may fill it. Every screen and panel is
// registered under its layer key (UILayerKey) while it is open; the game's registration table,
// installed once by the composition root, tells for each key how its screen is built, at which z
// order it stands in the scene and whether it lives long (created once, then shown and hidden).
// Screens below the composition root never name one another's classes: they ask for a key here
// and talk to what they get through the small interfaces of shell/ScreenInterfaces.h.
#include <cstddef>
#include <functional>

#include "engine/base/Map.h"
#include "engine/scene/Node.h"

namespace eng {
class Scene;
}

// One row of the registration table.
struct ScreenEntry {
    int key;
    // A new autoreleased screen, or null when it cannot be built.
    eng::Node* (*create)();
    int z;
    // Long-lived screens (title, lobby, loading screen, shop, touch blocker) are made hidden when
    // first asked for, unless they are asked for to be opened.
    bool longLived;
};

class LayerRegistry {
public:
    // The game's registration table; the rows are kept by pointer and must live for the whole run.
    // Installing again replaces the table.
    static void install(const ScreenEntry* rows, size_t count);
    // The row of `key`, or null when the installed table has none.
    static const ScreenEntry* entryOf(int key);

    // Takes a reference to `node` and registers it under `key`, releasing the node registered
    // there before (which is neither closed nor removed from the scene). A null node is refused.
    void insert(int key, eng::Node* node);
    // Adds `node` to `scene` at `z` and registers it under `key`.
    void insertToScene(int key, eng::Node* node, int z, eng::Scene* scene);
    eng::Node* at(int key) const { return layers_.at(key); }
    void erase(int key) { layers_.erase(key); }
    // Whether `node` is registered under any key.
    bool holds(const eng::Node* node) const;
    // Whether the node under `key` is a panel that is open.
    bool isActive(int key) const;

    // The node under `key`; when there is none, a new one built by the key's row, added to `scene`
    // at the row's z and registered (a long-lived one hidden, unless `forOpening`). Null, with one
    // log line, when the key has no row or its screen cannot be built.
    eng::Node* panelAt(int key, eng::Scene* scene, bool forOpening = false);
    // panelAt, then the panel back in `scene` at its z when it took itself out on closing, then
    // activate() on it.
    eng::Node* openPanel(int key, eng::Scene* scene);
    // For the panels that are made afresh at every opening: a new screen built by the key's row,
    // added to `scene` at the row's z, registered under `key` in place of the one registered
    // before (which is left as it is), handed to `prepare` when one is given, then activated.
    // Null, with one log line, when the key has no row or its screen cannot be built.
    eng::Node* openNewPanel(int key, eng::Scene* scene, const std::function<void(eng::Node*)>& prepare = {});

    // Closes every panel among the scene's children; of the other children only the registered
    // ones and the cameras stay.
    void deactivateAll(eng::Scene* scene);
    // Closes and removes every registered screen and forgets them all.
    void closeAll();

private:
    // A new screen of the key's row added to `scene`, not registered; null with one log line.
    static eng::Node* build(int key, eng::Scene* scene);

    eng::Map<int, eng::Node*> layers_;
};
