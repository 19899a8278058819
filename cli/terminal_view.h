// The parallel run's view on the error stream: warning and failure messages, and the progress.
// On a terminal the progress is one line redrawn in place, with the rate and the time left,
// a few times a second; elsewhere (a pipe, a log file) it is left out unless verbose, which
// brings back a line per file done. The lines go to a
// printer thread of its own, so that an error stream nobody reads never holds the run or a
// stop request: progress lines waiting to be printed give way to the latest one, the others
// are all kept.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>

#include "engine/run/parallel_batch_view.h"

namespace pixmora {

class TerminalView : public ParallelBatchView {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // clock tells the time the rate and the redrawing go by.
    TerminalView(std::ostream& err, bool err_is_terminal, bool verbose = false,
                 Clock clock = std::chrono::steady_clock::now);
    // Finishes when Finish was not called.
    ~TerminalView() override;
    TerminalView(const TerminalView&) = delete;
    TerminalView& operator=(const TerminalView&) = delete;

    // "processing k / N", on a terminal followed by "  R files/s  M:SS left" once a file is
    // done, and redrawn at most every kRedrawInterval but for the first and the last count.
    void ShowProgress(int32_t processed, int32_t count) override;
    // "PATH: REASON", escaped.
    void ShowFileFailure(const std::string& path, const FailureReason& reason) override;
    // "PATH: damaged data: MESSAGE".
    void ShowDamagedData(const std::string& path, const std::string& message) override;
    void ShowMetadataNote(const std::string& path, const std::string& note) override;
    void ShowStopping() override;
    // Told once a run: the first copy whose settings could not be recorded.
    void ShowUnrecorded(const std::string& output) override;

    // The closing count, after the run: printed like every other line, so that an error
    // stream nobody reads holds neither it nor the end of the program.
    void ShowClosingLine(const std::string& line);

    // Shows the last progress a redraw left out, ends an open progress line and waits until every
    // line is printed, at most limit: then the printer is left to itself (still blocked on the
    // stream) and false returned.
    bool Finish(std::chrono::milliseconds limit = kFlushLimit);

    // Files shown with damaged data.
    int DamagedFiles() const { return damaged_files_; }
    // Files shown as not written.
    int FailedFiles() const { return failed_files_; }

    static constexpr std::chrono::milliseconds kFlushLimit{2000};
    static constexpr std::chrono::milliseconds kRedrawInterval{200};

private:
    struct Printer;

    void ShowProgressLine(int32_t processed, int32_t count,
                          std::chrono::steady_clock::time_point now);

    const bool err_is_terminal_;
    const bool verbose_;
    const Clock clock_;
    // The first progress told and the last one drawn; the one a redraw left out.
    bool started_ = false;
    int32_t first_processed_ = 0;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point drawn_;
    bool progress_pending_ = false;
    int32_t pending_processed_ = 0;
    int32_t pending_count_ = 0;
    std::chrono::steady_clock::time_point pending_time_;

    std::shared_ptr<Printer> printer_;
    std::thread thread_;
    int damaged_files_ = 0;
    int failed_files_ = 0;
    bool unrecorded_told_ = false;
};

}  // namespace pixmora
