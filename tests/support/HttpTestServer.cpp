/*
 * Serves scripted HTTP replies over blocking sockets, with one accept thread and one thread per
 * connection. The constructor starts acceptLoop, which hands each accepted socket to serve; serve
 * reads one request, records it, finds the handler by path, sends the reply in pieces and closes.
 * Routes, recorded requests, open descriptors and connection threads are shared under mutex_,
 * while the atomic stop flag works with stopCv_ to end timed waits early.
 */
#include "support/HttpTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace fh_test {

namespace {

constexpr size_t kMaxHeaderBytes = 64 * 1024;
constexpr size_t kMaxBodyBytes = 64u * 1024 * 1024;

const char* reasonPhrase(int code) {
    switch (code) {
    case 100: return "Continue";
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t");
    size_t e = s.find_last_not_of(" \t\r");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// Loops because send may take only part of the data. MSG_NOSIGNAL turns a write to a closed peer
// into an error return instead of a SIGPIPE that would end the test process.
bool sendAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Reads the request head and body; false when the peer went away or sent something unusable.
bool readRequest(int fd, HttpRecordedRequest& req) {
    std::string buf;
    char chunk[8192];
    size_t headEnd;
    while ((headEnd = buf.find("\r\n\r\n")) == std::string::npos) {
        if (buf.size() > kMaxHeaderBytes) return false;
        ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        buf.append(chunk, static_cast<size_t>(n));
    }
    std::string head = buf.substr(0, headEnd);
    std::string rest = buf.substr(headEnd + 4);

    size_t lineEnd = head.find("\r\n");
    std::string requestLine = head.substr(0, lineEnd);
    size_t s1 = requestLine.find(' ');
    // For "GET /ok?v=1 HTTP/1.1" the spaces are at 3 and 11, giving target "/ok?v=1" and path
    // "/ok".
    size_t s2 = requestLine.find(' ', s1 == std::string::npos ? 0 : s1 + 1);
    if (s1 == std::string::npos || s2 == std::string::npos) return false;
    req.method = requestLine.substr(0, s1);
    req.target = requestLine.substr(s1 + 1, s2 - s1 - 1);
    req.path = req.target.substr(0, req.target.find('?'));

    size_t pos = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
    while (pos < head.size()) {
        size_t end = head.find("\r\n", pos);
        if (end == std::string::npos) end = head.size();
        std::string line = head.substr(pos, end - pos);
        size_t colon = line.find(':');
        // Names are lowered so that the lookups below work for any spelling. A repeated field
        // keeps its last value, and a line without a colon is ignored.
        if (colon != std::string::npos) req.headers[lower(trim(line.substr(0, colon)))] = trim(line.substr(colon + 1));
        pos = end + 2;
    }

    size_t length = 0;
    auto cl = req.headers.find("content-length");
    if (cl != req.headers.end()) {
        length = std::strtoul(cl->second.c_str(), nullptr, 10);
        if (length > kMaxBodyBytes) return false;
    }
    auto expect = req.headers.find("expect");
    // A client that sent this header may hold its body back until the interim answer comes, which
    // would stall the read loop below. Nothing is sent when the body is already here.
    if (expect != req.headers.end() && lower(expect->second) == "100-continue" && rest.size() < length) {
        const char* cont = "HTTP/1.1 100 Continue\r\n\r\n";
        if (!sendAll(fd, cont, std::char_traits<char>::length(cont))) return false;
    }
    while (rest.size() < length) {
        ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        rest.append(chunk, static_cast<size_t>(n));
    }
    req.body = rest.substr(0, length);
    return true;
}

} // namespace

HttpTestServer::HttpTestServer() {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) throw std::runtime_error("HttpTestServer: socket failed");
    int one = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listenFd_, 64) != 0) {
        ::close(listenFd_);
        throw std::runtime_error("HttpTestServer: cannot listen on 127.0.0.1");
    }
    socklen_t len = sizeof addr;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    // The kernel chose the port, so the real number is read back. The thread starts last, when the
    // socket already listens and port_ is set.
    port_ = ntohs(addr.sin_port);
    acceptThread_ = std::thread([this] { acceptLoop(); });
}

