// Labels that widen to their text: the width follows the text and the font, and is measured
// again only when either has changed.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <cmath>

#include "tests/ui/qt_printing.h"
#include "ui/label.h"

namespace pixmora {
namespace {

int Fitted(const TLabel& label, const QString& text) {
    return static_cast<int>(std::ceil(QFontMetricsF(label.font()).horizontalAdvance(text))) + 1;
}

TEST(LabelTest, AnAutoSizedLabelFitsEachCaption) {
    TLabel label{QString()};
    label.SetAutoSize(true);
    label.resize(5, 14);
    // The same text twice, a wider one, back to the first: each time the text's own width.
    for (const QString text : {"Width : 320", "Width : 320", "Width : 12345678", "Width : 320"}) {
        SCOPED_TRACE(text.toStdString());
        label.SetCaption(text);
        EXPECT_EQ(label.text(), text);
        EXPECT_EQ(label.width(), Fitted(label, text));
        EXPECT_EQ(label.height(), 14);
    }
    // The same text in a larger font is measured again.
    QFont larger = label.font();
    larger.setPointSizeF(larger.pointSizeF() * 3);
    label.setFont(larger);
    label.SetCaption("Width : 320");
    EXPECT_EQ(label.width(), Fitted(label, "Width : 320"));
    EXPECT_GT(label.width(), 2 * QFontMetricsF(QFont()).horizontalAdvance("Width : 320"));
}

TEST(LabelTest, ALabelNotAutoSizedKeepsItsWidth) {
    TLabel label{QString()};
    label.resize(40, 14);
    label.SetCaption("Size : 123456789 Mo");
    EXPECT_EQ(label.width(), 40);
}

}  // namespace
}  // namespace pixmora
