// The window's batch run: its phase, the run under way with its workers, and what it shows.
// It owns all the run's state and speaks to the widgets through WindowRunView alone, so
// the window's handlers only forward to it.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <QElapsedTimer>
#include <QTimer>

#include "engine/core/pixel_buffer.h"
#include "engine/files/file_entry.h"
#include "engine/run/batch_run.h"
#include "engine/run/batch_run_view.h"
#include "engine/run/file_gate.h"
#include "engine/run/file_settings.h"
#include "engine/run/measures.h"
#include "engine/run/run_control.h"
#include "engine/run/run_phase.h"
#include "ui/wake_target.h"

namespace pixmora {

// One file as the run shows it: its line selected, its picture and its figures before and
// after, each only when there is something to show.
struct RunFileShown {
    int32_t line = -1;  // the line to select; -1 leaves the selection
    std::optional<TPixelBuffer> picture;
    std::optional<PictureMeasures> source;
    std::optional<PictureMeasures> resized;
};

struct PictureBoxSize {
    int32_t width = 0;
    int32_t height = 0;
};

// What the run reads from the window and shows on it, on the window's thread.
class WindowRunView {
public:
    virtual ~WindowRunView() = default;
    // The listed entry at index as the list holds it now; false past its end.
    virtual bool ListedEntry(int32_t index, TListe_File& entry) const = 0;
    // Whether line index lists the file full_name now.
    virtual bool ListsFileAt(int32_t index, const std::string& full_name) const = 0;
    // Rebuilds the list: every line not processed but those the run has written.
    virtual void RefreshFileList() = 0;
    // The picture box's size now: the run's pictures are fitted into it.
    virtual PictureBoxSize PictureBox() const = 0;
    virtual void SetStartEnabled(bool enabled) = 0;
    virtual void SetStopEnabled(bool enabled) = 0;
    virtual void ShowRunFile(const RunFileShown& file) = 0;
    virtual void MarkLineProcessed(int32_t index) = 0;
    // The caption "processing k / N" and the bar; reset repaints the bar at once.
    virtual void ShowRunProgress(int32_t processed, int32_t count, bool reset) = 0;
    // The modal failure message; returns when the user has closed it.
    virtual void ShowFailureMessage(const std::string& text) = 0;
    // Shows the failure being handled (inside a catch block) as a handler's would be.
    virtual void ShowCurrentFailure() = 0;
    // The run has returned; the window does what its phase asks for.
    virtual void RunReturned(AfterRun after) = 0;
};

class TWindowRun : public BatchRunView {
public:
    explicit TWindowRun(WindowRunView& view);
    // Starts no new file and waits for the files in progress; drops what they wrote.
    ~TWindowRun() override;
    TWindowRun(const TWindowRun&) = delete;
    TWindowRun& operator=(const TWindowRun&) = delete;

    RunPhase Phase() const { return phase_.Phase(); }
    // Whether a run is under way (it may be stopping).
    bool Running() const { return phase_.Running(); }
    // Whether the window is closing or closed.
    bool Leaving() const { return phase_.Leaving(); }
    // Entries of the run under way, counted when it began.
    int32_t FileCount() const { return file_count_; }

    // Start: true when a run is to begin now; a Start while a stopped run is finishing
    // begins once it has returned (the window is asked through RunReturned).
    bool StartClicked() { return phase_.StartClicked(); }
    // Begins a run over the first count entries with the settings taken now, in jobs files
    // at once (0: one per online core); gate, when given, is passed before each file.
    void Begin(const FileSettings& settings, int32_t count, int jobs, FileGate* gate);
    void StopClicked();
    // True when the window may close now; otherwise the run stops and the window closes
    // once it has returned.
    bool CloseAsked();
    // True when the program may end now; otherwise the run stops and the program ends once
    // it has returned.
    bool DownloadAccepted();
    // Asks the run under way to start no new file.
    void Stop();
    // Clear list: no file starts after this, the progress reads as for an empty list and
    // the files still in progress show nothing more.
    void ListCleared();
    // Lets the files in progress finish and drops what they wrote, without showing them:
    // the window goes without waiting for the run.
    void Abandon();
    // Whether line index, after a rebuild of the list during the run, shows a file the run
    // has written.
    bool WroteLine(int32_t index, const std::string& full_name) const;

    // BatchRunView
    bool StartFile(int32_t index, TListe_File& entry, FileSettings& settings) override;
    void FileDone(int32_t index, const TListe_File& entry, const FileResult& result,
                  int32_t processed) override;
    void Wake() override;

private:
    // Shows what the workers have done and queues files; ends the run once it has
    // returned.
    void Pump();
    // A file done, kept to be shown.
    struct Latest {
        int32_t index = 0;
        std::string full_name;
        RunFileShown shown;  // its line is set when it is shown
    };
    // What file shows now: its line when still listed.
    RunFileShown Shown(const Latest& file) const;
    // Shows the latest file done, if not shown yet.
    void ShowLatest();

    WindowRunView& view_;
    WindowRunPhase phase_;
    int32_t file_count_ = 0;
    // Taken once, at Start: one run gives one result, whatever the boxes read meanwhile.
    FileSettings settings_;
    // The lines the run has written (index, FullName): a rebuild during the run keeps their
    // marks.
    std::map<int32_t, std::string> written_;
    bool cleared_ = false;
    // The files done are committed and marked as they come; the latest is shown at the
    // screen's pace, not one picture and one repaint per file.
    std::optional<Latest> latest_;
    int32_t latest_processed_ = 0;
    bool progress_pending_ = false;
    // The workers' wakes: one queued call at a time, at most one a show interval. Declared
    // before the run, whose workers may still wake it while they stop.
    std::atomic<bool> woken_{false};
    TWakeTarget wake_;
    QTimer pump_timer_;
    QElapsedTimer since_pump_;
    std::unique_ptr<RunControl> control_;
    std::unique_ptr<BatchRun> run_;
};

}  // namespace pixmora
