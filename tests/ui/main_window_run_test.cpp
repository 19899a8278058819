// Runs started with the Start button, resized by two workers, and what the user does while
// one goes on: Stop, a click on a line, Clear list, a drop, Start again, closing the window.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "engine/codec/jpeg_image.h"
#include "support/held_files.h"
#include "support/jpeg_maker.h"
#include "tests/ui/qt_printing.h"
#include "tests/ui/window_harness.h"
#include "ui/browse_edit.h"
#include "ui/image.h"
#include "ui/image_list_box.h"
#include "ui/label.h"
#include "ui/mask_edit.h"
#include "ui/panel_fill.h"
#include "ui/progress_fill.h"
#include "ui/radio_button.h"
#include "ui/speed_button.h"
#include "ui/uf_main.h"

namespace pixmora {
namespace {

using test::ReadFile;
using test::WindowTest;
using test::WritePhoto;

bool Exists(const std::string& path) { return std::filesystem::exists(path); }

class WindowRun : public WindowTest {
protected:
    void SetUp() override {
        ShowEmpty();
        window->EDT_Ratio->SetText("50");
        window->RunJobs = 2;
        QObject::connect(window->LBX_File->model(), &QAbstractItemModel::dataChanged, Hooks(),
                         [this](const QModelIndex& first) {
                             if (window->LBX_File->ItemImage(first.row()) == 1)
                                 marked_rows.push_back(first.row());
                         });
    }

    // Five photos; the second and third are held at the gate, so that when the first is
    // done the third is started beside the second, and nothing else until the test opens
    // the gate.
    void DropFiveHoldingSecondAndThird() {
        files = {WritePhoto(photos, "a.jpg", 64, 48), WritePhoto(photos, "b.jpg", 80, 60),
                 WritePhoto(photos, "c.jpg", 96, 72), WritePhoto(photos, "d.jpg", 80, 60),
                 WritePhoto(photos, "e.jpg", 32, 24)};
        Drop(files);
        UseGate();
        gate.Hold(1);
        gate.Hold(2);
    }

    // Three photos of different sizes, dropped in this order.
    void DropThree() {
        files = {WritePhoto(photos, "a.jpg", 64, 48), WritePhoto(photos, "b.jpg", 80, 60),
                 WritePhoto(photos, "c.jpg", 96, 72)};
        Drop(files);
    }

    void TearDown() override {
        EXPECT_EQ(actions_done, actions_asked);
        // No worker may be left waiting at a gate that goes before the window.
        gate.Open();
        WaitForRunEnd();
    }

    // The run's workers pass `gate` before each file.
    void UseGate() { window->RunGate = &gate; }
    void WaitUntilReached(int index) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return gate.Reached(index); }, 60000)) << index;
    }

    // Output widths of `files` in their source folders; 0 for a file not written.
    std::vector<int> OutputWidths() const {
        std::vector<int> widths;
        for (const std::string& file : files) {
            if (!Exists(OutputOf(file))) {
                widths.push_back(0);
                continue;
            }
            TJPEGImage output;
            output.LoadFromFile(OutputOf(file));
            widths.push_back(output.Width());
        }
        return widths;
    }

    // Runs `action` once, as soon as the run marks line `line` as done: before it starts
    // another file.
    void AfterFile(int line, std::function<void()> action) {
        ++actions_asked;
        auto fired = std::make_shared<bool>(false);
        QObject::connect(window->LBX_File->model(), &QAbstractItemModel::dataChanged, Hooks(),
                         [this, line, fired, action](const QModelIndex& first) {
                             if (first.row() != line || !window->Running() || *fired) return;
                             if (window->LBX_File->ItemImage(line) != 1) return;
                             *fired = true;
                             ++actions_done;
                             action();
                         });
    }

    // The list's lines for `files` with these marks, one character each.
    std::vector<std::string> Marked(const std::string& marks) const {
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < marks.size(); ++i) lines.push_back(files[i] + "|" + marks[i]);
        return lines;
    }

    std::string Status() const { return window->PNL_Process->Caption().toStdString(); }

    void ExpectIdle() const {
        EXPECT_FALSE(window->Running());
        EXPECT_TRUE(window->BTN_Start->isEnabled());
        EXPECT_FALSE(window->BTN_Stop->isEnabled());
    }

    test::HeldFiles gate;
    std::vector<std::string> files;
    std::vector<int> marked_rows;  // in the order the lines were marked
    int actions_asked = 0;
    int actions_done = 0;
};

