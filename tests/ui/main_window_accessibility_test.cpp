// What assistive technologies find in the main window and the update dialog (each control's
// role, name, state, actions and value, the list lines with their mark), and the keyboard's
// ways to every action: the access keys, Enter in the source folder box, F4 in a folder box.
#include <filesystem>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include "tests/ui/qt_printing.h"
#include "tests/ui/window_harness.h"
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

using test::WindowTest;
using test::WritePhoto;

// Returns the interface Qt's accessibility layer builds for the object; the helpers below
// dereference it unchecked, so they are only used on widgets expected to have one.
QAccessibleInterface* Face(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}
// Name and Description convert to std::string so that gtest's comparisons print readable text on
// failure.
std::string Name(QObject* object) { return Face(object)->text(QAccessible::Name).toStdString(); }
std::string Description(QObject* object) {
    return Face(object)->text(QAccessible::Description).toStdString();
}

// Fixture for the window tests; ShowActive adds activation on top of ShowEmpty, because the
// keyboard tests send keys to the focus widget, and that only reaches the window once it is
// active.
class WindowAccessibility : public WindowTest {
protected:
    void ShowActive() {
        ShowEmpty();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // The accessible faces of the list's lines, in order.
    std::vector<std::string> LineNames() {
        // Collects the names in child order, so a test can compare the whole list of lines and
        // their marks at once.
        std::vector<std::string> names;
        QAccessibleInterface* list = Face(window->LBX_File);
        for (int i = 0; i < list->childCount(); ++i) {
            QAccessibleInterface* line = list->child(i);
            // Only children with the list-item role count, so any other child the list's interface
            // exposes never shows up among the line names.
            if (line->role() == QAccessible::ListItem)
                names.push_back(line->text(QAccessible::Name).toStdString());
        }
        return names;
    }
};

// One expected accessible face. When described is false the description is not checked at all; it
// is not required to be empty.
struct ControlCase {
    const char* control;
    QAccessible::Role role;
    const char* name;
    bool described;  // its purpose is told beyond its name
};

TEST_F(WindowAccessibility, EveryControlHasItsRoleAndName) {
    ShowEmpty();
    const std::vector<ControlCase> cases = {
        {"BTN_Start", QAccessible::Button, "Start", true},
        {"BTN_Stop", QAccessible::Button, "Stop", true},
        {"BTN_Clear_Liste", QAccessible::Button, "Clear list", true},
        {"BTN_Update", QAccessible::Button, "Get the latest version here ...", true},
        {"BTN_Site_Tolvek", QAccessible::Button, "See more tolvek free tool here ...", true},
        {"BTN_Paypal", QAccessible::Button, "Donate with PayPal", true},
        {"RDB_Source_Folder", QAccessible::RadioButton, "Create sub folder into source folder",
         true},
        {"RDB_Fix_Folder", QAccessible::RadioButton,
         "Create sub folder into fixed folder below :", true},
        {"RDG_Destination_Folder", QAccessible::Grouping, "Destination folder", false},
        {"EDT_Ratio", QAccessible::EditableText, "Ratio in percent", true},
        {"DED_Dir_Source", QAccessible::EditableText, "Add JPEG files from this folder", true},
        {"DED_Dest_Folder", QAccessible::EditableText, "Fixed folder", true},
        {"LBX_File", QAccessible::List, "List of JPEG files", true},
        {"PGB_Progression", QAccessible::ProgressBar, "Progress", true},
        {"PNL_Process", QAccessible::StaticText, "processing 0/0", true},
        {"STB_Main", QAccessible::StatusBar, "contact@tolvek.example  |  Pixmora V2.0", true},
        {"PNL_Liste_Entete", QAccessible::StaticText, "List of JPEG files : 0 files found", false},
        {"PNL_Titre_Before", QAccessible::StaticText, "Before processing ...", false},
        {"LBL_Width_New", QAccessible::StaticText, "Width :", false},
        {"LBL_Ratio", QAccessible::StaticText, "Ratio :", false},
        {"IMG_Source", QAccessible::Graphic, "Preview of the selected photo", false},
        {"PNL_Before", QAccessible::Pane, "Before processing", false},
        {"F_Main", QAccessible::Window, "Pixmora", true},
    };
    // Each control is found by object name. F_Main is the window itself, which findChild cannot
    // return because it searches only children, hence the comparison with the window's own name
    // first.
    for (const ControlCase& c : cases) {
        SCOPED_TRACE(c.control);
        QWidget* control = window->objectName() == c.control
                               ? window.get()
                               : window->findChild<QWidget*>(c.control);
        ASSERT_NE(control, nullptr);
        QAccessibleInterface* face = Face(control);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), c.role);
        // The name is compared after trimming, so padding around a caption does not fail the case.
        EXPECT_EQ(QString(face->text(QAccessible::Name)).trimmed().toStdString(), c.name);
        if (c.described) {
            EXPECT_FALSE(Description(control).empty());
        }
    }
    // The folder boxes' browse buttons are buttons with a name of their own.
    QAccessibleInterface* browse = Face(window->DED_Dir_Source->BrowseButton());
    EXPECT_EQ(browse->role(), QAccessible::Button);
    EXPECT_EQ(browse->text(QAccessible::Name), "Choose a folder");
    // The boxes a label leads to are named by the label's text as well as their own.
    EXPECT_EQ(window->LBL_Ratio->buddy(), window->EDT_Ratio);
    EXPECT_EQ(window->LBL_Dir_Source->buddy(), window->DED_Dir_Source);
}

