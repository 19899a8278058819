// The parallel run over real small JPEG files: outputs equal to the one-file run's, the
// order of files sharing an output, failures, and stop requests.
#include "engine/run/parallel_batch_run.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/codec/jpeg_image.h"
#include "engine/resample/resize_with_lanczos.h"
#include "engine/run/batch_run.h"
#include "engine/run/file_gate.h"
#include "engine/run/file_plan.h"
#include "engine/run/file_resize.h"
#include "support/held_files.h"
#include "support/jpeg_maker.h"
#include "support/temp_folder.h"
#include "tests/engine/picture_size.h"

namespace pixmora {
namespace {

namespace fs = std::filesystem;
using test::EntryNames;
using test::Options;

class RecordingParallelView : public ParallelBatchView {
public:
    std::vector<std::pair<int32_t, int32_t>> progress;  // processed, count
    std::vector<std::string> failures;                  // the paths
    std::vector<FailureKind> kinds;
    std::vector<std::string> damaged;  // path + ": " + message
    int stoppings = 0;

    void ShowProgress(int32_t processed, int32_t count) override {
        progress.emplace_back(processed, count);
    }
    void ShowFileFailure(const std::string& path, const FailureReason& reason) override {
        failures.push_back(path);
        kinds.push_back(reason.kind);
    }
    void ShowDamagedData(const std::string& path, const std::string& message) override {
        damaged.push_back(path + ": " + message);
    }
    void ShowMetadataNote(const std::string&, const std::string&) override {}
    void ShowStopping() override { ++stoppings; }
};

class ParallelBatchRunTest : public ::testing::Test {
protected:
    std::string Add(const std::string& relative, const test::JpegOptions& options) {
        const std::string path = temp_.WriteFile(relative, test::MakeJpeg(options));
        AddListed(path);
        return path;
    }
    void AddListed(const std::string& path) {
        TListe_File entry;
        entry.FullName = path;
        DeriveEntryNames(entry);
        files_.push_back(entry);
    }
    int32_t Run(int jobs, const std::string& fixed_folder = {}) {
        settings_.jobs = jobs;
        settings_.file.fixed_folder_mode = !fixed_folder.empty();
        settings_.file.fixed_folder = fixed_folder;
        return RunBatchInParallel(files_, settings_, control_, view_);
    }
    std::string Root() const { return temp_.Path().string(); }
    std::string Folder(const std::string& relative) const {
        fs::create_directories(temp_.Path() / relative);
        return (temp_.Path() / relative).string();
    }

