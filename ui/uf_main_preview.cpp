// The window's side of the preview: the request taken from the chosen line, and the
// picture box and the six labels it is shown on.
#include <cstddef>
#include <memory>
#include <utility>

#include <QImage>

#include "ui/image.h"
#include "ui/panel_fill.h"
#include "ui/pixel_image.h"
#include "ui/uf_main.h"

namespace pixmora {

namespace {

// The box's share of a reduced copy of a width x height picture: never more pixels than it
// paints, in the proportions of the whole picture.
QImage BoxPicture(const TPixelBuffer& picture, int width, int height, const QSize& box) {
    const QImage pixels = ImageOf(picture);
    if (pixels.isNull()) return QImage();
    const QRect fit = FitPicture(width, height, box.width(), box.height());
    if (fit.isEmpty() || (pixels.width() <= fit.width() && pixels.height() <= fit.height()))
        return pixels.copy();
    return pixels.scaled(fit.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

void TF_Main::ShowPreviewPicture(const TPixelBuffer& picture, int32_t width, int32_t height) {
    IMG_Source->SetPicture(BoxPicture(picture, width, height, IMG_Source->size()));
}

void TF_Main::ShowMeasures(const Measures& measures) {
    ShowSourceMeasures(measures.source);
    ShowResizedMeasures(measures.resized);
}

QColor TF_Main::PreviewBackground() const { return PNL_Img->Color(); }

void TF_Main::RequestPreview(bool report_failure) {
    const int32_t selected = SelectedLine();
    if (selected < 0 || static_cast<std::size_t>(selected) >= Files.size()) {
        preview_.ShowBlank();
        return;
    }
    if (Running() && !report_failure) {
        // The run shows its own files from its first one on: the rebuild at its start, or
        // one made during it, previews nothing over them.
        preview_.Cancel();
        return;
    }
    PreviewRequest request;
    request.full_name = Files[static_cast<std::size_t>(selected)].FullName;
    request.ratio = RatioValue();
    request.data_dir = DataDir;
    request.box_width = IMG_Source->width();
    request.box_height = IMG_Source->height();
    request.line = selected;
    request.gate = PreviewGate;
    preview_.Request(std::move(request), report_failure);
}

}  // namespace pixmora
