#pragma once
// The paging of the lists fetched ten at a time from the hall (friends, friend requests, private
// messages): the server's total, the page shown and a next page asked for. The page stays within
// 1 and the pages of the records held; a negative total counts as 0.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace social {

struct PagedList {
    static constexpr int kPerPage = 10;
    static constexpr uint32_t kNoneLowest = 9999999;

    int total = 0;
    int page = 1;
    bool loadingMore = false;

    // Pages by the server's total: (total - 1) / 10 + 1, so 1 for none.
    int pages() const {
        const int t = std::max(total, 0);
        return t == 0 ? 1 : (t - 1) / kPerPage + 1;
    }
    void clamp(size_t held) {
        const int heldPages = held == 0 ? 1 : static_cast<int>((held - 1) / kPerPage + 1);
        page = std::max(1, std::min({page, pages(), heldPages}));
    }
    // The rows of the page shown.
    size_t firstRow() const { return static_cast<size_t>(page - 1) * kPerPage; }
    size_t rowsOnPage(size_t held) const {
        const size_t first = firstRow();
        return held > first ? std::min<size_t>(kPerPage, held - first) : 0;
    }

    enum class Next { Turned, Ask, None };
    // "下一页": the next held page, or a request for more while fewer are held than the total.
    Next next(size_t held) {
        if (held > static_cast<size_t>(page) * kPerPage) {
            ++page;
            return Next::Turned;
        }
        if (static_cast<int64_t>(held) < total) {
            loadingMore = true;
            return Next::Ask;
        }
        return Next::None;
    }
    bool previous() {
        if (page < 2) return false;
        --page;
        return true;
    }
    // After a reply's records were appended: the page a next-page request waited for.
    void replied(size_t held) {
        if (loadingMore) {
            loadingMore = false;
            if (static_cast<size_t>(page) * kPerPage < held) ++page;
        }
        clamp(held);
    }
};

// The lowest and the highest record id held (0 and 0 when none, as the requests send them).
template <class List, class IdOf>
void heldIdRange(const List& list, IdOf idOf, uint32_t& lowest, uint32_t& highest) {
    lowest = PagedList::kNoneLowest;
    highest = 0;
    for (const auto& rec : list) {
        lowest = std::min(lowest, idOf(rec));
        highest = std::max(highest, idOf(rec));
    }
    if (list.empty()) lowest = 0;
}

} // namespace social
