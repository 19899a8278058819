// The update check as the window runs it: what the published version and the program's age
// bring up, a window that keeps working while the request is under way, the two answers (also
// during a batch run), and a window closed before the answer came.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "collect/settings_file.h"
#include "engine/codec/jpeg_image.h"
#include "support/file_time.h"
#include "support/hanging_lookup.h"
#include "support/held_files.h"
#include "support/jpeg_maker.h"
#include "support/scripted_server.h"
#include "support/temp_folder.h"
#include "tests/ui/window_harness.h"
#include "ui/mask_edit.h"
#include "ui/simple_label.h"
#include "ui/speed_button.h"
#include "ui/uf_main.h"
#include "ui/uf_update.h"
#include "update/version_check.h"

namespace pixmora {
namespace {

using test::ScriptedServer;
using test::ServerScript;

constexpr int kPhotos = 4;

// Time limits no test outlasts: a request under them ends only as the test lets it.
const HttpTimeLimits kNoLimits{std::chrono::hours(1), std::chrono::hours(1), std::chrono::hours(1)};

std::string Published(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// What the window was doing at a moment of the check.
struct WindowState {
    bool running;
    int file_in_progress;
    int outputs;  // resized copies written so far
};

// The update dialog as the user saw it.
struct ShownDialog {
    std::string message;
    std::string label;
    WindowState window;
};

class UpdateCheckTest : public ::testing::Test {
protected:
    UpdateCheckTest() {
        started_at_creation = window->TMR_Update->isActive();
        window->TMR_Update->stop();
        // Every request here ends by what its server does, never by a limit.
        window->UpdateRequestSettings.limits = kNoLimits;
        window->ProgramFile = program;
        SetAge(0);
        window->LBL_Update->SetOpener([this](const QString& address) {
            opened.push_back(address.toStdString());
            return true;
        });
        real_termination = window->RequestTermination;
        window->RequestTermination = [this] { terminations.push_back(State()); };
        answerer.setInterval(5);
        QObject::connect(&answerer, &QTimer::timeout, [this] { Answer(); });
        answerer.start();
    }

    void SetAge(int days) { test::SetWriteTime(program, test::NoonDaysAgo(days)); }

    // From the timer's tick until the dialog, if any, has been answered and freed.
    bool CheckUnderWay() const { return window->findChild<TF_Update*>() != nullptr; }

    void RunCheck(const std::string& url) {
        window->VersionFileUrl = url;
        window->TMR_UpdateTimer();
        ASSERT_TRUE(CheckUnderWay());
        ASSERT_TRUE(QTest::qWaitFor([this] { return !CheckUnderWay(); }, 5000));
    }

    void ShowAndActivate() {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(window.get(), &activate);
    }

    void ListPhotos() {
        std::vector<std::string> names;
        for (int i = 0; i < kPhotos; ++i) {
            names.push_back(photos.WriteFile("album/" + std::to_string(i) + ".jpg",
                                             test::MakeJpeg(test::Options(240, 180))));
        }
        window->HandleDroppedFiles(names);
        ASSERT_EQ(window->Files.size(), static_cast<std::size_t>(kPhotos));
    }

    std::string OutputOf(int i) const {
        return photos.Slash() + "album/album/" + std::to_string(i) + ".jpg";
    }

    WindowState State() const {
        return {window && window->Running(), window ? window->SelectedLine() : -1, Outputs()};
    }

    int Outputs() const {
        int written = 0;
        for (int i = 0; i < kPhotos; ++i) written += std::filesystem::exists(OutputOf(i));
        return written;
    }

    // Starts a run of two workers, holds files 1 and 2 at the gate (so file 0 is done and
    // file 3 not begun), runs the check beside it on a server that answers at once, and
    // lets the held files go once the dialog has been answered; returns once both the run
    // and the check have ended.
    void RunWithCheckBeside(ScriptedServer& server) {
        window->VersionFileUrl = server.Url();
        window->RunJobs = 2;
        window->RunGate = &gate;
        gate.Hold(1);
        gate.Hold(2);
        window->BTN_StartClick();
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return gate.Reached(1) && gate.Reached(2) && Outputs() == 1; }, 30000));
        window->TMR_UpdateTimer();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !shown.empty() && !CheckUnderWay(); }, 30000));
        gate.Open();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !window->Running(); }, 30000));
    }

    test::DataHome home;
    test::TempFolder folder;
    test::TempFolder photos;
    const std::string program = folder.WriteFile("bin/pixmora", "program");
    std::vector<std::string> opened;
    std::vector<WindowState> terminations;  // at each request to end
    std::vector<ShownDialog> shown;
    int answer = TF_Update::kAnswerLater;
    test::HeldFiles gate;  // outlives the window
    std::unique_ptr<TF_Main> window = std::make_unique<TF_Main>();
    bool started_at_creation = false;
    std::function<void()> real_termination;

private:
    void Answer() {
        auto* dialog = qobject_cast<TF_Update*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        shown.push_back({dialog->Message(), dialog->LBL_Update1->text().toStdString(), State()});
        QTest::mouseClick(answer == TF_Update::kAnswerDownload ? dialog->BTN_Yes : dialog->BTN_No,
                          Qt::LeftButton);
    }

    QTimer answerer;
};

