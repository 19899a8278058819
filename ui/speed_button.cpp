// Flat buttons.
#include "ui/speed_button.h"

#include <algorithm>

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>

#include "ui/focus_frame.h"

namespace pixmora {

namespace {
// sizeHint adds this gap whenever there is a caption. paintEvent adds it only when there are both
// an image and a caption.
constexpr int kImageTextGap = 2;

// The caption as drawn: one line per "\n" of a caption written with Windows line ends
// ("Clear\r\nlist").
QString DrawnCaption(const QString& text) {
    // Only the "\r" is removed. The "\n" left behind makes drawText break the caption into lines.
    QString caption = text;
    caption.remove(QLatin1Char('\r'));
    return caption;
}

}  // namespace

TSpeedButton::TSpeedButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

void TSpeedButton::SetImage(const QPixmap& image) {
    image_ = image;
    update();
}

QSize TSpeedButton::sizeHint() const {
    const QString caption = DrawnCaption(text());
    const QSize text_size =
        caption.isEmpty() ? QSize() : fontMetrics().size(Qt::TextShowMnemonic, caption);
    const QSize image_size = image_.deviceIndependentSize().toSize();
    // Example: a 16×16 image with a 40×14 caption gives 16+2+40+8 = 66 wide and max(16,14)+4 = 20
    // tall.
    const int w = image_size.width() + (caption.isEmpty() ? 0 : kImageTextGap + text_size.width());
    return QSize(w + 8, std::max(image_size.height(), text_size.height()) + 4);
}

void TSpeedButton::keyPressEvent(QKeyEvent* event) {
    // A button holding the focus answers Enter as well as the space bar.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Any modifier other than the keypad's makes Enter go to the base class. Auto-repeats are
    // skipped, so holding Enter clicks only once.
    if (enter && !(event->modifiers() & ~Qt::KeypadModifier) && !event->isAutoRepeat()) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void TSpeedButton::enterEvent(QEnterEvent* event) {
    // hovered_ is what selects the hover colours in paintEvent, and update shows the change.
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void TSpeedButton::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void TSpeedButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect r = rect();
    const bool active = isEnabled() && hovered_;
    // The hover colour applies only to an enabled button with a valid hover colour. An invalid
    // face colour paints nothing, so the parent shows through.
    const QColor fill = active && hover_.isValid() ? hover_ : face_;
    if (rounding_ > 0) {
        // Example: height 24 at 50 percent gives a radius of 12, which makes round ends. The
        // half-pixel inset keeps the antialiased edge inside the widget.
        const qreal radius = r.height() * rounding_ / 100.0;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        if (fill.isValid()) painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
        painter.setRenderHint(QPainter::Antialiasing, false);
    } else if (fill.isValid()) {
        painter.fillRect(r, fill);
    }
    // Only square buttons draw this edge. A rounded face shows its state through its fill alone.
    if (rounding_ == 0 && isEnabled() && (isDown() || active)) {
        // A flat button shows its edge only while it is pointed at or pressed.
        painter.setPen(isDown() ? QColor(80, 80, 80) : QColor(160, 160, 160));
        painter.drawRect(r.adjusted(0, 0, -1, -1));
    }

    const QString caption = DrawnCaption(text());
    const QSize text_size =
        caption.isEmpty() ? QSize() : fontMetrics().size(Qt::TextShowMnemonic, caption);
    const int gap = (image_.isNull() || caption.isEmpty()) ? 0 : kImageTextGap;
    const int image_width = image_.isNull() ? 0 : image_.deviceIndependentSize().toSize().width();
    const int pair_width = image_width + gap + text_size.width();
    // While pressed, the image and caption move 1 px right and down.
    const int shift = isDown() ? 1 : 0;
    // Centres the image and caption as one pair. Example: width 66 and pair width 58 give x 4.
    int x = (r.width() - pair_width) / 2 + shift;
    if (!image_.isNull()) {
        const QSize image_size = image_.deviceIndependentSize().toSize();
        const int y = (r.height() - image_size.height()) / 2 + shift;
        if (isEnabled()) {
            painter.drawPixmap(x, y, image_);
        } else {
            // A disabled image is drawn faded. Opacity is restored right after, so the caption is
            // not faded with it.
            painter.setOpacity(0.35);
            painter.drawPixmap(x, y, image_);
            painter.setOpacity(1.0);
        }
        x += image_size.width() + gap;
    }
    if (!caption.isEmpty()) {
        painter.setFont(font());
        const QColor caption_color =
            active && hover_caption_color_.isValid() ? hover_caption_color_ : caption_color_;
        painter.setPen(isEnabled() ? caption_color : QColor(128, 128, 128));
        const QRect text_rect(x, (r.height() - text_size.height()) / 2 + shift, text_size.width(),
                              text_size.height());
        // The access key is underlined the way the style shows mnemonics.
        const int mnemonic = style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this)
                                 ? Qt::TextShowMnemonic
                                 : Qt::TextHideMnemonic;
        painter.drawText(text_rect, Qt::AlignCenter | mnemonic, caption);
    }
    // The focus mark is drawn last, so it lies on top of the image and caption.
    if (hasFocus()) {
        if (rounding_ > 0) {
            // Inside the rounded face, following its shape.
            const QRectF inner = QRectF(r).adjusted(2.5, 2.5, -2.5, -2.5);
            const qreal radius = inner.height() * rounding_ / 100.0;
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(Qt::white, 1.5));
            painter.drawRoundedRect(inner, radius, radius);
        } else {
            DrawFocusFrame(painter, *this, r.adjusted(2, 2, -2, -2));
        }
    }
}

}  // namespace pixmora
