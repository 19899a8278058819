// The main window as built: every control's place, how the places follow the window's size,
// the focus order, the state at start, and screenshots to look at.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "tests/ui/qt_printing.h"
#include "ui/browse_edit.h"
#include "ui/group_box.h"
#include "ui/image.h"
#include "ui/image_list_box.h"
#include "ui/label.h"
#include "ui/mask_edit.h"
#include "ui/panel_fill.h"
#include "ui/progress_fill.h"
#include "ui/radio_button.h"
#include "ui/simple_label.h"
#include "ui/speed_button.h"
#include "ui/status_bar.h"
#include "ui/uf_main.h"
#include "ui/uf_update.h"
#include "ui/user_language.h"

namespace pixmora {
namespace {

// One control's expected place: name is the object name that findChild looks up, parent is the
// object name its parent widget must carry, and bounds is the geometry in that parent's
// coordinates.
struct Place {
    const char* name;
    const char* parent;
    QRect bounds;
};

// Every control at the designed size, relative to its parent.
const std::vector<Place> kDesignedPlaces = {
    {"PNL_Global", "F_Main", {0, 0, 484, 509}},
    {"PGB_Progression", "PNL_Global", {1, 472, 482, 17}},
    {"BTN_Paypal", "PNL_Global", {224, 402, 254, 47}},
    {"BTN_Update", "PNL_Global", {3, 402, 215, 20}},
    {"BTN_Site_Tolvek", "PNL_Global", {3, 429, 215, 20}},
    {"LBL_Update", "PNL_Global", {224, 402, 72, 28}},
    {"LBL_Site_Tolvek", "PNL_Global", {224, 416, 104, 15}},
    {"LBL_Paypal", "PNL_Global", {223, 431, 72, 15}},
    {"PNL_Datas", "PNL_Global", {223, 238, 255, 158}},
    {"PNL_Before", "PNL_Global", {223, 154, 125, 78}},
    {"PNL_After", "PNL_Global", {353, 154, 125, 78}},
    {"PNL_Process", "PNL_Global", {1, 455, 482, 17}},
    {"STB_Main", "PNL_Global", {1, 489, 482, 19}},
    {"PNL_Img", "PNL_Global", {222, 5, 256, 144}},
    {"IMG_Source", "PNL_Img", {1, 1, 254, 142}},
    {"PNL_Liste_Global", "PNL_Global", {4, 5, 214, 391}},
    {"PNL_Liste_Entete", "PNL_Liste_Global", {1, 1, 212, 20}},
    {"PNL_Dir_Source", "PNL_Liste_Global", {1, 21, 212, 17}},
    {"LBL_Dir_Source", "PNL_Dir_Source", {0, 0, 159, 17}},
    {"DED_Dir_Source", "PNL_Dir_Source", {159, 0, 53, 17}},
    {"LBX_File", "PNL_Liste_Global", {1, 38, 212, 352}},
    {"PNL_Liste", "PNL_Liste_Global", {1, 38, 212, 352}},
    {"IMG_Liste", "PNL_Liste", {48, 141, 113, 107}},
    {"LBL_Info_DDP", "PNL_Liste", {54, 56, 107, 79}},
    {"LBL_Ratio", "PNL_Datas", {8, 6, 185, 17}},
    {"EDT_Ratio", "PNL_Datas", {192, 6, 42, 17}},
    {"LBL_U_Ratio", "PNL_Datas", {234, 6, 13, 17}},
    {"RDG_Destination_Folder", "PNL_Datas", {8, 27, 239, 81}},
    {"RDB_Source_Folder", "RDG_Destination_Folder", {8, 16, 219, 18}},
    {"RDB_Fix_Folder", "RDG_Destination_Folder", {8, 33, 219, 18}},
    {"DED_Dest_Folder", "RDG_Destination_Folder", {24, 54, 197, 17}},
    {"BTN_Start", "PNL_Datas", {8, 114, 78, 35}},
    {"BTN_Stop", "PNL_Datas", {91, 114, 73, 35}},
    {"BTN_Clear_Liste", "PNL_Datas", {169, 114, 78, 35}},
    {"PNL_Titre_Before", "PNL_Before", {1, 1, 123, 17}},
    {"LBL_Width", "PNL_Before", {5, 24, 36, 14}},
    {"LBL_Height", "PNL_Before", {5, 42, 39, 14}},
    {"LBL_Size", "PNL_Before", {5, 61, 116, 14}},
    {"PNL_Titre_After", "PNL_After", {1, 1, 123, 17}},
    {"LBL_Width_New", "PNL_After", {5, 24, 36, 14}},
    {"LBL_Height_New", "PNL_After", {5, 42, 39, 14}},
    {"LBL_Size_New", "PNL_After", {5, 61, 116, 14}},
};

// The window enlarged by 200 x 150: the list area grows, what sits right of it keeps its
// distance from the right edge, the bottom rows keep theirs from the bottom and widen.
const std::vector<Place> kEnlargedPlaces = {
    {"PNL_Global", "F_Main", {0, 0, 684, 659}},
    {"STB_Main", "PNL_Global", {1, 639, 682, 19}},
    {"PGB_Progression", "PNL_Global", {1, 622, 682, 17}},
    {"PNL_Process", "PNL_Global", {1, 605, 682, 17}},
    {"BTN_Paypal", "PNL_Global", {224, 552, 454, 47}},
    {"BTN_Update", "PNL_Global", {3, 552, 215, 20}},
    {"BTN_Site_Tolvek", "PNL_Global", {3, 579, 215, 20}},
    {"LBL_Update", "PNL_Global", {224, 402, 72, 28}},
    {"PNL_Datas", "PNL_Global", {423, 238, 255, 158}},
    {"PNL_Before", "PNL_Global", {423, 154, 125, 78}},
    {"PNL_After", "PNL_Global", {553, 154, 125, 78}},
    {"PNL_Img", "PNL_Global", {422, 5, 256, 144}},
    {"IMG_Source", "PNL_Img", {1, 1, 254, 142}},
    {"PNL_Liste_Global", "PNL_Global", {4, 5, 414, 541}},
    {"PNL_Liste_Entete", "PNL_Liste_Global", {1, 1, 412, 20}},
    {"PNL_Dir_Source", "PNL_Liste_Global", {1, 21, 412, 17}},
    {"LBL_Dir_Source", "PNL_Dir_Source", {0, 0, 159, 17}},
    {"DED_Dir_Source", "PNL_Dir_Source", {159, 0, 253, 17}},
    {"LBX_File", "PNL_Liste_Global", {1, 38, 412, 502}},
    {"PNL_Liste", "PNL_Liste_Global", {1, 38, 412, 502}},
    {"IMG_Liste", "PNL_Liste", {48, 141, 313, 107}},
    {"LBL_Info_DDP", "PNL_Liste", {54, 56, 307, 79}},
    {"EDT_Ratio", "PNL_Datas", {192, 6, 42, 17}},
    {"DED_Dest_Folder", "RDG_Destination_Folder", {24, 54, 197, 17}},
    {"LBL_Size_New", "PNL_After", {5, 61, 116, 14}},
};

// Checks each listed control by object name, searching the window's whole tree, then checks its
// parent's name and its exact geometry. SCOPED_TRACE puts the control's name on any failure. An
// ASSERT here returns only from this helper, so a missing control stops checking the rest of that
// list but not the calling test.
void ExpectPlaces(const TF_Main& window, const std::vector<Place>& places) {
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        const QWidget* control = window.findChild<QWidget*>(place.name);
        ASSERT_NE(control, nullptr);
        ASSERT_NE(control->parentWidget(), nullptr);
        EXPECT_EQ(control->parentWidget()->objectName().toStdString(), place.parent);
        EXPECT_EQ(control->geometry(), place.bounds);
    }
}

// The screenshots go in a "ui" folder beside the test executable. mkpath creates any missing
// parents and also succeeds when the folder already exists, so every call returns the same usable
// path.
QString ScreenshotFolder() {
    const QString folder = QCoreApplication::applicationDirPath() + "/ui";
    QDir().mkpath(folder);
    return folder;
}

// Each test gets a freshly constructed TF_Main. Tests that never call Show examine the window
// exactly as its constructor left it, unshown.
class MainWindowTest : public ::testing::Test {
protected:
    // Waits until the window is exposed, so geometry, focus and grab() reflect a window on screen.
    // A failed ASSERT returns only from Show, and the test body still runs.
    void Show() {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    TF_Main window;
};

// The width a text paints: blanks at its end show nothing.
int PaintedWidth(const QFontMetrics& metrics, QString text) {
    while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
    // Trailing blanks are chopped first, so "Width : " is measured as "Width :". An empty or
    // all-blank text measures 0.
    return metrics.horizontalAdvance(text);
}

// Where a control's caption does not fit, in pixels (0: it fits). The widgets size their
// captions as they paint them: the glyph and the text side by side on a button, the mark
// before a radio button's text, a wrapped label's words within its width and its lines
// within its height.
int CaptionOverflow(const QWidget* control) {
    const QFontMetrics metrics = control->fontMetrics();
    // A speed button with no text shows only its glyph and always fits. Otherwise the larger
    // shortfall wins, with 4 px of slack on height. Example: a hint of 90x39 on a 78x35 button
    // gives max(90-78, 39-4-35) = max(12, 0) = 12.
    if (const auto* button = qobject_cast<const TSpeedButton*>(control)) {
        if (button->text().isEmpty()) return 0;
        const QSize hint = button->sizeHint();
        return std::max(hint.width() - button->width(), hint.height() - 4 - button->height());
    }
    // Only the width is checked here. Any difference in height is not counted as overflow.
    if (const auto* choice = qobject_cast<const TRadioButton*>(control)) {
        return choice->sizeHint().width() - choice->width();
    }
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty()) return 0;
        // A single-line label overflows by its painted width minus its full width. Frame and
        // margins are not subtracted in this check.
        if (!label->wordWrap()) {
            // A label leading to a box draws its access key's "&" as an underline, "&&" as "&".
            QString text = label->text();
            // With a buddy, every "&x" becomes "x": "&Ratio" measures as "Ratio", and "&&"
            // measures as one "&". Without a buddy the "&" is measured as it stands.
            if (label->buddy()) text.replace(QRegularExpression("&(.)"), "\\1");
            return PaintedWidth(metrics, text) - label->width();
        }
        // heightForWidth gives the height the wrapped text needs at the current width. Each word
        // is also checked alone, because a word wider than the label cannot be wrapped and would
        // stick out sideways.
        int overflow = label->heightForWidth(label->width()) - label->height();
        for (const QString& word : label->text().split(QRegularExpression("\\s+"))) {
            overflow = std::max(overflow, metrics.horizontalAdvance(word) - label->width());
        }
        return overflow;
    }
    if (const auto* panel = qobject_cast<const TPanelFill*>(control)) {
        // A panel's caption is measured against the panel's full width here, with no margin.
        return metrics.horizontalAdvance(panel->Caption()) - panel->width();
    }
    if (const auto* group = qobject_cast<const TGroupBox*>(control)) {
        return metrics.horizontalAdvance(group->Caption()) - group->width();
    }
    // Any other kind of widget counts as fitting.
    return 0;
}

