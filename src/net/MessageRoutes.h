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
//
// A route table of a screen takes a reply kit as its second parameter (shell/ReplyRoute.h); its
// reply routes read the message's record and answer a refusal before the handler sees anything:
//
//         Route::reply<&DHJLPanel::onRecords>(),               // void onRecords(const Record&)
//         Route::reply<&MyInfoLayer::onHeadIconSaved>(HallMsg::HeadIcon),  // void onHeadIconSaved()
//         Route::replyIn<&T::chat_, &TableChat::onTableChat>(HallMsg::TableChat),  // in a part
//         Route::reply<&BlackJackGameLayer::onLeaveRoom>(BlackJackMsg::LeaveRoom),  // (const MsgParam&)
//         Route::reply<&NBisaiPanel::onReserveReply>(HallMsg::ReserveMatch).when(&NBisaiPanel::waitsForReserve),
#include "net/MsgParam.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

// What a reply handler takes: the record it is handed (void for a handler that takes nothing) and
// whether it is handed the message as well.
template <class Handle>
struct ReplyHandlerOf;
template <class O, class R>
struct ReplyHandlerOf<void (O::*)(const R&)> {
    using Record = R;
    static constexpr bool kTakesParam = false;
};
template <class O, class R>
struct ReplyHandlerOf<void (O::*)(const R&, const MsgParam&)> {
    using Record = R;
    static constexpr bool kTakesParam = true;
};
template <class O>
struct ReplyHandlerOf<void (O::*)()> {
    using Record = void;
    static constexpr bool kTakesParam = false;
};
// A handler that reads the reply itself (a body that may be empty, say).
template <class O>
struct ReplyHandlerOf<void (O::*)(const MsgParam&)> {
    using Record = void;
    static constexpr bool kTakesParam = true;
};

// The route table of a dispatcher without reply routes.
struct NoReplyKit {};

template <class Owner, class ReplyKit = NoReplyKit>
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

    // A reply route: the kit reads the handler's record through the bounded reader (a payload too
    // short for it is dropped with a log line), shows the refusal box for a status other than 0,
    // and hands the handler the record. `Steps` are the owner's optional members, by their form:
    //   void ()               runs first for every reply of the id (hides a spinner, say);
    //   bool (uint32_t status) answers a refusal itself when it returns true (its own texts),
    //                          otherwise the refusal box shows;
    //   bool (uint32_t status, const MsgParam&)  the same for a refusal that still carries a body
    //                          the step reads (winnings, a round's state).
    template <auto Handle, auto... Steps>
    static constexpr MessageRoute reply(uint16_t messageId, bool passOn = false) {
        static_assert(!std::is_same_v<ReplyKit, NoReplyKit>, "reply routes need a route table with a reply kit");
        MessageRoute r(messageId, nullptr, passOn);
        r.handleFunction = &ReplyKit::template answer<Owner, Handle, Steps...>;
        return r;
    }
    // The same for the record's own id.
    template <auto Handle, auto... Steps>
    static constexpr MessageRoute reply() {
        return reply<Handle, Steps...>(ReplyHandlerOf<decltype(Handle)>::Record::kId);
    }
    // A reply route to the handler `Handle` of the part the owner keeps as its member `Part`; the
    // steps are the part's members.
    template <auto Part, auto Handle, auto... Steps>
    static constexpr MessageRoute replyIn(uint16_t messageId, bool passOn = false) {
        static_assert(!std::is_same_v<ReplyKit, NoReplyKit>, "reply routes need a route table with a reply kit");
        MessageRoute r(messageId, nullptr, passOn);
        r.handleFunction = &answerInPart<Part, Handle, Steps...>;
        return r;
    }

    // The same route, but a message of status 0 without a body is consumed and handed to no one:
    // the form of a route that passes its messages on except the empty ones.
    constexpr MessageRoute consumingEmpty() const {
        MessageRoute r = *this;
        r.consumesEmpty = true;
        return r;
    }

    // The same route, asked first whether the owner waits for the message: when `waits` answers
    // false the message passes on to later delegates untouched (the reply to a request that
    // another screen sent, say).
    using Guard = bool (Owner::*)() const;
    constexpr MessageRoute when(Guard waits) const {
        MessageRoute r = *this;
        r.guard = waits;
        return r;
    }

    // The handler `Handle` of the part the owner keeps as its member `Part`, as a plain function
    // (deciding when the handler returns bool).
    template <auto Part, auto Handle>
    static auto inPart(Owner& owner, MsgParam& param) {
        return ((owner.*Part).*Handle)(param);
    }

    template <auto Part, auto Handle, auto... Steps>
    static void answerInPart(Owner& owner, MsgParam& param) {
        using PartType = std::remove_reference_t<decltype(owner.*Part)>;
        ReplyKit::template answer<PartType, Handle, Steps...>(owner.*Part, param);
    }

    // Runs the route; whether the message was consumed.
    bool dispatch(Owner& owner, MsgParam& param) const {
        if (guard && !(owner.*guard)()) return false;
        if (consumesEmpty && param.status == 0 && param.payloadLen <= 0) return true;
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
    bool consumesEmpty = false;
    Guard guard = nullptr;
};

// Runs the first route of `id`; false when none has it.
template <class Owner, class ReplyKit, size_t N>
bool routeMessage(Owner& owner, const MessageRoute<Owner, ReplyKit> (&routes)[N], int id, MsgParam& param) {
    for (const MessageRoute<Owner, ReplyKit>& route : routes) {
        if (route.id == id) return route.dispatch(owner, param);
    }
    return false;
}