    test::TempFolder temp_;
    std::vector<TListe_File> files_;
    ParallelBatchSettings settings_;
    RunControl control_;
    RecordingParallelView view_;
};

TEST_F(ParallelBatchRunTest, WritesWhatTheOneFileRunWritesByteForByte) {
    Add("P/plain.jpg", Options(97, 61));
    Add("P/progressive.jpg", test::Progressive(Options(120, 80)));
    Add("P/gray.jpg", Options(64, 64, 1));
    Add("P/cmyk.jpg", Options(50, 40, 4));
    Add("P/444.jpg", test::Sampling(Options(81, 33), 1, 1));
    test::JpegOptions turned = Options(40, 70);
    turned.app_segments = {test::ExifOrientationSegment(6)};
    Add("P/turned.jpg", turned);
    for (int i = 0; i < 6; ++i) Add("P/more" + std::to_string(i) + ".jpg", Options(90 + i, 50));

    // One job into one folder, four into another.
    settings_.file.ratio = 37;
    const std::string one = Folder("One");
    EXPECT_EQ(Run(1, one), static_cast<int32_t>(files_.size()));
    view_ = RecordingParallelView();
    const std::string many = Folder("Many");
    EXPECT_EQ(Run(4, many), static_cast<int32_t>(files_.size()));
    EXPECT_TRUE(view_.failures.empty());
    for (const TListe_File& entry : files_) {
        SCOPED_TRACE(entry.FileName);
        const std::string written = test::ReadFile(many + "/P/" + entry.FileName);
        EXPECT_FALSE(written.empty());
        EXPECT_EQ(written, test::ReadFile(one + "/P/" + entry.FileName));
    }
    // The progress counts finished files, one at a time, up to the file count.
    ASSERT_EQ(view_.progress.size(), files_.size() + 1);
    for (std::size_t k = 0; k <= files_.size(); ++k)
        EXPECT_EQ(view_.progress[k], std::make_pair(static_cast<int32_t>(k), 12));
}

TEST_F(ParallelBatchRunTest, OfFilesWithOneOutputTheLaterInTheListWins) {
    // Under one fixed folder, "big/Trip/pN.jpg" and "small/Trip/pN.jpg" both go to
    // "Out/Trip/pN.jpg". The earlier, bigger file takes longer: written at the same time,
    // it would often be the one left.
    for (int i = 0; i < 6; ++i) {
        const std::string name = "/Trip/p" + std::to_string(i) + ".jpg";
        Add("big" + name, test::Plain(Options(640, 480)));
        Add("small" + name, Options(16, 12));
    }
    const std::string twice = Add("twice/Trip/t.jpg", Options(32, 32));
    AddListed(twice);
    const std::string out = Folder("Out");
    EXPECT_EQ(Run(4, out), static_cast<int32_t>(files_.size()));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(test::PictureSizeOf(out + "/Trip/p" + std::to_string(i) + ".jpg"),
                  std::make_pair(8, 6))
            << i;
    EXPECT_EQ(test::PictureSizeOf(out + "/Trip/t.jpg"), std::make_pair(16, 16));
    EXPECT_EQ(EntryNames(out + "/Trip").size(), 7u);  // no temporary file left
}

TEST_F(ParallelBatchRunTest, ALoadFailureEndsTheRunWhereOneJobWouldWhateverTheJobs) {
    // The bad file is second; the files after it are small and finish first, but none of
    // them may be written.
    Add("T/a.jpg", test::Progressive(Options(900, 700)));
    const std::string bad = temp_.WriteFile("T/b.jpg", "not a picture");
    AddListed(bad);
    for (int i = 0; i < 30; ++i) Add("T/c" + std::to_string(i) + ".jpg", Options(16, 12));
    for (int jobs : {1, 4}) {
        SCOPED_TRACE(jobs);
        fs::remove_all(Root() + "/T/T");
        view_ = RecordingParallelView();
        EXPECT_EQ(Run(jobs), 1);
        EXPECT_EQ(view_.failures, std::vector<std::string>{bad});
        EXPECT_EQ(view_.kinds, std::vector<FailureKind>{FailureKind::NotJpeg});
        EXPECT_EQ(EntryNames(Root() + "/T/T"), std::set<std::string>{"a.jpg"});
        EXPECT_EQ(view_.progress.back(), std::make_pair(1, 32));
    }
}

TEST_F(ParallelBatchRunTest, AFolderResizedTwiceReadsWhatTheFirstPassWrote) {
    // t/x.jpg is written to t/t/x.jpg, which the list holds too: one job reads it once it
    // has been rewritten, and so must seven.
    for (int i = 0; i < 10; ++i) {
        const std::string name = "x" + std::to_string(i) + ".jpg";
        Add("t/" + name, Options(200 + 8 * i, 150));
        temp_.WriteFile("t/t/" + name, test::MakeJpeg(Options(40, 30)));
    }
    for (int i = 0; i < 10; ++i) AddListed(Root() + "/t/t/x" + std::to_string(i) + ".jpg");
    std::vector<std::string> outputs[2];
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < 10; ++i)
            temp_.WriteFile("t/t/x" + std::to_string(i) + ".jpg", test::MakeJpeg(Options(40, 30)));
        EXPECT_EQ(Run(pass == 0 ? 1 : 7), 20);
        for (int i = 0; i < 10; ++i)
            outputs[pass].push_back(
                test::ReadFile(Root() + "/t/t/t/x" + std::to_string(i) + ".jpg"));
    }
    EXPECT_EQ(outputs[0], outputs[1]);
    EXPECT_EQ(test::PictureSizeOf(Root() + "/t/t/t/x0.jpg"), std::make_pair(50, 37));
}

