/*
 * Passes preview building on to the installed maker; setting null uninstalls it.
 */
#include "shell/CannonPreview.h"

namespace {
CannonPreview::Maker gMaker = nullptr;
}

void CannonPreview::setMaker(Maker maker) { gMaker = maker; }

eng::Node* CannonPreview::create(int itemId, int level) { return gMaker ? gMaker(itemId, level) : nullptr; }