TEST_F(WindowAccessibility, ButtonsAndChoicesTellTheirStateAndActions) {
    ShowEmpty();
    // Start is enabled and Stop is not, at load; an enabled button presses through its
    // action.
    for (TSpeedButton* button : {window->BTN_Start, window->BTN_Stop, window->BTN_Clear_Liste}) {
        SCOPED_TRACE(button->objectName().toStdString());
        const bool enabled = button != window->BTN_Stop;
        QAccessibleActionInterface* actions = Face(button)->actionInterface();
        ASSERT_NE(actions, nullptr);
        EXPECT_EQ(actions->actionNames().contains(QAccessibleActionInterface::pressAction()),
                  enabled);
        EXPECT_EQ(Face(button)->state().disabled, !enabled);
        EXPECT_TRUE(Face(button)->state().focusable == false);
    }
    // Checking the fixed-folder choice enables its folder box. Checking the source-folder choice
    // afterwards clears the other choice and disables that box again.
    window->RDB_Fix_Folder->SetChecked(true);
    QAccessible::State fixed = Face(window->RDB_Fix_Folder)->state();
    QAccessible::State source = Face(window->RDB_Source_Folder)->state();
    EXPECT_TRUE(fixed.checkable);
    EXPECT_TRUE(fixed.checked);
    EXPECT_FALSE(source.checked);
    EXPECT_FALSE(Face(window->DED_Dest_Folder)->state().disabled);
    window->RDB_Source_Folder->SetChecked(true);
    EXPECT_TRUE(Face(window->RDB_Source_Folder)->state().checked);
    EXPECT_FALSE(Face(window->RDB_Fix_Folder)->state().checked);
    EXPECT_TRUE(Face(window->DED_Dest_Folder)->state().disabled);
}

TEST_F(WindowAccessibility, StartPressedThroughItsActionRunsAndTheLinesTellTheirMark) {
    ShowEmpty();
    // Two photos of different sizes, whose paths become the lines' texts after Drop.
    const std::vector<std::string> files = {WritePhoto(photos, "a.jpg", 64, 48),
                                            WritePhoto(photos, "b.jpg", 40, 30)};
    Drop(files);
    // A line's accessible name is its file path followed by its mark, here ", not processed" for
    // both.
    EXPECT_EQ(LineNames(), (std::vector<std::string>{files[0] + ", not processed",
                                                     files[1] + ", not processed"}));
    QAccessibleInterface* start = Face(window->BTN_Start);
    // The press goes through the accessibility action rather than a mouse click, the way a screen
    // reader would trigger it.
    start->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The action presses the button as a click does, a moment later.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return std::filesystem::exists(OutputOf(files[1])); }, 60000));
    WaitForRunEnd();
    for (const std::string& file : files) EXPECT_TRUE(std::filesystem::exists(OutputOf(file)));
    EXPECT_EQ(LineNames(),
              (std::vector<std::string>{files[0] + ", processed", files[1] + ", processed"}));
    // The status text and the progress bar's value tell the run's end.
    EXPECT_EQ(Name(window->PNL_Process), "processing 2 / 2");
    QAccessibleValueInterface* value = Face(window->PGB_Progression)->valueInterface();
    ASSERT_NE(value, nullptr);
    // The progress value runs from 0 to 100 as a percentage, not as a count of files, and its text
    // adds a percent sign.
    EXPECT_EQ(value->currentValue().toInt(), 100);
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    EXPECT_EQ(value->maximumValue().toInt(), 100);
    EXPECT_EQ(Face(window->PGB_Progression)->text(QAccessible::Value), "100%");
}