// Every visible control of a window whose caption does not fit, with its text.
std::vector<std::string> ClippedCaptions(const QWidget& window) {
    std::vector<std::string> clipped;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        // isVisible is false for hidden controls and for controls under a hidden ancestor. The
        // window must therefore be shown, or nothing is checked.
        if (!control->isVisible()) continue;
        const int overflow = CaptionOverflow(control);
        if (overflow > 0) {
            // Each entry reads like "LBL_Ratio by 12 px". Comparing the result with an empty
            // vector then prints every offender and its overflow in the failure message.
            clipped.push_back(control->objectName().toStdString() + " by " +
                              std::to_string(overflow) + " px");
        }
    }
    return clipped;
}

// The window in each language the program speaks ("" for its own texts): the controls lie
// where the design puts them and every caption fits its control, so a translation that is
// too long for the fixed layout fails here, by name.
class MainWindowLanguageTest : public ::testing::TestWithParam<const char*> {
protected:
    // The language object is a fixture member, built from a one-element list holding the
    // parameter. It exists before the window that the test body constructs.
    TUserLanguage language{QStringList{QString::fromLatin1(GetParam())}};
};

TEST_P(MainWindowLanguageTest, EveryControlLiesWithinItsParentAndItsCaptionFits) {
    // Confirms the language object took the requested code, for example "pt_BR", rather than some
    // other one.
    ASSERT_EQ(language.Language(), GetParam());
    TF_Main window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.size(), QSize(484, 509));
    // What a layout slip shows first: a control pushed out of its panel, or a caption
    // clipped by its own control.
    for (const Place& place : kDesignedPlaces) {
        SCOPED_TRACE(place.name);
        const QWidget* control = window.findChild<QWidget*>(place.name);
        ASSERT_NE(control, nullptr);
        ASSERT_NE(control->parentWidget(), nullptr);
        // Only containment is checked in each language; the exact positions are covered by
        // kDesignedPlaces in the resize test. A rect lying wholly inside the parent's rect passes.
        EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry()));
    }
    EXPECT_EQ(ClippedCaptions(window), std::vector<std::string>());

    // The figures of a large picture, and the status of a long run.
    const PictureMeasures large{65500, 65500, uint64_t{999} << 20};
    window.ShowSourceMeasures(large);
    window.ShowResizedMeasures(large);
    window.ShowRunProgress(99999, 99999, true);
    window.SetFileCount(99999);
    // The same check runs again, now that the figures and status texts are as long as these inputs
    // make them.
    EXPECT_EQ(ClippedCaptions(window), std::vector<std::string>());
    // Only the German run saves a screenshot of the filled window.
    if (std::string(GetParam()) == "de") {
        window.grab().save(ScreenshotFolder() + "/main_window_de.png");
    }

    // The update dialog, with either of its texts.
    for (const char* latest : {"V9.9", ""}) {
        // A new dialog, parented to the window, is built on each pass and destroyed when that pass
        // ends. The second pass therefore starts from fresh state.
        TF_Update dialog(&window);
        dialog.AppName = "Pixmora";
        dialog.CurrentVersion = "V2.0";
        dialog.LatestVersion = latest;
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_EQ(ClippedCaptions(dialog), std::vector<std::string>()) << latest;
        // *latest is nonzero only for "V9.9", so only that text's dialog is saved.
        if (std::string(GetParam()) == "de" && *latest) {
            dialog.grab().save(ScreenshotFolder() + "/update_dialog_de.png");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, MainWindowLanguageTest,
                         ::testing::Values("", "en", "fr", "de", "es", "it", "pt_BR"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // The "" parameter is named "Own", because a test name cannot be
                             // empty. The other codes contain only letters and underscores, so
                             // they can serve as names directly.
                             return *info.param ? std::string(info.param) : std::string("Own");
                         });

TEST_F(MainWindowTest, EnlargingMovesAndStretchesTheAnchoredControls) {
    Show();
    // The new size is 484+200 by 509+150. Example: PNL_Datas moves from x 223 to 423, keeping its
    // right gap at 484-223-255 = 6 and 684-423-255 = 6. BTN_Paypal widens from 254 to 454, and
    // STB_Main moves down from y 489 to 639. LBL_Update stays at 224,402.
    window.resize(684, 659);
    // Processing events lets the resize reach the layout before any geometry is read.
    QCoreApplication::processEvents();
    ExpectPlaces(window, kEnlargedPlaces);

    // Back to the designed size, everything is where it started.
    window.resize(484, 509);
    QCoreApplication::processEvents();
    // The full designed list is checked here, not only the controls that moved. Shrinking must
    // therefore restore every control, including those absent from kEnlargedPlaces.
    ExpectPlaces(window, kDesignedPlaces);
}

TEST_F(MainWindowTest, CannotBeMadeSmallerThanTheDesignedClientArea) {
    Show();
    EXPECT_EQ(window.minimumSize(), QSize(484, 509));
    // QWidget clamps a resize to the minimum size. A request for 300x200 therefore leaves the
    // window at 484x509.
    window.resize(300, 200);
    EXPECT_EQ(window.size(), QSize(484, 509));
}

TEST_F(MainWindowTest, TabCyclesThroughTheBoxesAndTheList) {
    Show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The ratio box holds focus when the window first becomes active.
    EXPECT_EQ(QApplication::focusWidget(), window.EDT_Ratio);

    // The destination folder box is disabled and passed over.
    const std::vector<QWidget*> cycle = {window.LBX_File, window.DED_Dir_Source, window.EDT_Ratio};
    for (QWidget* expected : cycle) {
        // Each Tab goes to whichever widget holds focus at that moment. The order is checked step
        // by step, ending back at EDT_Ratio to close the loop.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected) << expected->objectName().toStdString();
    }

    // Checking the fixed-folder choice enables the destination box, which then joins the cycle
    // right after DED_Dir_Source. Starting from DED_Dir_Source makes that box the first stop.
    window.RDB_Fix_Folder->SetChecked(true);
    ASSERT_TRUE(window.DED_Dest_Folder->isEnabled());
    window.DED_Dir_Source->setFocus();
    const std::vector<QWidget*> enabled_cycle = {window.DED_Dest_Folder, window.EDT_Ratio,
                                                 window.LBX_File, window.DED_Dir_Source};
    for (QWidget* expected : enabled_cycle) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected) << expected->objectName().toStdString();
    }
}