HttpTestServer::~HttpTestServer() {
    stopping_ = true;
    stopCv_.notify_all();
    ::shutdown(listenFd_, SHUT_RDWR);
    if (acceptThread_.joinable()) acceptThread_.join();
    ::close(listenFd_);
    std::vector<std::thread> threads;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (int fd : openFds_) ::shutdown(fd, SHUT_RDWR);
        // The threads are taken out and joined without the lock, because serve needs mutex_ to
        // finish and joining under it would deadlock.
        threads.swap(connections_);
    }
    // A wait that tested the flag just before it was set could miss the first notify. Since mutex_
    // was taken in between, such a thread is now waiting and gets woken here.
    stopCv_.notify_all();
    for (std::thread& t : threads) t.join();
}

void HttpTestServer::route(const std::string& path, HttpReply reply) {
    route(path, [reply](const HttpRecordedRequest&) { return reply; });
}

void HttpTestServer::route(const std::string& path, Handler handler) {
    std::lock_guard<std::mutex> lock(mutex_);
    routes_[path] = std::move(handler);
}

std::string HttpTestServer::url(const std::string& pathAndQuery) const {
    return "http://127.0.0.1:" + std::to_string(port_) + pathAndQuery;
}

std::vector<HttpRecordedRequest> HttpTestServer::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

size_t HttpTestServer::requestCount(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<size_t>(std::count_if(requests_.begin(), requests_.end(),
                                             [&](const HttpRecordedRequest& r) { return r.path == path; }));
}

void HttpTestServer::acceptLoop() {
    while (!stopping_) {
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            if (stopping_) return;
            if (errno == EINTR || errno == ECONNABORTED || errno == EMFILE || errno == ENFILE) continue;
            return;
        }
        // A client that connects and then says nothing does not hold a thread for ever.
        timeval tv{10, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        // Held until the descriptor and its thread are both stored, so serve cannot reach its
        // clean-up, which takes the same lock, before the descriptor is listed.
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) {
            ::close(fd);
            return;
        }
        openFds_.push_back(fd);
        connections_.emplace_back([this, fd] { serve(fd); });
    }
}

// Returns true when the full delay has passed, false as soon as the server is stopping.
bool HttpTestServer::waitOrStop(std::chrono::milliseconds delay) {
    std::unique_lock<std::mutex> lock(mutex_);
    return !stopCv_.wait_for(lock, delay, [this] { return stopping_.load(); });
}

void HttpTestServer::serve(int fd) {
    HttpRecordedRequest req;
    if (readRequest(fd, req)) {
        Handler handler;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Recorded before any answer goes out, so a client that has its reply can rely on
            // requestCount including it.
            requests_.push_back(req);
            auto it = routes_.find(req.path);
            if (it != routes_.end()) handler = it->second;
        }
        // Runs on a copy without the lock, so a handler may itself call route or requests;
        // handlers of different connections can run at the same time.
        HttpReply reply = handler ? handler(req) : HttpReply::status(404);
        if (reply.delay.count() <= 0 || waitOrStop(reply.delay)) {
            std::string out = "HTTP/1.1 " + std::to_string(reply.code) + " " + reasonPhrase(reply.code) + "\r\n";
            out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n";
            for (const auto& [name, value] : reply.headers) out += name + ": " + value + "\r\n";
            out += "\r\n";
            const size_t head = out.size();
            out += reply.body;
            // The limit counts head and body together and is capped at the whole answer. With 0
            // the send loop is skipped and the connection closes without a byte.
            size_t n = reply.dropAfterBytes >= 0 ? std::min(out.size(), static_cast<size_t>(reply.dropAfterBytes))
                                                 : out.size();
            // The head and the first piece go at once, every further piece after its wait.
            const size_t pieces = static_cast<size_t>(std::max(1, reply.pieces));
            // Rounded up so that the pieces cover the body: 10 bytes in 3 pieces go as 4, 4 and 2.
            // With 2 bytes in 5 pieces the size is 1 and two sends are enough.
            const size_t piece = (reply.body.size() + pieces - 1) / pieces;
            size_t sent = 0;
            bool ok = true;
            for (size_t i = 0; ok && sent < n; ++i) {
                if (i > 0 && !waitOrStop(reply.gap)) ok = false;
                const size_t end = pieces == 1 ? n : std::min(n, head + piece * (i + 1));
                if (ok) ok = sendAll(fd, out.data() + sent, end - sent);
                sent = end;
            }
            if (ok && n == out.size()) ::shutdown(fd, SHUT_WR);
        }
    }
    std::lock_guard<std::mutex> lock(mutex_);
    // Delisting and closing share one lock; otherwise the destructor could shut down a descriptor
    // number that the system has already given to something else.
    openFds_.erase(std::remove(openFds_.begin(), openFds_.end(), fd), openFds_.end());
    ::close(fd);
}

} // namespace fh_test
