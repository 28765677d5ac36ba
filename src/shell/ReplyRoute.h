#pragma once
// The route table of a screen: the message routes of net/MessageRoutes.h plus reply routes, which
// read the reply's record through the bounded reader and answer a refusal with the message box
// before the handler runs:
//
//     bool DHJLPanel::onMessage(int id, MsgParam& param) {
//         using Route = ScreenRoute<DHJLPanel>;
//         static const Route kRoutes[] = {
//             Route::reply<&DHJLPanel::onRecords, &DHJLPanel::hideSpinner>(),
//         };
//         return routeMessage(*this, kRoutes, id, param);
//     }
//
// A payload too short for the record is dropped with one log line; a status other than 0 shows
// the generic refusal box (silent for the statuses the box keeps quiet about) unless the owner's
// refusal step answers it with its own text.
#include <cstdint>
#include <type_traits>

#include "net/MessageRoutes.h"
#include "net/PayloadReader.h"
#include "net/Wire.h"

struct ScreenReplyKit {
    // The message box for a refused request, with the status code.
    static void showRefusal(uint32_t status);

    template <class Owner, auto Handle, auto... Steps>
    static void answer(Owner& owner, MsgParam& param) {
        (runFirst<Owner, Steps>(owner), ...);
        if (param.status != 0) {
            const bool answered = (answersRefusal<Owner, Steps>(owner, param) || ...);
            if (!answered) showRefusal(param.status);
            return;
        }
        using Of = ReplyHandlerOf<decltype(Handle)>;
        using Record = typename Of::Record;
        if constexpr (std::is_void_v<Record> && Of::kTakesParam) {
            (owner.*Handle)(param);
        } else if constexpr (std::is_void_v<Record>) {
            (owner.*Handle)();
        } else {
            Record record;
            if (param.payloadLen <= 0) {
                logDroppedMessage(static_cast<int>(Record::kId), param.payloadLen);
                return;
            }
            if (!readMessage(param, record)) return;
            if constexpr (Of::kTakesParam) {
                (owner.*Handle)(record, param);
            } else {
                (owner.*Handle)(record);
            }
        }
    }

private:
    // A step is a member of the owner or of one of its bases.
    template <class Owner, auto Step>
    static constexpr bool kRunsFirst = std::is_invocable_v<decltype(Step), Owner&>;
    template <class Owner, auto Step>
    static constexpr bool kAnswersRefusal = std::is_invocable_r_v<bool, decltype(Step), Owner&, uint32_t>;
    // A refusal step that reads the refused reply's body too (a refusal that still carries it).
    template <class Owner, auto Step>
    static constexpr bool kAnswersRefusalFromBody =
        std::is_invocable_r_v<bool, decltype(Step), Owner&, uint32_t, const MsgParam&>;

    template <class Owner, auto Step>
    static void runFirst(Owner& owner) {
        static_assert(kRunsFirst<Owner, Step> || kAnswersRefusal<Owner, Step> || kAnswersRefusalFromBody<Owner, Step>,
                      "a reply step is void (), bool (uint32_t status) or bool (uint32_t status, const MsgParam&)");
        if constexpr (kRunsFirst<Owner, Step>) (owner.*Step)();
    }
    template <class Owner, auto Step>
    static bool answersRefusal(Owner& owner, const MsgParam& param) {
        if constexpr (kAnswersRefusalFromBody<Owner, Step>) {
            return (owner.*Step)(param.status, param);
        } else if constexpr (kAnswersRefusal<Owner, Step>) {
            return (owner.*Step)(param.status);
        } else {
            return false;
        }
    }
};

template <class Owner>
using ScreenRoute = MessageRoute<Owner, ScreenReplyKit>;
