// The account forms' requests: registration (44012), password change (44013), real-name check
// (44096), profile change (44011) and the head picture's confirmation (44050).
#include "support/DevScript.h"

#include "net/msg/AccountMsgs.h"

#include <string>

namespace fh_test::fake {

// The account forms' requests: every one is accepted (the reply is the header alone). The log
// names accounts and nicknames, never a digest.
DevServers::Outcome DevServers::registration(DevServers& s, const Received& r) {
    NetCmd_SupplementRegister request;
    wire::readBody(r.payload.data(), r.payload.size(), request);
    s.player().guest = 0;
    return {wire::frameOf(HallMsg::SupplementRegister, wire::Empty(), r.userId),
            "44012 the guest is now account \"" + request.account + "\""};
}

DevServers::Outcome DevServers::passwordChange(DevServers&, const Received& r) {
    return {wire::frameOf(HallMsg::ChangePassword, wire::Empty(), r.userId), "44013 password changed"};
}

DevServers::Outcome DevServers::realNameCheck(DevServers& s, const Received& r) {
    s.player().realNameDone = 1;
    return {wire::frameOf(HallMsg::RealNameCheck, wire::Empty(), r.userId), "44096 real name checked"};
}

DevServers::Outcome DevServers::profileChange(DevServers& s, const Received& r) {
    NetCmd_ChangeMyInfo request;
    if (!wire::readBody(r.payload.data(), r.payload.size(), request)) return {{}, "a broken profile change"};
    DevPlayer& p = s.player();
    p.nickName = request.nickName;
    p.sexCode = static_cast<int8_t>(request.sex);
    p.birthday = static_cast<uint32_t>(request.birthday);
    p.signature.assign(request.signature.begin(), request.signature.end());
    return {wire::frameOf(HallMsg::ChangeMyInfo, wire::Empty(), r.userId),
            "44011 nickname \"" + request.nickName + "\", " + std::to_string(request.signature.size()) +
                " signature bytes"};
}

namespace {

// The player's new head picture is on the avatar server: from now on the player has one.
DevServers::Outcome headPictureUploaded(DevServers&, const Received& r) {
    return dev::statusOnly(HallMsg::HeadIconUploaded, r, 0, "44050 the new head picture is the player's");
}

} // namespace

namespace dev {

DevServers::Script accountScript() {
    return {{
                DevServers::answer<NetCmd_SupplementRegister>(Side::Hall, "registration", &DevServers::registration),
                DevServers::answer<NetCmd_ChangePassword>(Side::Hall, "password change", &DevServers::passwordChange),
                DevServers::answer<NetCmd_RealNameCheck>(Side::Hall, "real-name check", &DevServers::realNameCheck),
                DevServers::answer<NetCmd_ChangeMyInfo>(Side::Hall, "profile change", &DevServers::profileChange,
                                                        Sized::Any),
                DevServers::answer<NetCmd_HeadIconUploaded>(Side::Hall, "head picture uploaded", &headPictureUploaded),
            },
            {}};
}

} // namespace dev

} // namespace fh_test::fake
