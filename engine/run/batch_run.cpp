// Worker threads resizing the listed files, and the owner's side: starting files, showing
// them in list order and committing their outputs.
#include "engine/run/batch_run.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <system_error>

#include <sys/resource.h>
#include <unistd.h>

#include "engine/memory/memory_budget.h"
#include "engine/run/file_plan.h"
#include "engine/run/file_resize.h"

namespace pixmora {

namespace {

// Files queued or done and not yet shown besides those in progress: an early file that takes
// long must not let the later ones run unbounded ahead of it (a stop finishes what was
// begun). The queue still lasts the workers through the owner's show of a screen frame.
constexpr int32_t kDoneAhead = 32;
// How long a worker without a file keeps its memory: far longer than the owner takes to
// start the next file, short beside a box waiting for the user.
constexpr std::chrono::milliseconds kIdleBeforeRelease{250};
// How often a file's picture is made for the owner to show while files keep coming: about
// a screen's frame.
constexpr std::chrono::milliseconds kPictureInterval{16};

// Clears a flag when the scope is left, exceptions included.
class FlagSetter {
public:
    explicit FlagSetter(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagSetter() { flag_ = false; }
    FlagSetter(const FlagSetter&) = delete;
    FlagSetter& operator=(const FlagSetter&) = delete;

private:
    bool& flag_;
};

// Lowers the calling thread's scheduling priority by kWorkerNiceStep below the one it
// started with (a new thread starts with its creator's). Linux schedules each thread by its
// own nice value, set through its thread id; a failure leaves the thread as it was.
void ScheduleBehindCreator() {
    const auto self = static_cast<id_t>(gettid());
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, self);
    if (errno != 0) return;
    setpriority(PRIO_PROCESS, self, std::min(nice + kWorkerNiceStep, 19));
}

}  // namespace

BatchRun::BatchRun(int32_t count, const BatchRunOptions& options, RunControl& control,
                   BatchRunView& view)
    : count_(count),
      options_(options),
      control_(control),
      view_(view),
      memory_(options.memory_budget != 0 ? options.memory_budget : DefaultMemoryBudget()) {
    const int jobs = std::clamp(options.jobs, 1, std::max(count, 1));
    for (int i = 0; i < jobs; ++i) {
        try {
            workers_.emplace_back([this] { Work(); });
        } catch (const std::system_error&) {
            // The system gives no more threads: the run goes on with those it has.
            break;
        }
    }
    const std::lock_guard<std::mutex> lock(mutex_);
    jobs_count_ = static_cast<int32_t>(std::max<std::size_t>(workers_.size(), 1));
}

BatchRun::~BatchRun() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        quitting_ = true;
        jobs_.clear();
    }
    work_.notify_all();
    for (std::thread& worker : workers_) worker.join();
    // The outputs never committed go first, so that the folders made for them are empty.
    done_.clear();
    committed_.clear();
    folders_.RemoveEmpty();
}

void BatchRun::Work() {
    if (options_.behind_owner) ScheduleBehindCreator();
    WorkerMemory kept;
    const auto has_work = [this] { return quitting_ || NextJob() != jobs_.end(); };
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        if (!work_.wait_for(lock, kIdleBeforeRelease, has_work)) {
            // No file came for a while (the run waits on a box, is stopping, or is over):
            // what the worker kept is of more use to the others and to the system.
            lock.unlock();
            kept.Release();
            lock.lock();
            work_.wait(lock, has_work);
        }
        if (quitting_) return;
        // The next file is taken here, not handed over by the owner: a worker never waits
        // for the owner's thread while files are queued.
        const auto next = NextJob();
        FileJob job = std::move(*next);
        jobs_.erase(next);
        highest_taken_ = std::max(highest_taken_, job.index);
        lock.unlock();
        if (options_.gate) options_.gate->Pass(job.index);
        FileResult result = ResizeListedFile(job, kept, memory_, control_, &folders_,
                                             [this, &job] { return PictureWanted(job.index); });
        lock.lock();
        done_.emplace(job.index, std::move(result));
        lock.unlock();
        CommitInOrder();
        view_.Wake();
        lock.lock();
    }
}

