#pragma once
// A small HTTP/1.1 server for tests, on 127.0.0.1 at a free port. Routes are scripted by path
// (the query is not part of the match) and every request it receives is recorded:
//
//   fh_test::HttpTestServer server;
//   server.route("/ok", {200, "hello"});
//   server.route("/gone", fh_test::HttpReply::status(404));
//   server.route("/slow", fh_test::HttpReply{200, "late"}.after(std::chrono::seconds(3)));
//   server.route("/cut", fh_test::HttpReply::drop());
//   client.get(server.url("/ok?v=1"));
//
// Unknown paths answer 404. Every answer closes its connection. The server stops in its
// destructor, cutting slow answers short.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fh_test {

struct HttpReply {
    int code = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers; // extra header fields
    std::chrono::milliseconds delay{0};                       // wait before answering
    long dropAfterBytes = -1;                                 // >= 0: close after sending this many bytes of the answer
    int pieces = 1;                                           // the body is sent in this many pieces
    std::chrono::milliseconds gap{0};                         // the wait before each piece after the first

    HttpReply() = default;
    HttpReply(int status, std::string b = std::string()) : code(status), body(std::move(b)) {}

    static HttpReply status(int code) { return HttpReply(code, "status " + std::to_string(code)); }
    static HttpReply bytes(const std::vector<uint8_t>& data) {
        return HttpReply(200, std::string(data.begin(), data.end())).header("Content-Type", "application/octet-stream");
    }
    // Reads the request, then closes the connection without a byte of answer.
    static HttpReply drop() {
        HttpReply r;
        r.dropAfterBytes = 0;
        return r;
    }

    HttpReply& header(const std::string& name, const std::string& value) {
        headers.emplace_back(name, value);
        return *this;
    }
    HttpReply& after(std::chrono::milliseconds wait) {
        delay = wait;
        return *this;
    }
    // The head at once, then the body in `n` pieces with `wait` before each piece after the first:
    // a slow server that keeps sending, or (two pieces, a long wait) one that stalls half-way.
    HttpReply& trickle(int n, std::chrono::milliseconds wait) {
        pieces = n;
        gap = wait;
        return *this;
    }
    // Sends the status line, headers and part of the body, then closes.
    HttpReply& cutAfter(long bytes) {
        dropAfterBytes = bytes;
        return *this;
    }
};

struct HttpRecordedRequest {
    std::string method;
    std::string target;                         // path with query, as sent
    std::string path;                           // without the query
    std::map<std::string, std::string> headers; // names in lower case
    std::string body;
};

class HttpTestServer {
public:
    using Handler = std::function<HttpReply(const HttpRecordedRequest&)>;

    HttpTestServer();
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    void route(const std::string& path, HttpReply reply);
    void route(const std::string& path, Handler handler);

    int port() const { return port_; }
    // "http://127.0.0.1:PORT" + pathAndQuery.
    std::string url(const std::string& pathAndQuery) const;

    std::vector<HttpRecordedRequest> requests() const;
    size_t requestCount(const std::string& path) const;

private:
    void acceptLoop();
    void serve(int fd);
    bool waitOrStop(std::chrono::milliseconds delay);

    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread acceptThread_;

    mutable std::mutex mutex_;
    std::condition_variable stopCv_;
    std::map<std::string, Handler> routes_;
    std::vector<HttpRecordedRequest> requests_;
    std::vector<std::thread> connections_;
    std::vector<int> openFds_;
};

} // namespace fh_test
