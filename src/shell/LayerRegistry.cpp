/*
 * Looks up screens in one installed table shared by all registries and keeps the open ones in a
 * map by layer key. The opening methods go through build(), which finds the row, creates the node
 * and adds it to the scene; the callers then register it and activate it if it is a panel.
 * install() has to run before a key can be built.
 */
#include "shell/LayerRegistry.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "shell/DRBasePanelDelegate.h"

namespace {

const ScreenEntry* g_rows = nullptr;
size_t g_rowCount = 0;

} // namespace

void LayerRegistry::install(const ScreenEntry* rows, size_t count) {
    g_rows = rows;
    // A null table counts as empty, so entryOf() never reads through it.
    g_rowCount = rows ? count : 0;
}

const ScreenEntry* LayerRegistry::entryOf(int key) {
    // If two rows share a key, the first one wins.
    for (size_t i = 0; i < g_rowCount; ++i) {
        if (g_rows[i].key == key) return &g_rows[i];
    }
    return nullptr;
}

void LayerRegistry::insert(int key, eng::Node* node) {
    if (!node) {
        eng::log("UICtr::insertLayerToMap: no node for key %d", key);
        return;
    }
    layers_.insert(key, node);
}

// Checks for null itself because addChild() runs before insert() and its check.
void LayerRegistry::insertToScene(int key, eng::Node* node, int z, eng::Scene* scene) {
    if (!node) {
        eng::log("UICtr::insertLayerToMap: no node for key %d", key);
        return;
    }
    scene->addChild(node, z);
    insert(key, node);
}

bool LayerRegistry::holds(const eng::Node* node) const {
    for (const auto& entry : layers_) {
        if (entry.second == node) return true;
    }
    return false;
}

bool LayerRegistry::isActive(int key) const {
    // With no node under the key the cast yields null, and the answer is false.
    auto* panel = dynamic_cast<DRBasePanelDelegate*>(at(key));
    return panel && panel->isActivate();
}

eng::Node* LayerRegistry::build(int key, eng::Scene* scene) {
    const ScreenEntry* row = entryOf(key);
    if (!row || !row->create) {
        eng::log("UICtr: no screen is registered for key %d", key);
        return nullptr;
    }
    eng::Node* node = row->create();
    if (!node) {
        eng::log("UICtr: the panel of key %d cannot be built", key);
        return nullptr;
    }
    scene->addChild(node, row->z);
    return node;
}

eng::Node* LayerRegistry::panelAt(int key, eng::Scene* scene, bool forOpening) {
    if (eng::Node* node = at(key)) return node;
    eng::Node* node = build(key, scene);
    if (!node) return nullptr;
    // The row cannot be null here, since build() has just succeeded with it.
    if (entryOf(key)->longLived && !forOpening) {
        if (auto* panel = dynamic_cast<DRBasePanelDelegate*>(node)) panel->deactivate();
    }
    insert(key, node);
    return node;
}

eng::Node* LayerRegistry::openNewPanel(int key, eng::Scene* scene, const std::function<void(eng::Node*)>& prepare) {
    eng::Node* node = build(key, scene);
    if (!node) return nullptr;
    // Registered before `prepare` and activate(), so both can already find the panel under its
    // key.
    insert(key, node);
    if (prepare) prepare(node);
    if (auto* panel = dynamic_cast<DRBasePanelDelegate*>(node)) panel->activate();
    return node;
}

eng::Node* LayerRegistry::openPanel(int key, eng::Scene* scene) {
    eng::Node* node = panelAt(key, scene, true);
    if (!node) return nullptr;
    // The map's reference keeps a panel alive after it has left the scene, so it can be added
    // again. A node registered by hand may have no row and then stands at z 0.
    if (!node->getParent()) {
        const ScreenEntry* row = entryOf(key);
        scene->addChild(node, row ? row->z : 0);
    }
    if (auto* panel = dynamic_cast<DRBasePanelDelegate*>(node)) panel->activate();
    return node;
}

void LayerRegistry::deactivateAll(eng::Scene* scene) {
    // Works on a copy, because closing and removing children changes the scene's own list.
    eng::Vector<eng::Node*> children(scene->getChildren());
    for (eng::Node* child : children) {
        if (dynamic_cast<eng::Camera*>(child)) continue;
        if (auto* panel = dynamic_cast<DRBasePanelDelegate*>(child)) {
            panel->deactivate();
            continue;
        }
        if (!holds(child)) child->removeFromParent();
    }
}

void LayerRegistry::closeAll() {
    // Works on a copy, so a panel may erase its own key while it closes.
    eng::Map<int, eng::Node*> layers(layers_);
    for (const auto& entry : layers) {
        eng::Node* node = entry.second;
        if (auto* panel = dynamic_cast<DRBasePanelDelegate*>(node)) panel->deactivate();
        node->removeFromParent();
    }
    layers_.clear();
}
