// A real HTTP server on loopback, for as long as the object lives. Paths that were not given answer 404.
#pragma once

#include <memory>
#include <string>

namespace daybook {

class WebServer {
public:
    struct Reply {
        enum class Manner { Whole, CutOff, Never };

        std::string body;
        int status = 200;
        /// Redirects there when not empty.
        std::string location;
        Manner manner = Manner::Whole;
    };

    /// Speaks HTTPS when given a file that holds a certificate and its key.
    explicit WebServer(const std::string& pemFile = {});
    ~WebServer();

    /// `path` is matched without its query.
    void serve(const std::string& path, Reply reply);
    /// "http://127.0.0.1:port" followed by `path`.
    std::string url(const std::string& path = {}) const;
    int requestsFor(const std::string& path) const;

private:
    struct Running;
    std::unique_ptr<Running> pRunning;
};

class Engine;

/// Hands over answers until no transfer is left, without moving the clock. Throws after half a minute.
void finishTransfers(Engine& engine);

} // namespace daybook