TEST_F(MainWindowTest, ButtonsAndChoicesAreNoTabStops) {
    for (QWidget* control : std::vector<QWidget*>{
             window.BTN_Start, window.BTN_Stop, window.BTN_Clear_Liste, window.BTN_Update,
             window.BTN_Site_Tolvek, window.BTN_Paypal, window.RDB_Source_Folder,
             window.RDB_Fix_Folder, window.DED_Dir_Source->BrowseButton()}) {
        // A policy without the TabFocus bit, such as ClickFocus or NoFocus, passes. Any policy
        // that includes TabFocus, such as StrongFocus, fails. No Show is needed to read the
        // policy.
        EXPECT_FALSE(control->focusPolicy() & Qt::TabFocus) << control->objectName().toStdString();
    }
}

// Everything up to Show reads the state left by construction alone.
TEST_F(MainWindowTest, StartsEmptyAndIdle) {
    EXPECT_EQ(window.objectName(), "F_Main");
    EXPECT_EQ(window.windowTitle(), "Pixmora");
    EXPECT_FALSE(window.windowIcon().isNull());
    EXPECT_EQ(window.LBX_File->ItemCount(), 0);
    EXPECT_EQ(window.LBX_File->ItemIndex(), -1);
    EXPECT_FALSE(window.PNL_Liste->isHidden());
    EXPECT_EQ(window.EDT_Ratio->Text(), "50");
    EXPECT_EQ(window.EDT_Ratio->AsInteger(), 50);
    EXPECT_FALSE(window.RDB_Source_Folder->Checked());
    EXPECT_FALSE(window.RDB_Fix_Folder->Checked());
    EXPECT_FALSE(window.DED_Dest_Folder->isEnabled());
    EXPECT_EQ(window.DED_Dest_Folder->Path(), "");
    EXPECT_EQ(window.DED_Dir_Source->Path(), "");
    EXPECT_TRUE(window.BTN_Start->isEnabled());
    EXPECT_FALSE(window.BTN_Stop->isEnabled());
    EXPECT_EQ(window.PNL_Process->Caption(), "processing 0/0");
    EXPECT_EQ(window.PGB_Progression->Position(), 0);
    EXPECT_EQ(window.PGB_Progression->Text(), "0%");
    EXPECT_EQ(window.PNL_Liste_Entete->Caption(), "List of JPEG files");
    EXPECT_EQ(window.LBL_Width->text(), "Width : ");
    EXPECT_EQ(window.LBL_Height->text(), "Height : ");
    EXPECT_EQ(window.LBL_Size->text(), "Size : ");
    EXPECT_EQ(window.LBL_Width_New->text(), "Width : ");
    EXPECT_EQ(window.LBL_Height_New->text(), "Height : ");
    EXPECT_EQ(window.LBL_Size_New->text(), "Size : ");
    EXPECT_TRUE(window.IMG_Source->Picture().isNull());
    EXPECT_EQ(window.STB_Main->PanelText(), "contact@tolvek.example  |  Pixmora V2.0");
    // Start-up has set the update check going: one tick, ten seconds later.
    EXPECT_TRUE(window.TMR_Update->isActive());
    EXPECT_TRUE(window.TMR_Update->isSingleShot());
    EXPECT_EQ(window.TMR_Update->interval(), 10000);
    EXPECT_EQ(window.BML_1.Count(), 2);
    for (TSimpleLabel* link : {window.LBL_Update, window.LBL_Site_Tolvek, window.LBL_Paypal}) {
        // isHidden tests an explicit hide. After Show, isVisible confirms that showing the window
        // does not reveal these labels.
        EXPECT_TRUE(link->isHidden());
        EXPECT_EQ(link->JumpMode(), JumpMode::jmInternet);
    }
    Show();
    for (TSimpleLabel* link : {window.LBL_Update, window.LBL_Site_Tolvek, window.LBL_Paypal}) {
        EXPECT_FALSE(link->isVisible());
    }
}

