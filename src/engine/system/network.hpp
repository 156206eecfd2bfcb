// Fetching from the web without holding up a frame. Only HTTP and HTTPS are spoken, also after a redirect;
// certificates are verified, and every transfer is bounded in time and size.
#pragma once

#include "engine/base/owner.hpp"
#include "engine/system/files.hpp"

#include <mutex>

namespace daybook {

struct HttpResponse {
    /// Why there is no whole answer, or why a download did not reach its file. Empty otherwise.
    std::string error;
    int status = 0;
    /// Empty for a download.
    std::string body;

    bool ok() const { return error.empty() && status == 200; }
};

class Network {
public:
    using OnResponse = std::function<void(const HttpResponse&)>;

    struct Limits {
        /// On the wall clock, from the moment a request has its turn.
        Duration time = 30s;
        std::size_t bytes = 8 << 20;
    };

    explicit Network(Engine& engine) : pEngine(engine) {}
    ~Network();

    /// Answers once, in a later frame, unless `owner` has ended or the handle was cancelled by then.
    Handle get(Owner& owner, std::string url, OnResponse onResponse);
    /// The same, but the body replaces `file`, and only when the answer is `ok`.
    Handle download(Owner& owner, std::string url, File file, OnResponse onResponse);

    /// Whether any transfer is waiting or under way.
    bool isBusy() const { return !pRequests.empty(); }

    /// The frame's step: hands over the answers that have arrived and starts the requests that wait.
    void update();

    /// For the requests made from now on.
    Limits limits;

private:
    class Request;

    Handle enqueue(Owner& owner, std::string url, std::optional<File> file, OnResponse onResponse);

    Engine& pEngine;
    std::mutex pWriting;
    std::vector<std::shared_ptr<Request>> pRequests;
};

} // namespace daybook
