#pragma once
// The records of the account panels on the hall server: the profile's changes (44011), a guest's
// registration (44012), the password change (44013), the real-name check (44096) and the new head
// picture (44050).
// One struct per message id, each declaring its fields once in wire order (net/Wire.h); a request
// that is the header alone is a wire::Empty under its own name.
#include "net/Wire.h"
#include "net/msg/HallIds.h"

#include <cstdint>
#include <string>
#include <vector>

// 44011: the profile's changes. The reply is the header alone (9008: the nickname is refused).
struct NetCmd_ChangeMyInfo {
    static constexpr uint16_t kId = HallMsg::ChangeMyInfo;
    std::string nickName;
    uint8_t sex = 0;      // 1 male, 2 female, 0 secret
    std::string regionId; // the chosen city row's id as decimal text, empty when none matches
    int32_t birthday = 0; // yyyymmdd, 0 none
    std::vector<uint8_t> signature;

    template <class V>
    void fields(V& v) {
        v.text(nickName, 32);
        v.u8(sex);
        v.text(regionId, 32);
        v.i32(birthday);
        v.list16(signature);
    }
};

// 44012: a guest account gets a name and a password (its MD5 hex digest). The reply is the header
// alone: 9003 the name is taken, 9009 it is not allowed.
struct NetCmd_SupplementRegister {
    static constexpr uint16_t kId = HallMsg::SupplementRegister;
    std::string account;
    std::string passwordDigest;

    template <class V>
    void fields(V& v) {
        v.text(account, 64);
        v.text(passwordDigest, 32);
    }
};

// 44013: the old and the new password's MD5 hex digests. The reply is the header alone: 5003 the
// old password is wrong.
struct NetCmd_ChangePassword {
    static constexpr uint16_t kId = HallMsg::ChangePassword;
    std::string oldDigest;
    std::string newDigest;

    template <class V>
    void fields(V& v) {
        v.text(oldDigest, 32);
        v.text(newDigest, 32);
    }
};

// 44096: the real-name check: the picture code as typed, the name and the identity-card number.
// The reply is the header alone: 9151 the name, 9152 the number is not valid, 9153 the account is
// checked already.
struct NetCmd_RealNameCheck {
    static constexpr uint16_t kId = HallMsg::RealNameCheck;
    std::string code;
    std::string realName;
    std::string idNumber;

    template <class V>
    void fields(V& v) {
        v.text(code, 10);
        v.text(realName, 32);
        v.text(idNumber, 20);
    }
};

// 44050: the new head picture is on the avatar server; the reply is the header alone.
struct NetCmd_HeadIconUploaded : wire::Empty {
    static constexpr uint16_t kId = HallMsg::HeadIconUploaded;
};

namespace wire {
using AccountRecords = Records<NetCmd_ChangeMyInfo, NetCmd_SupplementRegister, NetCmd_ChangePassword,
                               NetCmd_RealNameCheck, NetCmd_HeadIconUploaded>;
} // namespace wire