// These checks are stricter than CaptionOverflow in places. Labels are measured inside
// contentsRect, panels must leave 4 px, and radio buttons must fit in height as well as width.
TEST_F(MainWindowTest, EveryTextFitsItsControl) {
    Show();
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->isHidden() || label->text().isEmpty()) continue;
        SCOPED_TRACE(label->objectName().toStdString());
        const QFontMetrics metrics(label->font());
        const QRect area = label->contentsRect();
        int flags = label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
        // A label leading to a box shows its access key's "&" as an underline.
        if (label->buddy()) flags |= Qt::TextShowMnemonic;
        // A trailing blank shows nothing, so it may run past the edge.
        QString visible = label->text();
        while (visible.endsWith(' ')) visible.chop(1);
        // The layout rect is as wide as the label's contents with 1000 px of height, so words wrap
        // at the label's width while the height is effectively unbounded. A word longer than that
        // width makes the result wider than the area.
        const QRect needed = metrics.boundingRect(QRect(0, 0, area.width(), 1000), flags, visible);
        EXPECT_LE(needed.width(), area.width());
        EXPECT_LE(needed.height(), area.height());
    }
    for (TPanelFill* strip : window.findChildren<TPanelFill*>()) {
        if (strip->Caption().isEmpty()) continue;
        SCOPED_TRACE(strip->objectName().toStdString());
        const QFontMetrics metrics(strip->font());
        // The panel's caption must leave 4 px of its width unused.
        EXPECT_LE(metrics.horizontalAdvance(strip->Caption()), strip->width() - 4);
        EXPECT_LE(metrics.height(), strip->height());
    }
    for (TSpeedButton* button : window.findChildren<TSpeedButton*>()) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_LE(button->sizeHint().width(), button->width());
        // The same 4 px of height slack as in CaptionOverflow.
        EXPECT_LE(button->sizeHint().height() - 4, button->height());
    }
    for (TRadioButton* choice : {window.RDB_Source_Folder, window.RDB_Fix_Folder}) {
        SCOPED_TRACE(choice->objectName().toStdString());
        EXPECT_LE(choice->sizeHint().width(), choice->width());
        EXPECT_LE(choice->sizeHint().height(), choice->height());
    }
    const QFontMetrics status(window.STB_Main->font());
    // The status text is measured against the bar's full width.
    EXPECT_LE(status.horizontalAdvance(window.STB_Main->PanelText()), window.STB_Main->width());
    const QFontMetrics ratio(window.EDT_Ratio->font());
    EXPECT_LE(ratio.height(), window.EDT_Ratio->height());
}

