// A screen's subscription to a session: in the delegate list between add and remove, once however
// often it is added, and out of it when the screen goes while still subscribed.
#include "shell/ShellTest.h"

#include <memory>

#include "net/COnlineServer.h"
#include "shell/SessionSubscription.h"

using namespace fh_test;

namespace {

class SessionSubscriptionTest : public ShellTest {};

// A screen's delegate part with its subscription, counting what reaches it.
struct Listener : CDrenakServerDelg {
    bool onMessage(int, MsgParam&) override {
        ++heard;
        return false;
    }
    int heard = 0;
    SessionSubscription hall{this, &SessionSubscription::hall};
};

} // namespace

TEST_F(SessionSubscriptionTest, ASubscriberHearsTheSessionBetweenAddAndRemoveAndLeavesWhenItGoes) {
    COnlineServer* session = COnlineServer::sharedOnlineServer();
    const size_t before = session->getDelegateCount();
    MsgParam param{};
    auto listener = std::make_unique<Listener>();
    EXPECT_FALSE(listener->hall.isAdded());
    listener->hall.remove(); // never added: nothing to take out
    EXPECT_EQ(session->getDelegateCount(), before);

    listener->hall.add();
    listener->hall.add(); // once in the list however often it is added
    EXPECT_TRUE(listener->hall.isAdded());
    EXPECT_EQ(session->getDelegateCount(), before + 1);
    session->enumDelegate(40001, param);
    EXPECT_EQ(listener->heard, 1);

    listener->hall.remove();
    EXPECT_EQ(session->getDelegateCount(), before);
    session->enumDelegate(40001, param);
    EXPECT_EQ(listener->heard, 1);

    // Gone while subscribed: the session keeps no pointer to it (a message after it would reach
    // freed memory under the address sanitizer).
    listener->hall.add();
    EXPECT_EQ(session->getDelegateCount(), before + 1);
    listener.reset();
    EXPECT_EQ(session->getDelegateCount(), before);
    session->enumDelegate(40001, param);
}