TEST_F(WindowAccessibility, TheProgressValueIsThePercentageShown) {
    ShowEmpty();
    QAccessibleValueInterface* value = Face(window->PGB_Progression)->valueInterface();
    ASSERT_NE(value, nullptr);
    // With a maximum of 8, 1 file is 12.5 % and must read 12, 3 files are 37.5 % and must read 38,
    // and 8 files read 100.
    window->SetProgressMax(8);
    for (const auto& [user, percent] :
         std::vector<std::pair<int, int>>{{1, 12}, {3, 38}, {8, 100}}) {
        window->SetProgressValue(user);
        EXPECT_EQ(value->currentValue().toInt(), percent);
        EXPECT_EQ(Face(window->PGB_Progression)->text(QAccessible::Value),
                  QString::number(percent) + "%");
    }
}

TEST_F(WindowAccessibility, EnterInTheSourceFolderBoxAddsItsPhotos) {
    ShowActive();
    const std::string a = WritePhoto(photos, "in/a.jpg", 32, 24);
    const std::string b = WritePhoto(photos, "in/b.jpg", 32, 24);
    window->DED_Dir_Source->setFocus();
    // Typing the folder adds nothing by itself; the check just after confirms that only Enter
    // makes the box act.
    QTest::keyClicks(window->DED_Dir_Source,
                     QString::fromStdString((photos.Path() / "in").string()));
    ASSERT_TRUE(window->Files.empty());
    QTest::keyClick(window->DED_Dir_Source, Qt::Key_Return);
    WaitForPreview();
    // Each line's text, as the harness reads it, ends in "|0", the image number of a photo not yet
    // processed.
    EXPECT_EQ(ItemTexts(), (std::vector<std::string>{a + "|0", b + "|0"}));
    // The keypad's Enter does the same, once more.
    QTest::keyClick(window->DED_Dir_Source, Qt::Key_Enter, Qt::KeypadModifier);
    WaitForPreview();
    EXPECT_EQ(window->Files.size(), 4u);
    // The focus stays in the box.
    EXPECT_EQ(QApplication::focusWidget(), window->DED_Dir_Source);
}

