// Filled panels: the edge lies on the panel's outermost pixels, at any screen scale.
#include <gtest/gtest.h>

#include <QImage>
#include <QtMath>

#include "tests/ui/qt_printing.h"
#include "ui/panel_fill.h"

namespace pixmora {
namespace {

QImage Drawn(TPanelFill& panel, qreal scale) {
    QImage image(qFloor(panel.width() * scale), qFloor(panel.height() * scale),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::red);
    panel.render(&image);
    return image;
}

QString ColourAt(const QImage& image, int x, int y) { return image.pixelColor(x, y).name(); }

TEST(PanelFillTest, TheEdgeLiesOnTheOutermostPixels) {
    const struct {
        TPanelFill::Edge edge;
        QColor top_left;
        QColor bottom_right;
    } cases[] = {
        {TPanelFill::Edge::kLowered, QColor(192, 192, 192).darker(140), Qt::white},
        {TPanelFill::Edge::kLine, QColor(192, 192, 192), QColor(192, 192, 192)},
        {TPanelFill::Edge::kNone, Qt::black, Qt::black},
    };
    for (const auto& c : cases) {
        for (const qreal scale : {1.0, 1.5, 2.0}) {
            SCOPED_TRACE(::testing::Message()
                         << "edge " << static_cast<int>(c.edge) << " at scale " << scale);
            TPanelFill panel;
            panel.SetFill(TPanelFill::Fill::kPlain);
            panel.SetColor(Qt::black);
            panel.SetEdge(c.edge);
            panel.resize(125, 78);
            const QImage image = Drawn(panel, scale);
            const int right = image.width() - 1;
            const int bottom = image.height() - 1;
            const int middle_x = image.width() / 2;
            const int middle_y = image.height() / 2;
            EXPECT_EQ(ColourAt(image, 0, middle_y), c.top_left.name());
            EXPECT_EQ(ColourAt(image, middle_x, 0), c.top_left.name());
            EXPECT_EQ(ColourAt(image, right, middle_y), c.bottom_right.name());
            EXPECT_EQ(ColourAt(image, middle_x, bottom), c.bottom_right.name());
            // Inside the edge, the fill: the edge is one panel pixel thick.
            const int inside = qCeil(scale);
            EXPECT_EQ(ColourAt(image, right - inside, middle_y), QColor(Qt::black).name());
            EXPECT_EQ(ColourAt(image, middle_x, bottom - inside), QColor(Qt::black).name());
        }
    }
}

}  // namespace
}  // namespace pixmora
