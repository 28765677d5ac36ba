#include "engine/services/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"

namespace eng {

// ---- HttpRequest / HttpResponse ----

HttpRequest::~HttpRequest() { releaseTarget(); }

HttpRequest* HttpRequest::create() {
    auto* r = new HttpRequest();
    r->autorelease();
    return r;
}

void HttpRequest::setResponseCallback(Callback callback) {
    releaseTarget();
    callback_ = std::move(callback);
}

void HttpRequest::setResponseCallback(Ref* target, Callback callback) {
    if (target) target->retain();
    releaseTarget();
    target_ = target;
    callback_ = std::move(callback);
}

void HttpRequest::releaseTarget() {
    Ref* t = target_;
    target_ = nullptr;
    if (t) t->release();
}

HttpResponse::HttpResponse(HttpRequest* request) : request_(request) {
    if (request_) request_->retain();
}

HttpResponse::~HttpResponse() {
    if (request_) request_->release();
}

// ---- HttpClient ----

struct HttpClient::Job {
    HttpRequest* request; // retained; touched only on the frame thread
    Scheduler* scheduler;
    HttpRequest::Type type;
    std::string url;
    std::vector<char> data;
    std::vector<std::string> headers;
    int connectTimeout;
    int readTimeout;
    HttpRequest::ProgressCallback progress;
    std::string responseFile;
    int64_t maxBytes;
};

struct HttpClient::Outcome {
    bool succeed = false;
    long code = 0;
    int64_t bodySize = 0;
    bool tooLarge = false;
    std::vector<char> data;
    std::vector<char> header;
    std::string error;
};

namespace {

HttpClient*& instanceSlot() {
    static HttpClient* instance = nullptr;
    return instance;
}

// Where the body goes: memory, or the temporary file beside the request's response file (the
// body of a 2xx answer only), within the request's bound.
struct BodySink {
    CURL* curl;
    std::vector<char>* memory;
    const std::string* file; // empty: memory only
    std::string part;        // the temporary file
    FILE* out = nullptr;
    bool failed = false; // the file could not be written
    int64_t maxBytes = 0;
    int64_t received = 0;
    bool tooLarge = false;
};

size_t takeBody(char* ptr, size_t size, size_t count, void* userdata) {
    auto* sink = static_cast<BodySink*>(userdata);
    const size_t n = size * count;
    if (sink->maxBytes > 0) {
        // An answer that announces more than the bound is refused before its first byte is kept.
        curl_off_t length = -1;
        curl_easy_getinfo(sink->curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        if (length > sink->maxBytes || sink->received + static_cast<int64_t>(n) > sink->maxBytes) {
            sink->tooLarge = true;
            return 0;
        }
    }
    long code = 0;
    curl_easy_getinfo(sink->curl, CURLINFO_RESPONSE_CODE, &code);
    if (!sink->file->empty() && code >= 200 && code <= 299) {
        if (!sink->out) sink->out = std::fopen(sink->part.c_str(), "wb");
        if (!sink->out || std::fwrite(ptr, 1, n, sink->out) != n) {
            sink->failed = true;
            return 0;
        }
    } else {
        sink->memory->insert(sink->memory->end(), ptr, ptr + n);
    }
    sink->received += static_cast<int64_t>(n);
    return n;
}

// Keeps the header lines of the last answer only: a status line starts a new answer (after a
// redirect, or an interim 100).
size_t takeHeader(char* ptr, size_t size, size_t count, void* userdata) {
    auto* out = static_cast<std::vector<char>*>(userdata);
    const size_t n = size * count;
    if (n >= 5 && std::memcmp(ptr, "HTTP/", 5) == 0) out->clear();
    out->insert(out->end(), ptr, ptr + n);
    return n;
}

// What the transfer's progress callback sees: the client's stop flag, and where a request that
// wants its progress hears of it (the body of a 2xx answer only).
struct TransferWatch {
    CURL* curl;
    const std::atomic<bool>* abort;
    const HttpRequest::ProgressCallback* progress; // null: not wanted
    Scheduler* scheduler;
    std::function<bool()> clientAlive;
    int lastPercent = -1;
    // The stall check: the transfer fails when no byte moved for `stall` (zero: never).
    std::chrono::milliseconds stall{0};
    curl_off_t lastBytes = -1;
    std::chrono::steady_clock::time_point lastMove = std::chrono::steady_clock::now();
    bool stalled = false;
};

int watchTransfer(void* clientp, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t ulnow) {
    auto* watch = static_cast<TransferWatch*>(clientp);
    if (watch->abort->load()) return 1;
    const auto now = std::chrono::steady_clock::now();
    if (dlnow + ulnow != watch->lastBytes) {
        watch->lastBytes = dlnow + ulnow;
        watch->lastMove = now;
    } else if (watch->stall.count() > 0 && now - watch->lastMove >= watch->stall) {
        watch->stalled = true;
        return 1;
    }
    long code = 0;
    if (watch->progress && dltotal > 0 && curl_easy_getinfo(watch->curl, CURLINFO_RESPONSE_CODE, &code) == CURLE_OK &&
        code >= 200 && code <= 299) {
        const int percent = static_cast<int>(dlnow * 100 / dltotal);
        if (percent != watch->lastPercent) {
            watch->lastPercent = percent;
            HttpRequest::ProgressCallback progress = *watch->progress;
            std::function<bool()> alive = watch->clientAlive;
            const int64_t received = dlnow, total = dltotal;
            watch->scheduler->runOnFrameThread([progress, alive, received, total] {
                if (alive()) progress(received, total);
            });
        }
    }
    return 0;
}

} // namespace

HttpClient* HttpClient::getInstance() {
    HttpClient*& slot = instanceSlot();
    if (!slot) {
        static bool initialised = false;
        if (!initialised) {
            curl_global_init(CURL_GLOBAL_DEFAULT);
            // A fresh director must not receive completions of the old one's requests.
            Director::addResetHook([] { HttpClient::destroyInstance(); });
            initialised = true;
        }
        slot = new HttpClient();
    }
    return slot;
}

void HttpClient::destroyInstance() {
    HttpClient*& slot = instanceSlot();
    delete slot;
    slot = nullptr;
}

HttpClient::HttpClient() : liveness_(std::make_shared<Liveness>(Liveness{this})) {
    worker_ = std::thread([this] { workerLoop(); });
}

HttpClient::~HttpClient() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
    }
    abort_ = true;
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
    liveness_->client = nullptr;
    // Requests that never started are dropped here; the one cut off hands over a release only.
    for (Job& job : queue_) job.request->release();
    queue_.clear();
}

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    request->retain();
    ++pending_;
    Job job{request,
            Director::getInstance()->getScheduler(),
            request->getRequestType(),
            request->getUrl(),
            request->getRequestData(),
            request->getHeaders(),
            0,
            0,
            request->getProgressCallback(),
            request->getResponseFile(),
            request->getMaxResponseBytes()};
    {
        std::lock_guard<std::mutex> lock(mutex_);
        job.connectTimeout = connectTimeout_;
        job.readTimeout = readTimeout_;
        queue_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void HttpClient::setTimeoutForConnect(int seconds) {
    std::lock_guard<std::mutex> lock(mutex_);
    connectTimeout_ = std::max(0, seconds);
}

int HttpClient::getTimeoutForConnect() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return connectTimeout_;
}

