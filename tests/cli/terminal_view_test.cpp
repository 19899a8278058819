// The error stream's view of a run, driven by a clock the test holds.
#include "cli/terminal_view.h"

#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace pixmora {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// This is the ANSI erase-to-end-of-line sequence. Every redraw is expected to end with it, so a
// shorter line leaves no characters of a longer one behind.
constexpr char kClear[] = "\x1b[K";

// A view over a string, its clock moved by the test only.
class ViewOnClock {
public:
    // The clock lambda reads now_ on every call. err_ and now_ are declared before view_, so both
    // are built before view_ receives them.
    explicit ViewOnClock(bool terminal, bool verbose = false)
        : view_(err_, terminal, verbose, [this] { return now_; }) {}

    void At(std::chrono::steady_clock::duration since_start, int32_t processed, int32_t count) {
        // Times count from a zero steady_clock point. Only the differences between them matter to
        // the view.
        now_ = std::chrono::steady_clock::time_point{} + since_start;
        view_.ShowProgress(processed, count);
    }
    TerminalView& View() { return view_; }
    std::string Finish() {
        // Finish must report true for every run in these tests.
        EXPECT_TRUE(view_.Finish());
        return err_.str();
    }

private:
    std::ostringstream err_;
    std::chrono::steady_clock::time_point now_{};
    TerminalView view_;
};

// A carriage return goes back to the line's start, and the text overwrites the previous drawing in
// place.
std::string Drawn(const std::string& text) { return "\r" + text + kClear; }

TEST(TerminalView, RedrawsAtMostEveryIntervalButTheFirstAndTheLastCount) {
    ViewOnClock run(true);
    run.At(milliseconds(0), 0, 10);
    run.At(milliseconds(50), 1, 10);    // too soon: left out
    run.At(milliseconds(199), 2, 10);   // still too soon
    run.At(milliseconds(200), 3, 10);   // 3 files in 0.2 s
    run.At(milliseconds(250), 4, 10);   // too soon after the last one drawn
    run.At(milliseconds(260), 10, 10);  // the last count, however soon
    EXPECT_EQ(run.Finish(), Drawn("processing 0 / 10") +
                                Drawn("processing 3 / 10  15.0 files/s  0:01 left") +
                                Drawn("processing 10 / 10  38.5 files/s") + "\n");
}

// The count at 100 ms comes too soon to draw, yet it appears before the closing line. At 40
// files/s, the 6 files left take 0.15 s, shown as 0:01. The closing line starts a line of its own.
TEST(TerminalView, TheClosingLineComesLastAfterTheCountLeftOut) {
    ViewOnClock run(true);
    run.At(milliseconds(0), 0, 10);
    run.At(milliseconds(100), 4, 10);
    run.View().ShowClosingLine("4 written, 0 failed, 6 not started");
    EXPECT_EQ(run.Finish(), Drawn("processing 0 / 10") +
                                Drawn("processing 4 / 10  40.0 files/s  0:01 left") +
                                "\n4 written, 0 failed, 6 not started\n");
}

TEST(TerminalView, TheLastCountLeftOutIsDrawnAtTheEnd) {
    // A stop ends the run before its last count: what was done is still shown.
    ViewOnClock run(true);
    run.At(milliseconds(0), 0, 10);
    run.At(milliseconds(100), 4, 10);
    EXPECT_EQ(run.Finish(), Drawn("processing 0 / 10") +
                                Drawn("processing 4 / 10  40.0 files/s  0:01 left") + "\n");
}

// Worked cases: 120 files in 3.14 s give 38.2 files/s, and the 1880 left take about 49 s, shown
// 0:50. 1 file in 10 s leaves 1999 files at 10 s each, 19990 s or 5:33:10. With no file done or no
// time passed, only the count is drawn.
TEST(TerminalView, RateAndTimeLeft) {
    struct Case {
        std::chrono::steady_clock::duration elapsed;
        int32_t processed;
        int32_t count;
        std::string text;
    };
    const Case cases[] = {
        {seconds(0), 0, 2000, "processing 0 / 2000"},  // nothing to estimate from
        {seconds(0), 5, 2000, "processing 5 / 2000"},  // no time passed
        {milliseconds(3140), 120, 2000, "processing 120 / 2000  38.2 files/s  0:50 left"},
        {seconds(50), 100, 200, "processing 100 / 200  2.0 files/s  0:50 left"},
        {seconds(10), 1, 2000, "processing 1 / 2000  0.1 files/s  5:33:10 left"},
        {seconds(4), 2, 8, "processing 2 / 8  0.5 files/s  0:12 left"},
        {seconds(4), 8, 8, "processing 8 / 8  2.0 files/s"},
    };
    for (const Case& c : cases) {
        ViewOnClock run(true);
        run.At(seconds(0), 0, c.count);
        run.At(c.elapsed, c.processed, c.count);
        const std::string err = run.Finish();
        // Only the drawing after the last carriage return is checked. The first drawing at 0 s
        // comes before it.
        const std::size_t last = err.rfind('\r');
        EXPECT_EQ(err.substr(last), Drawn(c.text) + "\n") << c.text;
    }
}

TEST(TerminalView, AMessageEndsTheProgressLineAndTheNextCountRedrawsIt) {
    ViewOnClock run(true);
    run.At(milliseconds(0), 0, 2);
    run.View().ShowMetadataNote("/p/a.jpg", "XMP left out");
    run.At(milliseconds(500), 2, 2);
    // The message starts on a new line after the progress line. Then 2 files in 0.5 s are redrawn
    // at 4.0 files/s.
    EXPECT_EQ(run.Finish(), Drawn("processing 0 / 2") + "\n/p/a.jpg: XMP left out\n" +
                                Drawn("processing 2 / 2  4.0 files/s") + "\n");
}

// Off a terminal there is no carriage return or clear sequence. In verbose mode even the count 1
// ms after another is printed, so no interval applies there.
TEST(TerminalView, OffATerminalOnlyMessagesUnlessVerbose) {
    for (const bool verbose : {false, true}) {
        ViewOnClock run(false, verbose);
        run.At(milliseconds(0), 0, 2);
        run.At(milliseconds(1), 1, 2);
        run.View().ShowMetadataNote("/p/b.jpg", "XMP left out");
        run.At(milliseconds(2), 2, 2);
        const std::string lines = run.Finish();
        if (verbose) {
            // Every count, as it was done, and nothing the terminal's line adds.
            EXPECT_EQ(lines,
                      "processing 0 / 2\nprocessing 1 / 2\n/p/b.jpg: XMP left out\n"
                      "processing 2 / 2\n");
        } else {
            EXPECT_EQ(lines, "/p/b.jpg: XMP left out\n");
        }
    }
}

}  // namespace
}  // namespace pixmora
