// The ratio box: reading its text as a whole number, and what typing does to it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include "tests/ui/qt_printing.h"
#include "ui/mask_edit.h"

namespace pixmora {
namespace {

// The table pins IntegerBoxValue: empty text, a lone minus and any non-digit, a leading space
// included, read as 0. Text that fits 64 bits keeps only its low 32 bits, so "2147483648", one
// past INT32_MAX, reads INT32_MIN, and INT64_MAX, whose low 32 bits are all ones, reads -1. Text
// past 64 bits reads 0 rather than wrapping.
TEST(MaskEditTest, ReadsTheTextAsA32BitInteger) {
    const struct {
        const char* text;
        int32_t value;
    } cases[] = {
        {"", 0},
        {"50", 50},
        {"007", 7},
        {"-15", -15},
        {"4294967396", 100},  // 2^32 + 100 wraps to 100
        {"2147483648", INT32_MIN},
        {"-", 0},
        {"99999999999999999999", 0},  // beyond 64 bits
        {"9223372036854775807", -1},
        {"12a", 0},
        {"abc", 0},
        {" 5", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IntegerBoxValue(c.text), c.value);
    }
}

// IntegerBoxWideValue also accepts a leading plus. It keeps values past 32 bits whole, and clamps
// text past 64 bits to INT64_MAX or INT64_MIN by its sign where the 32-bit reader gives 0.
// Malformed text still reads 0.
TEST(MaskEditTest, ReadsTheTextWithoutTheCutTo32Bits) {
    const struct {
        const char* text;
        int64_t value;
    } cases[] = {
        {"", 0},
        {"50", 50},
        {"+50", 50},
        {"-15", -15},
        {"4294967396", 4294967396},
        {"-", 0},
        {"99999999999999999999", INT64_MAX},
        {"-99999999999999999999", INT64_MIN},
        {"12a", 0},
        {" 5", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IntegerBoxWideValue(c.text), c.value);
    }
}

// SetText skips the typing rules: "1x5" could not be typed, yet it is stored as given. The earlier
// selection is dropped, the caret returns to 0, and AsInteger reads the non-numeric text as 0.
TEST(MaskEditTest, TextWriteStoresItUnchangedWithTheCaretAtTheStart) {
    TMaskEdit box;
    box.SetText("50");
    box.setSelection(0, 2);
    box.SetText("1x5");
    EXPECT_EQ(box.Text(), "1x5");
    EXPECT_EQ(box.cursorPosition(), 0);
    EXPECT_FALSE(box.hasSelectedText());
    EXPECT_EQ(box.AsInteger(), 0);
}

// Typed digits go in at the caret and other characters are ignored. A minus toggles the sign
// wherever the caret is, so "--" leaves "25" as it was. A selection is replaced: "125" with the
// caret at 1 and one character selected becomes "195".
TEST(MaskEditTest, TypingRules) {
    const struct {
        const char* start;
        int caret;
        int selection_length;  // selected from the caret on
        const char* typed;
        const char* result;
    } cases[] = {
        {"50", 2, 0, "5", "505"}, {"50", 0, 0, "1", "150"},
        {"0", 1, 0, "5", "5"},  // a box reading 0 gives its digit up
        {"0", 0, 0, "12", "12"},  {"-0", 2, 0, "4", "-4"},
        {"", 0, 0, "42", "42"},   {"-5", 0, 0, "3", "-5"},  // no digit in front of the minus
        {"25", 1, 0, "-", "-25"}, {"-25", 2, 0, "-", "25"},
        {"25", 2, 0, "--", "25"}, {"50", 2, 0, "a. +", "50"},
        {"50", 0, 2, "-", "-"},  // a selection is replaced by the minus
        {"50", 0, 2, "7", "7"},   {"125", 1, 1, "9", "195"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " + " + c.typed);
        TMaskEdit box;
        box.SetText(c.start);
        box.setCursorPosition(c.caret);
        if (c.selection_length > 0) box.setSelection(c.caret, c.selection_length);
        QTest::keyClicks(&box, c.typed);
        EXPECT_EQ(box.Text().toStdString(), c.result);
    }
}

TEST(MaskEditTest, EnterMovesToTheNextBoxUnlessCtrlIsHeld) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* box = new TMaskEdit;
    auto* next = new TMaskEdit;
    layout->addWidget(box);
    layout->addWidget(next);
    window.show();
    window.activateWindow();
    // Key events reach the focus widget only in an active window, so focus is checked only after
    // activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), box);

    // Ctrl+Return goes first: were the plain Return sent first, focus would already be on next and
    // a Ctrl+Return that wrongly moved focus could not be told apart.
    QTest::keyClick(box, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), box);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), next);
}

}  // namespace
}  // namespace pixmora
