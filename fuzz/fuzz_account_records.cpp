// The account's records at the wire level: those of the login server (quick and account logins,
// the hall and game addresses, the avatar upload) and the hall's account records (the
// registration of a guest, the password change, the real-name check, the profile change): a
// payload of the input read through a record picked by its first byte, then written and read again
// to the same bytes.
#include "fuzz/RecordFuzzing.h"
#include "net/msg/AccountMsgs.h"
#include "net/msg/LoginMsgs.h"

namespace {
using AccountRecords =
    wire::Records<NetCmd_QuickLogin, NetCmd_AccountLoginReply, NetCmd_QuickLoginReply, NetCmd_GetOnlineAddr,
                  NetCmd_GetOnlineAddrReply, NetCmd_GetGameAddr, NetCmd_GetGameAddrReply, NetCmd_UploadHeadImage,
                  NetCmd_AccountLogin, NetCmd_ChangeMyInfo, NetCmd_SupplementRegister, NetCmd_ChangePassword,
                  NetCmd_RealNameCheck>;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const AccountRecords records;
    fuzzing::roundTripOne(records, data[0] % fuzzing::countOf(records), data + 1, size - 1);
    return 0;
}
