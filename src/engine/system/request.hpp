// One transfer of `Network`, made by the platform's own means: each platform defines `Transfer` and the
// methods below.
#pragma once

#include "engine/system/network.hpp"

namespace daybook {

class Network::Request : public Task {
public:
    Request(Network& network, std::string url, std::optional<File> file, OnResponse onResponse);
    ~Request() override;

    /// Begins the transfer, once, unless the request was cancelled.
    void start();
    bool isOver() const;
    /// Hands the answer over, unless the request was cancelled.
    void deliver();
    /// Waits for a transfer under way to end.
    void join();

private:
    struct Transfer;

    void onCancel() override;
    /// The answer, with a download written to its file unless it is no longer wanted. A download's body is
    /// not kept.
    HttpResponse conclude(HttpResponse response, bool isWanted) const;

    const std::string pUrl;
    const std::optional<File> pFile;
    const Limits pLimits;
    const Files pFiles;
    std::mutex& pWriting;
    OnResponse pOnResponse;
    std::unique_ptr<Transfer> pTransfer;
};

} // namespace daybook
