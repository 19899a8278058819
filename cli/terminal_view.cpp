// The terminal view of pixmora-batch and its printer thread.
#include "cli/terminal_view.h"

#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <string>
#include <utility>

#include "cli/escaped_text.h"
#include "cli/failure_text.h"

namespace pixmora {

namespace {

// Lines waiting beyond which a new progress line replaces the last waiting one.
constexpr std::size_t kWaitingLines = 64;

// Progress lines may replace one another while they wait, Message lines are always kept, and
// EndProgress only closes a progress line left open on the terminal.
enum class LineKind { Progress, Message, EndProgress };

struct Line {
    LineKind kind;
    std::string text;
};

// This is the whole line on a stream that is not a terminal, and the start of the terminal's line
// before the rate is added.
std::string PlainProgress(int32_t processed, int32_t count) {
    return "processing " + std::to_string(processed) + " / " + std::to_string(count);
}

// "H:MM:SS", or "M:SS" under an hour; whole seconds rounded up, so that "0:00" is only said
// when nothing is left.
std::string Duration(double seconds) {
    // The ceiling makes 0.2 s left show as "0:01". 3725 s gives 1 hour, 62 % 60 = 2 minutes and 5
    // seconds, so "1:02:05".
    const auto whole = static_cast<long long>(std::ceil(seconds));
    char text[32];
    if (whole >= 3600)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60,
                      whole % 60);
    else
        std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
    return text;
}

// The terminal's progress: the rate once a file was done since the first count told
// (first) and some time passed, the time left at that rate until all are done.
std::string TerminalProgress(int32_t processed, int32_t count, int32_t first,
                             std::chrono::steady_clock::duration elapsed) {
    std::string text = PlainProgress(processed, count);
    const double seconds = std::chrono::duration<double>(elapsed).count();
    // Returning here guarantees processed - first > 0 and seconds > 0, so the rate below is
    // positive and dividing by it is sound.
    if (processed <= first || seconds <= 0) return text;
    // Example: first 10, processed 30 after 4 s gives 5.0 files/s. With count 100, the 70 files
    // left take 14 s, shown as "0:14 left".
    const double rate = (processed - first) / seconds;
    char rate_text[48];
    std::snprintf(rate_text, sizeof rate_text, "  %.1f files/s", rate);
    text += rate_text;
    // At the last count the rate stays but no time left is told.
    if (processed < count) text += "  " + Duration((count - processed) / rate) + " left";
    return text;
}

}  // namespace

// Shared with the printer thread, which may outlive the view when the stream blocks.
struct TerminalView::Printer {
    Printer(std::ostream& stream, bool terminal) : err(stream), err_is_terminal(terminal) {}

    // Once kWaitingLines lines wait and the last one is progress, a new progress line overwrites
    // it, so a stalled stream cannot grow the queue with counts while no message is lost. The
    // notify comes after the lock is released.
    void Add(Line line) {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            if (line.kind == LineKind::Progress && waiting.size() >= kWaitingLines &&
                waiting.back().kind == LineKind::Progress)
                waiting.back() = std::move(line);
            else
                waiting.push_back(std::move(line));
        }
        changed.notify_all();
    }

    void Run() {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            // Lines still waiting when closing is set are printed first. The thread returns only
            // once the queue is empty.
            changed.wait(lock, [this] { return !waiting.empty() || closing; });
            if (waiting.empty()) return;
            Line line = std::move(waiting.front());
            waiting.pop_front();
            // The lock is released around Print so that Add never waits on a blocked stream. The
            // printing flag lets Finish tell a line in the middle of being written from an empty
            // queue.
            printing = true;
            lock.unlock();
            Print(line);
            lock.lock();
            printing = false;
            // Wakes Finish, which waits on this same condition for an empty queue and no line
            // being printed.
            changed.notify_all();
        }
    }

    // On the printer thread only.
    void Print(const Line& line) {
        switch (line.kind) {
            case LineKind::Progress:
                if (err_is_terminal) {
                    // '\r' returns to the line's start and the ANSI sequence ESC [ K erases what a
                    // longer earlier count left to the right.
                    err << '\r' << line.text << "\x1b[K" << std::flush;
                    progress_line_open = true;
                } else {
                    err << line.text << '\n' << std::flush;
                }
                break;
            case LineKind::Message:
                // A message first ends an open progress line, so the next redraw cannot overwrite
                // the message.
                EndProgressLine();
                err << line.text << '\n' << std::flush;
                break;
            case LineKind::EndProgress:
                EndProgressLine();
                break;
        }
    }

    void EndProgressLine() {
        if (!progress_line_open) return;
        err << '\n' << std::flush;
        progress_line_open = false;
    }

    std::ostream& err;
    const bool err_is_terminal;
    bool progress_line_open = false;  // printer thread only

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Line> waiting;
    bool printing = false;
    bool closing = false;
};