TEST_F(WindowRun, ResizesEveryFileAndMarksItsLine) {
    DropThree();
    RunToEnd();
    ExpectIdle();
    EXPECT_EQ(ItemTexts(), Marked("111"));
    EXPECT_EQ(Status(), "processing 3 / 3");
    EXPECT_EQ(window->PGB_Progression->Text(), "100%");
    TJPEGImage last;
    last.LoadFromFile(OutputOf(files[2]));
    EXPECT_EQ(last.Width(), 48);
    EXPECT_EQ(last.Height(), 36);
    EXPECT_EQ(window->LBL_Width->text(), "Width : 96");
    EXPECT_EQ(window->LBL_Width_New->text(), "Width : 48");
    EXPECT_FALSE(window->IMG_Source->Picture().isNull());
    EXPECT_TRUE(boxes.ErrorTexts().empty());
}

TEST_F(WindowRun, AnEmptyListEndsAtOnce) {
    ClickStart();
    ExpectIdle();
    EXPECT_EQ(Status(), "processing 0 / 0");
    EXPECT_TRUE(boxes.ErrorTexts().empty());
}

TEST_F(WindowRun, LinesAreMarkedInListOrderWhenALaterFileFinishesFirst) {
    // File 1 is held while the other worker does 2 and 3 and reaches 4, held too.
    files = {WritePhoto(photos, "a.jpg", 64, 48), WritePhoto(photos, "b.jpg", 80, 60),
             WritePhoto(photos, "c.jpg", 32, 24), WritePhoto(photos, "d.jpg", 48, 36),
             WritePhoto(photos, "e.jpg", 40, 30)};
    Drop(files);
    std::vector<std::string> statuses;
    QObject::connect(window->LBX_File->model(), &QAbstractItemModel::dataChanged, Hooks(),
                     [&] { statuses.push_back(Status()); });
    UseGate();
    gate.Hold(1);
    gate.Hold(4);
    ClickStart();
    WaitUntilReached(1);
    WaitUntilReached(4);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !marked_rows.empty(); }, 60000));
    EXPECT_EQ(marked_rows, std::vector<int>{0});
    gate.Open();
    WaitForRunEnd();
    EXPECT_EQ(marked_rows, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(ItemTexts(), Marked("11111"));
    EXPECT_EQ(Status(), "processing 5 / 5");
    // The status is shown at the screen's pace, behind the marks at times but never ahead
    // of them: at each mark it counts at most the files marked before.
    ASSERT_EQ(statuses.size(), 5u);
    for (int k = 0; k < 5; ++k) {
        int counted = -1;
        ASSERT_EQ(std::sscanf(statuses[k].c_str(), "processing %d / 5", &counted), 1)
            << statuses[k];
        EXPECT_LE(counted, k) << statuses[k];
    }
    EXPECT_EQ(window->LBL_Width->text(), "Width : 40");
}

TEST_F(WindowRun, SettingsChangedDuringARunAreForTheNextRun) {
    // The ratio retyped, the fixed folder chosen and another folder typed while the second
    // file is held in progress; the files after it start only then.
    const std::string other = photos.Slash() + "Other";
    std::filesystem::create_directories(other);
    files = {WritePhoto(photos, "a.jpg", 64, 48), WritePhoto(photos, "b.jpg", 80, 60),
             WritePhoto(photos, "c.jpg", 96, 72), WritePhoto(photos, "d.jpg", 40, 32)};
    Drop(files);
    UseGate();
    gate.Hold(1);
    ClickStart();
    WaitUntilReached(1);
    TypeRatio("25");
    QTest::mouseClick(window->RDB_Fix_Folder, Qt::LeftButton);
    ASSERT_TRUE(window->RDB_Fix_Folder->Checked());
    window->DED_Dest_Folder->setFocus();
    window->DED_Dest_Folder->selectAll();
    QTest::keyClicks(window->DED_Dest_Folder, QString::fromStdString(other));
    gate.Open();
    WaitForRunEnd();
    EXPECT_EQ(OutputWidths(), (std::vector<int>{32, 40, 48, 20}));
    EXPECT_FALSE(Exists(other + "/" + photos.Path().filename().string()));
    EXPECT_EQ(window->LBL_Width_New->text(), "Width : 20");
    EXPECT_TRUE(boxes.ErrorTexts().empty());

    // The next run takes them.
    RunToEnd();
    TJPEGImage moved;
    moved.LoadFromFile(other + "/" + photos.Path().filename().string() + "/d.jpg");
    EXPECT_EQ(moved.Width(), 10);
    EXPECT_TRUE(boxes.ErrorTexts().empty());
}

