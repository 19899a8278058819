// Picture boxes.
#include "ui/image.h"

#include <QPainter>

#include "engine/resample/box_fit.h"
#include "ui/accessible_widgets.h"

namespace pixmora {

// The placement comes from ScaleToBox: the picture, w by h, is fitted into a cw by ch area and the
// result is returned as a widget rectangle.
QRect FitPicture(int w, int h, int cw, int ch) {
    const BoxFit fit = ScaleToBox(w, h, cw, ch);
    return QRect(fit.left, fit.top, fit.width, fit.height);
}

TImage::TImage(QWidget* parent) : QWidget(parent) { InstallAccessibleWidgets(); }

void TImage::SetPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

QRect TImage::PictureRect() const {
    // A null picture gives an empty rectangle, so callers can test it before placing anything.
    if (picture_.isNull()) return QRect();
    if (scaling_ == Scaling::kStretch) return rect();
    if (scaling_ == Scaling::kCentred) {
        // Centred uses the device-independent size, so a high-DPI picture is not drawn at its
        // pixel size; a picture larger than the widget is clipped at its edges.
        QRect centred(QPoint(), picture_.deviceIndependentSize().toSize());
        centred.moveCenter(rect().center());
        return centred;
    }
    // Any other scaling fits the whole picture inside the widget through FitPicture.
    return FitPicture(picture_.width(), picture_.height(), width(), height());
}

void TImage::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(PictureRect(), picture_);
}

}  // namespace pixmora