TEST_F(MainWindowTest, DestinationChoiceEnablesTheFixedFolderBox) {
    // A path is set first so the test can show that disabling the box keeps it.
    window.DED_Dest_Folder->SetPath("/home/user/resized");
    window.RDB_Fix_Folder->SetChecked(true);
    EXPECT_TRUE(window.DED_Dest_Folder->isEnabled());
    // Checking one choice unchecks the other. Moving back to the source folder disables the box
    // without clearing its path.
    window.RDB_Source_Folder->SetChecked(true);
    EXPECT_FALSE(window.RDB_Fix_Folder->Checked());
    EXPECT_FALSE(window.DED_Dest_Folder->isEnabled());
    EXPECT_EQ(window.DED_Dest_Folder->Path(), "/home/user/resized");
}

TEST_F(MainWindowTest, LinkButtonsOpenTheirLabelsAddresses) {
    std::vector<QString> opened;
    for (TSimpleLabel* link : {window.LBL_Update, window.LBL_Site_Tolvek, window.LBL_Paypal}) {
        // Each label's opener is replaced with one that records the address and reports success,
        // so nothing is actually opened. opened is captured by reference and outlives every click.
        link->SetOpener([&opened](const QString& address) {
            opened.push_back(address);
            return true;
        });
    }
    Show();
    QTest::mouseClick(window.BTN_Update, Qt::LeftButton);
    QTest::mouseClick(window.BTN_Site_Tolvek, Qt::LeftButton);
    QTest::mouseClick(window.BTN_Paypal, Qt::LeftButton);
    // One recorded address per click, in click order. Each address is matched only by its
    // beginning or ending.
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_TRUE(opened[0].endsWith("/tolvek/Pixmora/Pixmora.exe"));
    EXPECT_TRUE(opened[1].endsWith("/software/index.html"));
    EXPECT_TRUE(opened[2].startsWith("https://"));
}

