// The preview's requests, their generations and their results' hand-back.
#include "ui/window_preview.h"

namespace pixmora {

void TWindowPreview::Request(PreviewRequest request, bool report_failure) {
    if (!worker_) {
        bitmaps_ = std::make_unique<TBitmapFileLoader>(view_.PreviewBackground());
        worker_ = std::make_unique<PreviewWorker>(
            *bitmaps_, [this](uint64_t generation, PreviewResult result) {
                arrivals_.Put({generation, std::move(result)});
                events_.Wake();
            });
    }
    generation_ = worker_->Request(std::move(request));
    pending_ = true;
    reports_ = report_failure;
}

void TWindowPreview::Cancel() {
    if (worker_) generation_ = worker_->Cancel();
    pending_ = false;
}

void TWindowPreview::ShowBlank() {
    Cancel();
    // A picture the run has yet to paint is not painted either.
    view_.ClearPicture();
    ShowPreview(BlankPreview(), view_);
}

void TWindowPreview::Arrived(uint64_t generation, const PreviewResult& result) {
    if (!pending_ || generation != generation_) return;
    pending_ = false;
    try {
        ShowPreview(result, view_);
    } catch (...) {
        // A rebuild's preview keeps its failure; the picture and figures stand.
        if (reports_) view_.ShowCurrentFailure();
    }
}

}  // namespace pixmora
