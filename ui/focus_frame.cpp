// The focus mark of the flat controls.
#include "ui/focus_frame.h"

#include <QPainter>
#include <QWidget>

namespace pixmora {

// save and restore leave the caller's pen, brush and antialiasing as they were, so the mark can be
// drawn in the middle of other painting.
void DrawFocusFrame(QPainter& painter, const QWidget& widget, const QRect& area) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(widget.palette().color(QPalette::Active, QPalette::Highlight), 1));
    // A 1 px pen outlines one pixel past the right and bottom edges, so the rectangle is shrunk by
    // one to keep the line inside area.
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    painter.restore();
}

void DrawFocusFrameIfFocused(QWidget& widget) {
    if (!widget.hasFocus()) return;
    QPainter painter(&widget);
    DrawFocusFrame(painter, widget, widget.rect());
}

}  // namespace pixmora
