#pragma once
// What the development servers' subsystem files share (DevServers.h): the scripts they hold, the
// reading of a request and the replies and look-ups several of them build.
#include "support/DevServers.h"

#include <cstdint>
#include <string>

namespace fh_test::fake::dev {

using Answer = DevServers::Answer;
using Outcome = DevServers::Outcome;
using Push = DevServers::Push;
using Side = DevServers::Side;
using Sized = DevServers::Sized;

// The rows of each subsystem, in the order DevServers::answers() and pushes() gather them.
DevServers::Script loginScript();
DevServers::Script hallScript();
DevServers::Script rewardsScript();
DevServers::Script giftsScript();
DevServers::Script lobbyScript();
DevServers::Script socialScript();
DevServers::Script accountScript();
DevServers::Script avatarScript();
DevServers::Script shopScript();
DevServers::Script tableScript();
DevServers::Script crabScript();
DevServers::Script matchScript();
DevServers::Script forestScript();
DevServers::Script birdsScript();
DevServers::Script stationScript();
DevServers::Script blackJackScript();
DevServers::Script fruitScript();

// A request as its record reads it (fields a short request lacks stay at their defaults).
template <class Record>
Record readRequest(const Received& r) {
    Record rec;
    wire::readBody(r.payload.data(), r.payload.size(), rec);
    return rec;
}

// A reply that is its status alone.
Outcome statusOnly(uint16_t id, const Received& r, uint32_t status, const std::string& note);

// The player's backpack entry of an item (null: none).
NetCmd_BackpackListReply::Item* backpackEntry(DevPlayer& p, uint32_t itemId);

} // namespace fh_test::fake::dev
