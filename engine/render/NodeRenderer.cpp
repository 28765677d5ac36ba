/*
 * Finds a node's painter by trying the entries from newest to oldest, and remembers the answer per
 * dynamic type.
 */
#include "engine/render/NodeRenderer.h"

#include <typeinfo>

namespace eng {

const NodeRenderer::Painter* NodeRenderer::find(Node& node) {
    std::type_index type(typeid(node));
    auto it = cache_.find(type);
    int index = -1;
    if (it != cache_.end()) {
        index = it->second;
    } else {
        for (int i = static_cast<int>(entries_.size()) - 1; i >= 0; --i)
            if (entries_[static_cast<size_t>(i)].matches(node)) {
                index = i;
                break;
            }
        cache_.emplace(type, index);
    }
    // Points into entries_: valid only until the next add(), which may move the entries.
    return index < 0 ? nullptr : &entries_[static_cast<size_t>(index)].painter;
}

} // namespace eng
