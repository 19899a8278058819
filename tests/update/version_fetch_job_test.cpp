// The version fetch on a thread of its own: its result and the check finished from it, a
// caller that is never held up, and a cancel or a destruction that ends the request while
// the test still holds it, whatever stage it is in.
#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/hanging_lookup.h"
#include "support/scripted_server.h"
#include "update/http_client.h"
#include "update/version_check.h"
#include "update/version_fetch_job.h"

namespace pixmora {
namespace {

using std::chrono::milliseconds;
using test::ScriptedServer;
using test::ServerScript;

// A limit no test outlasts: a request under it ends only as the test lets it.
constexpr milliseconds kNever = std::chrono::hours(1);

HttpClientSettings WithoutLimits(HttpClientSettings settings = {}) {
    settings.limits = {kNever, kNever, kNever};
    return settings;
}

// Polls Done() as a window's timer would, up to a generous guard; true once done.
bool WaitUntilDone(const VersionFetchJob& job) {
    const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!job.Done() && std::chrono::steady_clock::now() < guard)
        std::this_thread::sleep_for(milliseconds(1));
    return job.Done();
}

// Destroys the job on a thread of its own; true when that returned within a generous guard
// (a job that waited for its request here would wait for as long as the test holds it).
bool DestroyedWithinGuard(std::unique_ptr<VersionFetchJob> job) {
    auto destroyed = std::make_shared<std::promise<void>>();
    std::future<void> returned = destroyed->get_future();
    std::thread([job = std::move(job), destroyed]() mutable {
        job.reset();
        destroyed->set_value();
    }).detach();
    return returned.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
}

std::string FailureMessage(const VersionFetch& fetch) {
    if (!fetch.failure) return "";
    try {
        std::rethrow_exception(fetch.failure);
    } catch (const std::exception& e) {
        return e.what();
    }
}

const std::string kHeader = "HTTP/1.1 200 OK\r\n\r\n";

ServerScript Trickle() {
    ServerScript script;  // a body byte every 20 ms, for ever
    script.replies = {kHeader};
    script.repeat = "v";
    script.piece_pause = milliseconds(20);
    return script;
}

ServerScript HeldSilent() {
    ServerScript script;  // reads the request, then says nothing until let go
    script.held = true;
    return script;
}

TEST(VersionFetchJobTest, FetchesOnItsOwnThreadAndTheCheckFinishesFromItsResult) {
    ScriptedServer server({{"HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nV2.1"}});
    UpdateCheckInputs inputs = RunningProgramUpdateCheckInputs();  // a fresh program file
    inputs.version_file_url = server.Url();
    std::atomic<int> calls{0};
    std::thread::id called_on;
    auto job = std::make_unique<VersionFetchJob>(inputs.version_file_url, WithoutLimits(), [&] {
        called_on = std::this_thread::get_id();
        ++calls;
    });
    ASSERT_TRUE(WaitUntilDone(*job));
    EXPECT_TRUE(job->Result().fetched);
    EXPECT_EQ(job->Result().latest_version, "V2.1");
    EXPECT_EQ(FailureMessage(job->Result()), "");

    const UpdateCheckResult result = FinishUpdateCheck(inputs, job->Result());
    EXPECT_TRUE(result.differs);
    EXPECT_FALSE(result.stale);
    EXPECT_TRUE(result.show_dialog);
    EXPECT_EQ(result.message, NewVersionText("Pixmora", "V2.0", "V2.1"));

    job.reset();  // joins, so the callback's writes are visible
    EXPECT_EQ(calls, 1);
    EXPECT_NE(called_on, std::this_thread::get_id());
}

TEST(VersionFetchJobTest, CallerIsFreeWhileTheServerHoldsTheAnswer) {
    ScriptedServer server(HeldSilent());
    const VersionFetchJob job(server.Url(), WithoutLimits());
    // The constructor has returned and the request is under way, held by the server.
    ASSERT_TRUE(server.WaitUntilHolding());
    EXPECT_FALSE(job.Done());
    EXPECT_THROW(job.Result(), std::logic_error);
    server.Release();  // closes without a word
    ASSERT_TRUE(WaitUntilDone(job));
    EXPECT_FALSE(job.Result().fetched);
    EXPECT_NE(FailureMessage(job.Result()), "");
}

TEST(VersionFetchJobTest, ServerThatNeverAnswersEndsTheJobAtTheWaitLimit) {
    ScriptedServer server({{}, 0, milliseconds(0), false});
    HttpClientSettings settings = WithoutLimits();
    settings.limits.wait = milliseconds(200);  // the only limit short enough to end it
    const VersionFetchJob job(server.Url(), settings);
    ASSERT_TRUE(WaitUntilDone(job));
    EXPECT_FALSE(job.Result().fetched);
    EXPECT_EQ(FailureMessage(job.Result()), "Socket Error # 110\r\nConnection timed out");
}

// Each stage the request can hang in, without time limits, so only the cancel (or the
// job's end) can stop it; the test learns when the request has reached the stage.
struct Stage {
    const char* name;
    std::string url;
    HttpClientSettings settings;
    std::function<bool()> reached;  // waits (bounded) for the request to get there
    std::function<bool()> held;     // whether the stage still holds the request
};

class HangingStages {
public:
    HangingStages() {
        looking_up_.host_lookup = hanging_.Function();
        connecting_.host_lookup = answered_.Function();
    }
    std::vector<Stage> Stages() {
        auto always = [] { return true; };
        return {
            {"name lookup", "http://version.test/v", looking_up_,
             [this] { return hanging_.WaitUntilEntered(); },
             [this] { return hanging_.Hanging() == 1; }},
            // The lookup answers once asked: the connect to the full queue follows at once.
            {"connect", "http://version.test:" + std::to_string(listener_.Port()) + "/v",
             connecting_,
             [this] {
                 const bool entered = answered_.WaitUntilEntered();
                 answered_.Release();
                 return entered && answered_.WaitUntilLetGo();
             },
             always},
            {"wait for the answer", silent_.Url(), WithoutLimits(),
             [this] { return silent_.WaitUntilHolding(); }, [this] { return silent_.Holding(); }},
            {"body that never ends", trickle_.Url(), WithoutLimits(),
             [this] { return WaitForBody(); }, always},
        };
    }

private:
    bool WaitForBody() {
        const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (trickle_.BytesSent() <= kHeader.size() + 2 &&
               std::chrono::steady_clock::now() < guard)
            std::this_thread::sleep_for(milliseconds(1));
        return trickle_.BytesSent() > kHeader.size() + 2;
    }