TEST_F(WindowRun, ARatioBoxEmptiedDuringARunChangesNothingOfIt) {
    files = {WritePhoto(photos, "a.jpg", 64, 48), WritePhoto(photos, "b.jpg", 80, 60),
             WritePhoto(photos, "c.jpg", 96, 72)};
    Drop(files);
    UseGate();
    gate.Hold(1);
    ClickStart();
    WaitUntilReached(1);
    TypeRatio("");
    gate.Open();
    WaitForRunEnd();
    ExpectIdle();
    EXPECT_EQ(OutputWidths(), (std::vector<int>{32, 40, 48}));
    EXPECT_EQ(ItemTexts(), Marked("111"));
    EXPECT_TRUE(boxes.ErrorTexts().empty());
}

TEST_F(WindowRun, AFileThatIsNoJpegSecondOfFiveEndsTheRunThere) {
    files = {WritePhoto(photos, "a.jpg", 64, 48), photos.WriteFile("text.jpg", "not a picture"),
             WritePhoto(photos, "c.jpg", 32, 24), WritePhoto(photos, "d.jpg", 32, 24),
             WritePhoto(photos, "e.jpg", 32, 24)};
    Drop(files);
    bool running_under_box = false;
    boxes.WhileShown([&] { running_under_box = window->Running(); });
    // The first file is held while the other worker goes through the rest.
    UseGate();
    gate.Hold(0);
    ClickStart();
    WaitUntilReached(4);
    gate.Open();
    WaitForRunEnd();
    EXPECT_EQ(boxes.ErrorTexts(),
              std::vector<std::string>{"JPEG File error : " + files[1] + "\nnot a JPEG file"});
    EXPECT_TRUE(running_under_box);
    ExpectIdle();
    EXPECT_EQ(ItemTexts(), Marked("10000"));
    EXPECT_EQ(Status(), "processing 1 / 5");
    EXPECT_TRUE(Exists(OutputOf(files[0])));
    // The small files after it were resized while the first was, but never written.
    for (int i = 2; i < 5; ++i) EXPECT_FALSE(Exists(OutputOf(files[i]))) << files[i];
    EXPECT_EQ(test::EntryNames(std::filesystem::path(OutputOf(files[0])).parent_path()),
              std::set<std::string>{"a.jpg"});
}

TEST_F(WindowRun, AnOutputThatCannotBeWrittenIsReportedAndTheRunGoesOn) {
    files = {WritePhoto(photos, "a.jpg", 64, 48), WritePhoto(photos, "b.jpg", 80, 60)};
    const std::string locked = photos.WriteFile(
        std::filesystem::relative(OutputOf(files[0]), photos.Path()).string(), "kept");
    ASSERT_EQ(::chmod(locked.c_str(), 0444), 0);
    Drop(files);
    RunToEnd();
    EXPECT_EQ(boxes.ErrorTexts(), std::vector<std::string>{"JPEG File error : " + files[0] +
                                                           "\nread-only output " + locked});
    ExpectIdle();
    EXPECT_EQ(ItemTexts(), Marked("01"));
    EXPECT_EQ(Status(), "processing 2 / 2");
    EXPECT_EQ(ReadFile(locked), "kept");
    EXPECT_TRUE(Exists(OutputOf(files[1])));
}

TEST_F(WindowRun, StopFinishesTheTwoFilesInProgressAndStartsNoOther) {
    files = {WritePhoto(photos, "a.jpg", 64, 48), WritePhoto(photos, "b.jpg", 80, 60)};
    for (int i = 0; i < 4; ++i)
        files.push_back(WritePhoto(photos, "s" + std::to_string(i) + ".jpg", 32, 24));
    Drop(files);
    UseGate();
    gate.Hold(0);
    gate.Hold(1);
    ClickStart();
    // Both workers are on the two first photos, held; the others wait in the queue.
    WaitUntilReached(0);
    WaitUntilReached(1);
    QTest::mouseClick(window->BTN_Stop, Qt::LeftButton);
    EXPECT_TRUE(window->Running());
    EXPECT_TRUE(window->BTN_Start->isEnabled());
    EXPECT_FALSE(window->BTN_Stop->isEnabled());
    gate.Open();
    WaitForRunEnd();
    ExpectIdle();
    EXPECT_EQ(ItemTexts(), Marked("110000"));
    EXPECT_EQ(Status(), "processing 2 / 6");
    TJPEGImage second;
    second.LoadFromFile(OutputOf(files[1]));
    EXPECT_EQ(second.Width(), 40);
    for (int i = 2; i < 6; ++i) EXPECT_FALSE(Exists(OutputOf(files[i]))) << files[i];
}