TEST_F(ParallelBatchRunTest, OneMemoryBudgetServesTheRunWhateverTheJobs) {
    // Each file needs more than half the budget: they run one at a time, and none fails
    // however many jobs there are. A file over the whole budget fails alone.
    for (int i = 0; i < 4; ++i)
        Add("M/p" + std::to_string(i) + ".jpg", test::Progressive(Options(1200, 900)));
    TJPEGImage probe;
    probe.LoadFromFile(files_[0].FullName);
    const uint64_t need = probe.DecoderMemoryNeed() + TPixelBuffer::ByteCount(600, 450);
    settings_.memory_budget = need + need / 2;
    EXPECT_EQ(Run(1024), 4);
    EXPECT_TRUE(view_.failures.empty());

    view_ = RecordingParallelView();
    settings_.memory_budget = need - 1;
    EXPECT_EQ(Run(1024), 0);
    EXPECT_EQ(view_.failures, std::vector<std::string>{files_[0].FullName});
    EXPECT_EQ(view_.kinds, std::vector<FailureKind>{FailureKind::OverBudget});
}

TEST_F(ParallelBatchRunTest, TheLanczosFilterWritesWhatItsResizeGives) {
    const std::string path = Add("L/p.jpg", test::Progressive(Options(160, 120)));
    settings_.file.ratio = 25;
    settings_.file.filter = ResampleFilter::Lanczos;
    const std::string out = Folder("Out");
    EXPECT_EQ(Run(2, out), 1);
    TJPEGImage image;
    image.LoadFromFile(path);
    image.SavePictureToFile(ResizeWithLanczos(image, 40, 30).pixels, Root() + "/expected.jpg");
    EXPECT_EQ(test::ReadFile(out + "/L/p.jpg"), test::ReadFile(Root() + "/expected.jpg"));
}

TEST_F(ParallelBatchRunTest, TheLanczosFilterTakesItsShareOfTheBudget) {
    Add("B/p.jpg", test::Progressive(Options(1200, 900)));
    settings_.file.ratio = 25;
    settings_.file.filter = ResampleFilter::Lanczos;
    TJPEGImage probe;
    probe.LoadFromFile(files_[0].FullName);
    settings_.memory_budget = FileMemoryNeed(probe, 300, 225, ResampleFilter::Nearest);
    EXPECT_EQ(Run(1), 0);
    EXPECT_EQ(view_.kinds, std::vector<FailureKind>{FailureKind::OverBudget});

    // The file's bytes count too, read into a buffer of their size (and one byte to see
    // the end).
    view_ = RecordingParallelView();
    settings_.memory_budget =
        FileMemoryNeed(probe, 300, 225, ResampleFilter::Lanczos) + probe.EncodedBytes().size() + 1;
    EXPECT_EQ(Run(1), 1);
    EXPECT_TRUE(view_.failures.empty());
}

TEST_F(ParallelBatchRunTest, ATargetWithoutPixelsIsReportedAndTheRunGoesOn) {
    Add("Z/tiny.jpg", Options(1, 1));
    Add("Z/fine.jpg", Options(64, 48));
    EXPECT_EQ(Run(2), 1);
    EXPECT_EQ(view_.failures, std::vector<std::string>{files_[0].FullName});
    EXPECT_EQ(view_.kinds, std::vector<FailureKind>{FailureKind::NoPixels});
    EXPECT_EQ(EntryNames(Root() + "/Z/Z"), std::set<std::string>{"fine.jpg"});
    EXPECT_EQ(view_.progress.back(), std::make_pair(2, 2));
}

TEST_F(ParallelBatchRunTest, AFailedSaveIsReportedAndTheRunGoesOn) {
    for (int i = 0; i < 6; ++i) Add("R/f" + std::to_string(i) + ".jpg", Options(32, 32));
    const std::string locked = temp_.WriteFile("R/R/f2.jpg", "keep me");
    ::chmod(locked.c_str(), 0444);
    EXPECT_EQ(Run(3), 5);
    EXPECT_EQ(view_.failures, std::vector<std::string>{files_[2].FullName});
    EXPECT_EQ(view_.kinds, std::vector<FailureKind>{FailureKind::ReadOnlyOutput});
    EXPECT_EQ(test::ReadFile(locked), "keep me");
    EXPECT_EQ(view_.progress.back(), std::make_pair(6, 6));
}

