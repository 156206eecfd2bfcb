/*
 * Queues requests in order of arrival; once a frame it hands over those that are over, then starts
 * the ones at the front. A request keeps its place until it is over, so at most four run at once.
 */
#include "engine/system/network.hpp"

#include "engine/engine.hpp"
#include "engine/system/request.hpp"

namespace daybook {
namespace {

constexpr std::size_t kMostAtOnce = 4;

} // namespace

HttpResponse Network::Request::conclude(HttpResponse response, bool isWanted) const {
    if (!pFile)
        return response;
    // The mutex is the network's, shared by its requests, so their downloads are written one at a
    // time.
    const std::lock_guard oneAtATime(pWriting);
    if (response.ok() && isWanted && !pFiles.write(*pFile, response.body))
        response.error = "Cannot write " + pFile->name;
    response.body.clear();
    return response;
}

Network::~Network() {
    // All are cancelled before the first wait, so that they wind down together.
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
            // Taken out first, so that isBusy() no longer counts it while its answer is handled.
            std::erase(pRequests, request);
            pEngine.log().guard([&] { request->deliver(); });
        }
    }
    // This reaches running requests again each frame; start() ignores those.
    for (std::size_t i = 0; i < std::min(pRequests.size(), kMostAtOnce); ++i)
        pEngine.log().guard([&] { pRequests[i]->start(); });
}

} // namespace daybook