TEST_F(WindowAccessibility, F4InAFolderBoxOpensItsPicker) {
    ShowActive();
    int opened = 0;
    for (TBrowseEdit* box : {window->DED_Dir_Source, window->DED_Dest_Folder}) {
        // The picker is replaced by a counter that returns an empty path, so no dialog opens and
        // no folder is chosen.
        box->SetFolderPicker([&opened](QWidget*, const QString&) {
            ++opened;
            return QString();
        });
    }
    window->DED_Dir_Source->setFocus();
    QTest::keyClick(window->DED_Dir_Source, Qt::Key_F4);
    EXPECT_EQ(opened, 1);
    // Alt+Down opens the picker just as F4 does.
    QTest::keyClick(window->DED_Dir_Source, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(opened, 2);
    // A disabled box opens nothing.
    window->RDB_Source_Folder->SetChecked(true);
    QTest::keyClick(window->DED_Dest_Folder, Qt::Key_F4);
    EXPECT_EQ(opened, 2);
}

// The access keys in each language the program speaks ("" for its own texts): the letter of
// each control, in the order of kKeyedControls. Within a language no two controls share a
// key, so that a translation giving a second control a taken letter fails here, by language.
struct LanguageKeys {
    // Empty for the program's own texts, otherwise a language code passed to TUserLanguage.
    const char* language;
    // One letter per entry of kKeyedControls, in the same order; each string holds ten letters.
    const char* letters;
};
// gtest uses this to print a parameter in failure messages, showing the language and its letters.
void PrintTo(const LanguageKeys& keys, std::ostream* out) {
    *out << '"' << keys.language << "\" " << keys.letters;
}
// Eight buttons and two labels; a label's key comes from the "&" letter in its text.
const char* const kKeyedControls[] = {
    "BTN_Start",         "BTN_Stop",       "BTN_Clear_Liste", "LBL_Ratio",       "LBL_Dir_Source",
    "RDB_Source_Folder", "RDB_Fix_Folder", "BTN_Update",      "BTN_Site_Tolvek", "BTN_Paypal",
};
// The own texts and English share the same letters; the last letter is P in every language.
const LanguageKeys kLanguageKeys[] = {
    {"", "STCRAOXVMP"},   {"en", "STCRAOXVMP"}, {"fr", "LTVRAOXDGP"},    {"de", "STLVJQFNWP"},
    {"es", "IAVRJOFLMP"}, {"it", "ATSRJOQVGP"}, {"pt_BR", "IALRJOFVMP"},
};

// The language object is a member, so it is built from the parameter before the test body
// constructs TF_Main, which then shows that language's texts.
class WindowAccessKeys : public ::testing::TestWithParam<LanguageKeys> {
protected:
    TUserLanguage language{QStringList{QString::fromLatin1(GetParam().language)}};
};

TEST_P(WindowAccessKeys, AccessKeysAreUniqueAndTold) {
    // The requested language must actually be the one in use; otherwise the letters would be
    // checked against another language's texts.
    ASSERT_EQ(language.Language(), GetParam().language);
    TF_Main window;
    // Each control's key: a button's shortcut, the "&" letter of a label leading to a box.
    const std::string letters = GetParam().letters;
    ASSERT_EQ(letters.size(), std::size(kKeyedControls));
    for (std::size_t i = 0; i < letters.size(); ++i) {
        SCOPED_TRACE(kKeyedControls[i]);
        QWidget* control = window.findChild<QWidget*>(kKeyedControls[i]);
        ASSERT_NE(control, nullptr);
        // Every control that is not a label is taken to be a button.
        const QKeySequence key = qobject_cast<QLabel*>(control)
                                     ? QKeySequence::mnemonic(static_cast<QLabel*>(control)->text())
                                     : static_cast<QAbstractButton*>(control)->shortcut();
        // The key is compared in its text form, for example "Alt+S" for Start in the own texts.
        EXPECT_EQ(key.toString().toStdString(), std::string("Alt+") + letters[i]);
    }

    // The set collects the keys of every button that has a shortcut, plus the two labels. A failed
    // insert marks a duplicate, and the final size of ten means no control beyond the table
    // carries a key.
    std::set<QString> keys;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->shortcut().isEmpty()) continue;
        EXPECT_TRUE(keys.insert(button->shortcut().toString()).second)
            << button->objectName().toStdString() << " "
            << button->shortcut().toString().toStdString();
        // A screen reader tells the key with the press action.
        QAccessibleActionInterface* actions = Face(button)->actionInterface();
        ASSERT_NE(actions, nullptr);
        EXPECT_EQ(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                  QStringList{button->shortcut().toString()})
            << button->objectName().toStdString();
    }
    for (QLabel* label :
         {static_cast<QLabel*>(window.LBL_Ratio), static_cast<QLabel*>(window.LBL_Dir_Source)}) {
        EXPECT_TRUE(keys.insert(QKeySequence::mnemonic(label->text()).toString()).second)
            << label->text().toStdString();
    }
    EXPECT_EQ(keys.size(), letters.size());
    // The donation button shows no caption: its tip tells its key, the key it really has.
    EXPECT_TRUE(window.BTN_Paypal->toolTip().contains(
        window.BTN_Paypal->shortcut().toString(QKeySequence::NativeText)))
        << window.BTN_Paypal->toolTip().toStdString();
}

// An empty language cannot be used as a test name, so the own texts run as "Own".
INSTANTIATE_TEST_SUITE_P(Languages, WindowAccessKeys, ::testing::ValuesIn(kLanguageKeys),
                         [](const ::testing::TestParamInfo<LanguageKeys>& info) {
                             return *info.param.language ? std::string(info.param.language)
                                                         : std::string("Own");
                         });