TEST_F(ParallelBatchRunTest, DamagedDataIsToldAndTheFileWrittenAllTheSame) {
    const std::string whole = test::MakeJpeg(Options(200, 160));
    const std::string cut = temp_.WriteFile("D/cut.jpg", whole.substr(0, whole.size() / 2));
    AddListed(cut);
    Add("D/fine.jpg", Options(64, 48));
    EXPECT_EQ(Run(2), 2);
    EXPECT_EQ(view_.damaged, std::vector<std::string>{cut + ": Premature end of JPEG file"});
    EXPECT_TRUE(view_.failures.empty());
    EXPECT_EQ(test::PictureSizeOf(Root() + "/D/D/cut.jpg"), std::make_pair(100, 80));
}

// A gate that asks the run to stop when the file at index reaches it, from the worker's
// thread, as Ctrl-C does from the watcher's: the request comes while that file is in
// progress.
class StopAtFile : public FileGate {
public:
    StopAtFile(RunControl& control, int32_t index) : control_(control), index_(index) {}
    void Pass(int32_t index) override {
        if (index == index_) control_.RequestStop();
    }

private:
    RunControl& control_;
    const int32_t index_;
};

TEST_F(ParallelBatchRunTest, AStopRequestLetsTheFilesInProgressFinish) {
    for (int i = 0; i < 60; ++i) Add("S/f" + std::to_string(i) + ".jpg", Options(32, 24));
    StopAtFile gate(control_, 5);
    settings_.gate = &gate;
    const int32_t written = Run(3);
    EXPECT_EQ(view_.stoppings, 1);
    // The file in progress and every one before it are finished; the run keeps no more
    // than a few dozen files ahead of the one shown.
    EXPECT_GE(written, 6);
    EXPECT_LT(written, 60);
    EXPECT_TRUE(view_.failures.empty());
    const std::set<std::string> names = EntryNames(Root() + "/S/S");
    EXPECT_EQ(names.size(), static_cast<std::size_t>(written));
    for (const std::string& name : names)
        EXPECT_EQ(test::PictureSizeOf(Root() + "/S/S/" + name), std::make_pair(16, 12)) << name;
}

// Asks for the stop as the first file begins, before any other worker may have taken a
// file, and holds the first `count` files until all of them have begun.
class StopAtTheFirstFile : public FileGate {
public:
    StopAtTheFirstFile(RunControl& control, int32_t count) : control_(control), count_(count) {}
    void Pass(int32_t index) override {
        if (index >= count_) return;
        std::unique_lock<std::mutex> lock(mutex_);
        if (begun_++ == 0) control_.RequestStop();
        all_.notify_all();
        all_.wait(lock, [this] { return begun_ == count_; });
    }

private:
    RunControl& control_;
    const int32_t count_;
    std::mutex mutex_;
    std::condition_variable all_;
    int32_t begun_ = 0;
};

TEST_F(ParallelBatchRunTest, AStopFinishesTheFilesInProgressAndBeginsNoneOfThoseQueued) {
    // One file per worker counts as begun, whether or not its worker had taken it when the
    // stop came; dozens more wait in the queue and never begin.
    for (int i = 0; i < 60; ++i) Add("S/f" + std::to_string(i) + ".jpg", Options(32, 24));
    for (const int jobs : {1, 3}) {
        SCOPED_TRACE(jobs);
        std::filesystem::remove_all(Root() + "/S/S");
        RunControl control;
        StopAtTheFirstFile gate(control, jobs);
        settings_.gate = &gate;
        settings_.jobs = jobs;
        EXPECT_EQ(RunBatchInParallel(files_, settings_, control, view_), jobs);
        EXPECT_EQ(EntryNames(Root() + "/S/S").size(), static_cast<std::size_t>(jobs));
    }
}

// A view whose owner thread waits for the run's wakes.
class WaitingView : public BatchRunView {
public:
    std::vector<std::string> sources;
    FileSettings settings;

