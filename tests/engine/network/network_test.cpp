/*
 * Checks web requests against a local test server, and which links may be opened. Transfers run
 * beside the engine and answers are handed over as it steps, so tests either step it themselves or
 * call finishTransfers before looking at results. Limits on size and time are set on the network
 * object by each test that needs them.
 */
#include "engine/system/network.hpp"

#include "engine/system/links.hpp"
#include "support/sandbox.hpp"
#include "support/web/webserver.hpp"

#include <gmock/gmock.h>

#include <thread>

namespace daybook {
namespace {

using Manner = WebServer::Reply::Manner;
using Clock = std::chrono::steady_clock;

class Web : public testing::Test {
protected:
    // Turns the asynchronous call into a plain one. If no answer came, value throws and the test
    // fails.
    HttpResponse download(const std::string& url, const std::string& name = "image.png") {
        std::optional<HttpResponse> answer;
        network.download(owner, url, {name, Directory::Temporary},
                         [&](const auto& given) { answer = given; });
        finishTransfers(engine);
        return answer.value();
    }

    Sandbox sandbox;
    WebServer server;
    Engine engine{{.directories = sandbox.directories()}};
    Network& network = engine.network();
    Owner owner{engine};
};

TEST_F(Web, AnswersArriveInFramesAndMayAskForMore) {
    server.serve("/moved", {.location = "/list"});
    server.serve("/list", {.body = "apps"});
    std::vector<std::string> bodies;
    const auto note = [&](const HttpResponse& answer) {
        bodies.push_back(answer.ok() ? answer.body : "failed");
    };
    network.get(owner, server.url("/moved?a=timestamp"), [&](const HttpResponse& answer) {
        note(answer);
        // Requests made inside an answer keep the network busy, so the loop below runs on until
        // all ten bodies are in: one through the redirect and nine direct.
        for (int i = 0; i < 9; ++i)
            network.get(owner, server.url("/list"), note);
    });
    // The deadline turns a transfer that hangs into a failed comparison.
    for (const auto end = Clock::now() + 30s; network.isBusy() && Clock::now() < end;)
        engine.step();
    EXPECT_EQ(bodies, std::vector<std::string>(10, "apps"));
}

TEST_F(Web, OnlyAWholeAnswerWithStatus200ReachesItsFile) {
    const std::string picture(5000, 'p');
    // The limit equals the good picture's size, so 5000 bytes pass and the 5001 of /huge do not.
    network.limits.bytes = picture.size();
    sandbox.put("secret", "secret");
    server.serve("/good", {.body = picture});
    server.serve("/error", {.body = "sorry", .status = 500});
    server.serve("/partial", {.body = "part", .status = 206});
    server.serve("/cut", {.body = picture, .manner = Manner::CutOff});
    server.serve("/huge", {.body = picture + "p"});
    server.serve("/loop", {.location = "/loop"});
    server.serve("/local", {.location = "file://" + sandbox.root + "/secret"});

    // The failures come before the good download, which would leave a file where none may be. Even
    // status 206 counts as a failure.
    for (const char* path : {"/missing", "/error", "/partial", "/cut", "/huge", "/loop", "/local"}) {
        EXPECT_FALSE(download(server.url(path)).ok()) << path;
        EXPECT_FALSE(sandbox.get("tmp/image.png")) << path;
    }
    EXPECT_THAT(download("file://" + sandbox.root + "/secret").error, testing::HasSubstr("protocol"));
    // A name that climbs out of its directory is refused, and the file it points at keeps its
    // content.
    EXPECT_FALSE(download(server.url("/good"), "../secret").ok());
    EXPECT_EQ(sandbox.get("secret"), "secret");

    EXPECT_TRUE(download(server.url("/good")).ok());
    EXPECT_EQ(sandbox.get("tmp/image.png"), picture);
}

TEST_F(Web, ACertificateThatNobodyVouchesForIsRefused) {
    const std::string pem = sandbox.root + "/server.pem";
    // Makes a self-signed certificate for the server's own address, so the missing issuer is what
    // is wrong with it. Key and certificate share one file.
    const std::string command = fmt::format(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=127.0.0.1 "
        "-keyout '{0}' -out '{0}' 2>/dev/null",
        pem);
    ASSERT_EQ(std::system(command.c_str()), 0);
    WebServer impostor(pem);
    impostor.serve("/good", {.body = "picture"});

    EXPECT_THAT(download(impostor.url("/good")).error, testing::HasSubstr("certificate"));
    // The connection is given up before the request is sent.
    EXPECT_EQ(impostor.requestsFor("/good"), 0);
}

TEST_F(Web, ASilentServerTimesOut) {
    server.serve("/silent", {.manner = Manner::Never});
    network.limits.time = 200ms;
    EXPECT_THAT(download(server.url("/silent")).error, testing::HasSubstr("Timeout"));
}

TEST_F(Web, ARequestEndsWithItsOwnerWithoutWaitingForTheServer) {
    server.serve("/silent", {.manner = Manner::Never});
    // Far longer than the test may take, so a timeout cannot be what ends the requests.
    network.limits.time = 10min;
    for (int i = 0; i < 6; ++i)
        network.get(owner, server.url("/silent"), [](auto&) { FAIL() << "answered after the owner's end"; });
    engine.step();
    // Waits until at least one request has reached the server, so that ending the owner interrupts
    // a transfer under way.
    for (const auto end = Clock::now() + 30s; server.requestsFor("/silent") == 0 && Clock::now() < end;)
        std::this_thread::sleep_for(1ms);

    owner.end();
    finishTransfers(engine);
    // At most four of the six had been sent; the others were still waiting and must not go out
    // after the owner's end.
    EXPECT_THAT(server.requestsFor("/silent"), testing::AllOf(testing::Ge(1), testing::Le(4)));
}

TEST(Links, OnlyWebAndStoreAddressesAreOpened) {
    Engine engine({});
    engine.log().silenced = true;
    for (const char* address : {"file:///etc/passwd", "--help", "javascript:x", "https://a.example/ b", "",
                                "https://a.example/?q=$(x);", "market://details?id=a"})
        engine.links().open(address);
    // The shell characters in the accepted web address come through unchanged, while the address
    // with a space is dropped.
    EXPECT_THAT(engine.links().recorded(),
                testing::ElementsAre("https://a.example/?q=$(x);", "market://details?id=a"));
}

} // namespace
} // namespace daybook
