/*
 * Drives the HTTP client and the downloader against a simulated server that can be slow, cut an
 * answer short or hang, and checks what the callbacks hear and which files are left. A test sets
 * the server's behaviour, starts its requests and calls settle(), in which the callbacks run.
 * Those made by note() and watch() append to the shared list `heard`, whose exact content is
 * compared, so a callback too many fails a test just as a missing one does. Folders are listed
 * whole for the same reason: a leftover temporary file would show.
 */
#include "Services/Downloader.h"
#include "Services/HttpClient.h"
#include "Support/ServerTest.h"

#include <thread>

namespace tumbix {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Optional;
using Kind = sim::Fault::Kind;

class Transfers : public ServerTest {
protected:
    // The name is captured by value because the callback outlives this call. A 404 reads "missing
    // 404", and a request that got no HTTP status reads "file 0".
    HttpCallback note(const std::string& name)
    {
        return [this, name](const HttpResponse& response) {
            heard.push_back(name + " " + std::to_string(response.status) + (response.succeeded ? " ok" : ""));
        };
    }

    void watch(Downloader& downloader)
    {
        downloader.onFileTaskSuccess = [this](const DownloadTask& task) { heard.push_back("got " + task.identifier); };
        downloader.onTaskError = [this](const DownloadTask& task, int, int, const std::string&) {
            heard.push_back("lost " + task.identifier);
        };
    }

    // Gives up after 5000 tries of at least 1 ms and then returns without failing. It sleeps
    // instead of settling, so completions pile up for the main thread meanwhile.
    void awaitRequest()
    {
        for (int tries = 0; tries < 5000 && server.takeRequests().empty(); ++tries)
            std::this_thread::sleep_for(1ms);
    }

    static HttpClient& client() { return *HttpClient::getInstance(); }

