// The socket and its framing, over real loopback connections to a fake server.
#include "net/SocketCtr.h"

#include "NetFixture.h"

#include <dirent.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

using namespace fh_test;

namespace {

class SocketCtrTest : public NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        ASSERT_TRUE(open(*sock));
    }

    // Connects `s` to the server and waits until the server has accepted it.
    bool open(SocketCtr& s) {
        const size_t accepted = server.accepted();
        int r = s.create("127.0.0.1", server.port(), false);
        for (int i = 0; i < 200 && r == -1; ++i) {
            server.poll(1);
            r = s.checkIsConnected();
        }
        return r == 1 && fake::runFrames([&] { return server.accepted() == accepted + 1; });
    }

    // Polls the server and takes one frame from `s` into `buffer`: 1 with `length` set, or 0.
    int take(SocketCtr& s, int& length, int polls = 50) {
        for (int i = 0; i < polls && s.getHandle() >= 0; ++i) {
            server.poll(1);
            length = static_cast<int>(buffer.size());
            if (s.receiveMsg(reinterpret_cast<char*>(buffer.data()), length)) return 1;
        }
        return 0;
    }
    bool holds(const fake::Bytes& frame, int length) const {
        return length == static_cast<int>(frame.size()) && std::equal(frame.begin(), frame.end(), buffer.begin());
    }

    fake::FakeServer server;
    std::unique_ptr<SocketCtr> sock = std::make_unique<SocketCtr>();
    std::vector<uint8_t> buffer = std::vector<uint8_t>(16384);
};

TEST_F(SocketCtrTest, FrameOverSeveralPollsIsDeliveredOnlyWhenComplete) {
    const fake::Bytes frame = fake::Frame(44004).u32(7).u32(8).zeros(30);
    server.push().split(frame, {2, 5, 10});

    int length = 0;
    int deliveredAtPoll = -1;
    for (int i = 0; i < 20 && deliveredAtPoll < 0; ++i) {
        server.poll(1);
        length = 16384;
        if (sock->receiveMsg(reinterpret_cast<char*>(buffer.data()), length)) deliveredAtPoll = i;
    }
    // The pieces go out one per poll: the frame can only be whole from the fourth poll on.
    EXPECT_GE(deliveredAtPoll, 3);
    EXPECT_TRUE(holds(frame, length));
}

TEST_F(SocketCtrTest, TwoFramesInOneReadComeOutOneCallEach) {
    const fake::Bytes first = fake::Frame(1).u32(11);
    const fake::Bytes second = fake::Frame(2).u16(22);
    fake::Bytes both = first;
    both.insert(both.end(), second.begin(), second.end());
    server.send(both);

    int length = 0;
    ASSERT_EQ(take(*sock, length), 1);
    EXPECT_TRUE(holds(first, length));
    // The second frame is in the ring already: taken without another poll of the server.
    length = 16384;
    ASSERT_EQ(sock->receiveMsg(reinterpret_cast<char*>(buffer.data()), length), 1);
    EXPECT_TRUE(holds(second, length));
    length = 16384;
    EXPECT_EQ(sock->receiveMsg(reinterpret_cast<char*>(buffer.data()), length), 0);
}

