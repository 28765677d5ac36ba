#pragma once
// Painters of text. Labels keep the engine's deterministic layout: every character owns the cell
// that TextMetrics gives it (its advance by the line height), and FreeType's glyph is centred in
// that cell, narrowed when the font's own advance is wider, so that the drawn text fills the same
// box on every machine and no ink falls outside the label's box. Character-map labels draw their
// glyph cells from the map's picture.
#include <string>

#include "engine/render/NodeRenderer.h"
#include "engine/render/PicturePainter.h"

namespace eng {

class Label;

void drawLabel(Label& label, const DrawContext& ctx);
// One line of text with the default font, centred in `box` (the node's space) and kept inside
// it, sized to fit (a placeholder's picture name).
void drawCaption(const DrawContext& ctx, const std::string& text, const Rect& box, const Color4B& color,
                 const Tint& tint);

void registerTextPainters(NodeRenderer& painters);

} // namespace eng