void BatchRun::CommitInOrder() {
    std::unique_lock<std::mutex> lock(mutex_);
    commit_wanted_ = true;
    // One thread commits at a time, in list order; it looks again for what came meanwhile.
    if (committing_) return;
    committing_ = true;
    while (commit_wanted_ && !quitting_) {
        commit_wanted_ = false;
        for (;;) {
            const auto done = done_.find(next_committed_);
            if (done == done_.end() || quitting_) break;
            FileResult result = std::move(done->second);
            done_.erase(done);
            const int32_t index = next_committed_++;
            lock.unlock();
            // After a file that failed to load nothing is written: what was written ahead
            // of it is dropped with the result.
            if (result.outcome == FileOutcome::LoadFailed) commits_ended_ = true;
            if (!commits_ended_ && result.outcome == FileOutcome::Saved) {
                try {
                    const auto hold = control_.EnterSave();
                    result.pending.Commit();
                } catch (const std::exception& failure) {
                    result.outcome = FileOutcome::SaveFailed;
                    result.failure = FailureReasonOf(failure, FailureStage::Save, result.output);
                }
            }
            lock.lock();
            committed_.emplace(index, std::move(result));
        }
    }
    committing_ = false;
}

bool BatchRun::PictureWanted(int32_t index) {
    // The last file of the list, and one after which no file is queued (the run may pause
    // or end here), is the one the owner shows last.
    if (index == count_ - 1) return true;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (NextJob() == jobs_.end()) return true;
    }
    // Otherwise at the screen's pace: a picture of a small file can cost more than its
    // resize, and the owner shows only the latest one.
    const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now().time_since_epoch())
                            .count();
    int64_t last = last_picture_ms_.load();
    if (last != kNoPicture && now - last < kPictureInterval.count()) return false;
    return last_picture_ms_.compare_exchange_strong(last, now);
}

std::deque<FileJob>::iterator BatchRun::NextJob() {
    if (!control_.StopRequested()) return jobs_.begin();
    const int32_t through = StartedThrough();
    return std::find_if(jobs_.begin(), jobs_.end(),
                        [through](const FileJob& job) { return job.index <= through; });
}

int32_t BatchRun::StartedThrough() {
    // The files in progress when a stop or the list's end comes are finished: those a
    // worker has begun, those passed over for one of them (so that the files shown stay in
    // list order), and as many after the last one shown as there are workers, as if each
    // worker took its next file only once the one before was shown. Fixed when first asked
    // for: the files shown after the stop must not let more begin.
    if (started_through_ == kNotFixed)
        started_through_ = std::max(highest_taken_ - 1, shown_through_ + jobs_count_);
    return started_through_;
}

void BatchRun::EndList() {
    list_ended_ = true;
    StartNoMore();
}

void BatchRun::StartNoMore() {
    // The files queued after those in progress never begin; entries passed over for one in
    // progress are still done, so that the files shown stay in list order.
    int32_t through = 0;
    int32_t highest_taken = 0;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        through = StartedThrough();
        highest_taken = highest_taken_;
    }
    if (!no_more_starts_told_ && options_.gate) {
        no_more_starts_told_ = true;
        options_.gate->NoMoreStarts(through);
    }
    DropQueuedAfter(through);
    for (auto job = considered_.begin(); job != considered_.end();) {
        if (job->first < highest_taken) {
            ++job;
            continue;
        }
        queue_.Drop(static_cast<std::size_t>(job->first));
        job = considered_.erase(job);
    }
}

void BatchRun::DropQueuedAfter(int32_t index) {
    std::vector<int32_t> dropped;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        for (auto job = jobs_.begin(); job != jobs_.end();) {
            if (job->index <= index) {
                ++job;
                continue;
            }
            dropped.push_back(job->index);
            job = jobs_.erase(job);
        }
    }
    for (const int32_t skipped : dropped) {
        --started_;
        started_entries_.erase(skipped);
        queue_.Finish(static_cast<std::size_t>(skipped));
    }
}

