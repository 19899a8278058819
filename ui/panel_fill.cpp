// Filled panels.
#include "ui/panel_fill.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "ui/accessible_widgets.h"
#include "ui/focus_frame.h"

namespace pixmora {

TPanelFill::TPanelFill(QWidget* parent) : QWidget(parent) { InstallAccessibleWidgets(); }

// An unchanged caption returns here, so it causes no repaint and no name-change announcement.
void TPanelFill::SetCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    update();
    // The caption strips carry the run's progress text and the list's count.
    AnnounceNameChange(this);
}

// Fills the panel with plain black and no edge. The caption then shows in white, because
// paintEvent draws it with the palette's WindowText colour.
void TPanelFill::MakeCaptionStrip() {
    fill_ = Fill::kPlain;
    color_ = Qt::black;
    edge_ = Edge::kNone;
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
}

// From now on the panel repaints whenever `covered` gains or loses the focus, and paintEvent then
// draws or drops the focus frame.
void TPanelFill::ShowFocusOf(QWidget* covered) {
    covered_ = covered;
    covered->installEventFilter(this);
}

// The filter only asks for a repaint and passes the base class's answer on, so the covered control
// still gets its own focus events.
bool TPanelFill::eventFilter(QObject* watched, QEvent* event) {
    if (watched == covered_ &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        update();
    }
    return QWidget::eventFilter(watched, event);
}

// The cache is in device pixels: a 200×50 panel at ratio 1.5 gives a 300×75 pixmap. With that
// ratio set, it is drawn back over 200×50 logical pixels. SetFill and SetColor empty the cache, so
// the size test rebuilds it.
const QPixmap& TPanelFill::Gradient(qreal ratio) {
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (gradient_.size() != pixels || gradient_.devicePixelRatio() != ratio) {
        gradient_ = QPixmap(pixels);
        gradient_.setDevicePixelRatio(ratio);
        // The ratio is set before this painter starts, so PaintGradient can work in the panel's
        // logical coordinates.
        QPainter painter(&gradient_);
        PaintGradient(painter);
    }
    return gradient_;
}

void TPanelFill::PaintGradient(QPainter& painter) const {
    const QRectF area = rect();
    if (fill_ == Fill::kDiagonal) {
        QLinearGradient gradient(area.topLeft(), area.bottomRight());
        gradient.setColorAt(0, color_);
        gradient.setColorAt(1, QColor(192, 192, 192));
        painter.fillRect(area, gradient);
        return;
    }
    // The radial gradient fills a width-sized square around the centre, and the scale squeezes it
    // to the panel's height. For a 200×50 panel, the square runs from y -75 to 125. A scale of
    // 0.25 about y 25 maps that to 0–50, so the ellipse covers the whole panel. qMax keeps a zero
    // width from dividing by zero.
    QRadialGradient gradient(area.center(), area.width() / 2);
    gradient.setColorAt(0, QColor(128, 128, 128));
    gradient.setColorAt(1, Qt::black);
    // Stretch the circle into the panel's ellipse.
    painter.translate(area.center());
    painter.scale(1.0, area.height() / qMax(1.0, area.width()));
    painter.translate(-area.center());
    painter.fillRect(
        QRectF(area.left(), area.center().y() - area.width() / 2, area.width(), area.width()),
        gradient);
}

void TPanelFill::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (fill_ == Fill::kPlain)
        painter.fillRect(rect(), color_);
    else if (!size().isEmpty())
        // At the scale of the device painted on: the screen's, or a grab's.
        painter.drawPixmap(0, 0, Gradient(painter.deviceTransform().m11()));
    // The edge is the panel's outermost pixel on each side, filled as strips so that it
    // stays there at any screen scale.
    const int w = width();
    const int h = height();
    // A lowered edge is dark on the top and left and white on the bottom and right. The later
    // strips overwrite the corners the strips share.
    if (edge_ == Edge::kLowered) {
        const QColor shadow = edge_color_.darker(140);
        painter.fillRect(0, 0, w, 1, shadow);
        painter.fillRect(0, 0, 1, h, shadow);
        painter.fillRect(0, h - 1, w, 1, Qt::white);
        painter.fillRect(w - 1, 0, 1, h, Qt::white);
    } else if (edge_ == Edge::kLine) {
        painter.fillRect(0, 0, w, 1, edge_color_);
        painter.fillRect(0, 0, 1, h, edge_color_);
        painter.fillRect(0, h - 1, w, 1, edge_color_);
        painter.fillRect(w - 1, 0, 1, h, edge_color_);
    }
    if (!caption_.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignCenter, caption_);
    }
    // The frame sits one pixel in from the edge strips, so it does not cover them.
    if (covered_ && covered_->hasFocus())
        DrawFocusFrame(painter, *this, rect().adjusted(1, 1, -1, -1));
}

}  // namespace pixmora
