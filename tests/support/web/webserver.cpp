/*
 * Answers GET requests on a loopback port from a thread of its own, out of a table of replies that
 * a test can change while the server runs. The table, the request counts and the stop flag are
 * shared between the test's thread and the request handlers, and one mutex guards them. A reply
 * can arrive whole, break off half way or be held back until the server is destroyed.
 * `finishTransfers` is the client's side: it pumps the engine's network until nothing is under
 * way.
 */
#include "support/web/webserver.hpp"

#include "engine/engine.hpp"
#include "engine/system/network.hpp"

#include <httplib.h>

#include <csignal>

namespace daybook {

struct WebServer::Running {
    void answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        ++requests[request.path];
        // A copy, because the wait below gives up the mutex and `serve` may replace the entry
        // meanwhile.
        const Reply reply = replies.contains(request.path) ? replies[request.path] : Reply{"Not found", 404};
        if (reply.manner == Reply::Manner::Never)
            stopped.wait(lock, [this] { return isStopping; });

        response.status = reply.status;
        // Has to follow the status, which the redirect replaces with 302.
        if (!reply.location.empty())
            response.set_redirect(reply.location);
        if (reply.manner != Reply::Manner::CutOff) {
            response.set_content(reply.body, "text/plain");
            return;
        }
        // Announces the full length but sends half, 5 bytes of 10, and then gives up, so the
        // client sees the body end too early. The provider runs after this method has returned and
        // so keeps its own copy of the reply.
        response.set_content_provider(reply.body.size(), "text/plain", [reply](auto, auto, auto& sink) {
            sink.write(reply.body.data(), reply.body.size() / 2);
            return false;
        });
    }

    std::unique_ptr<httplib::Server> server;
    const char* scheme = "http";
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable stopped;
    bool isStopping = false;
    std::map<std::string, Reply> replies;
    std::map<std::string, int> requests;
};

WebServer::WebServer(const std::string& pemFile) : pRunning(std::make_unique<Running>()) {
    // Clients that hang up early are part of what is tested.
    std::signal(SIGPIPE, SIG_IGN);
    setenv("no_proxy", "127.0.0.1", 1);
    Running& running = *pRunning;
    if (pemFile.empty()) {
        running.server = std::make_unique<httplib::Server>();
    } else {
        running.server = std::make_unique<httplib::SSLServer>(pemFile.c_str(), pemFile.c_str());
        running.scheme = "https";
    }
    running.server->Get(
        ".*", [&running](const auto& request, auto& response) { running.answer(request, response); });
    running.port = running.server->bind_to_any_port("127.0.0.1");
    if (running.port < 0)
        throw Error("Cannot listen on loopback");
    running.thread = std::thread([&running] { running.server->listen_after_bind(); });
    // A server that is not yet running would not hear `stop`.
    while (!running.server->is_running())
        std::this_thread::sleep_for(1ms);
}

WebServer::~WebServer() {
    {
        // A handler that is held back must wake before the join, which would otherwise wait for it
        // forever. Setting the flag under the mutex means that no handler can miss it between its
        // check and its sleep.
        const std::lock_guard lock(pRunning->mutex);
        pRunning->isStopping = true;
    }
    pRunning->stopped.notify_all();
    pRunning->server->stop();
    pRunning->thread.join();
}

void WebServer::serve(const std::string& path, Reply reply) {
    const std::lock_guard lock(pRunning->mutex);
    pRunning->replies[path] = std::move(reply);
}

std::string WebServer::url(const std::string& path) const {
    return fmt::format("{}://127.0.0.1:{}{}", pRunning->scheme, pRunning->port, path);
}

int WebServer::requestsFor(const std::string& path) const {
    const std::lock_guard lock(pRunning->mutex);
    // A path that nobody asked for is entered here with a count of 0.
    return pRunning->requests[path];
}

void finishTransfers(Engine& engine) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (engine.network().isBusy()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw Error("A transfer never ended");
        std::this_thread::sleep_for(2ms);
        // Only the transfers move on: the engine's clock must not depend on how fast the machine is.
        engine.network().update();
    }
}

} // namespace daybook