bool BatchRun::Pump() {
    if (ended_) return false;
    if (pumping_) {
        pump_again_ = true;
        return false;
    }
    {
        const FlagSetter pumping(pumping_);
        do {
            pump_again_ = false;
            // Workers that are free get their next file before anything is shown, so that
            // none waits while a file is shown or a box is up.
            StartFiles();
            bool shown = false;
            while (Deliver()) shown = true;
            // A file shown may free an output that a waiting file needs.
            if (shown) StartFiles();
        } while (pump_again_);
    }
    if (!Ended()) return false;
    ended_ = true;
    // No file is in progress: every output is committed or dropped.
    folders_.RemoveEmpty();
    return true;
}

bool BatchRun::Deliver() {
    if (started_ == 0) return false;
    FileResult result;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        const auto done = committed_.find(next_delivered_);
        if (done == committed_.end()) return false;
        result = std::move(done->second);
        committed_.erase(done);
    }
    const int32_t index = next_delivered_++;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // A stop asked for while files were being shown (a box's handler, say) counts from
        // the files shown before it.
        if (control_.StopRequested()) StartedThrough();
        shown_through_ = index;
    }
    --started_;
    const auto started = started_entries_.find(index);
    const TListe_File entry = std::move(started->second);
    started_entries_.erase(started);
    queue_.Finish(static_cast<std::size_t>(index));
    // After a file that failed to load nothing is shown or written: what was written
    // ahead of it is dropped with the result.
    if (failed_) return true;

    if (result.outcome == FileOutcome::Saved) ++written_;
    if (result.outcome == FileOutcome::LoadFailed) {
        failed_ = true;
        considered_.clear();
        DropQueuedAfter(index);
    } else {
        ++processed_;
    }
    view_.FileDone(index, entry, result, processed_);
    return true;
}

void BatchRun::StartFiles() {
    if (failed_) return;
    const bool stopping = control_.StopRequested();
    if (stopping) StartNoMore();
    const int32_t jobs = static_cast<int32_t>(std::max<std::size_t>(workers_.size(), 1));
    bool queued = false;
    // The workers' queue is kept full up to the bound of files not yet shown, so that
    // they go from file to file while this thread is busy showing.
    while (started_ < jobs + kDoneAhead) {
        if (!stopping && !list_ended_ && next_considered_ < count_ &&
            queue_.Waiting() <= static_cast<std::size_t>(std::max(options_.look_ahead, 0))) {
            FileJob job;
            job.index = next_considered_;
            if (!view_.StartFile(job.index, job.entry, job.settings)) {
                list_ended_ = true;
            } else {
                ++next_considered_;
                job.plan = PlanFile(job.entry, job.settings);
                queue_.Add(static_cast<std::size_t>(job.index), identities_.Of(job.plan.output),
                           identities_.Of(job.entry.FullName));
                considered_.emplace(job.index, std::move(job));
            }
        }
        const std::optional<std::size_t> taken = queue_.Take();
        if (!taken) break;
        const auto considered = considered_.find(static_cast<int32_t>(*taken));
        FileJob job = std::move(considered->second);
        considered_.erase(considered);
        ++started_;
        started_entries_.emplace(job.index, job.entry);
        if (workers_.empty()) {
            // No thread could be had: the owner does the file itself.
            {
                const std::lock_guard<std::mutex> lock(mutex_);
                highest_taken_ = std::max(highest_taken_, job.index);
            }
            if (options_.gate) options_.gate->Pass(job.index);
            FileResult result = ResizeListedFile(job, inline_memory_, memory_, control_, &folders_);
            {
                const std::lock_guard<std::mutex> lock(mutex_);
                done_.emplace(job.index, std::move(result));
            }
            CommitInOrder();
            continue;
        }
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        queued = true;
    }
    if (queued) work_.notify_all();
}

bool BatchRun::Ended() const {
    if (started_ > 0) return false;
    if (failed_) return true;
    if (!considered_.empty()) return false;
    return control_.StopRequested() || list_ended_ || next_considered_ >= count_;
}

}  // namespace pixmora
