// The window's batch run: starting it, what each file done shows, stopping, and what
// follows once it has returned.
#include "ui/window_run.h"

#include "engine/run/failure_reason.h"
#include "engine/text/number_text.h"
#include "ui/failure_words.h"

namespace pixmora {

namespace {

// The least time between two looks at the workers' results (ms): about a screen's frame,
// so that a run of many small files repaints the window at the screen's pace, not once a
// file. The workers never wait for it: their queue holds files enough for far longer.
constexpr int kShowInterval = 16;

}  // namespace

TWindowRun::TWindowRun(WindowRunView& view)
    : view_(view), wake_([this] {
          if (since_pump_.isValid() && since_pump_.elapsed() < kShowInterval) {
              pump_timer_.start(kShowInterval - static_cast<int>(since_pump_.elapsed()));
              return;
          }
          Pump();
      }) {
    pump_timer_.setSingleShot(true);
    QObject::connect(&pump_timer_, &QTimer::timeout, &wake_, [this] { Pump(); });
}

TWindowRun::~TWindowRun() = default;

void TWindowRun::Begin(const FileSettings& settings, int32_t count, int jobs, FileGate* gate) {
    view_.SetStartEnabled(false);
    view_.SetStopEnabled(true);
    file_count_ = count;
    settings_ = settings;
    cleared_ = false;
    latest_.reset();
    progress_pending_ = false;
    try {
        view_.RefreshFileList();
    } catch (...) {
        // The rebuild keeps its own failures; the run goes on with the entries it counted.
    }
    view_.ShowRunProgress(0, file_count_, true);
    BatchRunOptions options;
    options.jobs = jobs;
    options.gate = gate;
    options.behind_owner = true;
    control_ = std::make_unique<RunControl>();
    run_ = std::make_unique<BatchRun>(file_count_, options, *control_, *this);
    Pump();
}

void TWindowRun::StopClicked() {
    if (phase_.StopClicked()) Stop();
    view_.SetStartEnabled(true);
    view_.SetStopEnabled(false);
}

bool TWindowRun::CloseAsked() {
    if (phase_.CloseAsked()) return true;
    Stop();
    return false;
}

bool TWindowRun::DownloadAccepted() {
    if (phase_.DownloadAccepted()) return true;
    Stop();
    view_.SetStartEnabled(true);
    view_.SetStopEnabled(false);
    return false;
}

void TWindowRun::Stop() {
    if (control_) control_->RequestStop();
    // With nothing in progress the run returns at once.
    Wake();
}

void TWindowRun::ListCleared() {
    if (!Running()) return;
    // The run starts no file after this; the progress reads as for an empty list, and the
    // files still in progress leave it so.
    cleared_ = true;
    latest_.reset();
    progress_pending_ = false;
    if (run_) run_->EndList();
    view_.ShowRunProgress(0, 0, true);
}

void TWindowRun::Abandon() {
    run_.reset();
    control_.reset();
}

bool TWindowRun::WroteLine(int32_t index, const std::string& full_name) const {
    const auto written = written_.find(index);
    return Running() && written != written_.end() && written->second == full_name;
}

bool TWindowRun::StartFile(int32_t index, TListe_File& entry, FileSettings& settings) {
    // Clear list or a rebuild may have shortened the list: the run ends at its end.
    if (!view_.ListedEntry(index, entry)) return false;
    settings = settings_;
    const PictureBoxSize box = view_.PictureBox();
    settings.box_width = box.width;
    settings.box_height = box.height;
    return true;
}

void TWindowRun::FileDone(int32_t index, const TListe_File& entry, const FileResult& result,
                          int32_t processed) {
    // After Clear list the window shows an empty list: the files still in progress are
    // finished without showing themselves over it; their failures are still told.
    Latest file;
    file.index = index;
    file.full_name = entry.FullName;
    if (result.measured) {
        file.shown.picture = result.shown;
        file.shown.source =
            PictureMeasures{result.source_width, result.source_height, result.source_bytes};
    }
    if (result.outcome == FileOutcome::Saved) {
        written_[index] = entry.FullName;
        if (view_.ListsFileAt(index, entry.FullName)) view_.MarkLineProcessed(index);
        if (cleared_) return;
        file.shown.resized =
            PictureMeasures{result.target_width, result.target_height, result.output_bytes};
        // A file the workers made no picture of (they make one at the screen's pace) leaves
        // the latest one shown; the progress counts it all the same.
        if (!result.measured || !result.shown.Empty()) latest_ = std::move(file);
        latest_processed_ = processed;
        progress_pending_ = true;
        return;
    }
    // The files before it first, then this one as it stands, then why: the file itself is
    // often sound (an output that cannot be written, a picture too small for the ratio).
    ShowLatest();
    if (!cleared_) view_.ShowRunFile(Shown(file));
    view_.ShowFailureMessage(RunFailureText(entry.FullName, result.failure));
    // A load failure ends the run here; the progress keeps its last values. (Clear list may
    // also have come while the box was up.)
    if (result.outcome == FileOutcome::LoadFailed || cleared_) return;
    // Nothing was written: the size is of what the output's path holds, if anything.
    RunFileShown resized;
    resized.resized =
        PictureMeasures{result.target_width, result.target_height, GetFileSizeBytes(result.output)};
    view_.ShowRunFile(resized);
    view_.ShowRunProgress(processed, file_count_, false);
}

RunFileShown TWindowRun::Shown(const Latest& file) const {
    RunFileShown shown = file.shown;
    // The line still shows the file done: the list may have been rebuilt meanwhile.
    if (view_.ListsFileAt(file.index, file.full_name)) shown.line = file.index;
    return shown;
}

void TWindowRun::ShowLatest() {
    if (latest_) {
        const Latest file = std::move(*latest_);
        latest_.reset();
        view_.ShowRunFile(Shown(file));
    }
    if (progress_pending_) view_.ShowRunProgress(latest_processed_, file_count_, false);
    progress_pending_ = false;
}

void TWindowRun::Wake() {
    // From a worker: one queued call at a time is enough, it looks at everything done.
    if (woken_.exchange(true)) return;
    wake_.Wake();
}

void TWindowRun::Pump() {
    try {
        woken_ = false;
        since_pump_.restart();
        if (!run_) return;
        const bool ended = run_->Pump();
        ShowLatest();
        if (!ended) return;
        run_.reset();
        control_.reset();
        written_.clear();
        view_.SetStartEnabled(true);
        view_.SetStopEnabled(false);
        view_.RunReturned(phase_.RunReturned());
    } catch (...) {
        view_.ShowCurrentFailure();
    }
}

}  // namespace pixmora
