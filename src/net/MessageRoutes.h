#pragma once
// A dispatching screen's one table of the message ids it handles, in the order it compares them:
//
//     bool GameFishingLayer::onMessage(int id, MsgParam& param) {
//         using Route = MessageRoute<GameFishingLayer>;
//         static const Route kRoutes[] = {
//             {HallMsg::Shot, &GameFishingLayer::onShotReply},
//             {HallMsg::MoneyRefresh, nullptr, Route::kPassOn},  // later listeners read it too
//             Route::deciding(HallMsg::BackpackList, &GameFishingLayer::onBackpack),
//         };
//         return routeMessage(*this, kRoutes, id, param);
//     }
//
// A route either consumes its message (the default), passes it on to the delegates after this
// one, or lets its handler decide. A route without a handler owns its id and does nothing with
// it yet (consumed), or only documents where it stands (passed on).
#include "net/MsgParam.h"

#include <cstddef>
#include <cstdint>

template <class Owner>
struct MessageRoute {
    using Handler = void (Owner::*)(MsgParam&);
    using Decider = bool (Owner::*)(MsgParam&);
    static constexpr bool kPassOn = true;

    constexpr MessageRoute(uint16_t messageId, Handler h, bool passOn = false)
        : id(messageId), handle(h), passesOn(passOn) {}
    // The handler returns whether it consumed the message.
    static constexpr MessageRoute deciding(uint16_t messageId, Decider d) {
        MessageRoute r(messageId, nullptr);
        r.decide = d;
        return r;
    }

    // Runs the route; whether the message was consumed.
    bool dispatch(Owner& owner, MsgParam& param) const {
        if (decide) return (owner.*decide)(param);
        if (handle) (owner.*handle)(param);
        return !passesOn;
    }

    uint16_t id;
    Handler handle;
    bool passesOn;
    Decider decide = nullptr;
};

// Runs the first route of `id`; false when none has it.
template <class Owner, size_t N>
bool routeMessage(Owner& owner, const MessageRoute<Owner> (&routes)[N], int id, MsgParam& param) {
    for (const MessageRoute<Owner>& route : routes) {
        if (route.id == id) return route.dispatch(owner, param);
    }
    return false;
}
