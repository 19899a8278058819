// Text labels.
#include "ui/label.h"

#include <cmath>

#include <QFontMetricsF>

namespace pixmora {

TLabel::TLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setAutoFillBackground(false);
    setTextFormat(Qt::PlainText);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
}

void TLabel::SetOpaque(const QColor& color) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
    setAutoFillBackground(true);
}

void TLabel::SetCaption(const QString& text) {
    setText(text);
    // A run sets the figures once a screen frame, mostly to what they already read: the
    // text is measured again only when it or the font has changed.
    if (!auto_size_ || (text == sized_text_ && font() == sized_font_)) return;
    const int width = static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(text)));
    resize(width + 1, height());
    sized_text_ = text;
    sized_font_ = font();
}

}  // namespace pixmora
