#pragma once
// HTTP GET and POST over libcurl on one background worker. Requests are served one after another
// in the order sent; each completion runs on the frame thread at the start of the director's
// next frame after its answer arrived, so completions run in request order too.
//
// A request is retained from send() until its completion has run, and so is the target given
// with its callback. A response succeeds when the transfer completed and the status is 2xx; a
// 404 arrives as a failed response that still carries its code and body. Only http and https
// addresses are fetched (redirects included).
//
// The connect and read time-outs are settings of the client: a request takes the values in force
// when it is sent. The read time-out is a stall: a transfer fails when no byte has moved for that
// long; a slow answer that keeps coming is never cut off by it.
//
// A request may send its answer's body to a file instead of memory: the body of a 2xx answer is
// written beside the file and moved onto it once it arrived whole, so the file is there whole or
// not at all. A request may also bound its answer: a longer one is cut off and fails. Only the
// headers of the last answer are kept (those of redirects before it are not).
//
// A request with a progress callback hears of its download on the frame thread, before its
// completion, each time the whole percent received changes (answers of a known length only).
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Ref.h"

namespace eng {

class HttpClient;
class HttpResponse;
class Scheduler;

class HttpRequest : public Ref {
public:
    enum class Type { GET, POST };
    using Callback = std::function<void(HttpClient*, HttpResponse*)>;
    // Bytes received so far and the answer's whole length (> 0).
    using ProgressCallback = std::function<void(int64_t received, int64_t total)>;

    HttpRequest() = default;
    ~HttpRequest() override;
    // An autoreleased request.
    static HttpRequest* create();

    void setRequestType(Type type) { type_ = type; }
    Type getRequestType() const { return type_; }
    void setUrl(const std::string& url) { url_ = url; }
    const std::string& getUrl() const { return url_; }
    void setRequestData(const char* data, size_t size) { data_.assign(data, data + size); }
    void setRequestData(const std::string& data) { data_.assign(data.begin(), data.end()); }
    const std::vector<char>& getRequestData() const { return data_; }
    // Lines such as "Content-Type: application/json".
    void setHeaders(const std::vector<std::string>& headers) { headers_ = headers; }
    const std::vector<std::string>& getHeaders() const { return headers_; }
    void setTag(const std::string& tag) { tag_ = tag; }
    const std::string& getTag() const { return tag_; }
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }

    void setResponseCallback(Callback callback);
    // The target is retained until the completion has run (or the request goes away unsent).
    void setResponseCallback(Ref* target, Callback callback);
    template <typename T>
    void setResponseCallback(T* target, void (T::*method)(HttpClient*, HttpResponse*)) {
        setResponseCallback(target, [target, method](HttpClient* c, HttpResponse* r) { (target->*method)(c, r); });
    }
    const Callback& getResponseCallback() const { return callback_; }
    // The body of a 2xx answer goes to this file (replacing it) in place of memory.
    void setResponseFile(const std::string& path) { responseFile_ = path; }
    const std::string& getResponseFile() const { return responseFile_; }
    // Answers longer than this many bytes fail ("larger than"); 0: no bound.
    void setMaxResponseBytes(int64_t bytes) { maxResponseBytes_ = bytes; }
    int64_t getMaxResponseBytes() const { return maxResponseBytes_; }
    void setProgressCallback(ProgressCallback callback) { progress_ = std::move(callback); }
    const ProgressCallback& getProgressCallback() const { return progress_; }
    Ref* getTarget() const { return target_; }

private:
    friend class HttpClient;
    void releaseTarget();

    Type type_ = Type::GET;
    std::string url_;
    std::vector<char> data_;
    std::vector<std::string> headers_;
    std::string tag_;
    std::string responseFile_;
    int64_t maxResponseBytes_ = 0;
    void* userData_ = nullptr;
    Callback callback_;
    ProgressCallback progress_;
    Ref* target_ = nullptr;
};

class HttpResponse : public Ref {
public:
    explicit HttpResponse(HttpRequest* request);
    ~HttpResponse() override;

    HttpRequest* getHttpRequest() const { return request_; }
    bool isSucceed() const { return succeed_; }
    // The HTTP status; 0 when no answer arrived.
    long getResponseCode() const { return responseCode_; }
    // The body; empty when it went to the request's response file.
    std::vector<char>* getResponseData() { return &data_; }
    // The bytes of the body received, in memory or in the file.
    int64_t getBodySize() const { return bodySize_; }
    // True when the answer was cut off because it was longer than the request's bound.
    bool isTooLarge() const { return tooLarge_; }
    std::vector<char>* getResponseHeader() { return &header_; }
    const std::string& getErrorBuffer() const { return error_; }
    // The body as text.
    std::string getResponseDataString() const { return std::string(data_.begin(), data_.end()); }

private:
    friend class HttpClient;
    HttpRequest* request_;
    bool succeed_ = false;
    long responseCode_ = 0;
    int64_t bodySize_ = 0;
    bool tooLarge_ = false;
    std::vector<char> data_;
    std::vector<char> header_;
    std::string error_;
};

class HttpClient {
public:
    static HttpClient* getInstance();
    // Stops the worker: the transfer in progress is cut off, and requests not yet completed are
    // dropped without their completion. A fresh director does this too.
    static void destroyInstance();

    // Queues the request (retaining it); a null request is ignored. Call on the frame thread.
    void send(HttpRequest* request);

    void setTimeoutForConnect(int seconds);
    int getTimeoutForConnect() const;
    void setTimeoutForRead(int seconds);
    int getTimeoutForRead() const;

    // Requests sent whose completion has not run yet.
    size_t getPendingCount() const;

    // Blocks until the worker has transferred every request sent so far and handed its completion
    // to the frame thread (where it runs at the start of the next frame); nothing when no client
    // exists. For code that steps frames itself and wants the worker in step with them.
    static void finishTransfers();

private:
    HttpClient();
    ~HttpClient();

    struct Job;
    struct Outcome;
    void workerLoop();
    Outcome perform(const Job& job);
    void complete(HttpRequest* request, Outcome& outcome);

    // Shared with completions handed to the frame thread, which may run after the client is gone.
    struct Liveness {
        HttpClient* client;
    };
    std::shared_ptr<Liveness> liveness_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::atomic<bool> abort_{false};
    std::deque<Job> queue_;
    bool transferring_ = false;    // the worker holds a job whose completion is not handed over
    std::condition_variable idle_; // the queue ran empty and no transfer is under way
    bool quit_ = false;
    int connectTimeout_ = 30;
    int readTimeout_ = 60;
    size_t pending_ = 0; // frame thread only
    std::thread worker_;
};

} // namespace eng
