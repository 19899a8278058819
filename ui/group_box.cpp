// Group frames.
#include "ui/group_box.h"

#include <QPainter>

#include "ui/accessible_widgets.h"

namespace pixmora {

TGroupBox::TGroupBox(const QString& caption, QWidget* parent) : QWidget(parent), caption_(caption) {
    InstallAccessibleWidgets();
}

void TGroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    const QFontMetrics metrics(font());
    const int text_width = metrics.horizontalAdvance(caption_);
    // The frame's top line runs through the caption's vertical middle, half the font height down.
    const int line_y = metrics.height() / 2;
    // The line is broken 3 px either side of the centred caption: with a width of 200 and a
    // caption 60 wide, the gap runs from x 67 to x 133.
    const int gap_left = (width() - text_width) / 2 - 3;
    const int gap_right = gap_left + text_width + 6;
    // Two pixels are kept free at the right and bottom for the white pass, which is drawn one
    // pixel right of and below the grey one.
    const QRect frame(0, line_y, width() - 2, height() - line_y - 2);

    // An etched frame: a grey line with a white one beside it, broken for the caption.
    for (int pass = 0; pass < 2; ++pass) {
        painter.setPen(pass == 0 ? QColor(128, 128, 128) : Qt::white);
        const QRect f = frame.translated(pass, pass);
        painter.drawLine(f.left(), f.top(), gap_left, f.top());
        painter.drawLine(gap_right, f.top(), f.right(), f.top());
        painter.drawLine(f.topLeft(), f.bottomLeft());
        painter.drawLine(f.topRight(), f.bottomRight());
        painter.drawLine(f.bottomLeft(), f.bottomRight());
    }
    painter.setPen(Qt::black);
    // The caption is centred across the full width in the top strip, so it sits in the gap left in
    // the top line.
    painter.drawText(QRect(0, 0, width(), metrics.height()), Qt::AlignHCenter | Qt::AlignTop,
                     caption_);
}

}  // namespace pixmora