    std::vector<std::string> heard;
    // The explicit length 4 keeps the null character, at which a C string would end. The last four
    // of these 200,004 bytes occur nowhere else, so the end of a body tells whether it is whole.
    const std::string bytes = std::string(200'000, 'x') + std::string("\0end", 4);
    // Must stay below `bytes`: members are initialised in the order of their declaration, and this
    // one serves the other's content.
    const std::string url = serve("upload/a.bin", bytes);
};

TEST_F(Transfers, RequestsLeaveAndCompleteInOrderEvenWhenALaterOneOvertakes)
{
    server.setFault({Kind::Slow, 1, "a.bin"});
    client().send({.url = url}, note("slow"));
    client().send({HttpMethod::Post, server.url(), "a=b c&"}, note("form"));
    client().send({.url = server.url() + "/upload/none"}, note("missing"));
    // This address and the empty one below end with status 0, yet still report in their turn.
    // Neither reaches the server, whose log holds only the other three.
    client().send({.url = "file://" + folder + "../content/upload/a.bin"}, note("file"));
    client().send({}, note("nowhere"));
    EXPECT_THAT(heard, ElementsAre());
    settle();
    EXPECT_THAT(heard, ElementsAre("slow 200 ok", "form 200 ok", "missing 404", "file 0", "nowhere 0"));
    EXPECT_THAT(server.takeRequests(), ElementsAre("GET /upload/a.bin", "POST a=b c&", "GET /upload/none"));
}

TEST_F(Transfers, AnAbandonedRequestIsSilentAndHoldsNothingUp)
{
    server.setFault({Kind::Hang, 0, "a.bin"});
    RequestHandle hanging = client().start({.url = url}, note("hanging"));
    client().send({.url = serve("upload/b", "b")}, note("next"));
    // Traffic has to reach the server first, so that the client is already at work when the
    // request is abandoned.
    awaitRequest();
    hanging.reset();
    settle();
    EXPECT_THAT(heard, ElementsAre("next 200 ok"));
}

TEST_F(Transfers, ShuttingDownDoesNotWaitForAHangingServer)
{
    server.setFault({Kind::Hang});
    client().send({.url = url}, note("hanging"));
    awaitRequest();
    const auto start = std::chrono::steady_clock::now();
    destroySingletons();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    // Gives a late callback its chance to run, so that the empty list shows a request dropped in
    // silence and not one reported as failed.
    settle();
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(Transfers, ABodySentToAFileIsNotKeptAndOnlyAWholeOneStays)
{
    struct Case {
        sim::Fault fault;
        bool arrives = false;
        /// The request asks whether the body is whole, by its last bytes.
        bool isChecked = false;
    };
    // Without a length the server's close ends the body, and only the request's own check tells that it is cut.
    const Case cases[] = {
        {{}, true},
        {{Kind::Slow, 0.1}, true},
        {{Kind::Cut, 0}},
        {{Kind::Cut, 50}},
        {{Kind::Fail, 503}},
        {{Kind::CutUnsized, 50}, true},
        {{}, true, true},
        {{Kind::CutUnsized, 50}, false, true},
        {{Kind::Empty}, false, true},
    };
    // Half a body ends in "xxxx" and an empty one is shorter than four bytes, so both fail here,
    // as does a file that cannot be read.
    const auto endsWhole = [&](const std::string& path) {
        const auto body = files::read(path);
        return body && body->ends_with(std::string_view(bytes).substr(bytes.size() - 4));
    };
    const std::string file = folder + "body";
    for (const Case& expected : cases) {
        SCOPED_TRACE(testing::PrintToString(std::pair(static_cast<int>(expected.fault.kind), expected.isChecked)));
        server.setFault(expected.fault);
        std::optional<std::string> moved;
        HttpRequest request{.url = url, .bodyFile = file};
        if (expected.isChecked)
            request.isWhole = endsWhole;
        client().send(request, [&](const HttpResponse& response) {
            EXPECT_EQ(response.succeeded, expected.arrives);
            EXPECT_EQ(response.body, "");
            EXPECT_EQ(response.bodyFile, expected.arrives ? file : "");
            // The file has to be moved inside the callback, because one still lying at `file`
            // afterwards is removed.
            if (expected.arrives && files::rename(file, folder + "kept"))
                moved = files::read(folder + "kept");
        });
        settle();
        EXPECT_EQ(moved.has_value(), expected.arrives);
        const bool isCut = expected.fault.kind == Kind::CutUnsized;
        // The unsized cut at 50 leaves 100,002 of the 200,004 bytes, and without a check of its
        // own the request takes that half as a success.
        EXPECT_TRUE(!moved || *moved == (isCut ? bytes.substr(0, bytes.size() / 2) : bytes));
        EXPECT_FALSE(files::exists(file));
        files::remove(folder + "kept");
    }
    // A body that the callback leaves where it is, or that nobody waits for any more, is removed.
    server.setFault({});
    client().send({.url = url, .bodyFile = file},
                  [&](const HttpResponse& response) { EXPECT_TRUE(files::read(response.bodyFile) == bytes); });
    RequestHandle dropped = client().start({.url = url, .bodyFile = folder + "dropped"}, note("dropped"));
    awaitRequest();
    // Its end is then waiting for the main thread.
    std::this_thread::sleep_for(300ms);
    // The body has arrived but its callback has not run, so the client has to remove a finished
    // file that nobody will take.
    dropped.reset();
    settle();
    EXPECT_THAT(heard, ElementsAre());
    EXPECT_THAT(files::list(folder), Optional(ElementsAre()));
}

TEST_F(Transfers, ADownloadAppearsWholeAndMayEndItsDownloader)
{
    server.setFault({Kind::Slow, 0.1});
    auto downloader = std::make_unique<Downloader>();
    downloader->createDownloadFileTask(url, folder + "a");
    int64_t sum = 0;
    downloader->onTaskProgress = [&](const DownloadTask&, int64_t step, int64_t received, int64_t expected) {
        // A step counts only the bytes since the last report, so the running sum has to match
        // `received` at each call.
        EXPECT_EQ(sum += step, received);
        EXPECT_EQ(expected, std::ssize(bytes));
    };
    // Destroys the downloader from inside its own callback, so the downloader must not touch its
    // members once this call returns.
    downloader->onFileTaskSuccess = [&](const DownloadTask&) { downloader.reset(); };
    settle();
    EXPECT_EQ(downloader, nullptr);
    EXPECT_EQ(sum, std::ssize(bytes));
    EXPECT_THAT(files::list(folder), Optional(ElementsAre("a")));
    EXPECT_TRUE(files::read(folder + "a") == bytes);
}

TEST_F(Transfers, AFailedDownloadKeepsTheOldFileAndLeavesNoOther)
{
    files::writeAtomically(folder + "a", "old");
    Downloader downloader;
    watch(downloader);
    for (const sim::Fault& fault : {sim::Fault{Kind::Cut, 0}, {Kind::Cut, 50}, {Kind::Cut, 100}, {Kind::Fail, 503}}) {
        server.setFault(fault);
        downloader.createDownloadFileTask(url, folder + "a", "a");
        settle();
    }
    server.setFault({});
    // The server behaves again, so this failure comes from the disk: the target's folder does not
    // exist. It is told through the same callback as a broken transfer.
    downloader.createDownloadFileTask(url, folder + "no folder/b", "b");
    settle();
    EXPECT_THAT(heard, ElementsAre("lost a", "lost a", "lost a", "lost a", "lost b"));
    EXPECT_THAT(files::list(folder), Optional(ElementsAre("a")));
    EXPECT_EQ(files::read(folder + "a"), "old");
}

TEST_F(Transfers, ADownloadThatMustBeFramedIsKeptOnlyWithAllTheBodyThatItsAnswerAnnounced)
{
    struct Case {
        sim::Fault fault;
        /// What the file holds afterwards.
        std::string kept;
        Downloader::Framing framing = Downloader::Framing::Required;
        /// Asked for at an address that redirects to the file, with an answer framed by chunks.
        bool isRedirected = false;
    };
    const std::string old = "old";
    const std::string half = bytes.substr(0, bytes.size() / 2);
    // A body is framed by its length or by its last chunk; one cut before that fails whatever the download asks.
    // Only the close ends the others, which only a download that asks for no framing takes.
    const Case cases[] = {
        {{}, bytes},
        {{Kind::Chunked}, bytes},
        {{Kind::CutChunked, 50}, old},
        {{Kind::CutChunked, 50}, old, Downloader::Framing::Any},
        {{Kind::CutUnsized, 50}, old},
        {{Kind::CutUnsized, 0}, old},
        {{Kind::Empty}, old},
        {{Kind::CutUnsized, 50}, half, Downloader::Framing::Any},
        {{Kind::Empty}, "", Downloader::Framing::Any},
        // What counts is how the answer that the redirect leads to frames its body.
        {{}, bytes, Downloader::Framing::Required, true},
        {{Kind::Chunked, 0, "upload/"}, bytes, Downloader::Framing::Required, true},
        {{Kind::CutUnsized, 50, "upload/"}, old, Downloader::Framing::Required, true},
        {{Kind::Empty, 0, "upload/"}, old, Downloader::Framing::Required, true},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(testing::PrintToString(std::tuple(static_cast<int>(expected.fault.kind), expected.fault.amount,
                                                       static_cast<int>(expected.framing), expected.isRedirected)));
        files::writeAtomically(folder + "a", old);
        server.setFault(expected.fault);
        Downloader downloader;
        watch(downloader);
        // The faults of the redirected rows are limited to "upload/", so they strike the answer at
        // the target and leave the redirect itself intact.
        downloader.createDownloadFileTask(expected.isRedirected ? server.url() + "/moved/a.bin" : url, folder + "a",
                                          "a", expected.framing);
        settle();
        // `kept` also decides the outcome: "old" means that the download was lost, and other
        // content, even none, that it was got.
        EXPECT_THAT(heard, ElementsAre(expected.kept == old ? "lost a" : "got a"));
        EXPECT_THAT(files::list(folder), Optional(ElementsAre("a")));
        EXPECT_TRUE(files::read(folder + "a") == expected.kept);
        heard.clear();
    }
}

TEST_F(Transfers, ACancelledDownloadMakesWayForAnotherIntoTheSameFile)
{
    server.setFault({Kind::Slow, 60, "a.bin"});
    std::optional<Downloader> downloader(std::in_place);
    watch(*downloader);
    downloader->createDownloadFileTask(url, folder + "a", "first");
    awaitRequest();
    EXPECT_THAT(files::list(folder), Optional(ElementsAre("a.tmp")));

    // emplace() destroys the first downloader before it builds the second, so the cancelled
    // transfer has to release a.tmp before the next one needs it. Cancelling is silent: "lost
    // first" must not be heard.
    watch(downloader.emplace());
    downloader->createDownloadFileTask(serve("upload/b", "second"), folder + "a", "second");
    settle();
    EXPECT_THAT(heard, ElementsAre("got second"));
    EXPECT_EQ(files::read(folder + "a"), "second");
}

} // namespace
} // namespace tumbix
