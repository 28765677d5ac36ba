// A reply route answers a refusal before its handler runs: a refusal step that reads the refused
// reply's body answers it itself or leaves it to the refusal box, and the handler never sees it.
#include "support/ScreenTest.h"

#include "shell/ReplyRoute.h"

#include <string>

using namespace fh_test;

namespace {

constexpr uint32_t kCarriesBody = 9113;
constexpr uint32_t kOther = 9001;

struct Owner {
    void first() { calls += "first;"; }
    // The refusal that still carries its body is answered here, from the body.
    bool refusesFromBody(uint32_t status, const MsgParam& param) {
        calls += "refusal " + std::to_string(status) + " of " + std::to_string(param.payloadLen) + ";";
        return status == kCarriesBody;
    }
    void handle(const MsgParam& param) { calls += "handler of " + std::to_string(param.payloadLen) + ";"; }
    std::string calls;

    bool onMessage(int id, MsgParam& param) {
        using Route = ScreenRoute<Owner>;
        static const Route kRoutes[] = {
            Route::reply<&Owner::handle, &Owner::first, &Owner::refusesFromBody>(1),
        };
        return routeMessage(*this, kRoutes, id, param);
    }
};

} // namespace

class ReplyRouteTest : public ScreenTest {};

TEST_F(ReplyRouteTest, ARefusalStepReadsTheRefusedBodyAndAnswersItOrLeavesItToTheBox) {
    const uint8_t body[3] = {1, 2, 3};
    const struct Case {
        uint32_t status;
        const char* calls;
        bool box;
    } cases[] = {
        {0, "first;handler of 3;", false},
        {kCarriesBody, "first;refusal 9113 of 3;", false},
        {kOther, "first;refusal 9001 of 3;", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        closeOpenBoxes();
        Owner owner;
        MsgParam param{kUser, c.status, body, 3, nullptr};
        EXPECT_TRUE(owner.onMessage(1, param));
        EXPECT_EQ(owner.calls, c.calls);
        EXPECT_EQ(openBox() != nullptr, c.box);
    }
}
