// A filled panel: a gradient or plain background, an optional thin lowered edge and an
// optional centred caption (the black caption strips of the window).
#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace pixmora {

class TPanelFill : public QWidget {
    Q_OBJECT
public:
    enum class Fill {
        kDiagonal,  // the colour (white unless set) at the top left to silver at the bottom right
        kElliptic,  // grey at the centre to black at the edges
        kPlain,     // one colour
    };
    enum class Edge { kNone, kLowered, kLine };

    explicit TPanelFill(QWidget* parent = nullptr);

    void SetFill(Fill fill) { fill_ = fill, gradient_ = QPixmap(), update(); }
    void SetColor(const QColor& color) { color_ = color, gradient_ = QPixmap(), update(); }
    QColor Color() const { return color_; }
    void SetEdge(Edge edge, const QColor& color = QColor(192, 192, 192)) {
        edge_ = edge, edge_color_ = color, update();
    }

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);

    // A caption strip: plain black with the caption centred in white.
    void MakeCaptionStrip();

    // Shows the focus mark of `covered`, a control the panel lies over, while it has the
    // keyboard focus (the drop hint over the empty list).
    void ShowFocusOf(QWidget* covered);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The gradient at the panel's size and the given scale, painted once: a run repaints the
    // parts of the panels under its labels at the screen's pace, and a gradient costs far
    // more than a copy.
    const QPixmap& Gradient(qreal ratio);
    void PaintGradient(QPainter& painter) const;

    Fill fill_ = Fill::kDiagonal;
    QColor color_ = Qt::white;
    Edge edge_ = Edge::kLowered;
    QColor edge_color_ = QColor(192, 192, 192);
    QString caption_;
    QWidget* covered_ = nullptr;
    QPixmap gradient_;
};

}  // namespace pixmora