TEST_F(WindowRun, ALineClickedDuringARunIsPreviewed) {
    DropFiveHoldingSecondAndThird();
    const std::string temporary = home.DataDir() + "jpg_tmp.jpg";
    bool clicked_while_running = false;
    AfterFile(0, [&] {
        // While the second file is held in progress.
        QTimer::singleShot(0, Hooks(), [&] {
            clicked_while_running = window->Running();
            ClickLine(4);
            gate.Open();
        });
    });
    RunToEnd();
    ExpectIdle();
    EXPECT_TRUE(clicked_while_running);
    EXPECT_EQ(ItemTexts(), Marked("11111"));
    EXPECT_EQ(Status(), "processing 5 / 5");
    TJPEGImage preview;
    preview.LoadFromFile(temporary);
    EXPECT_EQ(preview.Width(), 16);
    EXPECT_TRUE(boxes.ErrorTexts().empty());
}

TEST_F(WindowRun, ClearListDuringARunBlanksItsDisplayAndStartsNothingMore) {
    // The first file is shown while the second and third are held in progress.
    DropFiveHoldingSecondAndThird();
    ClickStart();
    EXPECT_TRUE(QTest::qWaitFor([&] { return gate.Reached(2) && !marked_rows.empty(); }, 60000));
    ASSERT_EQ(Status(), "processing 1 / 5");
    ASSERT_FALSE(window->IMG_Source->Picture().isNull());
    QTest::mouseClick(window->BTN_Clear_Liste, Qt::LeftButton);
    const std::vector<std::string> blank = {
        "Width : ", "Height : ", "Size : ", "Width : ", "Height : ", "Size : "};
    const auto expect_empty_list_shown = [&] {
        EXPECT_EQ(Status(), "processing 0 / 0");
        EXPECT_EQ(window->PGB_Progression->UserValue(), 0);
        EXPECT_EQ(window->PGB_Progression->Position(), 0);
        EXPECT_TRUE(window->IMG_Source->Picture().isNull());
        EXPECT_EQ(Labels(), blank);
    };
    expect_empty_list_shown();
    EXPECT_TRUE(window->Running());
    gate.Open();
    WaitForRunEnd();
    ExpectIdle();
    EXPECT_TRUE(window->Files.empty());
    EXPECT_EQ(window->LBX_File->ItemCount(), 0);
    // Files 1 and 2 were in progress: they are finished, and leave the empty list's display
    // as it was; no other starts.
    expect_empty_list_shown();
    EXPECT_EQ(OutputWidths(), (std::vector<int>{32, 40, 48, 0, 0}));
    EXPECT_EQ(marked_rows, std::vector<int>{0});
    EXPECT_TRUE(boxes.ErrorTexts().empty());
}

TEST_F(WindowRun, ADropDuringARunIsListedButNotProcessed) {
    files = {WritePhoto(photos, "a.jpg", 64, 48), WritePhoto(photos, "b.jpg", 80, 60)};
    Drop(files);
    const std::string late = WritePhoto(photos, "late.jpg", 32, 32);
    AfterFile(0, [&] { Drop({late}); });
    RunToEnd();
    ExpectIdle();
    // The rebuild kept the first mark; the run went on over the two it counted.
    EXPECT_EQ(ItemTexts(),
              (std::vector<std::string>{files[0] + "|1", files[1] + "|1", late + "|0"}));
    EXPECT_EQ(Status(), "processing 2 / 2");
    EXPECT_FALSE(Exists(OutputOf(late)));
}

TEST_F(WindowRun, OfTwoEntriesWithOneOutputTheLaterWins) {
    // Under one fixed folder both "big/Trip/p.jpg" and "small/Trip/p.jpg" go to
    // "Out/Trip/p.jpg". The earlier one is held in progress: the later may start only once
    // it is written.
    const std::string out = photos.Slash() + "Out";
    std::filesystem::create_directories(out);
    files = {WritePhoto(photos, "big/Trip/p.jpg", 400, 300),
             WritePhoto(photos, "small/Trip/p.jpg", 40, 30)};
    Drop(files);
    window->RDB_Fix_Folder->SetChecked(true);
    window->DED_Dest_Folder->SetPath(QString::fromStdString(out));
    UseGate();
    gate.Hold(0);
    gate.Hold(1);
    ClickStart();
    WaitUntilReached(0);
    gate.Release(0);
    WaitUntilReached(1);
    {
        TJPEGImage first;
        first.LoadFromFile(out + "/Trip/p.jpg");
        EXPECT_EQ(first.Width(), 200);
    }
    gate.Release(1);
    WaitForRunEnd();
    EXPECT_EQ(ItemTexts(), Marked("11"));
    TJPEGImage written;
    written.LoadFromFile(out + "/Trip/p.jpg");
    EXPECT_EQ(written.Width(), 20);
    EXPECT_EQ(test::EntryNames(out + "/Trip"), std::set<std::string>{"p.jpg"});
}

