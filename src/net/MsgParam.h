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
};
