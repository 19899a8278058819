// The preview made off the window's thread: arrowing down the list ends with the last line,
// the picture and its figures always change together, a result that comes after a newer
// request is ignored, Clear list and closing the window leave no preview to come. The
// previews wait at a gate the tests hold, so that each result comes when the test says.
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <QTimer>

#include "support/held_files.h"
#include "support/jpeg_maker.h"
#include "tests/engine/picture_size.h"
#include "tests/ui/qt_printing.h"
#include "tests/ui/window_harness.h"
#include "ui/image.h"
#include "ui/image_list_box.h"
#include "ui/label.h"
#include "ui/mask_edit.h"
#include "ui/speed_button.h"
#include "ui/uf_main.h"

namespace pixmora {
namespace {

using test::SizeLabelOf;
using test::WindowTest;
using test::WritePhoto;

const std::vector<std::string> kResetLabels = {
    "Width : ", "Height : ", "Size : ", "Width : ", "Height : ", "Size : "};

class Preview : public WindowTest {
protected:
    void SetUp() override {
        ShowEmpty();
        window->EDT_Ratio->SetText("50");
    }
    void TearDown() override {
        // The window waits for its preview's thread as it goes: nothing may be held then.
        gate.Open();
        later_gate.Open();
        window.reset();
    }

    // The six figures a preview of `photo` at 50 % shows.
    std::vector<std::string> FiguresOf(const std::string& photo) const {
        const auto [width, height] = test::PictureSizeOf(photo);
        return {"Width : " + std::to_string(width),
                "Height : " + std::to_string(height),
                SizeLabelOf(photo),
                "Width : " + std::to_string(width / 2),
                "Height : " + std::to_string(height / 2),
                SizeLabelOf(home.DataDir() + "jpg_tmp.jpg")};
    }
    // The size the box shows a w x h photo at.
    QSize FitOf(int width, int height) const {
        const QSize box = window->IMG_Source->size();
        return FitPicture(width, height, box.width(), box.height()).size();
    }
    // Whether the picture shown is the one of the width and height the figures give.
    bool PictureMatchesFigures() const {
        const QString width = window->LBL_Width->text().mid(8);
        const QString height = window->LBL_Height->text().mid(9);
        return window->IMG_Source->Picture().size() == FitOf(width.toInt(), height.toInt());
    }
    // Asks for the preview of `line` as a click does, handling no event: its result is
    // taken only when events are handled next.
    void PreviewWithoutEvents(int line) {
        window->SelectItem(line);
        window->LBX_FileClick();
    }
    // Previews wait at the gate from now on.
    void UseGate() { window->PreviewGate = &gate; }
    // Waits, handling no event, until `done` holds: whatever the preview's thread hands the
    // window meanwhile stays untaken.
    static void WaitWithoutEvents(const std::function<bool()>& done) {
        const QDeadlineTimer guard(60000);
        while (!done() && !guard.hasExpired()) std::this_thread::yield();
        EXPECT_TRUE(done()) << "the preview's thread never got there";
    }
    // Handles events until the window has taken the result handed to it.
    void TakePosted() {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !window->PreviewPosted(); }, 60000));
    }

    test::HeldFiles gate;
    test::HeldFiles later_gate;
};

TEST_F(Preview, FastArrowingEndsWithTheLastLinesPictureAndFigures) {
    // Photos each of its own proportions, so that a picture tells its line.
    std::vector<std::string> files;
    const auto width_of = [](int line) { return 320 + 32 * line; };
    const auto height_of = [](int line) { return 240 - 8 * line; };
    for (int i = 0; i < 12; ++i) {
        files.push_back(
            WritePhoto(photos, "p" + std::to_string(i) + ".jpg", width_of(i), height_of(i)));
    }
    Drop(files);
    ASSERT_EQ(Labels(), FiguresOf(files[0]));
    UseGate();
    for (int i = 1; i < 12; ++i) gate.Hold(i);

    // Watched after every step and while events are handled: the box never empties, and it
    // shows the picture and the size figures of one line together.
    int shown = 0;
    std::vector<std::string> faults;
    const auto check = [&](const std::string& when) {
        if (window->IMG_Source->Picture().isNull()) faults.push_back(when + ": empty box");
        if (!PictureMatchesFigures()) faults.push_back(when + ": picture without its figures");
    };
    const auto check_shown = [&](const std::string& when) {
        check(when);
        if (window->LBL_Width->text().toStdString() !=
                "Width : " + std::to_string(width_of(shown)) ||
            window->LBL_Height->text().toStdString() !=
                "Height : " + std::to_string(height_of(shown)))
            faults.push_back(when + ": figures of another line than " + std::to_string(shown));
    };
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] { check("while handling events"); });
    watch.start();

    // Three ways for a line's preview to end, in turn: shown before the next key; handed
    // over untaken when the next key asks for a newer one, then taken and ignored; or
    // overtaken at the gate by the next key and never made.
    for (int i = 1; i < 12; ++i) {
        const std::string step = "line " + std::to_string(i);
        QTest::keyClick(window->LBX_File, Qt::Key_Down);
        ASSERT_EQ(window->LBX_File->ItemIndex(), i);
        ASSERT_TRUE(window->PreviewPending()) << step;
        check_shown(step + " asked for");
        switch (i % 3) {
            case 1:
                gate.Release(i - 1);  // overtaken at the gate by this line
                gate.Release(i);
                EXPECT_TRUE(QTest::qWaitFor([&] { return !window->PreviewPending(); }, 60000));
                shown = i;
                check_shown(step + " shown");
                break;
            case 2:
                gate.Release(i);
                WaitWithoutEvents([&] { return window->PreviewPosted(); });
                check_shown(step + " handed over");
                break;
            case 0:
                // The line before's result is taken now, after this newer request.
                TakePosted();
                EXPECT_TRUE(window->PreviewPending()) << step;
                check_shown(step + " with the stale result taken");
                EXPECT_TRUE(QTest::qWaitFor([&] { return gate.Reached(i); }, 60000));
                break;
        }
    }
    // The last line was handed over as the arrowing ended: it is the newest, and shown.
    WaitForPreview();
    shown = 11;
    check_shown("at the end");
    watch.stop();

    EXPECT_EQ(window->LBX_File->ItemIndex(), 11);
    EXPECT_EQ(Labels(), FiguresOf(files.back()));
    EXPECT_EQ(window->IMG_Source->Picture().size(), FitOf(width_of(11), height_of(11)));
    EXPECT_EQ(test::PictureSizeOf(home.DataDir() + "jpg_tmp.jpg"),
              std::make_pair(width_of(11) / 2, height_of(11) / 2));
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_TRUE(boxes.ErrorTexts().empty());
}