TEST_F(WindowRun, StartClickedWhileAStoppedRunReturnsWaitsForIt) {
    DropFiveHoldingSecondAndThird();
    AfterFile(0, [this] {
        QTest::mouseClick(window->BTN_Stop, Qt::LeftButton);
        QTest::mouseClick(window->BTN_Start, Qt::LeftButton);
        // No run beside the stopping one: files 1 and 2 are still being finished.
        EXPECT_EQ(Status(), "processing 0 / 5");
        EXPECT_TRUE(window->Running());
        gate.Open();
    });
    std::vector<std::string> status_at_rebuild;
    QObject::connect(window->LBX_File, &TImageListBox::Rebuilt, Hooks(),
                     [&] { status_at_rebuild.push_back(Status()); });
    ClickStart();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !window->Running() && status_at_rebuild.size() == 2; }));
    ExpectIdle();
    // The second run began after the first had returned from the files it had started.
    EXPECT_EQ(status_at_rebuild.back(), "processing 3 / 5");
    EXPECT_EQ(Status(), "processing 5 / 5");
    EXPECT_EQ(ItemTexts(), Marked("11111"));
}

TEST_F(WindowRun, ClosingDuringARunSavesAtOnceFinishesTheFilesInProgressAndCloses) {
    DropFiveHoldingSecondAndThird();
    AfterFile(0, [&] {
        EXPECT_FALSE(window->close());
        EXPECT_TRUE(window->isVisible());
        const std::vector<std::string> strings =
            test::SectionLines(ReadFile(home.SettingsFile()), "string");
        EXPECT_EQ(strings.back(), "folder=");
        gate.Open();
    });
    ClickStart();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }));
    EXPECT_FALSE(window->Running());
    EXPECT_EQ(Status(), "processing 3 / 5");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Exists(OutputOf(files[i])), i < 3) << files[i];
}

TEST_F(WindowRun, ColourProfilesOfTheSourcesReachTheirCopies) {
    // Adobe RGB in a progressive source, ProPhoto in a baseline one, a gray one on a gray
    // picture (not carried: the copy is RGB).
    const std::string adobe = ReadFile(test::ColordProfile("AdobeRGB1998.icc"));
    const std::string prophoto = ReadFile(test::ColordProfile("ProPhotoRGB.icc"));
    test::JpegOptions first = test::Progressive(test::Options(80, 60));
    first.icc_profile = adobe;
    test::JpegOptions second = test::Options(64, 48);
    second.icc_profile = prophoto;
    test::JpegOptions third = test::Options(40, 30, 1);
    third.icc_profile = ReadFile(test::GhostscriptProfile("default_gray.icc"));
    files = {photos.WriteFile("a.jpg", test::MakeJpeg(first)),
             photos.WriteFile("b.jpg", test::MakeJpeg(second)),
             photos.WriteFile("c.jpg", test::MakeJpeg(third))};
    Drop(files);
    RunToEnd();
    EXPECT_EQ(ItemTexts(), Marked("111"));
    EXPECT_EQ(test::ReadIccProfile(ReadFile(OutputOf(files[0]))), adobe);
    EXPECT_EQ(test::ReadIccProfile(ReadFile(OutputOf(files[1]))), prophoto);
    EXPECT_EQ(test::ReadIccProfile(ReadFile(OutputOf(files[2]))), "");
}

TEST_F(WindowRun, AClosingAskedBeforeAFailureBoxStillEndsTheWindow) {
    files = {WritePhoto(photos, "a.jpg", 64, 48), photos.WriteFile("text.jpg", "not a picture")};
    Drop(files);
    UseGate();
    gate.Hold(0);
    ClickStart();
    EXPECT_FALSE(window->close());
    gate.Open();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, 20000));
    EXPECT_EQ(boxes.ErrorTexts(),
              std::vector<std::string>{"JPEG File error : " + files[1] + "\nnot a JPEG file"});
    EXPECT_EQ(test::SectionLines(ReadFile(home.SettingsFile()), "string").back(), "folder=");
}

}  // namespace
}  // namespace pixmora
