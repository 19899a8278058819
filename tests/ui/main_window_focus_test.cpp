// The main window's keyboard focus: where it is at the first show, and the order Tab walks.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "tests/ui/qt_printing.h"
#include "tests/ui/window_harness.h"
#include "ui/browse_edit.h"
#include "ui/image_list_box.h"
#include "ui/mask_edit.h"
#include "ui/radio_button.h"
#include "ui/uf_main.h"

namespace pixmora {
namespace {

std::string FocusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName().toStdString() : "(none)";
}

class MainWindowFocusTest : public test::WindowTest {
protected:
    void ShowActive() {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // The first activation loads the settings; the focus stays where it was put.
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->EDT_Ratio->Text() == "100"; }));
    }
    // The boxes Tab reaches in turn from the focus, `count` presses, Shift held when `back`.
    std::vector<std::string> Walk(int count, bool back = false) {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) {
            QTest::keyClick(QApplication::focusWidget(), back ? Qt::Key_Backtab : Qt::Key_Tab,
                            back ? Qt::ShiftModifier : Qt::NoModifier);
            names.push_back(FocusName());
        }
        return names;
    }
};

TEST_F(MainWindowFocusTest, TheRatioBoxHasTheFocusAtTheFirstShow) {
    ShowActive();
    EXPECT_EQ(FocusName(), "EDT_Ratio");
    // What is typed lands there.
    window->EDT_Ratio->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), "37");
    EXPECT_EQ(window->EDT_Ratio->Text(), "37");
}

struct TabCase {
    const char* name;
    bool fixed_folder;    // the fixed-folder choice, which enables its box
    const char* clicked;  // a radio button clicked first, or none
    std::vector<std::string> forward;
};

TEST_F(MainWindowFocusTest, TabWalksTheBoxesAndTheListOnly) {
    const std::vector<TabCase> cases = {
        {"source folder",
         false,
         nullptr,
         {"LBX_File", "DED_Dir_Source", "EDT_Ratio", "LBX_File", "DED_Dir_Source", "EDT_Ratio"}},
        {"fixed folder",
         true,
         nullptr,
         {"LBX_File", "DED_Dir_Source", "DED_Dest_Folder", "EDT_Ratio", "LBX_File"}},
        // A clicked radio button holds the focus; Tab leaves it and never comes back.
        {"fixed folder clicked",
         false,
         "RDB_Fix_Folder",
         {"DED_Dest_Folder", "EDT_Ratio", "LBX_File", "DED_Dir_Source", "DED_Dest_Folder"}},
        {"source folder clicked",
         true,
         "RDB_Source_Folder",
         {"EDT_Ratio", "LBX_File", "DED_Dir_Source", "EDT_Ratio", "LBX_File"}},
    };
    ShowActive();
    for (const TabCase& c : cases) {
        SCOPED_TRACE(c.name);
        (c.fixed_folder ? window->RDB_Fix_Folder : window->RDB_Source_Folder)->SetChecked(true);
        window->EDT_Ratio->setFocus(Qt::TabFocusReason);
        if (c.clicked) {
            TRadioButton* button = window->findChild<TRadioButton*>(c.clicked);
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(30, button->height() / 2));
            ASSERT_EQ(FocusName(), c.clicked);
        }
        EXPECT_EQ(Walk(static_cast<int>(c.forward.size())), c.forward);
        // Shift+Tab walks the same stops backwards.
        std::vector<std::string> back(c.forward.rbegin() + 1, c.forward.rend());
        if (!c.clicked) back.push_back("EDT_Ratio");
        EXPECT_EQ(Walk(static_cast<int>(back.size()), true), back);
    }
}

}  // namespace
}  // namespace pixmora
