/*
 * Runs the fake servers from two tables gathered from the subsystem scripts: rows that answer
 * requests and rows that push messages later. The constructor opens one server per side and
 * registers a handler for each answer row; a handled request may also start timers for the push
 * rows that follow it. Those timers move only when poll() is called, which sends what is due
 * before it serves the network. Push rows are known by their index in the gathered table, and the
 * trigger counts and generations are kept under the same index.
 */
#include "support/DevServers.h"

#include <algorithm>
#include <limits>

#include "engine/base/Clock.h"
#include "support/DevScript.h"

namespace fh_test::fake {

namespace {

// Every subsystem's rows, in this order.
const std::vector<DevServers::Script>& scripts() {
    // Built on the first call, so it does not depend on the order in which other files' statics
    // are set up.
    static const std::vector<DevServers::Script> all = {
        dev::loginScript(),  dev::hallScript(),    dev::rewardsScript(), dev::giftsScript(),     dev::lobbyScript(),
        dev::socialScript(), dev::accountScript(), dev::avatarScript(),  dev::shopScript(),      dev::tableScript(),
        dev::crabScript(),   dev::matchScript(),   dev::stationScript(), dev::blackJackScript(), dev::birdsScript(),
        dev::forestScript(), dev::fruitScript(),
    };
    return all;
}

} // namespace

const char* DevServers::sideName(Side side) {
    switch (side) {
    case Side::Login: return "login";
    case Side::Hall: return "hall";
    case Side::Avatar: return "avatar";
    case Side::BlackJack: return "blackjack";
    case Side::ForestParty: return "forest party";
    case Side::BirdsBeasts: return "birds and beasts";
    case Side::FruitMachine: return "fruit machine";
    }
    return "?";
}

int DevServers::optionPort(Side side) const {
    switch (side) {
    case Side::Login: return options_.loginPort;
    case Side::Hall: return options_.hallPort;
    case Side::Avatar: return options_.avatarPort;
    case Side::BlackJack: return options_.blackJackPort;
    case Side::ForestParty: return options_.forestPartyPort;
    case Side::BirdsBeasts: return options_.birdsBeastsPort;
    case Side::FruitMachine: return options_.fruitMachinePort;
    }
    // Port 0 asks for a free port.
    return 0;
}

const std::vector<DevServers::Push>& DevServers::pushes() {
    // Timers keep pointers to these rows and runDuePushes() turns them back into indexes, so the
    // table must not change once built.
    static const std::vector<Push> table = [] {
        std::vector<Push> rows;
        for (const Script& s : scripts()) rows.insert(rows.end(), s.pushes.begin(), s.pushes.end());
        return rows;
    }();
    return table;
}

const std::vector<DevServers::Answer>& DevServers::answers() {
    static const std::vector<Answer> table = [] {
        std::vector<Answer> rows;
        for (const Script& s : scripts()) rows.insert(rows.end(), s.answers.begin(), s.answers.end());
        return rows;
    }();
    return table;
}

DevServers::Outcome DevServers::answerTo(Side side, DevServers& s, const Received& request) {
    for (const Answer& row : answers()) {
        // The first matching row wins. Unlike the network handler, this checks no request size,
        // writes no log line and starts no pushes.
        if (row.side == side && row.id == request.id) return row.make(s, request);
    }
    return {};
}

DevServers::DevServers(DevServersOptions options)
    : options_(std::move(options)), pushTriggers_(pushes().size(), 0), pushGeneration_(pushes().size(), 0) {
    // server() uses the side's enum value as index into servers_, so kSides must list the sides in
    // enum order.
    for (Side side : kSides) servers_.push_back(std::make_unique<FakeServer>(optionPort(side)));
    for (const Answer& answer : answers()) {
        // The handler outlives this loop; the pointer stays good because the answers table is
        // static.
        const Answer* row = &answer;
        server(answer.side).on(answer.id).reply([this, row](const Received& r) {
            const std::string head = std::string(sideName(row->side)) + ": " + std::to_string(r.id) + " " + row->what +
                                     " (" + std::to_string(r.length) + " bytes)";
            // A row size of 0 accepts any length. A mismatch returns before the reply is built, so
            // it changes no player state and counts towards no push.
            if (row->requestSize != 0 && r.length != row->requestSize) {
                say(head + " not answered: " + std::to_string(row->requestSize) + " bytes expected");
                return Bytes();
            }
            Outcome outcome = row->make(*this, r);
            say(head + " -> " + outcome.note);
            const std::vector<Push>& rows = pushes();
            for (size_t k = 0; k < rows.size(); ++k) {
                if (rows[k].side != row->side || rows[k].after != row->id) continue;
                // With `every` at 3 the third, sixth and ninth requests start the push. `every`
                // must not be 0, as it is the divisor.
                if (++pushTriggers_[k] % rows[k].every != 0) continue;
                // Raising the generation makes an older repeating timer of the same row stale;
                // runDuePushes() drops it.
                schedule(&rows[k], r, rows[k].delayMs, ++pushGeneration_[k]);
            }
            return outcome.bytes;
        });
    }
    for (Side side : kSides) {
        server(side).onAny().reply([this, side](const Received& r) {
            say(std::string(sideName(side)) + ": " + std::to_string(r.id) + " (" + std::to_string(r.length) +
                " bytes) not answered");
            return Bytes();
        });
    }
}

void DevServers::schedule(const Push* row, const Received& trigger, int64_t delayMs, int generation) {
    timers_.push_back({row, eng::Clock::nowMillis() + delayMs, trigger, generation});
}

void DevServers::runDuePushes() {
    const std::vector<Push>& rows = pushes();
    // Due timers are moved out first, because repeats are appended to timers_ while they are being
    // made, which could invalidate an iterator still walking the list.
    std::vector<Timer> due;
    for (auto it = timers_.begin(); it != timers_.end();) {
        const size_t k = static_cast<size_t>(it->row - rows.data());
        // Only repeating rows are checked for staleness, so several one-time pushes of one row can
        // wait side by side. Without an open client a timer is dropped, not held back.
        if ((it->row->repeatMs > 0 && pushGeneration_[k] != it->generation) ||
            server(it->row->side).openClients() == 0) {
            it = timers_.erase(it); // started afresh by a later trigger, or nobody to push to
        } else if (eng::Clock::nowMillis() >= it->dueMs) {
            due.push_back(*it);
            it = timers_.erase(it);
        } else {
            ++it;
        }
    }
    for (const Timer& t : due) {
        Outcome outcome = t.row->make(*this, t.trigger);
        say(std::string(sideName(t.row->side)) + ": push " + t.row->what + " -> " + outcome.note);
        if (!outcome.bytes.empty()) server(t.row->side).send(outcome.bytes);
        // The repeat keeps its generation, so a later trigger can still end it. Its delay counts
        // from now, not from the missed due time, so a late poll does not cause a burst.
        if (t.row->repeatMs > 0) schedule(t.row, t.trigger, t.row->repeatMs, t.generation);
    }
}

int64_t DevServers::nextPushDueMillis() const {
    int64_t due = std::numeric_limits<int64_t>::max();
    for (const Timer& t : timers_) due = std::min(due, t.dueMs);
    return due;
}

void DevServers::poll(int waitMs) {
    runDuePushes();
    // Only the first server waits; giving waitMs to each of the seven could make one step last
    // seven times as long.
    for (size_t i = 0; i < servers_.size(); ++i) servers_[i]->poll(i == 0 ? waitMs : 0);
}

void DevServers::say(const std::string& line) const {
    if (options_.log) options_.log(line);
}

} // namespace fh_test::fake
