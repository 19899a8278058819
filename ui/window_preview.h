// The window's preview of the chosen line: made on a thread of its own, shown whole
// (picture and six figures together) when it comes back, unless a newer request, a blank
// preview or the run came first. It owns the preview's state and thread and speaks to the
// widgets through WindowPreviewView alone.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include <QColor>

#include "engine/run/latest_mailbox.h"
#include "engine/run/preview.h"
#include "engine/run/preview_view.h"
#include "engine/run/preview_worker.h"
#include "ui/bitmap_file_loader.h"
#include "ui/wake_target.h"

namespace pixmora {

class WindowPreviewView : public PreviewView {
public:
    // The picture box emptied at once.
    virtual void ClearPicture() = 0;
    // The colour transparent bitmaps are shown on.
    virtual QColor PreviewBackground() const = 0;
    // Shows the failure being handled (inside a catch block) as a handler's would be.
    virtual void ShowCurrentFailure() = 0;
};

class TWindowPreview {
public:
    explicit TWindowPreview(WindowPreviewView& view) : view_(view) {}
    TWindowPreview(const TWindowPreview&) = delete;
    TWindowPreview& operator=(const TWindowPreview&) = delete;

    // Asks for the preview of request's file; the box and the figures show the one before
    // until it comes. report_failure: its failure is shown (a click or a key), not kept (a
    // rebuild).
    void Request(PreviewRequest request, bool report_failure);
    // The preview asked for last will not be shown; what is shown stays.
    void Cancel();
    // The empty preview, at once; a preview still being made will not be shown.
    void ShowBlank();
    // Whether the preview asked for last is still being made.
    bool Pending() const { return pending_; }
    // Whether a finished preview waits for the window's events to take it.
    bool Posted() const { return arrivals_.Holds(); }

private:
    void Arrived(uint64_t generation, const PreviewResult& result);

    WindowPreviewView& view_;
    uint64_t generation_ = 0;  // of the newest request: others' results are stale
    bool pending_ = false;     // the newest request's result is still to come
    bool reports_ = false;     // the newest request shows its failure
    // Made at the first request. The worker, declared last, stops first; the object that
    // finished previews are posted to goes right after it, and its posted results with it.
    std::unique_ptr<TBitmapFileLoader> bitmaps_;
    LatestMailbox<std::pair<uint64_t, PreviewResult>> arrivals_;
    TWakeTarget events_{[this] {
        if (auto arrived = arrivals_.Take()) Arrived(arrived->first, arrived->second);
    }};
    std::unique_ptr<PreviewWorker> worker_;
};

}  // namespace pixmora
