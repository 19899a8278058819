// The batch run behind Start and behind pixmora-batch: the listed files resized by worker
// threads, several at once, with every rule of the one-file-at-a-time run holding as its
// owner sees it:
// - files are done, shown and counted in list order, whichever worker finishes first;
// - an output is committed (takes its name) only once every earlier file is done, so a
//   file that fails to load ends the run exactly where one worker would have: files after
//   it that finished early are dropped, never written, and the output folders made for
//   them alone are taken back when the run ends;
// - a failed save is reported and the run goes on;
// - a stop request starts no new file; the files in progress are finished and written;
// - a file waits while an earlier file with the same output, or whose output is its
//   source, is not done: two files are never written to one path at once, the later one
//   wins, and a folder resized twice reads what the first pass wrote;
// - one memory budget serves the whole run (see MemoryPool).
// The owner drives the run by calling Pump whenever the view's Wake asks for it.
#pragma once

#include <atomic>
#include <climits>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/codec/jpeg_image.h"
#include "engine/core/pixel_buffer.h"
#include "engine/files/file_entry.h"
#include "engine/files/output_folders.h"
#include "engine/memory/memory_pool.h"
#include "engine/run/batch_run_view.h"
#include "engine/run/file_gate.h"
#include "engine/run/file_result.h"
#include "engine/run/output_order_queue.h"
#include "engine/run/run_control.h"
#include "engine/run/worker_memory.h"

namespace pixmora {

struct BatchRunOptions {
    int jobs = 1;  // files in progress at most
    // The whole run's memory budget; 0: DefaultMemoryBudget.
    uint64_t memory_budget = 0;
    // Entries started past one that waits for an earlier file's output; 0 keeps the starts
    // in list order.
    int look_ahead = 0;
    // Passed before each file is resized; none lets every file through at once.
    FileGate* gate = nullptr;
    // The workers give way to the owner's thread when both want a core: a window's thread
    // then answers its user at once however busy the run keeps the processor.
    bool behind_owner = false;
};

// How much lower than its creator's a worker of a run behind its owner is scheduled (the
// nice value added).
constexpr int kWorkerNiceStep = 5;

class BatchRun {
public:
    // Runs over entries 0 to count - 1, asking the view for each as it starts.
    BatchRun(int32_t count, const BatchRunOptions& options, RunControl& control,
             BatchRunView& view);
    // Starts nothing more, lets the files in progress finish and drops what they wrote.
    ~BatchRun();
    BatchRun(const BatchRun&) = delete;
    BatchRun& operator=(const BatchRun&) = delete;

    // On the owner's thread: shows the files done, in list order (their outputs are
    // committed by then, by the workers), and queues new files. Returns true once, when the run has
    // ended. A call made from inside the view's FileDone (a modal box's own event loop) only asks
    // the outer call to look again.
    bool Pump();

    // On the owner's thread: the list has ended (it was cleared); no file begins after
    // this, and the files in progress are finished.
    void EndList();

    int32_t Count() const { return count_; }
    int32_t Processed() const { return processed_; }
    int32_t Written() const { return written_; }
    // Whether a file that failed to load ended the run.
    bool Failed() const { return failed_; }
    // The run's memory held now: the files' in progress and what the workers keep.
    uint64_t MemoryInUse() { return memory_.InUse(); }
    // The most of it held at once so far.
    uint64_t MemoryHighWater() { return memory_.HighWater(); }

private:
    void Work();
    bool Deliver();  // one file shown; false when the next one is not committed yet
    // On the thread that finished a file: commits the outputs done, in list order, up to
    // the first file not done, so that no filing system wait falls on the owner's thread.
    void CommitInOrder();
    void StartFiles();
    bool Ended() const;
    // Whether the worker that resized the file at index makes its picture for the owner.
    bool PictureWanted(int32_t index);
    // Under mutex_: the queued file a worker may take now; jobs_.end() when none.
    std::deque<FileJob>::iterator NextJob();
    // No file begins but those passed over for one already begun.
    void StartNoMore();
    // Under mutex_, once no file is to begin: the last index still done, fixed from the
    // first call on.
    int32_t StartedThrough();
    // Takes back the queued files after index: they never begin.
    void DropQueuedAfter(int32_t index);

    const int32_t count_;
    const BatchRunOptions options_;
    RunControl& control_;
    BatchRunView& view_;
    MemoryPool memory_;

    // Owner's thread only:
    bool pumping_ = false;
    bool pump_again_ = false;
    bool ended_ = false;
    bool list_ended_ = false;           // the view has no entry at the next index
    bool no_more_starts_told_ = false;  // the gate, of the first StartNoMore
    bool failed_ = false;
    int32_t next_considered_ = 0;  // the next index to ask the view for
    int32_t next_delivered_ = 0;   // the next index to show
    int32_t started_ = 0;          // files queued for the workers and not yet shown
    int32_t processed_ = 0;
    int32_t written_ = 0;
    OutputOrderQueue queue_;
    OutputIdentities identities_;
    std::map<int32_t, FileJob> considered_;           // asked for, not yet started
    std::map<int32_t, TListe_File> started_entries_;  // started, not yet shown
    WorkerMemory inline_memory_;                      // for a run that could not start a thread
    // Output folders the files made and swept; those left empty are taken back when the run
    // ends.
    OutputFolders folders_;

    // Under mutex_:
    std::mutex mutex_;
    std::condition_variable work_;
    std::deque<FileJob> jobs_;  // queued, in the order the workers take them
    int32_t highest_taken_ = -1;
    int32_t shown_through_ = -1;  // the last file the owner has shown (FileDone)
    static constexpr int32_t kNotFixed = INT32_MIN;
    int32_t started_through_ = kNotFixed;  // StartedThrough, once fixed
    int32_t jobs_count_ = 1;               // the workers, or 1 for the owner alone

    // When a worker last made a file's picture (steady clock, ms).
    static constexpr int64_t kNoPicture = INT64_MIN;
    std::atomic<int64_t> last_picture_ms_{kNoPicture};
    std::map<int32_t, FileResult> done_;       // finished, not yet committed
    std::map<int32_t, FileResult> committed_;  // committed (or dropped), not yet shown
    int32_t next_committed_ = 0;
    bool committing_ = false;     // a thread is committing
    bool commit_wanted_ = false;  // a file came while it was
    // Set by the committing thread alone: a file failed to load, none after it is written.
    bool commits_ended_ = false;
    bool quitting_ = false;

    std::vector<std::thread> workers_;
};

}  // namespace pixmora
