#include "engine/system/network.hpp"

#include "engine/engine.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <future>

namespace daybook {
namespace {

constexpr std::size_t kMostAtOnce = 4;
constexpr long kMostRedirects = 5;
constexpr int kCancelCheckMilliseconds = 20;
constexpr const char* kProtocols = "http,https";

struct Body {
    std::string bytes;
    std::size_t limit;
};

std::size_t receive(char* data, std::size_t, std::size_t count, void* target) {
    Body& body = *static_cast<Body*>(target);
    if (count > body.limit - body.bytes.size())
        return CURL_WRITEFUNC_ERROR;
    body.bytes.append(data, count);
    return count;
}

void configure(CURL* curl, const std::string& url, Duration time, Body& body) {
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(time.count())));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Giving up must not wait for a name look-up that hangs.
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
}

/// Like curl_easy_perform, but quick to notice that the answer is no longer wanted.
CURLcode perform(CURL* curl, const std::atomic<bool>& abandoned) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    curl_multi_add_handle(multi.get(), curl);
    int running = 0;
    while (!abandoned && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0)
        curl_multi_poll(multi.get(), nullptr, 0, kCancelCheckMilliseconds, nullptr);

    int unread = 0;
    const CURLMsg* outcome = curl_multi_info_read(multi.get(), &unread);
    const CURLcode code = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), curl);
    return code;
}

HttpResponse fetch(const std::string& url, Network::Limits limits, const std::atomic<bool>& abandoned) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl)
        return {.error = curl_easy_strerror(CURLE_FAILED_INIT)};
    Body body{.limit = limits.bytes};
    configure(curl.get(), url, limits.time, body);
    if (const CURLcode code = perform(curl.get(), abandoned); code != CURLE_OK)
        return {.error = code == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(code)};

    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    return {.status = static_cast<int>(status), .body = std::move(body.bytes)};
}

} // namespace

/// Runs on a thread of its own, which reads nothing that the frames change but `pAbandoned`.
class Network::Request : public Task {
public:
    Request(Network& network, std::string url, std::optional<File> file, OnResponse onResponse)
        : pUrl(std::move(url)), pFile(std::move(file)), pLimits(network.limits),
          pFiles(network.pEngine.files()), pWriting(network.pWriting), pOnResponse(std::move(onResponse)) {}

    void start() {
        if (isActive() && !pAnswer.valid())
            pAnswer = std::async(std::launch::async, [this] { return transfer(); });
    }

    bool isOver() const {
        return pAnswer.valid() ? pAnswer.wait_for(0s) == std::future_status::ready : !isActive();
    }

    void deliver() {
        if (!isActive())
            return;
        finish();
        const HttpResponse response = pAnswer.get();
        if (pOnResponse)
            pOnResponse(response);
    }

    void join() { pAnswer = {}; }

private:
    void onCancel() override { pAbandoned = true; }

    HttpResponse transfer() {
        HttpResponse response = fetch(pUrl, pLimits, pAbandoned);
        if (!pFile)
            return response;
        const std::lock_guard oneAtATime(pWriting);
        if (response.ok() && !pAbandoned && !pFiles.write(*pFile, response.body))
            response.error = "Cannot write " + pFile->name;
        response.body.clear();
        return response;
    }

    const std::string pUrl;
    const std::optional<File> pFile;
    const Limits pLimits;
    const Files pFiles;
    std::mutex& pWriting;
    OnResponse pOnResponse;
    std::atomic<bool> pAbandoned = false;
    std::future<HttpResponse> pAnswer;
};

Network::~Network() {
    for (const auto& request : pRequests)
        request->cancel();
    for (const auto& request : pRequests)
        request->join();
}

Handle Network::get(Owner& owner, std::string url, OnResponse onResponse) {
    return enqueue(owner, std::move(url), std::nullopt, std::move(onResponse));
}

Handle Network::download(Owner& owner, std::string url, File file, OnResponse onResponse) {
    return enqueue(owner, std::move(url), std::move(file), std::move(onResponse));
}

Handle Network::enqueue(Owner& owner, std::string url, std::optional<File> file, OnResponse onResponse) {
    pRequests.push_back(
        std::make_shared<Request>(*this, std::move(url), std::move(file), std::move(onResponse)));
    return owner.own(pRequests.back());
}

void Network::update() {
    // A copy, because an answer may lead to the next request.
    for (const auto& request : std::vector(pRequests)) {
        if (request->isOver()) {
            std::erase(pRequests, request);
            pEngine.log().guard([&] { request->deliver(); });
        }
    }
    for (std::size_t i = 0; i < std::min(pRequests.size(), kMostAtOnce); ++i)
        pEngine.log().guard([&] { pRequests[i]->start(); });
}

} // namespace daybook