TEST_F(SocketCtrTest, FramesAndLengthFieldsWrappingTheRingEndArriveIntact) {
    struct Case {
        int head; // where the ring's head stands when the frame arrives
        const char* what;
    };
    const Case cases[] = {{65534, "the length field wraps, 2 + 2 bytes"}, {65516, "the body wraps"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto owned = std::make_unique<SocketCtr>(); // 1 MiB of buffers: not on the stack
        SocketCtr& s = *owned;
        ASSERT_TRUE(open(s));
        // Move the head by taking frames that add up to it.
        for (int left = c.head; left > 0;) {
            const int n = left > 16384 ? 16384 : left;
            server.send(fake::Frame(9).zeros(static_cast<size_t>(n - 14)));
            int length = 0;
            ASSERT_EQ(take(s, length), 1);
            ASSERT_EQ(length, n);
            left -= n;
        }
        ASSERT_EQ(s.getRing().head(), c.head);
        ASSERT_EQ(s.getRing().count(), 0);

        const fake::Bytes frame = fake::Frame(44005).user(77).status(3).bytes(fake::garbage(100));
        server.send(frame);
        int length = 0;
        ASSERT_EQ(take(s, length), 1);
        EXPECT_TRUE(holds(frame, length));
        EXPECT_EQ(s.getRing().count(), 0);
    }
}

// The first read fills the ring up to its end and the second finds the peer gone: the frames of
// the first read are still delivered, and only then is the socket closed.
TEST_F(SocketCtrTest, FramesReadBeforeThePeerClosedAreDeliveredFirst) {
    server.send(fake::Frame(9).zeros(100 - 14));
    int length = 0;
    ASSERT_EQ(take(*sock, length), 1);
    ASSERT_EQ(sock->getRing().head(), 100);
    // Exactly the free space up to the ring's end, then the close.
    const int sizes[] = {16384, 16384, 16384, 65536 - 100 - 3 * 16384};
    fake::Bytes all;
    for (int n : sizes) {
        const fake::Bytes f = fake::Frame(44006).zeros(static_cast<size_t>(n - 14));
        all.insert(all.end(), f.begin(), f.end());
    }
    server.push().reply(all).close();
    // Everything, the close included, waits in the kernel before the socket reads.
    int waiting = 0;
    for (int i = 0; i < 200 && waiting < static_cast<int>(all.size()); ++i) {
        server.poll(1);
        ioctl(sock->getHandle(), FIONREAD, &waiting);
    }
    ASSERT_EQ(waiting, static_cast<int>(all.size()));
    for (int n : sizes) {
        length = 16384;
        ASSERT_EQ(sock->receiveMsg(reinterpret_cast<char*>(buffer.data()), length), 1) << n;
        EXPECT_EQ(length, n);
    }
    length = 16384;
    EXPECT_EQ(sock->receiveMsg(reinterpret_cast<char*>(buffer.data()), length), 0);
    EXPECT_EQ(sock->getHandle(), -1);
}

TEST_F(SocketCtrTest, LengthFieldBoundaries) {
    struct Case {
        uint32_t lengthField;
        bool delivered;
        bool socketSurvives;
    };
    const Case cases[] = {
        {14, true, true},            // a header without a body
        {16384, true, true},         // the largest frame
        {13, true, false},           // shorter than the header: handed out, then the stream is dead
        {0, true, false},            // the same for an empty length
        {16385, false, false},       // too long: a broken stream
        {0x80000010u, false, false}, // top bit set: read as unsigned, far too long
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lengthField);
        auto owned = std::make_unique<SocketCtr>(); // 1 MiB of buffers: not on the stack
        SocketCtr& s = *owned;
        ASSERT_TRUE(open(s));
        fake::Bytes bytes = fake::Frame(5).lengthField(c.lengthField).build();
        if (c.lengthField > 14 && c.lengthField <= 16384) bytes.resize(c.lengthField, 0);
        server.send(bytes);
        int length = 0;
        const int got = take(s, length);
        EXPECT_EQ(got == 1, c.delivered);
        if (got) {
            EXPECT_EQ(static_cast<uint32_t>(length), c.lengthField);
        }
        EXPECT_EQ(s.getHandle() >= 0, c.socketSurvives);
    }
}

TEST_F(SocketCtrTest, FrameLongerThanTheCallersBufferIsABrokenStream) {
    server.send(fake::Frame(5).zeros(100));
    std::vector<char> small(64);
    int got = 0;
    for (int i = 0; i < 50 && sock->getHandle() >= 0 && !got; ++i) {
        server.poll(1);
        int length = static_cast<int>(small.size());
        got = sock->receiveMsg(small.data(), length);
    }
    EXPECT_EQ(got, 0);
    EXPECT_EQ(sock->getHandle(), -1);
}

TEST_F(SocketCtrTest, PeerClosingKillsTheSocketAtTheNextLivenessCheck) {
    EXPECT_EQ(sock->checkSocketErr(), 1); // nothing to read yet is still alive
    server.closeClients();
    int alive = 1;
    for (int i = 0; i < 50 && alive; ++i) {
        server.poll(1);
        alive = sock->checkSocketErr();
    }
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(sock->getHandle(), -1);
    int length = 0;
    EXPECT_EQ(take(*sock, length, 1), 0);
}