TEST_F(UpdateCheckTest, PublishedVersionAndProgramAgeDecideTheDialog) {
    const std::string text_a = OutOfDateText("Pixmora");
    struct Row {
        const char* name;
        std::string reply;  // empty: nobody listens on the port
        int age;            // days since the program file was written
        std::string message;
    };
    std::vector<Row> rows = {
        {"same, 20 days", Published("V2.0"), 20, ""},
        {"same, 21 days", Published("V2.0"), 21, text_a},
        {"newer", Published("V2.1"), 0, NewVersionText("Pixmora", "V2.0", "V2.1")},
        {"newer, 21 days", Published("V2.1"), 21, NewVersionText("Pixmora", "V2.0", "V2.1")},
        {"short", Published("V2"), 0, NewVersionText("Pixmora", "V2.0", "V2")},
    };
    const std::vector<std::pair<const char*, std::string>> failures = {
        {"not found", "HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\nV9.9"},
        {"no content", "HTTP/1.1 204 No Content\r\n\r\n"},
        {"redirect", "HTTP/1.1 302 Found\r\nLocation: /v\r\nContent-Length: 4\r\n\r\nV9.9"},
        {"nobody listens", ""},
    };
    for (const auto& [name, reply] : failures) {
        rows.push_back({name, reply, 20, ""});
        rows.push_back({name, reply, 21, text_a});
    }
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.name) + ", " + std::to_string(row.age) + " days");
        SetAge(row.age);
        std::optional<ScriptedServer> server;
        const std::string url =
            row.reply.empty() ? "http://127.0.0.1:" + std::to_string(test::UnusedPort()) + "/v"
                              : server.emplace(ServerScript{{row.reply}}).Url();
        shown.clear();
        RunCheck(url);
        if (row.message.empty()) {
            EXPECT_TRUE(shown.empty());
        } else {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].message, row.message);
            EXPECT_EQ(shown[0].label,
                      QString::fromStdString(row.message).replace('\r', '\n').toStdString());
        }
        // The version file is asked for whatever the age.
        if (server) {
            EXPECT_EQ(server->Requests().size(), 1u);
        }
    }
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(terminations.empty());
}

TEST_F(UpdateCheckTest, WindowKeepsHandlingEventsWhileTheServerIsSilent) {
    ServerScript silent;  // reads the request, then says nothing until let go
    silent.held = true;
    ScriptedServer server(silent);
    SetAge(21);
    // No limit can end the request: only the test letting the server go does.
    ShowAndActivate();
    window->VersionFileUrl = server.Url();
    window->TMR_UpdateTimer();
    // The tick has returned while the server still holds the request.
    ASSERT_TRUE(server.WaitUntilHolding());
    EXPECT_TRUE(CheckUnderWay());

    // Meanwhile the window takes a posted call, a timer's tick and typing.
    bool posted = false;
    bool ticked = false;
    QMetaObject::invokeMethod(
        window.get(), [&] { posted = true; }, Qt::QueuedConnection);
    QTimer::singleShot(1, window.get(), [&] { ticked = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return posted && ticked; }, 5000));
    window->EDT_Ratio->SetText("");
    QTest::keyClicks(window->EDT_Ratio, "64");
    EXPECT_EQ(window->EDT_Ratio->Text(), "64");
    EXPECT_TRUE(server.Holding());
    EXPECT_TRUE(CheckUnderWay());
    EXPECT_TRUE(shown.empty());

    // Let go, the server closes without a word: no news, but a stale program file.
    server.Release();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !shown.empty() && !CheckUnderWay(); }, 10000));
    EXPECT_EQ(shown[0].message, OutOfDateText("Pixmora"));
    EXPECT_EQ(server.Connections(), 1);
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(UpdateCheckTest, AnswerOneOpensTheDownloadSavesTheSettingsAndEnds) {
    ScriptedServer server(ServerScript{{Published("V2.1")}});
    ShowAndActivate();
    window->EDT_Ratio->SetText("");
    QTest::keyClicks(window->EDT_Ratio, "37");
    ASSERT_EQ(window->EDT_Ratio->Text(), "37");
    answer = TF_Update::kAnswerDownload;
    // The real request to end: the application's event loop returns 0.
    window->RequestTermination = [this] {
        terminations.push_back(State());
        real_termination();
    };
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(5000);
    window->VersionFileUrl = server.Url();
    window->TMR_Update->start(0);
    EXPECT_EQ(QApplication::exec(), 0);
    watchdog.stop();

    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].message, NewVersionText("Pixmora", "V2.0", "V2.1"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], window->DownloadUrl);
    EXPECT_TRUE(window->DownloadUrl.find("/tolvek/Pixmora/Pixmora.exe") != std::string::npos);
    EXPECT_EQ(IniReadInteger(window->SettingsFile(), "integer", "ratio"), 37);
    ASSERT_EQ(terminations.size(), 1u);
    EXPECT_FALSE(CheckUnderWay());
    // The placement is stored when the window goes, as the program's end destroys it.
    const std::string settings = window->SettingsFile();
    window.reset();
    EXPECT_FALSE(IniReadString(settings, "F_Main", "NormPos").empty());
}