TEST_F(WindowAccessibility, AccessKeysTriggerTheirActions) {
    ShowActive();
    std::vector<QString> opened;
    for (TSimpleLabel* link : {window->LBL_Update, window->LBL_Site_Tolvek, window->LBL_Paypal}) {
        // The links' openers are replaced so that each opening is recorded instead of launching
        // anything.
        link->SetOpener([&opened](const QString& address) {
            opened.push_back(address);
            return true;
        });
    }
    // Keys go to the focus widget, or to the window when nothing has the focus, as a real keyboard
    // would send them.
    const auto alt = [this](Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(),
                        key, Qt::AltModifier);
    };

    // The letters used here are those of the own texts in kLanguageKeys: X for the fixed folder, O
    // for the source folder, A for the source folder box's label and R for the ratio label.
    alt(Qt::Key_X);
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->RDB_Fix_Folder->Checked(); }));
    EXPECT_TRUE(window->DED_Dest_Folder->isEnabled());
    alt(Qt::Key_O);
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->RDB_Source_Folder->Checked(); }));
    EXPECT_FALSE(window->DED_Dest_Folder->isEnabled());
    alt(Qt::Key_A);
    EXPECT_EQ(QApplication::focusWidget(), window->DED_Dir_Source);
    alt(Qt::Key_R);
    EXPECT_EQ(QApplication::focusWidget(), window->EDT_Ratio);

    // V, M and P open the update, site and donation addresses; the test waits for each, since the
    // opening happens a moment after the key.
    for (const auto& [key, address] : std::vector<std::pair<Qt::Key, std::string>>{
             {Qt::Key_V, window->DownloadUrl},
             {Qt::Key_M, window->SiteUrl},
             {Qt::Key_P, window->LBL_Paypal->Jump().toStdString()}}) {
        const std::size_t before = opened.size();
        alt(key);
        ASSERT_TRUE(QTest::qWaitFor([&] { return opened.size() > before; }));
        EXPECT_EQ(opened.back().toStdString(), address);
    }

    const std::string file = WritePhoto(photos, "s.jpg", 48, 32);
    Drop({file});
    // Alt+S starts a run on the dropped photo, while the focus is still in the ratio box that
    // Alt+R moved it to.
    alt(Qt::Key_S);
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(OutputOf(file)); }, 60000));
    WaitForRunEnd();
    // The focus stays where it was: an access key presses, it does not move the focus there.
    EXPECT_EQ(QApplication::focusWidget(), window->EDT_Ratio);
    // Alt+C clears both the file collection and the list's lines.
    alt(Qt::Key_C);
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->Files.empty(); }));
    EXPECT_EQ(window->LBX_File->ItemCount(), 0);
}

// The dialog is shown with both versions set, so that its message can name the latest one.
TEST(UpdateDialogAccessibility, TheAnswersAreNamedFocusableAndTheSafeOneComesFirst) {
    TF_Update dialog(nullptr);
    dialog.AppName = "Pixmora";
    dialog.CurrentVersion = "V2.0";
    dialog.LatestVersion = "V2.1";
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // On activation the focus starts on the No answer.
    EXPECT_EQ(QApplication::focusWidget(), dialog.BTN_No);
    for (TSpeedButton* answer : {dialog.BTN_Yes, dialog.BTN_No}) {
        SCOPED_TRACE(answer->objectName().toStdString());
        QAccessibleInterface* face = Face(answer);
        EXPECT_EQ(face->role(), QAccessible::Button);
        EXPECT_EQ(face->text(QAccessible::Name), answer->text());
        EXPECT_FALSE(face->text(QAccessible::Description).isEmpty());
        EXPECT_TRUE(face->state().focusable);
    }
    // The dialog's description is its message; the message reads as its text.
    EXPECT_NE(Face(&dialog)->text(QAccessible::Description).toStdString().find("V2.1"),
              std::string::npos);
    EXPECT_EQ(Face(dialog.LBL_Update1)->text(QAccessible::Name), dialog.LBL_Update1->text());
    // Tab goes to the other answer and Enter presses the one holding the focus.
    QTest::keyClick(&dialog, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog.BTN_Yes);
    QTest::keyClick(&dialog, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog.BTN_No);
    // Return on No closes the dialog with the later answer.
    QTest::keyClick(dialog.BTN_No, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), TF_Update::kAnswerLater);
}

}  // namespace
}  // namespace pixmora
