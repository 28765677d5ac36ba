#include "social/SocialSession.h"

#include "shell/SessionSubscription.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace social {

OnlineSession* requestSession() {
    UICtr* ctr = UICtr::shareUICtr();
    CDrenakServer* session = nullptr;
    if (ctr->isLayerActive(UILK_SLWHGameLayer)) {
        session = SessionSubscription::forestParty();
    } else if (ctr->isLayerActive(UILK_FQZSGameLayer)) {
        session = SessionSubscription::birdsAndBeasts();
    } else if (ctr->isLayerActive(UILK_SGJGameLayer)) {
        session = SessionSubscription::fruitMachine();
    }
    if (!session) session = SessionSubscription::hall();
    return dynamic_cast<OnlineSession*>(session);
}

NameColour nameColourOf(int vipLevel) {
    if (vipLevel <= 0) return {255, 255, 255, false};
    if (vipLevel <= 10) return {255, 0, 0, false};
    return {255, 153, 0, true};
}

} // namespace social