    bool StartFile(int32_t index, TListe_File& entry, FileSettings& file) override {
        if (index >= static_cast<int32_t>(sources.size())) return false;
        entry.FullName = sources[static_cast<std::size_t>(index)];
        DeriveEntryNames(entry);
        file = settings;
        return true;
    }
    std::vector<FailureKind> failures;

    void FileDone(int32_t, const TListe_File&, const FileResult& result, int32_t) override {
        if (result.failure.kind != FailureKind::None) failures.push_back(result.failure.kind);
    }
    void Wake() override {
        const std::lock_guard<std::mutex> lock(mutex_);
        woken_ = true;
        woke_.notify_one();
    }
    void WaitForWake() {
        std::unique_lock<std::mutex> lock(mutex_);
        woke_.wait_for(lock, std::chrono::milliseconds(100), [this] { return woken_; });
        woken_ = false;
    }

private:
    std::mutex mutex_;
    std::condition_variable woke_;
    bool woken_ = false;
};

// The nice value of each thread that passes, as the scheduler sees it.
class PriorityRecorder : public FileGate {
public:
    void Pass(int32_t) override {
        const std::lock_guard<std::mutex> lock(mutex_);
        seen_.insert(ThreadNice());
    }
    std::set<int> Seen() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return seen_;
    }
    static int ThreadNice() { return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())); }

private:
    std::mutex mutex_;
    std::set<int> seen_;
};

// A window's run must leave its thread the processor when both want it; a terminal's run
// keeps the priority its user gave it.
TEST(BatchRunPriority, OnlyWorkersBehindTheirOwnerGiveWay) {
    test::TempFolder temp;
    WaitingView view;
    for (int i = 0; i < 4; ++i)
        view.sources.push_back(
            temp.WriteFile("N/p" + std::to_string(i) + ".jpg", test::MakeJpeg(Options(64, 48))));
    const int owner = PriorityRecorder::ThreadNice();
    for (const bool behind : {false, true}) {
        SCOPED_TRACE(behind ? "behind its owner" : "alongside its owner");
        PriorityRecorder gate;
        RunControl control;
        BatchRunOptions options;
        options.jobs = 2;
        options.gate = &gate;
        options.behind_owner = behind;
        BatchRun run(static_cast<int32_t>(view.sources.size()), options, control, view);
        while (!run.Pump()) view.WaitForWake();
        EXPECT_EQ(run.Written(), 4);
        const int expected = behind ? std::min(owner + kWorkerNiceStep, 19) : owner;
        EXPECT_EQ(gate.Seen(), std::set<int>{expected});
        // The owner's own thread is left as it was.
        EXPECT_EQ(PriorityRecorder::ThreadNice(), owner);
    }
}

// Asks for the stop while the first file is shown, then lets the two files in progress
// finish before the owner shows anything more, as a window busy with a box does.
class StopWhileShowingView : public WaitingView {
public:
    RunControl* control = nullptr;
    test::HeldFiles* gate = nullptr;
    std::vector<std::string> finished;  // the outputs that must exist before showing goes on
    std::vector<int32_t> shown;

    void FileDone(int32_t index, const TListe_File& entry, const FileResult& result,
                  int32_t processed) override {
        WaitingView::FileDone(index, entry, result, processed);
        shown.push_back(index);
        if (index != 0) return;
        control->RequestStop();
        gate->Open();
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        const auto all_there = [this] {
            return std::all_of(finished.begin(), finished.end(),
                               [](const std::string& path) { return fs::exists(path); });
        };
        while (!all_there() && std::chrono::steady_clock::now() < give_up)
            std::this_thread::yield();
        EXPECT_TRUE(all_there());
    }
};

