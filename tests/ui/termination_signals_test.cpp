// SIGTERM and SIGHUP close the window as its close button does; once that close has run, a
// further one ends the process at once.
#include <csignal>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "tests/ui/qt_printing.h"
#include "tests/ui/window_harness.h"
#include "ui/mask_edit.h"
#include "ui/termination_signals.h"
#include "ui/uf_main.h"

namespace pixmora {
namespace {

using test::ReadFile;
using test::SectionLines;

// Each signal gets its own data home and window, so the settings read back are only this close's.
// The ratio typed as 37 must be saved, and F_Main must be non-empty, as the close button would
// leave them.
TEST(TerminationSignals, CloseTheWindowSavingTheSettingsAndThePlacement) {
    for (const int signal_number : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal_number);
        test::DataHome data;
        test::BoxAnswerer boxes;
        auto window = std::make_unique<TF_Main>();
        TTerminationSignals termination([&window] { window->close(); });
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // The window puts its ratio, 100, in the box; waiting for it keeps that fill from
        // overwriting the typed digits.
        ASSERT_TRUE(QTest::qWaitFor([&window] { return window->EDT_Ratio->Text() == "100"; }));
        // A selection is replaced by typing, so "37" becomes the whole text.
        window->EDT_Ratio->selectAll();
        QTest::keyClicks(window->EDT_Ratio, "37");
        ASSERT_EQ(window->EDT_Ratio->Text(), "37");

        ASSERT_EQ(raise(signal_number), 0);
        // The close happens only while qWaitFor runs the event loop, so a close that never happens
        // fails after 20 seconds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, 20000));
        const std::string saved = ReadFile(data.SettingsFile());
        EXPECT_EQ(SectionLines(saved, "integer"),
                  (std::vector<std::string>{"ratio=37", "folder=0"}));
        EXPECT_FALSE(SectionLines(saved, "F_Main").empty());
        // The window is destroyed before the next pass makes a new data home and window.
        window.reset();
    }
}

// Both signals are raised before the event loop runs, and the callback must still run once.
TEST(TerminationSignals, SignalsArrivingTogetherCloseOnce) {
    int closes = 0;
    TTerminationSignals termination([&closes] { ++closes; });
    // A logout may send SIGHUP and SIGTERM at once: both are one request.
    ASSERT_EQ(raise(SIGHUP), 0);
    ASSERT_EQ(raise(SIGTERM), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return closes > 0; }, 20000));
    // One more round of events gives any second queued close its chance before closes is counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(termination.CloseRequested());
}

TEST(TerminationSignalsDeathTest, ASignalAfterTheCloseEndsTheProcessByItself) {
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    for (const int signal_number : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal_number);
        // The first SIGTERM always makes the close; the second signal must then kill the process
        // by itself. Exit 3 means the close never came, exit 4 that the second signal did not
        // kill, and both fail KilledBySignal.
        EXPECT_EXIT(
            {
                bool closed = false;
                TTerminationSignals termination([&closed] { closed = true; });
                raise(SIGTERM);
                if (!QTest::qWaitFor([&] { return closed; }, 20000)) std::_Exit(3);
                raise(signal_number);
                std::_Exit(4);
            },
            ::testing::KilledBySignal(signal_number), "");
    }
}

}  // namespace
}  // namespace pixmora
