#include "shell/ItemsReceived.h"

namespace {
ItemsReceived::Show g_show = nullptr;
}

void ItemsReceived::setShow(Show show) { g_show = show; }

bool ItemsReceived::show(const std::vector<int>& ids, const std::vector<int>& counts, const std::vector<int>& marks) {
    return g_show && g_show(ids, counts, marks);
}