TerminalView::TerminalView(std::ostream& err, bool err_is_terminal, bool verbose, Clock clock)
    : err_is_terminal_(err_is_terminal),
      verbose_(verbose),
      clock_(std::move(clock)),
      printer_(std::make_shared<Printer>(err, err_is_terminal)) {
    // The thread keeps its own shared_ptr, so the Printer outlives the view when Finish detaches a
    // thread stuck on the stream.
    thread_ = std::thread([printer = printer_] { printer->Run(); });
}

TerminalView::~TerminalView() {
    if (thread_.joinable()) Finish();
}

bool TerminalView::Finish(std::chrono::milliseconds limit) {
    if (!thread_.joinable()) return true;
    // Draws the count the redraw interval held back, so the last count told is the last one shown.
    if (progress_pending_) ShowProgressLine(pending_processed_, pending_count_, pending_time_);
    printer_->Add({LineKind::EndProgress, {}});
    std::unique_lock<std::mutex> lock(printer_->mutex);
    printer_->closing = true;
    printer_->changed.notify_all();
    // Joins only when every line was printed. Otherwise the thread is detached, because a join
    // would block for as long as the stream does.
    const bool printed = printer_->changed.wait_for(
        lock, limit, [this] { return printer_->waiting.empty() && !printer_->printing; });
    lock.unlock();
    if (printed)
        thread_.join();
    else
        thread_.detach();
    return printed;
}

void TerminalView::ShowProgress(int32_t processed, int32_t count) {
    // Without a terminal there is no throttling and no rate: only verbose adds one plain line per
    // call.
    if (!err_is_terminal_) {
        if (verbose_) printer_->Add({LineKind::Progress, PlainProgress(processed, count)});
        return;
    }
    const auto now = clock_();
    // The first call fixes the start time and the first count that the rate is measured from, and
    // is drawn at once.
    if (!started_) {
        started_ = true;
        start_ = now;
        first_processed_ = processed;
        ShowProgressLine(processed, count, now);
        return;
    }
    // Redrawing for every file would cost more than the files themselves on a slow
    // terminal, and be unreadable anyway.
    if (processed >= count || now - drawn_ >= kRedrawInterval) {
        // The final count (processed >= count) is always drawn. Any other count is drawn only
        // kRedrawInterval after the previous draw.
        ShowProgressLine(processed, count, now);
        return;
    }
    // Only the latest held-back count is kept. It is drawn by Finish, by ShowClosingLine, or is
    // replaced by the next draw.
    progress_pending_ = true;
    pending_processed_ = processed;
    pending_count_ = count;
    pending_time_ = now;
}

void TerminalView::ShowProgressLine(int32_t processed, int32_t count,
                                    std::chrono::steady_clock::time_point now) {
    // Restarts the redraw interval and clears the held-back count, since this draw supersedes it.
    drawn_ = now;
    progress_pending_ = false;
    printer_->Add(
        {LineKind::Progress, TerminalProgress(processed, count, first_processed_, now - start_)});
}

void TerminalView::ShowFileFailure(const std::string& path, const FailureReason& reason) {
    // Counted as shown, so FailedFiles reports the messages queued, not the files the engine
    // counted.
    ++failed_files_;
    printer_->Add(
        {LineKind::Message, EscapeControlCharacters(path + ": " + FailureReasonText(reason))});
}

void TerminalView::ShowDamagedData(const std::string& path, const std::string& message) {
    ++damaged_files_;
    printer_->Add(
        {LineKind::Message, EscapeControlCharacters(path + ": damaged data: " + message)});
}

void TerminalView::ShowMetadataNote(const std::string& path, const std::string& note) {
    printer_->Add({LineKind::Message, EscapeControlCharacters(path + ": " + note)});
}

void TerminalView::ShowUnrecorded(const std::string& output) {
    // std::exchange returns the flag's old value, so only the first call in a view's life queues
    // the message.
    if (std::exchange(unrecorded_told_, true)) return;
    printer_->Add({LineKind::Message,
                   EscapeControlCharacters(
                       "pixmora-batch: " + output +
                       ": its file system keeps no extended attributes, so the settings of "
                       "the copies written there are not recorded and --update makes them "
                       "again")});
}

void TerminalView::ShowClosingLine(const std::string& line) {
    // The last count a redraw left out comes first: the closing line is the last one.
    if (progress_pending_) ShowProgressLine(pending_processed_, pending_count_, pending_time_);
    progress_pending_ = false;
    // Queued as a Message, so it also ends an open progress line before it is printed.
    printer_->Add({LineKind::Message, line});
}

void TerminalView::ShowStopping() {
    printer_->Add(
        {LineKind::Message,
         "pixmora-batch: stopping after the file in progress (Ctrl-C again quits at once)"});
}

}  // namespace pixmora
