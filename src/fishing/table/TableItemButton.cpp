/*
 * Keeps the installed maker in one file-wide pointer; until setMaker runs, create returns null.
 */
#include "fishing/table/TableItemButton.h"

namespace {

TableItemButton::Maker g_maker = nullptr;

} // namespace

void TableItemButton::setMaker(Maker maker) { g_maker = maker; }

TableItemButton* TableItemButton::create(int itemId) { return g_maker ? g_maker(itemId) : nullptr; }