TEST_F(UpdateCheckTest, AnswerTwoDoesNothingMoreAndTheCheckNeverComesBack) {
    EXPECT_TRUE(started_at_creation);
    EXPECT_EQ(window->TMR_Update->interval(), 10000);
    ScriptedServer server(ServerScript{{Published("V2.1")}});
    SetAge(21);
    ShowAndActivate();
    window->VersionFileUrl = server.Url();
    window->TMR_Update->start(1);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !shown.empty() && !CheckUnderWay(); }, 3000));
    EXPECT_FALSE(window->TMR_Update->isActive());

    // Another activation, and everything it queued handled: the timer stays off, so no
    // second check can come.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(window.get(), &activate);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->TMR_Update->isActive());
    EXPECT_FALSE(CheckUnderWay());
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(server.Connections(), 1);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(terminations.empty());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(UpdateCheckTest, DuringARunTheDialogComesWhileTheRunGoesOn) {
    ListPhotos();
    ScriptedServer server(ServerScript{{Published("V2.1")}});
    RunWithCheckBeside(server);

    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].window.running);
    EXPECT_EQ(shown[0].window.outputs, 1);
    // Answered later: the run went on to the end.
    EXPECT_EQ(Outputs(), kPhotos);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(terminations.empty());
    EXPECT_FALSE(CheckUnderWay());
}

TEST_F(UpdateCheckTest, AnswerOneDuringARunEndsAfterTheFilesInProgress) {
    ListPhotos();
    ScriptedServer server(ServerScript{{Published("V2.1")}});
    answer = TF_Update::kAnswerDownload;
    RunWithCheckBeside(server);

    ASSERT_EQ(shown.size(), 1u);
    ASSERT_TRUE(shown[0].window.running);
    // Asked to end once, after the run had returned with the files in progress (the two
    // held) written whole and no other begun.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !terminations.empty(); }, 30000));
    ASSERT_EQ(terminations.size(), 1u);
    EXPECT_FALSE(terminations[0].running);
    EXPECT_EQ(terminations[0].outputs, 3);
    for (int i = 0; i < kPhotos; ++i) {
        SCOPED_TRACE(i);
        if (i < terminations[0].outputs) {
            TJPEGImage copy;
            copy.LoadFromFile(OutputOf(i));
            EXPECT_EQ(copy.Width(), 120);
            EXPECT_EQ(copy.Height(), 90);
        } else {
            EXPECT_FALSE(std::filesystem::exists(OutputOf(i)));
        }
    }
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], window->DownloadUrl);
    EXPECT_EQ(IniReadInteger(window->SettingsFile(), "integer", "ratio"), 50);
}

TEST_F(UpdateCheckTest, AnswerComingAfterTheWindowClosedAsksNothing) {
    ServerScript answer_held{{Published("V2.1")}};
    answer_held.held = true;
    ScriptedServer server(answer_held);
    ShowAndActivate();
    window->VersionFileUrl = server.Url();
    window->TMR_UpdateTimer();
    ASSERT_TRUE(server.WaitUntilHolding());
    window->close();
    // The newer version is published only once the window has closed.
    server.Release();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !CheckUnderWay(); }, 10000));
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(terminations.empty());
}

TEST_F(UpdateCheckTest, ClosingTheWindowDuringTheRequestReturnsAtOnce) {
    for (const bool hanging_lookup : {false, true}) {
        SCOPED_TRACE(hanging_lookup ? "name lookup hangs" : "server silent");
        if (!window) window = std::make_unique<TF_Main>();
        window->TMR_Update->stop();
        ServerScript silent;
        silent.held = true;
        ScriptedServer server(silent);
        test::HangingLookup lookup;
        // No limit can end the request, so closing cannot be waiting for one: the request
        // ends only when the test lets the server or the lookup go.
        window->UpdateRequestSettings = HttpClientSettings{};
        window->UpdateRequestSettings.limits = kNoLimits;
        window->VersionFileUrl = server.Url();
        if (hanging_lookup) {
            window->UpdateRequestSettings.host_lookup = lookup.Function();
            window->VersionFileUrl = "http://version.test/tolvek/Pixmora/Pixmora.ver";
        }
        window->show();
        window->TMR_UpdateTimer();
        if (hanging_lookup) {
            ASSERT_TRUE(lookup.WaitUntilEntered());
        } else {
            ASSERT_TRUE(server.WaitUntilHolding());
        }
        window->close();
        window.reset();
        // Gone while the request was still held.
        if (hanging_lookup) {
            EXPECT_EQ(lookup.Hanging(), 1);
        } else {
            EXPECT_TRUE(server.Holding());
        }
        // Nothing left behind comes back to the window that is gone, once let go either.
        server.Release();
        lookup.Release();
        ASSERT_TRUE(lookup.WaitUntilLetGo());
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        EXPECT_TRUE(shown.empty());
    }
}

}  // namespace
}  // namespace pixmora