void HttpClient::setTimeoutForRead(int seconds) {
    std::lock_guard<std::mutex> lock(mutex_);
    readTimeout_ = std::max(0, seconds);
}

int HttpClient::getTimeoutForRead() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return readTimeout_;
}

size_t HttpClient::getPendingCount() const { return pending_; }

void HttpClient::finishTransfers() {
    HttpClient* client = instanceSlot();
    if (!client) return;
    std::unique_lock<std::mutex> lock(client->mutex_);
    client->idle_.wait(lock, [client] { return client->quit_ || (client->queue_.empty() && !client->transferring_); });
}

void HttpClient::workerLoop() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return quit_ || !queue_.empty(); });
            if (quit_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
            transferring_ = true;
        }
        auto outcome = std::make_shared<Outcome>(perform(job));
        std::shared_ptr<Liveness> liveness = liveness_;
        HttpRequest* request = job.request;
        job.scheduler->runOnFrameThread([liveness, request, outcome] {
            if (liveness->client)
                liveness->client->complete(request, *outcome);
            else
                request->release();
        });
        {
            std::lock_guard<std::mutex> lock(mutex_);
            transferring_ = false;
        }
        idle_.notify_all();
    }
}

HttpClient::Outcome HttpClient::perform(const Job& job) {
    Outcome out;
    CURL* curl = curl_easy_init();
    if (!curl) {
        out.error = "cannot start a transfer";
        return out;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    curl_slist* headers = nullptr;
    for (const std::string& h : job.headers) headers = curl_slist_append(headers, h.c_str());

    curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(job.connectTimeout));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    BodySink sink{curl, &out.data, &job.responseFile, job.responseFile + ".part"};
    sink.maxBytes = job.maxBytes;
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, takeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, takeHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &out.header);
    std::shared_ptr<Liveness> liveness = liveness_;
    TransferWatch watch{curl, &abort_, job.progress ? &job.progress : nullptr, job.scheduler,
                        [liveness] { return liveness->client != nullptr; }};
    watch.stall = std::chrono::seconds(job.readTimeout);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, watchTransfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &watch);
    if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (job.type == HttpRequest::Type::POST) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.data.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, job.data.empty() ? "" : job.data.data());
    }

    CURLcode rc = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &out.code);
    // A short answer can arrive whole between two progress calls: its end is told all the same.
    curl_off_t length = -1;
    curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    watch.stall = std::chrono::milliseconds(0); // the transfer is over
    if (rc == CURLE_OK && length > 0 && sink.received == length) watchTransfer(&watch, length, length, 0, 0);
    if (sink.out && std::fclose(sink.out) != 0) sink.failed = true;
    sink.out = nullptr;
    out.bodySize = sink.received;
    out.tooLarge = sink.tooLarge;
    if (sink.tooLarge) {
        out.error = "the answer is larger than " + std::to_string(job.maxBytes) + " bytes";
    } else if (watch.stalled) {
        out.error = "timed out: no byte arrived for " + std::to_string(job.readTimeout) + " s";
    } else if (sink.failed) {
        out.error = "cannot write " + job.responseFile;
    } else if (rc != CURLE_OK) {
        out.error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(rc);
    } else if (out.code < 200 || out.code > 299) {
        out.error = "HTTP status " + std::to_string(out.code);
    } else {
        out.succeed = true;
    }
    if (!job.responseFile.empty()) {
        // The file appears whole or not at all; an empty body makes an empty file.
        if (out.succeed) {
            if (std::FILE* made = std::fopen(sink.part.c_str(), "ab")) {
                std::fclose(made);
            }
            if (std::rename(sink.part.c_str(), job.responseFile.c_str()) != 0) {
                out.succeed = false;
                out.error = "cannot write " + job.responseFile;
            }
        }
        if (!out.succeed) std::remove(sink.part.c_str());
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return out;
}

void HttpClient::complete(HttpRequest* request, Outcome& outcome) {
    auto* response = new HttpResponse(request);
    response->succeed_ = outcome.succeed;
    response->responseCode_ = outcome.code;
    response->bodySize_ = outcome.bodySize;
    response->tooLarge_ = outcome.tooLarge;
    response->data_ = std::move(outcome.data);
    response->header_ = std::move(outcome.header);
    response->error_ = std::move(outcome.error);
    // A 304 answers a conditional request: the caller's copy is current, nothing failed.
    if (!response->succeed_ && response->responseCode_ != 304)
        log("HttpClient: %s failed: %s", request->getUrl().c_str(), response->error_.c_str());
    if (pending_ > 0) --pending_;
    // Copy: the callback may replace the request's callback or drop its target.
    HttpRequest::Callback callback = request->getResponseCallback();
    if (callback) callback(this, response);
    request->releaseTarget();
    response->release();
    request->release();
}

} // namespace eng
