// A route table runs the first route of an id, whether its handler is the owner's own or one of
// a part the owner keeps, and the route's kind decides whether the message is consumed.
#include "net/MessageRoutes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A part that keeps its own handlers; `decision` is what its deciding handler answers.
struct Part {
    void handle(MsgParam&) { calls += "part;"; }
    bool decideHere(MsgParam&) {
        calls += "part decides;";
        return decision;
    }
    // Owner handlers append here too, so one string shows which handler ran and whether a second
    // one followed.
    std::string calls;
    bool decision = false;
};

// Has handlers of its own beside those of its part, with distinct texts, so a route bound to the
// wrong object shows up in the recorded calls.
struct Owner {
    void handle(MsgParam&) { part.calls += "owner;"; }
    // Takes the message as const, which covers routes to handlers that only read it.
    void read(const MsgParam&) { part.calls += "owner reads;"; }
    bool decideHere(MsgParam&) {
        part.calls += "owner decides;";
        return part.decision;
    }
    // The condition given to `when` for routes 12 and 13.
    bool waits() const { return waiting; }
    Part part;
    bool waiting = true;

    bool onMessage(int id, MsgParam& param) {
        using Route = MessageRoute<Owner>;
        // One table serves every Owner: it holds member pointers only, and the object comes in
        // through routeMessage. A plain route consumes, kPassOn runs the handler but returns
        // false, and a deciding route returns the handler's own answer. A null handler runs
        // nothing, yet its kind still counts: 7 is consumed, 8 is passed on.
        static const Route kRoutes[] = {
            {1, &Owner::handle},
            {2, Route::inPart<&Owner::part, &Part::handle>},
            {3, &Owner::handle, Route::kPassOn},
            {4, Route::inPart<&Owner::part, &Part::handle>, Route::kPassOn},
            Route::deciding(5, &Owner::decideHere),
            Route::deciding(6, Route::inPart<&Owner::part, &Part::decideHere>),
            {7, nullptr},
            {8, nullptr, Route::kPassOn},
            {10, &Owner::read},
            {11, &Owner::read, Route::kPassOn},
            Route(12, &Owner::read).when(&Owner::waits),
            Route::deciding(13, &Owner::decideHere).when(&Owner::waits),
            // A later route of an id already routed never runs.
            {2, &Owner::handle},
        };
        return routeMessage(*this, kRoutes, id, param);
    }
};

} // namespace

TEST(MessageRoutesTest, TheFirstRouteOfAnIdRunsItsHandlerAndItsKindDecidesTheConsumption) {
    // `decision` matters only for the deciding ids 5 and 6, so each appears with both answers. Id
    // 9 has no route and must come back unconsumed with no call.
    const struct Case {
        int id;
        bool decision;
        const char* calls;
        bool consumed;
    } cases[] = {
        {1, false, "owner;", true},
        {2, false, "part;", true},
        {3, false, "owner;", false},
        {4, false, "part;", false},
        {5, true, "owner decides;", true},
        {5, false, "owner decides;", false},
        {6, true, "part decides;", true},
        {6, false, "part decides;", false},
        {7, false, "", true},
        {8, false, "", false},
        {9, false, "", false},
        {10, false, "owner reads;", true},
        {11, false, "owner reads;", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // A fresh owner per row keeps the recorded calls of one case out of the next.
        Owner owner;
        owner.part.decision = c.decision;
        MsgParam param{0, 0, nullptr, 0, nullptr};
        EXPECT_EQ(owner.onMessage(c.id, param), c.consumed);
        EXPECT_EQ(owner.part.calls, c.calls);
    }
}

TEST(MessageRoutesTest, ARouteAskedFirstPassesItsMessageOnUntouchedWhileTheOwnerWaitsForNothing) {
    // The last row is the telling one: the handler of 13 would answer true, but with `waiting`
    // false it is not run, so the result is false and the calls stay empty.
    const struct Case {
        int id;
        bool waiting;
        bool decision;
        const char* calls;
        bool consumed;
    } cases[] = {
        {12, true, false, "owner reads;", true},
        {12, false, false, "", false},
        {13, true, true, "owner decides;", true},
        {13, true, false, "owner decides;", false},
        {13, false, true, "", false},
    };
    for (const Case& c : cases) {
        // Ids repeat across rows, so the trace names the waiting state as well.
        SCOPED_TRACE(testing::Message() << c.id << (c.waiting ? " waiting" : " not waiting"));
        Owner owner;
        owner.waiting = c.waiting;
        owner.part.decision = c.decision;
        MsgParam param{0, 0, nullptr, 0, nullptr};
        EXPECT_EQ(owner.onMessage(c.id, param), c.consumed);
        EXPECT_EQ(owner.part.calls, c.calls);
    }
}