// The files shown after a stop must not let more files begin: the stop counts from the
// files shown when it came.
TEST(BatchRunStop, FilesShownAfterTheStopBeginNoMore) {
    test::TempFolder temp;
    StopWhileShowingView view;
    for (int i = 0; i < 5; ++i)
        view.sources.push_back(
            temp.WriteFile("T/f" + std::to_string(i) + ".jpg", test::MakeJpeg(Options(64, 48))));
    view.finished = {temp.Slash() + "T/T/f1.jpg", temp.Slash() + "T/T/f2.jpg"};
    test::HeldFiles gate;
    gate.Hold(1);
    gate.Hold(2);
    RunControl control;
    view.control = &control;
    view.gate = &gate;
    BatchRunOptions options;
    options.jobs = 2;
    options.gate = &gate;
    BatchRun run(static_cast<int32_t>(view.sources.size()), options, control, view);
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool ended = false;
    while (!(ended = run.Pump()) && std::chrono::steady_clock::now() < give_up) view.WaitForWake();
    ASSERT_TRUE(ended) << "the run never returned";
    EXPECT_EQ(run.Written(), 3);
    EXPECT_EQ(view.shown, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_FALSE(fs::exists(temp.Slash() + "T/T/f3.jpg"));
    EXPECT_FALSE(fs::exists(temp.Slash() + "T/T/f4.jpg"));
}

TEST(BatchRunMemory, WorkersWithoutAFileGiveBackWhatTheyKept) {
    test::TempFolder temp;
    WaitingView view;
    for (int i = 0; i < 4; ++i)
        view.sources.push_back(
            temp.WriteFile("K/p" + std::to_string(i) + ".jpg",
                           test::MakeJpeg(test::Progressive(Options(800, 600)))));
    RunControl control;
    BatchRunOptions options;
    options.jobs = 2;
    BatchRun run(static_cast<int32_t>(view.sources.size()), options, control, view);
    while (!run.Pump()) view.WaitForWake();
    EXPECT_EQ(run.Written(), 4);
    // The run object still stands, as the window's does while a box is up: its idle
    // workers let go of their memory all the same.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (run.MemoryInUse() != 0 && std::chrono::steady_clock::now() < give_up)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(run.MemoryInUse(), 0u);
}

// Sources of some megabytes, each a small picture behind large application segments: the
// file's bytes dwarf its decoding, as a large photo's do.
TEST(BatchRunMemory, TheFilesBytesCountInTheBudgetWhateverTheJobs) {
    test::TempFolder temp;
    WaitingView view;
    test::JpegOptions padded = test::Progressive(Options(320, 240));
    for (int i = 0; i < 96; ++i) padded.app_segments.push_back("\xEF" + std::string(65000, 'p'));
    const std::string bytes = test::MakeJpeg(padded);
    for (int i = 0; i < 16; ++i)
        view.sources.push_back(temp.WriteFile("B/p" + std::to_string(i) + ".jpg", bytes));
    view.settings.ratio = 50;
    TJPEGImage probe;
    probe.LoadFromFile(view.sources[0]);
    // What one file holds at least: its bytes read whole, its decoding and its target.
    const uint64_t file = bytes.size() + FileMemoryNeed(probe, 160, 120);
    ASSERT_GT(bytes.size(), FileMemoryNeed(probe, 160, 120));
    const auto run_with = [&](int jobs, uint64_t budget) {
        RunControl control;
        BatchRunOptions options;
        options.jobs = jobs;
        options.memory_budget = budget;
        BatchRun run(static_cast<int32_t>(view.sources.size()), options, control, view);
        while (!run.Pump()) view.WaitForWake();
        return std::make_pair(run.Written(), run.MemoryHighWater());
    };
    // One job: the bytes of the file in progress are counted with its decoding.
    const auto alone = run_with(1, 8 * file);
    EXPECT_EQ(alone.first, 16);
    EXPECT_GE(alone.second, file);
    // 64 jobs and room for two files and a half: sixteen files' bytes held at once would be
    // over three budgets.
    const uint64_t budget = file * 5 / 2;
    ASSERT_GT(16 * bytes.size(), 3 * budget);
    const auto many = run_with(64, budget);
    EXPECT_EQ(many.first, 16);
    EXPECT_LE(many.second, budget);
    EXPECT_GE(many.second, file);
    // A file whose bytes alone are over the budget is refused, never waited for.
    EXPECT_TRUE(view.failures.empty());
    const auto refused = run_with(64, bytes.size());
    EXPECT_EQ(refused.first, 0);
    EXPECT_EQ(view.failures, std::vector<FailureKind>{FailureKind::OverBudget});
}

}  // namespace
}  // namespace pixmora