TEST_F(SocketCtrTest, PeerThatStopsReadingFillsTheSendBufferAndTheSocketIsDropped) {
    server.setReading(false);
    std::vector<char> frame(16384, 'x');
    int queued = 0;
    int last = 1;
    // The kernel's buffers take a few MiB before our own 1 MiB buffer starts to fill.
    for (int i = 0; i < 2000 && last == 1; ++i) {
        last = sock->sendMsg(frame.data(), static_cast<int>(frame.size()));
        queued += last;
        server.poll();
    }
    EXPECT_EQ(last, 0);
    EXPECT_GT(queued, 64); // at least the 1 MiB of our own buffer went in first
    EXPECT_EQ(sock->getHandle(), -1);
    EXPECT_EQ(sock->getSendFill(), 0);
    EXPECT_EQ(sock->sendMsg(frame.data(), 10), 0);
}

TEST_F(SocketCtrTest, SendToAPeerThatIsGoneReportsInsteadOfRaisingSigpipe) {
    server.closeClients();
    server.poll(1);
    // Writing into a reset connection would raise SIGPIPE without MSG_NOSIGNAL and end the test.
    std::vector<char> frame(100, 'y');
    int usable = 1;
    for (int i = 0; i < 20 && usable; ++i) {
        sock->sendMsg(frame.data(), 100);
        usable = sock->flush();
        server.poll(1);
    }
    EXPECT_EQ(usable, 0);
    EXPECT_EQ(sock->getHandle(), -1);
}

TEST_F(SocketCtrTest, RejectsBadArguments) {
    char buf[16];
    int length = 0;
    EXPECT_EQ(sock->receiveMsg(buf, length), 0);
    length = 16;
    EXPECT_EQ(sock->receiveMsg(nullptr, length), 0);
    EXPECT_EQ(sock->sendMsg(nullptr, 5), 0);
    EXPECT_EQ(sock->sendMsg(buf, 0), 0);
}

int openFdCount() {
    int n = 0;
    if (DIR* d = opendir("/proc/self/fd")) {
        while (readdir(d)) ++n;
        closedir(d);
    }
    return n;
}

class SocketOpenTest : public NetFixture {
protected:
    void TearDown() override {
        SocketCtr::checkIPVersion("127.0.0.1");
        NetFixture::TearDown();
    }
};

TEST_F(SocketOpenTest, InvalidAddressFailsWithoutLeavingASocketOpen) {
    const int before = openFdCount();
    for (const char* host : {"", "256.1.1.1", "127.0.0", "localhost", "::1"}) {
        SCOPED_TRACE(host);
        auto s = std::make_unique<SocketCtr>();
        EXPECT_EQ(s->create(host, 8989, false), 0);
        EXPECT_EQ(s->getHandle(), -1);
    }
    EXPECT_EQ(openFdCount(), before);
}

TEST_F(SocketOpenTest, RefusedConnectionFails) {
    int port = 0;
    {
        fake::FakeServer gone;
        port = gone.port();
    }
    auto s = std::make_unique<SocketCtr>();
    int r = s->create("127.0.0.1", port, false);
    for (int i = 0; i < 200 && r == -1; ++i) {
        fake::pumpServers(1);
        r = s->checkIsConnected();
    }
    EXPECT_EQ(r, 0);
    EXPECT_EQ(s->getHandle(), -1);
}

TEST_F(SocketOpenTest, IPVersionFollowsTheProbeHostsAddresses) {
    EXPECT_EQ(SocketCtr::checkIPVersion("::1"), 0);
    EXPECT_EQ(SocketCtr::getIPVersion(), 6);
    // With version 6 an IPv4 text is not an address for the IPv6 socket.
    auto s = std::make_unique<SocketCtr>();
    EXPECT_EQ(s->create("127.0.0.1", 8989, false), 0);
    EXPECT_EQ(SocketCtr::checkIPVersion("127.0.0.1"), 0);
    EXPECT_EQ(SocketCtr::getIPVersion(), 4);
}

} // namespace
