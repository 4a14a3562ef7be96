/*
 * Sends real requests to a scripted loopback server and to local files, then checks the result,
 * error text, body and progress. Requests advance only while something polls, so Fetch sends one
 * and PollUntil keeps calling WebRequest::Poll until it is done. The abort test subscribes to
 * completion itself and runs engine frames instead. The last test opens the curl library on its
 * own, without a request.
 */
#include "engine/net/WebRequest.h"

#include "engine/net/Curl.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

namespace vex {
namespace {

class WebRequestTest : public EngineTest {
protected:
    static void PollUntil(const std::function<bool()>& holds) {
        for (int tries = 0; tries < 10'000 && !holds(); ++tries) {
            WebRequest::Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Gives up after 10,000 tries of at least a millisecond each. A failed assertion leaves
        // only this function, so Fetch still returns its unfinished request.
        ASSERT_TRUE(holds());
    }

    static std::shared_ptr<WebRequest> Fetch(const std::string& url, float timeout = 0) {
        const auto request = WebRequest::Get(url);
        request->timeout = timeout;
        request->Send();
        PollUntil([&] { return request->IsDone(); });
        return request;
    }
};

TEST_F(WebRequestTest, FetchesBytesFromServersAndFiles) {
    // The length is given because a plain C string would end at the zero byte, and the body must
    // keep it.
    const std::string bytes("a\0\xff", 3);
    const LoopbackServer server({LoopbackServer::Answer(bytes)});
    const TempFolder folder;
    for (const auto& url : {server.Url(), WebRequest::FileUrl(folder.Write("a b#%.bin", bytes))}) {
        const auto request = Fetch(url);
        EXPECT_EQ(request->Result(), RequestResult::Success) << request->Error();
        EXPECT_EQ(request->Body(), bytes);
        EXPECT_EQ(request->ResponseCode(), 200);
        EXPECT_EQ(request->Progress(), 1);
    }
}

TEST_F(WebRequestTest, TellsFailuresApart) {
    const LoopbackServer server({
        LoopbackServer::Answer("", 404),
        LoopbackServer::HangUp(),
        {"HTTP/1.1 302 -\r\nLocation: file:///dev/null\r\nContent-Length: 0\r\n\r\n"},
        LoopbackServer::Stall(),
    });
    // The server gives its answers in the order listed, one to a request, so the fetches below
    // must keep that order.
    const auto missing = Fetch(server.Url());
    EXPECT_EQ(missing->Result(), RequestResult::ProtocolError);
    EXPECT_EQ(missing->ResponseCode(), 404);
    EXPECT_EQ(Fetch(server.Url())->Result(), RequestResult::ConnectionError);
    EXPECT_EQ(Fetch(server.Url())->Error(), "Unsupported Protocol") << "no redirect to a file";
    EXPECT_EQ(Fetch(server.Url(), 0.05f)->Error(), "Request timeout");
    EXPECT_EQ(Fetch("file:///no/such/file")->Result(), RequestResult::ConnectionError);
    EXPECT_EQ(Fetch("http://[")->Error(), "Malformed URL");
}

TEST_F(WebRequestTest, StopsAtItsMostBytes) {
    const auto request = WebRequest::Get("file:///dev/zero");
    request->maxBytes = 1000;
    request->Send();
    PollUntil([&] { return request->IsDone(); });
    EXPECT_EQ(request->Result(), RequestResult::DataProcessingError);
    EXPECT_EQ(request->Error(), "Response body too large");
    EXPECT_LE(request->Body().size(), 1000u);
}

TEST_F(WebRequestTest, ShowsProgressAndCompletesOnceInTheFrameAfterAnAbort) {
    const LoopbackServer server({LoopbackServer::Stall("12345678", 2)});
    const auto request = WebRequest::Get(server.Url());
    int completions = 0;
    const Subscription watch = request->onCompleted.Subscribe([&] { ++completions; });
    request->Send();
    PollUntil([&] { return request->DownloadedBytes() == 2; });
    // Two bytes have come of the eight announced: 2 / 8 = 0.25.
    EXPECT_EQ(request->Progress(), 0.25f);

    request->Abort();
    request->Abort();
    EXPECT_EQ(request->Error(), "Request aborted");
    // Aborting sets the error at once but leaves the completion to a later frame; two aborts and
    // two frames still raise it once.
    EXPECT_EQ(completions, 0);
    RunFrames(2);
    EXPECT_EQ(completions, 1);
    EXPECT_THROW(request->Send(), std::logic_error);
}

TEST(Curl, OpensOnlyALibraryThatHasEveryCall) {
    EXPECT_FALSE(Curl::Open("libvexmarch-nothing.so.1"));
    EXPECT_FALSE(Curl::Open("libz.so.1")) << "a library, but not the web's";
    const std::optional<Curl> curl = Curl::Open("libcurl.so.4");
    ASSERT_TRUE(curl);
    EXPECT_STREQ(curl->easy_strerror(CURLE_OK), "No error");
}

} // namespace
} // namespace vex
