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
// A handler takes the message as `MsgParam&` or, when it only reads it, as `const MsgParam&`.
// A route either consumes its message (the default), passes it on to the delegates after this
// one, or lets its handler decide. A route without a handler owns its id and does nothing with
// it (consumed), or only documents where it stands (passed on).
//
// A handler may also live in a part the owner keeps as a member; the route then names both:
//
//         {HallMsg::EnterRoom, Route::inPart<&UICtr::room_, &RoomEntry::onEnterRoomReply>},
//         Route::deciding(HallMsg::BackpackList, Route::inPart<&UICtr::pushes_, &PlayerPushes::onBackpackList>),
#include "net/MsgParam.h"

#include <cstddef>
#include <cstdint>

template <class Owner>
struct MessageRoute {
    using Handler = void (Owner::*)(MsgParam&);
    using Reader = void (Owner::*)(const MsgParam&);
    using Decider = bool (Owner::*)(MsgParam&);
    // The plain function forms, called with the owner.
    using Function = void (*)(Owner&, MsgParam&);
    using DecidingFunction = bool (*)(Owner&, MsgParam&);
    static constexpr bool kPassOn = true;

    constexpr MessageRoute(uint16_t messageId, Handler h, bool passOn = false)
        : id(messageId), handle(h), passesOn(passOn) {}
    constexpr MessageRoute(uint16_t messageId, Reader r, bool passOn = false)
        : id(messageId), handle(nullptr), passesOn(passOn), read(r) {}
    constexpr MessageRoute(uint16_t messageId, Function f, bool passOn = false)
        : id(messageId), handle(nullptr), passesOn(passOn), handleFunction(f) {}
    constexpr MessageRoute(uint16_t messageId, std::nullptr_t, bool passOn = false)
        : id(messageId), handle(nullptr), passesOn(passOn) {}
    // The handler returns whether it consumed the message.
    static constexpr MessageRoute deciding(uint16_t messageId, Decider d) {
        MessageRoute r(messageId, nullptr);
        r.decide = d;
        return r;
    }
    static constexpr MessageRoute deciding(uint16_t messageId, DecidingFunction d) {
        MessageRoute r(messageId, nullptr);
        r.decideFunction = d;
        return r;
    }

    // The handler `Handle` of the part the owner keeps as its member `Part`, as a plain function
    // (deciding when the handler returns bool).
    template <auto Part, auto Handle>
    static auto inPart(Owner& owner, MsgParam& param) {
        return ((owner.*Part).*Handle)(param);
    }

    // Runs the route; whether the message was consumed.
    bool dispatch(Owner& owner, MsgParam& param) const {
        if (decide) return (owner.*decide)(param);
        if (decideFunction) return decideFunction(owner, param);
        if (handle) (owner.*handle)(param);
        if (read) (owner.*read)(param);
        if (handleFunction) handleFunction(owner, param);
        return !passesOn;
    }

    uint16_t id;
    Handler handle;
    bool passesOn;
    Reader read = nullptr;
    Decider decide = nullptr;
    Function handleFunction = nullptr;
    DecidingFunction decideFunction = nullptr;
};

// Runs the first route of `id`; false when none has it.
template <class Owner, size_t N>
bool routeMessage(Owner& owner, const MessageRoute<Owner> (&routes)[N], int id, MsgParam& param) {
    for (const MessageRoute<Owner>& route : routes) {
        if (route.id == id) return route.dispatch(owner, param);
    }
    return false;
}
