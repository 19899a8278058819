// What the window says when Start cannot give a result: a ratio that cannot work is refused
// with one box before any file is touched, and a file that is not written is reported with
// the reason under its name.
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QTest>

#include "tests/ui/qt_printing.h"
#include "tests/ui/window_harness.h"
#include "ui/image_list_box.h"
#include "ui/mask_edit.h"
#include "ui/panel_fill.h"
#include "ui/speed_button.h"
#include "ui/uf_main.h"

namespace pixmora {
namespace {

using test::WindowTest;
using test::WritePhoto;

bool Exists(const std::string& path) { return std::filesystem::exists(path); }

class RunRefusal : public WindowTest {
protected:
    void SetUp() override {
        ShowEmpty();
        window->RunJobs = 2;
    }

    std::string Status() const { return window->PNL_Process->Caption().toStdString(); }
};

constexpr char kNotAboveZero[] = "The ratio must be a whole number above 0.";

TEST_F(RunRefusal, ARatioThatCannotWorkStartsNoRun) {
    const std::string small = WritePhoto(photos, "small.jpg", 64, 48);
    const std::string large = WritePhoto(photos, "large.jpg", 1280, 1024);
    const std::string text = photos.WriteFile("text.jpg", "not a picture");
    Drop({small, text, large});
    const std::vector<std::string> lines = ItemTexts();
    const std::string over = ", over the 65500-pixel limit of JPEG.";
    const struct {
        QString typed;
        std::string box;
    } rows[] = {
        {"", kNotAboveZero},
        {"0", kNotAboveZero},
        {"-153", kNotAboveZero},
        {"-", kNotAboveZero},
        // The first listed file over the limit is named; one that cannot be read is not
        // this check's business.
        {"5200", "At 5200 %, " + large + " would be 66560 x 53248 pixels" + over},
        {"99999999", "At 99999999 %, " + small + " would be 63999999 x 47999999 pixels" + over},
        // Beyond the run's 32-bit integer, where the box's integer reads 50.
        {"4294967346", "The ratio must be a whole number from 1 to 2147483647."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed.toStdString());
        TypeRatio(row.typed);
        const std::size_t boxes_before = boxes.ErrorTexts().size();
        bool running_under_box = true;
        boxes.WhileShown([&] { running_under_box = window->Running(); });
        ClickStart();
        const std::vector<std::string> shown = boxes.ErrorTexts();
        ASSERT_EQ(shown.size(), boxes_before + 1);
        EXPECT_EQ(shown.back(), row.box);
        EXPECT_FALSE(running_under_box);
        EXPECT_FALSE(window->Running());
        EXPECT_TRUE(window->BTN_Start->isEnabled());
        EXPECT_FALSE(window->BTN_Stop->isEnabled());
        EXPECT_EQ(ItemTexts(), lines);
        EXPECT_EQ(Status(), "processing 0/0");
        EXPECT_FALSE(Exists(OutputOf(small)));
    }

    // A ratio that works over the same list starts the run, which reports the unreadable
    // file as before.
    TypeRatio("200");
    RunToEnd();
    EXPECT_TRUE(Exists(OutputOf(small)));
    EXPECT_EQ(boxes.ErrorTexts().back(), "JPEG File error : " + text + "\nnot a JPEG file");
}

TEST_F(RunRefusal, AnEmptyListRunsAtAnyRatioAboveZero) {
    TypeRatio("99999999");
    RunToEnd();
    EXPECT_EQ(Status(), "processing 0 / 0");
    EXPECT_TRUE(boxes.ErrorTexts().empty());
    TypeRatio("0");
    ClickStart();
    EXPECT_EQ(boxes.ErrorTexts(), std::vector<std::string>{kNotAboveZero});
}

TEST_F(RunRefusal, AFileNotWrittenIsReportedWithItsReason) {
    // An output path over the system's 4096 bytes: the source's folder lies deep enough
    // that its output folder, a sub folder named after it, passes the limit.
    std::string deep;
    for (int i = 0; i < 16; ++i) deep += std::string(250, static_cast<char>('a' + i)) + "/";
    const std::string far = WritePhoto(photos, deep + "p.jpg", 64, 48);
    ASSERT_LT(far.size(), 4096u);
    ASSERT_GT(OutputOf(far).size(), 4096u);

    const std::string tiny = WritePhoto(photos, "tiny/t.jpg", 1, 1);
    const std::string locked_source = WritePhoto(photos, "locked/l.jpg", 64, 48);
    const std::string locked = photos.WriteFile(
        std::filesystem::relative(OutputOf(locked_source), photos.Path()).string(), "kept");
    ASSERT_EQ(::chmod(locked.c_str(), 0444), 0);
    const std::string gone = WritePhoto(photos, "gone/g.jpg", 64, 48);
    const std::string text = photos.WriteFile("text/x.jpg", "not a picture");

    const struct {
        std::string source;
        std::string reason;
    } rows[] = {
        {tiny, "no pixels at 50 %"},
        {locked_source, "read-only output " + locked},
        {far, "cannot write " + OutputOf(far) + ": File name too long"},
        {gone, "cannot open: No such file or directory"},
        {text, "not a JPEG file"},
    };
    TypeRatio("50");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.source.substr(0, 80));
        window->BTN_Clear_ListeClick();
        Drop({row.source});
        if (row.source == gone) std::filesystem::remove(gone);
        const std::size_t boxes_before = boxes.ErrorTexts().size();
        RunToEnd();
        const std::vector<std::string> shown = boxes.ErrorTexts();
        ASSERT_EQ(shown.size(), boxes_before + 1);
        EXPECT_EQ(shown.back(), "JPEG File error : " + row.source + "\n" + row.reason);
        EXPECT_EQ(ItemTexts(), std::vector<std::string>{row.source + "|0"});
    }
    EXPECT_EQ(test::ReadFile(locked), "kept");
}

}  // namespace
}  // namespace pixmora
