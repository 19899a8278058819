// The mark of the keyboard focus on the window's flat controls, which draw no frame of their
// own: a thin line in the desktop's highlight colour around them.
#pragma once

#include <QRect>

class QPainter;
class QWidget;

namespace pixmora {

// Draws the focus mark inside `area` of `widget`.
void DrawFocusFrame(QPainter& painter, const QWidget& widget, const QRect& area);
// Draws it around the whole of `widget` when `widget` has the focus.
void DrawFocusFrameIfFocused(QWidget& widget);

}  // namespace pixmora
