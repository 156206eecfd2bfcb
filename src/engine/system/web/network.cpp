/*
 * Makes each request one browser fetch. Its callbacks only leave an answer in the transfer, which
 * makes the request over; the network's next update then delivers it. Dropping the transfer closes
 * the fetch, and that is how cancelling, joining and delivering all end it.
 */
#include "engine/engine.hpp"
#include "engine/system/request.hpp"

#include <emscripten/fetch.h>

#include <cstring>

namespace daybook {
namespace {

bool isWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

} // namespace

/// The browser makes the transfer, following redirects and checking certificates itself, and calls back on
/// this thread between frames.
struct Network::Request::Transfer {
    emscripten_fetch_t* fetch = nullptr;
    std::size_t limit = 0;
    // Empty while the fetch is under way. The first answer stands: the callbacks leave one that is
    // already there alone.
    std::optional<HttpResponse> answer;

    // Closing a fetch still under way calls onError before it returns; the members it touches live
    // until this body ends.
    ~Transfer() {
        if (fetch)
            emscripten_fetch_close(fetch);
    }

    static Transfer& of(emscripten_fetch_t* fetch) { return *static_cast<Transfer*>(fetch->userData); }

    static void onSuccess(emscripten_fetch_t* fetch) {
        Transfer& transfer = of(fetch);
        if (transfer.answer)
            return;
        HttpResponse response{.status = fetch->status};
        // Exactly the limit still passes. The body is copied, because closing the fetch frees its
        // data.
        if (fetch->numBytes > transfer.limit)
            response.error = "The answer is too large";
        else
            response.body.assign(fetch->data, fetch->numBytes);
        transfer.answer = std::move(response);
    }

    static void onError(emscripten_fetch_t* fetch) {
        Transfer& transfer = of(fetch);
        if (!transfer.answer)
            transfer.answer = HttpResponse{.error = fetch->status == 0 ? "No answer" : fetch->statusText,
                                           .status = fetch->status};
    }

    // The total is 0 when the server does not announce it, so the bytes received so far count too.
    // With a limit of 8 MiB, an announced 10 MiB is refused at the first report.
    static void onProgress(emscripten_fetch_t* fetch) {
        Transfer& transfer = of(fetch);
        if (!transfer.answer &&
            std::max(fetch->totalBytes, fetch->dataOffset + fetch->numBytes) > transfer.limit)
            transfer.answer = HttpResponse{.error = "The answer is too large"};
    }
};

// The limits are copied, so a later change to the network's does not reach this request.
Network::Request::Request(Network& network, std::string url, std::optional<File> file, OnResponse onResponse)
    : pUrl(std::move(url)), pFile(std::move(file)), pLimits(network.limits), pFiles(network.pEngine.files()),
      pWriting(network.pWriting), pOnResponse(std::move(onResponse)) {}

Network::Request::~Request() = default;

void Network::Request::start() {
    // A transfer, even one without a fetch, marks the request as started.
    if (pTransfer || !isActive())
        return;
    pTransfer = std::make_unique<Transfer>();
    pTransfer->limit = pLimits.bytes;
    // A refused address is answered like any other, in a later update rather than from here.
    if (!isWebAddress(pUrl)) {
        pTransfer->answer = HttpResponse{.error = "Only web addresses are fetched"};
        return;
    }
    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strcpy(attributes.requestMethod, "GET");
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    // At least 1, because 0 would mean no timeout.
    attributes.timeoutMSecs = std::max(1ul, static_cast<unsigned long>(pLimits.time.count()));
    attributes.userData = pTransfer.get();
    attributes.onsuccess = Transfer::onSuccess;
    attributes.onerror = Transfer::onError;
    attributes.onprogress = Transfer::onProgress;
    pTransfer->fetch = emscripten_fetch(&attributes, pUrl.c_str());
}

bool Network::Request::isOver() const {
    // Without a transfer, a request is over if cancelled, but not if it still waits for its turn.
    return pTransfer ? pTransfer->answer.has_value() : !isActive();
}

// Call it only once isOver() holds, since an active request must have its answer by then. The
// transfer is dropped before the callback, which frees the browser's copy of the body.
void Network::Request::deliver() {
    if (!isActive())
        return;
    finish();
    const HttpResponse response = conclude(std::move(*pTransfer->answer), true);
    pTransfer.reset();
    if (pOnResponse)
        pOnResponse(response);
}

void Network::Request::join() {
    // Nothing can be waited for on the thread that the callbacks need, so the fetch is dropped
    // instead.
    pTransfer.reset();
}

void Network::Request::onCancel() {
    pTransfer.reset();
}

} // namespace daybook