    test::HangingLookup hanging_;
    test::HangingLookup answered_;
    HttpClientSettings looking_up_ = WithoutLimits();
    HttpClientSettings connecting_ = WithoutLimits();
    test::UnansweredListener listener_;
    ScriptedServer silent_{HeldSilent()};
    ScriptedServer trickle_{Trickle()};
};

TEST(VersionFetchJobTest, CancelEndsEveryStage) {
    HangingStages stages;
    for (const Stage& stage : stages.Stages()) {
        SCOPED_TRACE(stage.name);
        std::atomic<bool> called{false};
        auto job =
            std::make_unique<VersionFetchJob>(stage.url, stage.settings, [&] { called = true; });
        ASSERT_TRUE(stage.reached());
        EXPECT_FALSE(job->Done());
        job->Cancel();
        ASSERT_TRUE(WaitUntilDone(*job));
        EXPECT_EQ(FailureMessage(job->Result()), "Request cancelled.");
        EXPECT_TRUE(stage.held());
        job.reset();
        EXPECT_FALSE(called);
    }
}

TEST(VersionFetchJobTest, DestructionDuringTheRequestReturnsWhileItIsHeld) {
    HangingStages stages;
    for (const Stage& stage : stages.Stages()) {
        SCOPED_TRACE(stage.name);
        auto job = std::make_unique<VersionFetchJob>(stage.url, stage.settings);
        ASSERT_TRUE(stage.reached());
        EXPECT_TRUE(DestroyedWithinGuard(std::move(job)));
        EXPECT_TRUE(stage.held());
    }
}

}  // namespace
}  // namespace pixmora
