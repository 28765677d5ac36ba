#pragma once
// What a message delegate receives with each message id.
#include <cstdint>

class CDrenakServer;

struct MsgParam {
    uint32_t userId;        // header offset 6
    uint32_t status;        // header offset 10; 0 = success
    const uint8_t* payload; // the bytes after the 14-byte header; valid only during the call
    int payloadLen;         // frame length - 14
    CDrenakServer* server;  // the connection that delivered the message
};

// Why a connection was lost, passed to onConnectLost.
enum E_ConnectLostReason : int {
    CONNECT_LOST_SOCKET_ERROR = 2, // an established connection failed: peer closed or socket error
    // The client cut the connection: more frames nobody takes than it accepts in a second. Reported
    // whether or not auto-reconnect is on, so that the owner shows the player what happens.
    CONNECT_LOST_FLOOD = 3,
};
