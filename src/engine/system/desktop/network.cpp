#include "engine/system/network.hpp"
#include "engine/system/request.hpp"

#include "engine/base/error.hpp"
#include "engine/engine.hpp"

// Its functions are called through pointers, so the macros that check their arguments cannot stand in.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <future>

namespace daybook {
namespace {

constexpr long kMostRedirects = 5;
constexpr int kCancelCheckMilliseconds = 20;
constexpr const char* kProtocols = "http,https";

/// Each function of the web library that is called, by its own name less the `curl_`. The one list both
/// declares the pointers and looks them up.
// clang-format off
#define DAYBOOK_CURL_FUNCTIONS(X)                                                                  \
    X(global_init)                                                                                 \
    X(easy_init) X(easy_cleanup) X(easy_setopt) X(easy_getinfo) X(easy_strerror)                  \
    X(multi_init) X(multi_cleanup) X(multi_add_handle) X(multi_remove_handle) X(multi_perform)     \
    X(multi_poll) X(multi_info_read)
// clang-format on

/// The web library, with the score of libraries that it needs, is loaded only once a request is made: most
/// runs make none, and it would hold several megabytes from the start.
struct Curl {
#define DAYBOOK_CURL_POINTER(name) decltype(&curl_##name) name = nullptr;
    DAYBOOK_CURL_FUNCTIONS(DAYBOOK_CURL_POINTER)
#undef DAYBOOK_CURL_POINTER

    /// Loaded once, by whichever thread asks first. Throws when it cannot be.
    static const Curl& library() {
        static const Curl curl = load();
        return curl;
    }

private:
    static Curl load() {
        // Never closed: it keeps state of its own to the end of the process.
        void* const library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            throw Error("The web library cannot be loaded: {}", dlerror());
        const auto find = [library]<class Function>(Function& function, const char* name) {
            function = reinterpret_cast<Function>(dlsym(library, name));
            if (!function)
                throw Error("The web library has no {}", name);
        };
        Curl curl;
#define DAYBOOK_CURL_FIND(name) find(curl.name, "curl_" #name);
        DAYBOOK_CURL_FUNCTIONS(DAYBOOK_CURL_FIND)
#undef DAYBOOK_CURL_FIND
        // Done here, where only one thread can be, rather than by the first transfer of each.
        if (const CURLcode code = curl.global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK)
            throw Error("The web library cannot start: {}", curl.easy_strerror(code));
        return curl;
    }
};

#undef DAYBOOK_CURL_FUNCTIONS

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

void configure(const Curl& lib, CURL* curl, const std::string& url, Duration time, Body& body) {
    lib.easy_setopt(curl, CURLOPT_URL, url.c_str());
    lib.easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
    lib.easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    lib.easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    lib.easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
    lib.easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    lib.easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    lib.easy_setopt(curl, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(time.count())));
    lib.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Giving up must not wait for a name look-up that hangs.
    lib.easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
    lib.easy_setopt(curl, CURLOPT_WRITEFUNCTION, receive);
    lib.easy_setopt(curl, CURLOPT_WRITEDATA, &body);
}

/// Like a plain transfer, but quick to notice that the answer is no longer wanted.
CURLcode perform(const Curl& lib, CURL* curl, const std::atomic<bool>& abandoned) {
    const std::unique_ptr<CURLM, decltype(lib.multi_cleanup)> multi(lib.multi_init(), lib.multi_cleanup);
    lib.multi_add_handle(multi.get(), curl);
    int running = 0;
    while (!abandoned && lib.multi_perform(multi.get(), &running) == CURLM_OK && running > 0)
        lib.multi_poll(multi.get(), nullptr, 0, kCancelCheckMilliseconds, nullptr);

    int unread = 0;
    const CURLMsg* outcome = lib.multi_info_read(multi.get(), &unread);
    const CURLcode code = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    lib.multi_remove_handle(multi.get(), curl);
    return code;
}

HttpResponse fetch(const std::string& url, Network::Limits limits, const std::atomic<bool>& abandoned) {
    const Curl* lib = nullptr;
    try {
        lib = &Curl::library();
    } catch (const Error& failure) {
        return {.error = failure.what()};
    }
    const std::unique_ptr<CURL, decltype(lib->easy_cleanup)> curl(lib->easy_init(), lib->easy_cleanup);
    if (!curl)
        return {.error = lib->easy_strerror(CURLE_FAILED_INIT)};
    Body body{.limit = limits.bytes};
    configure(*lib, curl.get(), url, limits.time, body);
    if (const CURLcode code = perform(*lib, curl.get(), abandoned); code != CURLE_OK)
        return {.error = code == CURLE_WRITE_ERROR ? "The answer is too large" : lib->easy_strerror(code)};

    long status = 0;
    lib->easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    return {.status = static_cast<int>(status), .body = std::move(body.bytes)};
}

} // namespace

/// Runs on a thread of its own, which reads nothing that the frames change but `abandoned`.
struct Network::Request::Transfer {
    std::atomic<bool> abandoned = false;
    std::future<HttpResponse> answer;
};

Network::Request::Request(Network& network, std::string url, std::optional<File> file, OnResponse onResponse)
    : pUrl(std::move(url)), pFile(std::move(file)), pLimits(network.limits), pFiles(network.pEngine.files()),
      pWriting(network.pWriting), pOnResponse(std::move(onResponse)) {}

Network::Request::~Request() = default;

void Network::Request::start() {
    if (!pTransfer)
        pTransfer = std::make_unique<Transfer>();
    if (isActive() && !pTransfer->answer.valid())
        pTransfer->answer = std::async(std::launch::async, [this] {
            return conclude(fetch(pUrl, pLimits, pTransfer->abandoned), !pTransfer->abandoned);
        });
}

bool Network::Request::isOver() const {
    return pTransfer && pTransfer->answer.valid()
               ? pTransfer->answer.wait_for(0s) == std::future_status::ready
               : !isActive();
}

void Network::Request::deliver() {
    if (!isActive())
        return;
    finish();
    const HttpResponse response = pTransfer->answer.get();
    if (pOnResponse)
        pOnResponse(response);
}

void Network::Request::join() {
    if (pTransfer)
        pTransfer->answer = {};
}

void Network::Request::onCancel() {
    if (pTransfer)
        pTransfer->abandoned = true;
}

} // namespace daybook