TEST_F(Preview, AResultThatComesAfterANewerRequestIsIgnored) {
    const std::vector<std::string> files = {WritePhoto(photos, "a.jpg", 64, 48),
                                            WritePhoto(photos, "b.jpg", 80, 30),
                                            WritePhoto(photos, "c.jpg", 400, 300)};
    Drop(files);
    const QImage shown = window->IMG_Source->Picture();
    ASSERT_EQ(Labels(), FiguresOf(files[0]));
    UseGate();
    gate.Hold(2);

    // b's result is handed over while nobody handles events; c is asked for before it is
    // taken, and waits at the gate.
    PreviewWithoutEvents(1);
    WaitWithoutEvents([&] { return window->PreviewPosted(); });
    PreviewWithoutEvents(2);
    TakePosted();
    ASSERT_TRUE(window->PreviewPending());
    // The box keeps a's picture and figures until c's are ready.
    EXPECT_EQ(window->IMG_Source->Picture(), shown);
    EXPECT_EQ(window->LBL_Width->text(), "Width : 64");
    EXPECT_EQ(window->LBL_Height->text(), "Height : 48");

    gate.Release(2);
    WaitForPreview();
    EXPECT_EQ(Labels(), FiguresOf(files[2]));
    EXPECT_EQ(window->IMG_Source->Picture().size(), FitOf(400, 300));
}

TEST_F(Preview, ClearListShowsTheEmptyPreviewAtOnceAndNothingComesAfter) {
    const std::string a = WritePhoto(photos, "a.jpg", 64, 48);
    const std::string b = WritePhoto(photos, "b.jpg", 120, 90);
    Drop({b, a});
    UseGate();
    gate.Hold(0);
    // A preview handed over and one waiting at the gate, then Clear list.
    PreviewWithoutEvents(1);
    WaitWithoutEvents([&] { return window->PreviewPosted(); });
    PreviewWithoutEvents(0);
    WaitWithoutEvents([&] { return gate.Reached(0); });
    QTest::mouseClick(window->BTN_Clear_Liste, Qt::LeftButton);
    EXPECT_FALSE(window->PreviewPending());
    EXPECT_TRUE(window->IMG_Source->Picture().isNull());
    EXPECT_EQ(Labels(), kResetLabels);

    // The held preview goes on; a later drop's preview, held at a gate of its own, is made
    // only once the preview's thread is done with it. Until the later one is let go,
    // everything before the clear has come and gone, and the box is still empty.
    gate.Open();
    window->PreviewGate = &later_gate;
    later_gate.Hold(0);
    const std::string c = WritePhoto(photos, "c.jpg", 80, 60);
    EXPECT_TRUE(test::DropPaths(window->LBX_File->viewport(), {c}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return later_gate.Reached(0); }, 60000));
    TakePosted();
    EXPECT_TRUE(window->PreviewPending());
    EXPECT_TRUE(window->IMG_Source->Picture().isNull());
    EXPECT_EQ(Labels(), kResetLabels);

    later_gate.Release(0);
    WaitForPreview();
    EXPECT_EQ(window->LBL_Width->text(), "Width : 80");
}

TEST_F(Preview, AWindowClosedWithPreviewsToComeGetsNone) {
    const std::string a = WritePhoto(photos, "a.jpg", 64, 48);
    const std::string b = WritePhoto(photos, "b.jpg", 120, 90);
    Drop({a, b});
    UseGate();
    gate.Hold(1);
    // One result handed over, one preview asked for: the window goes before either is
    // taken, while the second leaves the gate.
    PreviewWithoutEvents(0);
    WaitWithoutEvents([&] { return window->PreviewPosted(); });
    PreviewWithoutEvents(1);
    WaitWithoutEvents([&] { return gate.Reached(1); });
    gate.Open();
    window.reset();
    // Events the preview's thread posted to the window have gone with it.
    QCoreApplication::processEvents();
    SUCCEED();
}

// A damaged file of some 600 bytes claiming 49157 x 27397 pixels: refused at load as too
// short for its picture, and the click shows why, as for any file that cannot be read.
TEST_F(Preview, AHugeDamagedHeaderFailsFastWithItsBox) {
    const std::string bytes =
        test::WithFrameSize(test::MakeJpeg(test::Progressive(test::Options(16, 16))), 49157, 27397);
    const std::string damaged = photos.WriteFile("damaged.jpg", bytes);
    Drop({damaged});
    ASSERT_TRUE(boxes.ErrorTexts().empty());
    ClickLine(0);
    EXPECT_EQ(boxes.ErrorTexts(),
              std::vector<std::string>{std::to_string(bytes.size()) +
                                       " bytes cannot hold a 49157 x 27397 picture."});
    EXPECT_TRUE(window->IMG_Source->Picture().isNull());
}

}  // namespace
}  // namespace pixmora
