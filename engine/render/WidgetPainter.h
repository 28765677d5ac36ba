#pragma once
// Painters of the UI widgets that draw something of their own. Most widgets are made of picture
// and label children that draw themselves; a layout draws its background colour (solid or a
// gradient from top to bottom) and its background picture under its children.
#include "engine/render/NodeRenderer.h"

namespace eng {

namespace ui {
class Layout;
}

void drawLayoutBackground(ui::Layout& layout, const DrawContext& ctx);

void registerWidgetPainters(NodeRenderer& painters);

} // namespace eng
