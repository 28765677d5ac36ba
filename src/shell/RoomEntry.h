#pragma once
// Room entry: the room entry reply (44063) leads to the join request (44002); its reply opens the
// loading screen (key 6), which loads the table's textures and sounds and then asks for the table
// snapshot (44046) through afterLoadGLS. The snapshot builds the fishing table (layer key 5) with
// my seat, the other players and the scene's fish already swimming. Also the refresh of my own
// gold and diamonds (44010) that the lobby shows.
#include "net/MsgParam.h"

class UICtr;

class RoomEntry {
public:
    explicit RoomEntry(UICtr& ctr) : ctr_(ctr) {}
    RoomEntry(const RoomEntry&) = delete;
    RoomEntry& operator=(const RoomEntry&) = delete;

    // Asks to sit at the table of the last room entry reply, or at an open match table joins the
    // match (value not 0) or leaves the table (0).
    void joinGameLayer(int value);
    // The table's resources are loaded: asks for the table snapshot (44046).
    void afterLoadGLS();
    // Whether a table snapshot was asked for and has not come yet.
    bool getIsRoomJoinAsked() const { return roomJoinAsked_; }

    // The hall connection was lost: a snapshot still awaited will never come.
    void onHallLost();

    // How long the loading screen waits for the table snapshot before it gives up: the reply
    // time-out of the connection.
    static constexpr float kSnapshotWaitSeconds = 30.0f;

    void onEnterRoomReply(MsgParam& param);
    void onJoinTableReply(MsgParam& param);
    void onTableSnapshotReply(MsgParam& param);
    // 44010: my refreshed gold, diamonds and user type.
    void onMyInfoReply(MsgParam& param);

private:
    // The snapshot did not come, came cut short or the hall is gone: back to the lobby with the
    // join-failed text, the loading screen closed.
    void snapshotFailed(const char* why);
    void stopSnapshotWait();

    UICtr& ctr_;
    // A snapshot builds a table only after this session asked for one.
    bool roomJoinAsked_ = false;
};
