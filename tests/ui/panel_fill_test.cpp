// Filled panels: the edge lies on the panel's outermost pixels, at any screen scale.
#include <gtest/gtest.h>

#include <QImage>
#include <QtMath>

#include "tests/ui/qt_printing.h"
#include "ui/panel_fill.h"

namespace pixmora {
namespace {

// The image is floored to whole device pixels, so at scale 1.5 the 125x78 panel gives 187x117. The
// red fill exposes any pixel the panel leaves unpainted.
QImage Drawn(TPanelFill& panel, qreal scale) {
    QImage image(qFloor(panel.width() * scale), qFloor(panel.height() * scale),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::red);
    panel.render(&image);
    return image;
}

// Colours compare as "#rrggbb" names, so a failure prints readable values and alpha takes no part.
QString ColourAt(const QImage& image, int x, int y) { return image.pixelColor(x, y).name(); }

// The pixel at the middle of each side must carry the edge colour. Lowered is darker grey at top
// and left and white at right and bottom, line is grey all round, and none leaves the black fill
// reaching the border.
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
        // At 1.5 one panel pixel spans one and a half device pixels, so the edge must still land
        // on the outermost device row and column.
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

// The gradient is painted once and kept: what the panel shows after a resize or a new
// colour must be what a new panel shows, at every scale.
TEST(PanelFillTest, AKeptGradientFollowsSizeColourAndFill) {
    // Each fresh panel is new, with no gradient kept, so comparing against it shows whether the
    // kept one is current.
    const auto fresh = [](TPanelFill::Fill fill, const QColor& colour, QSize size, qreal scale) {
        TPanelFill panel;
        panel.SetFill(fill);
        panel.SetColor(colour);
        panel.resize(size);
        return Drawn(panel, scale);
    };
    for (const qreal scale : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(::testing::Message() << "scale " << scale);
        TPanelFill panel;
        panel.SetFill(TPanelFill::Fill::kDiagonal);
        panel.SetColor(Qt::yellow);
        panel.resize(120, 80);
        EXPECT_EQ(Drawn(panel, scale),
                  fresh(TPanelFill::Fill::kDiagonal, Qt::yellow, QSize(120, 80), scale));
        // Again, from what was kept.
        EXPECT_EQ(Drawn(panel, scale),
                  fresh(TPanelFill::Fill::kDiagonal, Qt::yellow, QSize(120, 80), scale));
        // After a resize the kept gradient must be redrawn at the new size.
        panel.resize(200, 150);
        EXPECT_EQ(Drawn(panel, scale),
                  fresh(TPanelFill::Fill::kDiagonal, Qt::yellow, QSize(200, 150), scale));
        // A new colour must also replace the kept gradient.
        panel.SetColor(Qt::cyan);
        EXPECT_EQ(Drawn(panel, scale),
                  fresh(TPanelFill::Fill::kDiagonal, Qt::cyan, QSize(200, 150), scale));
        // So must a change of fill kind, here from diagonal to elliptic.
        panel.SetFill(TPanelFill::Fill::kElliptic);
        const QImage elliptic = Drawn(panel, scale);
        EXPECT_EQ(elliptic, fresh(TPanelFill::Fill::kElliptic, Qt::cyan, QSize(200, 150), scale));
        // The ellipse: grey at the centre, black at the corners.
        EXPECT_EQ(ColourAt(elliptic, 2, 2), QColor(Qt::black).name());
        EXPECT_NE(ColourAt(elliptic, elliptic.width() / 2, elliptic.height() / 2),
                  QColor(Qt::black).name());
    }
}

}  // namespace
}  // namespace pixmora
