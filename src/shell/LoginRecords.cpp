/*
 * Turns the payloads of the login server's and the session logins' replies into plain structs, and
 * fills the fixed-width text fields of the requests. The parse methods take the fields strictly in
 * wire order from one reader, so moving, adding or dropping a read shifts what follows it. They
 * return the reader's final state, and a false result leaves a record that may be only partly
 * filled.
 */
#include "shell/LoginRecords.h"

#include <algorithm>
#include <cstring>

void copyLoginText(char* field, size_t size, const std::string& text, size_t limit) {
    // Zeroing first leaves no old bytes behind the text. With size 32, limit 15 and a 20-byte
    // text, 15 bytes are copied and 17 stay zero. A text that fills the field leaves no
    // terminating zero.
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min({size, limit, text.size()}));
}

bool LoginReply::parse(PayloadReader& r, bool withGuestFlag) {
    result = r.u32();
    if (withGuestFlag) guest = static_cast<int8_t>(r.u8());
    r.bytes(sessionKey, sizeof sessionKey);
    return r.ok();
}

bool AddressReply::parse(PayloadReader& r, bool withGameId) {
    // Without the flag no byte is consumed and gameId keeps its default of 1.
    if (withGameId) gameId = static_cast<int8_t>(r.u8());
    address = r.text(16);
    port = r.u16();
    // The domain name runs to its zero byte or to the end of the payload.
    domain = r.text(r.remaining());
    return r.ok();
}

bool HallLoginReply::parse(PayloadReader& r) {
    nickName = r.text(32);
    sexCode = static_cast<int8_t>(r.u8());
    city = r.text(32);
    userType = static_cast<int8_t>(r.u8());
    birthday = r.u32();
    gold = r.u32();
    diamonds = r.u32();
    flowers = r.u32();
    flowerPrice = r.u16();
    eggs = r.u32();
    eggPrice = r.u16();
    levelRatio = r.u16();
    level = r.u16();
    ownAvatar = static_cast<int8_t>(r.u8());
    loginDays = r.u16();
    dailyGifts = static_cast<int8_t>(r.u8());
    registerTime = r.u32();
    lastLoginTime = r.u32();
    lineId = r.u16();
    newbeeRoom = r.u32();
    beginnerRoom = r.u32();
    middleRoom = r.u32();
    expertRoom = r.u32();
    friendRequests = r.u16();
    // These two bytes are stored nowhere, but they must be passed over for unreadMessages and the
    // fields after it to line up.
    r.skip(2);
    unreadMessages = r.u16();
    recharge = r.u32();
    vipRoom = r.u32();
    vipReliefGold = r.u32();
    guideDue = r.u8();
    giftPacksPending = r.u16();
    reviewState = static_cast<int8_t>(r.u8());
    realNameDone = static_cast<int8_t>(r.u8());
    rejoinValue = r.u8();
    return r.ok();
}

bool GameLoginReply::parse(PayloadReader& r) {
    nickName = r.text(32);
    sexCode = static_cast<int8_t>(r.u8());
    city = r.text(32);
    userType = static_cast<int8_t>(r.u8());
    birthday = r.u32();
    gold = r.u32();
    diamonds = r.u32();
    levelRatio = r.u16();
    level = r.u16();
    ownAvatar = static_cast<int8_t>(r.u8());
    recharge = r.u32();
    return r.ok();
}
