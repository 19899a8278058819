// Radio buttons: the click that comes with a selection by the program or by the user.
#include <algorithm>

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QtMath>

#include "tests/ui/qt_printing.h"
#include "ui/radio_button.h"

namespace pixmora {
namespace {

// Both buttons share the parent group, so checking one unchecks the other. Each spy counts its own
// button's Click signals from construction on.
class RadioButtonTest : public ::testing::Test {
protected:
    QWidget group;
    TRadioButton* source = new TRadioButton("Create sub folder into source folder", &group);
    TRadioButton* fixed = new TRadioButton("Create sub folder into fixed folder below :", &group);
    QSignalSpy source_clicks{source, &TRadioButton::Click};
    QSignalSpy fixed_clicks{fixed, &TRadioButton::Click};
};

// SetChecked(true) raises Click only when it changes the state: repeating it adds nothing. The
// button unchecked as a side effect raises none.
TEST_F(RadioButtonTest, SelectingFromTheProgramRaisesClickOnce) {
    fixed->SetChecked(true);
    EXPECT_TRUE(fixed->Checked());
    EXPECT_EQ(fixed_clicks.count(), 1);
    fixed->SetChecked(true);
    EXPECT_EQ(fixed_clicks.count(), 1);

    source->SetChecked(true);
    EXPECT_TRUE(source->Checked());
    EXPECT_FALSE(fixed->Checked());
    EXPECT_EQ(source_clicks.count(), 1);
    EXPECT_EQ(fixed_clicks.count(), 1);
}

// source starts unchecked, so this call changes nothing and must raise no Click.
TEST_F(RadioButtonTest, DeselectingRaisesNothing) {
    source->SetChecked(false);
    EXPECT_EQ(source_clicks.count(), 0);
}

// A user click raises Click every time, unlike SetChecked, even on a button already checked. The
// geometry gives room for the clicked points, x 100 on the text and x 5 on the indicator.
TEST_F(RadioButtonTest, UserClickRaisesClickEvenWhenAlreadySelected) {
    source->setGeometry(0, 0, 219, 18);
    fixed->setGeometry(0, 20, 219, 18);
    group.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&group));
    QTest::mouseClick(fixed, Qt::LeftButton, {}, QPoint(100, 9));
    QTest::mouseClick(fixed, Qt::LeftButton, {}, QPoint(100, 9));
    EXPECT_TRUE(fixed->Checked());
    EXPECT_EQ(fixed_clicks.count(), 2);
    QTest::mouseClick(source, Qt::LeftButton, {}, QPoint(5, 9));
    EXPECT_TRUE(source->Checked());
    EXPECT_FALSE(fixed->Checked());
    EXPECT_EQ(source_clicks.count(), 1);
}

// The button drawn at `scale` device pixels per pixel, over white.
QImage Drawn(QWidget& button, qreal scale) {
    // The size is rounded up, so a last partial device pixel is drawn too: at 1.5, 219x18 gives
    // 329x27.
    QImage image(qCeil(button.width() * scale), qCeil(button.height() * scale),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    button.render(&image);
    return image;
}

// The pixels of the text inside the focus rectangle, its outline left out.
QImage TextBand(const QImage& drawn, const TRadioButton& button, qreal scale) {
    // The text is taken to end at the size hint's width, and shown_width clips it to the button's
    // width. The band is pulled in by panel pixels and one more device pixel on each side, so the
    // focus outline falls outside it at both scales.
    const int text_width = QFontMetrics(button.font()).horizontalAdvance(button.text());
    const int text_left = button.sizeHint().width() - text_width;
    const int shown_width = std::min(text_width, button.width() - text_left);
    const QRect band(qCeil((text_left + 1) * scale) + 1, qCeil(3 * scale) + 1,
                     qFloor((shown_width - 4) * scale) - 2,
                     qFloor((button.height() - 7) * scale) - 2);
    return drawn.copy(band);
}

// With focus the drawing must differ, showing a focus rectangle, but the text band must stay
// identical, so the rectangle does not cover any glyph.
TEST_F(RadioButtonTest, TheFocusOutlinesTheTextWithoutCoveringIt) {
    QLineEdit* other = new QLineEdit(&group);
    source->setGeometry(0, 0, 219, 18);
    fixed->setGeometry(0, 20, 219, 18);
    other->setGeometry(0, 40, 100, 18);
    group.show();
    group.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&group));
    // The checked pass comes first. The unchecked one then moves the check to source and gives
    // fixed focus without a click.
    for (const bool checked : {true, false}) {
        // A click gives the focus and checks; a button focused unchecked is the other one
        // clicked, then this one focused without being clicked.
        QTest::mouseClick(fixed, Qt::LeftButton, {}, QPoint(100, 9));
        if (!checked) {
            QTest::mouseClick(source, Qt::LeftButton, {}, QPoint(100, 9));
            fixed->setFocus(Qt::MouseFocusReason);
        }
        ASSERT_EQ(fixed->Checked(), checked);
        ASSERT_TRUE(fixed->hasFocus());
        for (const qreal scale : {1.0, 1.5}) {
            SCOPED_TRACE(::testing::Message()
                         << (checked ? "checked" : "unchecked") << " at scale " << scale);
            const QImage focused = Drawn(*fixed, scale);
            QTest::mouseClick(other, Qt::LeftButton);
            ASSERT_FALSE(fixed->hasFocus());
            const QImage unfocused = Drawn(*fixed, scale);
            EXPECT_NE(focused, unfocused) << "no focus rectangle";
            EXPECT_TRUE(TextBand(focused, *fixed, scale) == TextBand(unfocused, *fixed, scale))
                << "the focus covers the text";
            fixed->setFocus(Qt::MouseFocusReason);
        }
    }
}

}  // namespace
}  // namespace pixmora