TEST_F(MainWindowTest, Screenshots) {
    Show();
    const QImage empty = window.grab().toImage();
    // The grab equals the designed size, confirming the window starts at 484x509.
    ASSERT_EQ(empty.size(), QSize(484, 509));
    EXPECT_TRUE(empty.save(ScreenshotFolder() + "/main_window.png"));

    // A list part-way through a run, with a picture in the preview.
    window.PNL_Liste->hide();
    window.PNL_Liste_Entete->SetCaption("List of JPEG files (5)");
    const char* names[] = {"beach_0001", "beach_0002", "harbour_at_dusk_with_the_boats_0003",
                           "market_0004", "mountains_0005"};
    for (int i = 0; i < 5; ++i) {
        // The first two items get 1 as the second argument and the other three get 0.
        window.LBX_File->AddItem(QString("/home/user/Pictures/Holidays 2023/%1.jpg").arg(names[i]),
                                 i < 2 ? 1 : 0);
    }
    // The second item is selected.
    window.LBX_File->SetItemIndex(1);
    // The test picture is 1000x500. The green ellipse is centred at y 650, below the bottom edge,
    // so only its top shows. end() finishes painting before the image is handed over.
    QImage photo(1000, 500, QImage::Format_RGB32);
    QPainter painter(&photo);
    QLinearGradient sky(0, 0, 0, 500);
    sky.setColorAt(0, QColor(70, 130, 200));
    sky.setColorAt(1, QColor(220, 235, 250));
    painter.fillRect(photo.rect(), sky);
    painter.setBrush(QColor(60, 140, 70));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPoint(300, 650), 600, 300);
    painter.setBrush(QColor(250, 210, 60));
    painter.drawEllipse(QPoint(800, 120), 60, 60);
    painter.end();
    window.IMG_Source->SetPicture(photo);
    window.LBL_Width->SetCaption("Width : 4000 px");
    window.LBL_Height->SetCaption("Height : 2000 px");
    window.LBL_Size->setText("Size : 3.412 Mo");
    window.LBL_Width_New->SetCaption("Width : 2000 px");
    window.LBL_Height_New->SetCaption("Height : 1000 px");
    window.LBL_Size_New->setText("Size : 0.871 Mo");
    window.PNL_Process->SetCaption("processing 2/5");
    // The bar is set to 2 of 5, matching the "processing 2/5" caption.
    window.PGB_Progression->SetMaxValue(5);
    window.PGB_Progression->SetUserValue(2);
    window.BTN_Start->setEnabled(false);
    window.BTN_Stop->setEnabled(true);
    window.RDB_Source_Folder->SetChecked(true);
    window.DED_Dir_Source->SetPath("/home/user/Pictures/Holidays 2023");
    // The grab captures every change made above in one image.
    const QImage busy = window.grab().toImage();
    EXPECT_TRUE(busy.save(ScreenshotFolder() + "/main_window_list.png"));
}

}  // namespace
}  // namespace pixmora
