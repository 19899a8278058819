// pixmora-batch run as a separate process over temporary folders; runs the tests act in
// while files are in progress hold those files at a gate.
#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "cli/batch_process.h"
#include "engine/codec/jpeg_compress_object.h"
#include "engine/codec/jpeg_image.h"
#include "engine/run/file_gate.h"
#include "support/jpeg_maker.h"
#include "support/jpeg_markers.h"
#include "support/temp_folder.h"

namespace pixmora {
namespace {

namespace fs = std::filesystem;
using test::EntryNames;

// A failed pipe returns it untouched, so a status of -1 tells that no program ran.
struct Outcome {
    int status = -1;  // exit status, or 128 + signal
    std::string out;
    std::string err;
};

// Runs the program with args and input on its standard input.
Outcome RunBatchProgram(const std::vector<std::string>& args, const std::string& input = {}) {
    int in_pipe[2];
    int out_pipe[2];
    int err_pipe[2];
    if (pipe(in_pipe) != 0 || pipe(out_pipe) != 0 || pipe(err_pipe) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        // SIGQUIT ends the program with a core dump, of no use here.
        const rlimit no_core{0, 0};
        setrlimit(RLIMIT_CORE, &no_core);
        // The child's standard streams become the pipe ends; the originals are closed so that the
        // pipes hold no extra ends in it.
        dup2(in_pipe[0], STDIN_FILENO);
        dup2(out_pipe[1], STDOUT_FILENO);
        dup2(err_pipe[1], STDERR_FILENO);
        close(in_pipe[0]), close(in_pipe[1]);
        close(out_pipe[0]), close(out_pipe[1]), close(err_pipe[0]), close(err_pipe[1]);
        std::vector<char*> argv;
        // execv takes writable strings, hence the copies of the path and of the arguments.
        std::string program = PIXMORA_BATCH_BINARY;
        argv.push_back(program.data());
        std::vector<std::string> copies = args;
        for (std::string& arg : copies) argv.push_back(arg.data());
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        // Reached only when execv fails; _exit leaves the forked copy of the test's own state
        // alone, and 127 is the status the caller then sees.
        _exit(127);
    }
    // The parent closes the child's ends, so a read meets end of file once the program's copies of
    // the write ends are gone.
    close(in_pipe[0]);
    close(out_pipe[1]);
    close(err_pipe[1]);
    // Small inputs fit the pipe whole.
    if (write(in_pipe[1], input.data(), input.size()) != static_cast<ssize_t>(input.size()))
        ADD_FAILURE() << "input not written";
    // Closing the input gives the program end of file, which a list read from standard input
    // (--files-from=-) waits for.
    close(in_pipe[1]);
    Outcome outcome;
    // Both streams are read as they come, so the program never blocks on one full pipe while this
    // side waits on the other.
    pollfd fds[2] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
    int open_count = 2;
    while (open_count > 0) {
        if (poll(fds, 2, -1) <= 0) break;
        for (int k = 0; k < 2; ++k) {
            if (fds[k].fd < 0 || fds[k].revents == 0) continue;
            char buffer[4096];
            const ssize_t n = read(fds[k].fd, buffer, sizeof buffer);
            // Zero or an error closes that stream; the loop ends once both are closed.
            if (n <= 0) {
                close(fds[k].fd);
                fds[k].fd = -1;
                --open_count;
                continue;
            }
            if (k == 0) {
                outcome.out.append(buffer, static_cast<std::size_t>(n));
                continue;
            }
            outcome.err.append(buffer, static_cast<std::size_t>(n));
        }
    }
    int status = 0;
    // Reaped only after both streams have ended.
    waitpid(pid, &status, 0);
    // An exit status as it is, a signal as 128 plus its number, as shells report it: SIGINT gives
    // 130.
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return outcome;
}

// Runs the program with its standard output on the file at out_path; the outcome's out
// stays empty.
Outcome RunWithOutputTo(const std::vector<std::string>& args, const char* out_path) {
    // Only the error stream is piped; standard input comes from /dev/null.
    int err_pipe[2];
    if (pipe(err_pipe) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        // With /dev/full as out_path every write to standard output fails with ENOSPC; an open
        // that fails ends the child with 126.
        const int out = open(out_path, O_WRONLY);
        const int null = open("/dev/null", O_RDONLY);
        if (out < 0 || null < 0) _exit(126);
        dup2(null, STDIN_FILENO);
        dup2(out, STDOUT_FILENO);
        dup2(err_pipe[1], STDERR_FILENO);
        close(err_pipe[0]);
        std::vector<std::string> copies = args;
        std::vector<char*> argv{const_cast<char*>(PIXMORA_BATCH_BINARY)};
        for (std::string& arg : copies) argv.push_back(arg.data());
        argv.push_back(nullptr);
        execv(PIXMORA_BATCH_BINARY, argv.data());
        _exit(127);
    }
    close(err_pipe[1]);
    Outcome outcome;
    char buffer[4096];
    // One stream only, so reading it to its end cannot stall on another.
    for (ssize_t n; (n = read(err_pipe[0], buffer, sizeof buffer)) > 0;)
        outcome.err.append(buffer, static_cast<std::size_t>(n));
    close(err_pipe[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return outcome;
}

// A gate in the forked run's process that holds chosen files until the test lets one go:
// it tells the test through the socket which held file has reached it, then waits for a
// byte from the test. The test gone, every file goes through.
// What the gate sends when the run starts no more files (told_stop): the run has counted a
// stop, and the test may let a held file go on knowing that the stop cannot come too late.
constexpr int32_t kNoMoreStarts = -2;

// Pass is called with a file's index: files not in held go through at once, held ones block until
// a byte comes from the test or its end of the socket closes.
class SocketGate : public FileGate {
public:
    SocketGate(int socket, std::set<int32_t> held, bool tells_stop)
        : socket_(socket), held_(std::move(held)), tells_stop_(tells_stop) {}

    void Pass(int32_t index) override {
        if (held_.count(index) == 0) return;
        // MSG_NOSIGNAL turns a closed peer into a failed send instead of SIGPIPE, and the file
        // then goes through unheld.
        if (send(socket_, &index, sizeof index, MSG_NOSIGNAL) != sizeof index) return;
        char go = 0;
        // recv returns once a byte arrives or the test's end is closed; only an interruption by a
        // signal, such as the SIGINT the test sends, retries it.
        while (recv(socket_, &go, 1, 0) < 0 && errno == EINTR) {
        }
    }
    // The index given is not used; only the fact that no more files start is sent.
    void NoMoreStarts(int32_t) override {
        if (!tells_stop_) return;
        const int32_t told = kNoMoreStarts;
        send(socket_, &told, sizeof told, MSG_NOSIGNAL);
    }

private:
    const int socket_;
    const std::set<int32_t> held_;
    const bool tells_stop_;
};

// pixmora-batch's process forked from the test, run by the program's own entry with files
// held at a gate, so that the test acts while they are in progress: events are ordered by
// what the run tells, never by how long a file takes.
class HeldBatchProcess {
public:
    // err_pipe_size: the error stream's pipe in bytes, 0 for the system's default;
    // tells_stop: WaitReached also gives kNoMoreStarts once the run has counted a stop.
    HeldBatchProcess(const std::vector<std::string>& args, std::set<int32_t> held,
                     int err_pipe_size = 0, bool tells_stop = false) {
        int out_pipe[2];
        int err_pipe[2];
        int sockets[2];
        if (pipe(out_pipe) != 0 || pipe(err_pipe) != 0 ||
            socketpair(AF_UNIX, SOCK_STREAM, 0, sockets) != 0) {
            ADD_FAILURE() << "no pipes";
            return;
        }
        // A small error pipe fills after a few progress lines, for the case of a stream nobody
        // reads.
        if (err_pipe_size > 0) fcntl(err_pipe[1], F_SETPIPE_SZ, err_pipe_size);
        pid_ = fork();
        // The child runs the program's entry in this process image, not through exec, so that the
        // gate lives where the run can call it.
        if (pid_ == 0) {
            // SIGQUIT ends the process with a core dump, of no use here.
            const rlimit no_core{0, 0};
            setrlimit(RLIMIT_CORE, &no_core);
            const int null = open("/dev/null", O_RDONLY);
            dup2(null, STDIN_FILENO);
            dup2(out_pipe[1], STDOUT_FILENO);
            dup2(err_pipe[1], STDERR_FILENO);
            // sockets[0] is the test's end; the child keeps only sockets[1].
            close(null), close(out_pipe[0]), close(out_pipe[1]);
            close(err_pipe[0]), close(err_pipe[1]), close(sockets[0]);
            SocketGate gate(sockets[1], std::move(held), tells_stop);
            RunBatchProcess(args, &gate);
        }
        // The parent keeps only the read ends and its socket end, so that each read sees end of
        // file once the child has gone.
        close(out_pipe[1]);
        close(err_pipe[1]);
        close(sockets[1]);
        out_ = out_pipe[0];
        err_ = err_pipe[0];
        gate_ = sockets[0];
    }
    // A process the test has not finished is killed and reaped, its streams read to their ends.
    ~HeldBatchProcess() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            Finish();
        }
    }

    // The index of the next held file to reach the gate (or kNoMoreStarts); -1 when the
    // process has ended.
    int32_t WaitReached() {
        // MSG_WAITALL waits for all four bytes; end of file, from the child's socket closing as it
        // ends, gives -1.
        int32_t index = -1;
        if (recv(gate_, &index, sizeof index, MSG_WAITALL) != sizeof index) return -1;
        return index;
    }
    // Lets one held file that has reached the gate go on.
    void Release() {
        // One byte wakes one Pass waiting in recv; with several held files waiting, one of them
        // goes on.
        const char go = 1;
        if (send(gate_, &go, 1, MSG_NOSIGNAL) != 1) ADD_FAILURE() << "the gate is gone";
    }
    void Signal(int signal_number) { kill(pid_, signal_number); }
    // Reads the error stream up to a line holding part; false when it ended without one.
    bool WaitForErrLine(const std::string& part) {
        for (;;) {
            // scanned_ marks where the last search ended, so each call looks only at lines not yet
            // seen; a line without its newline waits for more bytes.
            const std::size_t end = outcome_.err.find('\n', scanned_);
            if (end != std::string::npos) {
                const bool found =
                    outcome_.err.substr(scanned_, end - scanned_).find(part) != std::string::npos;
                scanned_ = end + 1;
                if (found) return true;
                continue;
            }
            // Blocks until the program writes more or its stream ends.
            if (!ReadErr()) return false;
        }
    }
    // Lets every held file go, reads both streams to their end and waits for the process;
    // unread: waits for the process first, reading nothing before it has ended.
    Outcome Finish(bool unread = false) {
        // A process that is to end by itself (its error stream unread) ends with its held
        // files still held: the gate closes only once it is gone.
        int status = 0;
        // With unread the status is taken here, and the later waitpid is skipped.
        if (unread) waitpid(pid_, &status, 0);
        // Closing the socket makes every held Pass return and every later send fail, so all files
        // pass from here on.
        if (gate_ >= 0) close(gate_), gate_ = -1;
        // Standard error is read to its end before standard output is read.
        while (ReadErr()) {
        }
        char buffer[4096];
        for (ssize_t n; (n = read(out_, buffer, sizeof buffer)) > 0;)
            outcome_.out.append(buffer, static_cast<std::size_t>(n));
        close(out_);
        if (!unread) waitpid(pid_, &status, 0);
        // Reset so that the destructor neither kills nor waits again.
        pid_ = -1;
        outcome_.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return outcome_;
    }

private:
    // One read of up to 4096 bytes; at end of file the stream is closed and every later call
    // returns false at once.
    bool ReadErr() {
        if (err_ < 0) return false;
        char buffer[4096];
        const ssize_t n = read(err_, buffer, sizeof buffer);
        if (n <= 0) {
            close(err_);
            err_ = -1;
            return false;
        }
        outcome_.err.append(buffer, static_cast<std::size_t>(n));
        return true;
    }

    pid_t pid_ = -1;
    int out_ = -1;
    int err_ = -1;
    int gate_ = -1;
    Outcome outcome_;
    // How far into outcome_.err WaitForErrLine has looked.
    std::size_t scanned_ = 0;
};

// The number of the last progress line of err: how many files were done.
int LastProcessed(const std::string& err) {
    // 11 is the length of "processing "; stoi reads the number up to the space: "processing 2 / 8"
    // gives 2, a text without any such line -1.
    const std::size_t at = err.rfind("processing ");
    return at == std::string::npos ? -1 : std::stoi(err.substr(at + 11));
}

// The tables libjpeg sets for a quality, luma 0 and chroma 1, in natural order.
std::map<int, std::array<int, 64>> LibjpegTables(int quality) {
    // The same setup as a three-component RGB encode, so jpeg_set_quality gives the luma and
    // chroma tables a copy at that quality holds; TRUE keeps the values within baseline's range.
    TCompressObject object;
    jpeg_compress_struct& info = object.Info();
    info.in_color_space = JCS_RGB;
    info.input_components = 3;
    object.Run([&] {
        jpeg_set_defaults(&info);
        jpeg_set_quality(&info, quality, TRUE);
    });
    std::map<int, std::array<int, 64>> tables;
    for (int number = 0; number < 2; ++number) {
        for (int i = 0; i < 64; ++i)
            tables[number][static_cast<size_t>(i)] = info.quant_tbl_ptrs[number]->quantval[i];
    }
    return tables;
}

// The quality of libjpeg's own tables that the copy's tables are, the highest of those that
// give the same tables; 0 when none does.
int QualityOfTables(const std::string& jpeg) {
    // Every quality from 1 to 100 is tried and a later match replaces an earlier one, so the
    // highest quality giving these tables is returned.
    const auto tables = test::ReadQuantTables(test::ReadJpegSegments(jpeg));
    int found = 0;
    for (int quality = 1; quality <= 100; ++quality) {
        if (tables == LibjpegTables(quality)) found = quality;
    }
    return found;
}

// The sampling factors of a file's components, as "HxV" in frame order.
std::vector<std::string> SamplingOf(const std::string& jpeg) {
    std::vector<std::string> factors;
    for (const test::JpegSegment& segment : test::ReadJpegSegments(jpeg)) {
        // Only the frame headers of baseline (0xC0) and progressive (0xC2) files: their data holds
        // precision, height and width in bytes 0 to 4, the component count in byte 5, then three
        // bytes a component, the second holding the factors.
        if (segment.marker != 0xC0 && segment.marker != 0xC2) continue;
        const int components = static_cast<uint8_t>(segment.data[5]);
        for (int i = 0; i < components; ++i) {
            const auto hv = static_cast<uint8_t>(segment.data[static_cast<size_t>(7 + 3 * i)]);
            // High nibble horizontal, low nibble vertical: 0x22 reads "2x2".
            factors.push_back(std::to_string(hv >> 4) + "x" + std::to_string(hv & 15));
        }
    }
    return factors;
}

class BatchCommandTest : public ::testing::Test {
protected:
    // Writes a generated JPEG of that size under the test's folder and returns its full path.
    std::string Jpeg(const std::string& relative, int width, int height) {
        test::JpegOptions options;
        options.width = width;
        options.height = height;
        return temp_.WriteFile(relative, test::MakeJpeg(options));
    }
    std::string Root() const { return temp_.Path().string(); }
    // Width and height as the written file's header gives them, read back through the program's
    // own picture object.
    static std::pair<int, int> SizeOf(const std::string& path) {
        TJPEGImage image;
        image.LoadFromFile(path);
        return {image.Width(), image.Height()};
    }

    test::TempFolder temp_;
};

// Each source's copy goes into a subfolder named after the folder it is in: Trip/a.jpg to
// Trip/Trip/a.jpg, the nested Trip/Day2/b.JPG to Trip/Day2/Day2/b.JPG; an upper-case extension and
// .jpeg are taken too.
TEST_F(BatchCommandTest, WritesEveryFileIntoTheSubFolderAndExitsZero) {
    Jpeg("Trip/a.jpg", 80, 60);
    Jpeg("Trip/Day2/b.JPG", 40, 20);
    const std::string loose = Jpeg("loose/c.jpeg", 30, 30);
    // A folder, walked with its subfolders, and a loose file in one run; 50 % halves 80 x 60 to 40
    // x 30.
    const Outcome run = RunBatchProgram({"--ratio", "50", Root() + "/Trip", loose});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(SizeOf(Root() + "/Trip/Trip/a.jpg"), std::make_pair(40, 30));
    EXPECT_EQ(SizeOf(Root() + "/Trip/Day2/Day2/b.JPG"), std::make_pair(20, 10));
    EXPECT_EQ(SizeOf(Root() + "/loose/loose/c.jpeg"), std::make_pair(15, 15));
    // Not a terminal: no progress, one closing count.
    EXPECT_EQ(run.err, "3 written, 0 failed\n");
}

// Runs the program with its error stream on a pseudo-terminal, raw so that the bytes read
// are those written; the outcome's err is what the terminal received.
Outcome RunOnTerminal(const std::vector<std::string>& args) {
    int terminal = -1;
    int device = -1;
    // terminal is the side this process reads, device the side the program writes to.
    if (openpty(&terminal, &device, nullptr, nullptr, nullptr) != 0) return {};
    termios raw{};
    tcgetattr(device, &raw);
    cfmakeraw(&raw);
    // Raw mode turns off output processing, so no newline reaches the reader as a carriage return
    // and a newline.
    tcsetattr(device, TCSANOW, &raw);
    const pid_t pid = fork();
    if (pid == 0) {
        // Standard input and output go to /dev/null, so only the error stream is a terminal.
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(device, STDERR_FILENO);
        close(null), close(device), close(terminal);
        std::vector<char*> argv{const_cast<char*>(PIXMORA_BATCH_BINARY)};
        std::vector<std::string> copies = args;
        for (std::string& arg : copies) argv.push_back(arg.data());
        argv.push_back(nullptr);
        execv(PIXMORA_BATCH_BINARY, argv.data());
        _exit(127);
    }
    // With its last copy of device closed here, reading terminal fails once the program closes its
    // side.
    close(device);
    Outcome outcome;
    char buffer[4096];
    // Ends with EIO once the program's side is closed.
    for (ssize_t n; (n = read(terminal, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR);)
        if (n > 0) outcome.err.append(buffer, static_cast<std::size_t>(n));
    close(terminal);
    int status = 0;
    waitpid(pid, &status, 0);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return outcome;
}

TEST_F(BatchCommandTest, OnATerminalTheProgressIsOneLineRedrawnInPlace) {
    // Five equal files over two jobs; the copies go to Out/T.
    for (int i = 0; i < 5; ++i) Jpeg("T/f" + std::to_string(i) + ".jpg", 40, 30);
    fs::create_directory(Root() + "/Out");
    // --verbose makes no difference on a terminal: the same single redrawn line.
    for (const bool verbose : {false, true}) {
        SCOPED_TRACE(verbose ? "--verbose" : "");
        std::vector<std::string> args{"--jobs", "2", "--fixed-folder", Root() + "/Out",
                                      Root() + "/T"};
        if (verbose) args.insert(args.begin(), "--verbose");
        const Outcome run = RunOnTerminal(args);
        EXPECT_EQ(run.status, 0) << run.err;
        // How often the line is redrawn goes by the clock: only its shape is certain.
        const std::string end = "\n5 written, 0 failed\n";
        ASSERT_GT(run.err.size(), end.size()) << run.err;
        EXPECT_EQ(run.err.substr(run.err.size() - end.size()), end);
        const std::string redrawn = run.err.substr(0, run.err.size() - end.size());
        EXPECT_EQ(redrawn.find('\n'), std::string::npos) << redrawn;
        // The first draw: a carriage return, the count, then ESC [K, which erases the rest of the
        // line.
        EXPECT_EQ(redrawn.rfind("\rprocessing 0 / 5\x1b[K", 0), 0u) << redrawn;
        // Each draw: a count from 0 to 5, optionally the rate with one decimal, optionally then
        // the time left as minutes and two-digit seconds.
        const std::regex drawn(
            "processing [0-5] / 5(  [0-9]+\\.[0-9] files/s(  [0-9]+:[0-9]{2} left)?)?\x1b\\[K");
        std::size_t last = 0;
        // Each draw begins at a carriage return; at starts on one, and npos, larger than the text,
        // ends the loop after the last.
        for (std::size_t at = 0; at < redrawn.size(); at = redrawn.find('\r', at + 1)) {
            last = at;
            const std::size_t next = redrawn.find('\r', at + 1);
            const std::string line = redrawn.substr(
                at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
            EXPECT_TRUE(std::regex_match(line, drawn)) << line;
        }
        // 17 is the length of "\rprocessing 5 / 5": the last draw shows every file done, and no
        // time left.
        EXPECT_EQ(redrawn.compare(last, 17, "\rprocessing 5 / 5"), 0) << redrawn;
        EXPECT_EQ(redrawn.find(" left", last), std::string::npos) << redrawn;
    }
}

// On a pipe --verbose writes each count as a line of its own, from 0 to the total; one job keeps
// them in order.
TEST_F(BatchCommandTest, OnAPipeVerboseTellsEachFileDone) {
    Jpeg("V/a.jpg", 40, 30);
    Jpeg("V/b.jpg", 40, 30);
    const Outcome run = RunBatchProgram({"--verbose", "--jobs", "1", Root() + "/V"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err,
              "processing 0 / 2\nprocessing 1 / 2\nprocessing 2 / 2\n2 written, 0 failed\n");
}

// Relative paths, a value joined by =, and a trailing slash on the folder: all resolve against the
// working directory, which the child inherits at fork.
TEST_F(BatchCommandTest, FixedFolderAndRelativePaths) {
    Jpeg("Trip/a.jpg", 40, 40);
    fs::create_directory(Root() + "/Out");
    const fs::path before = fs::current_path();
    fs::current_path(temp_.Path());
    const Outcome run = RunBatchProgram({"--fixed-folder=Out", "--ratio=25", "./Trip/"});
    // Restored before any check, so the tests after it run in the directory they started in.
    fs::current_path(before);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(SizeOf(Root() + "/Out/Trip/a.jpg"), std::make_pair(10, 10));
}

// With one job the three files run in order: a is written, b fails, and c is never started, since
// a failing load ends the run.
TEST_F(BatchCommandTest, AFailingFileEndsTheRunWithStatusOne) {
    Jpeg("T/a.jpg", 16, 16);
    const std::string text = temp_.WriteFile("T/b.jpg", "not a picture");
    Jpeg("T/c.jpg", 16, 16);
    const Outcome run = RunBatchProgram({"--jobs", "1", Root() + "/T"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(text + ": not a JPEG file\n"), std::string::npos) << run.err;
    EXPECT_TRUE(fs::exists(Root() + "/T/T/a.jpg"));
    EXPECT_FALSE(fs::exists(Root() + "/T/T/c.jpg"));
}

// Every row fails as a usage error: status 2, one message line, the pointer to --help, and nothing
// on standard output.
TEST_F(BatchCommandTest, UsageErrorsAreOneLineAndAPointerToTheHelp) {
    struct Row {
        std::vector<std::string> args;
        std::string message;
    };
    // Among the rows: a ratio beyond 32 bits and one beyond any integer are both too large; 5119K
    // is one K under the 5M minimum (5 x 1024 = 5120K); the filter name is case-sensitive; a size
    // suffix is one letter, so 300KB is refused; --fit and --ratio clash in either order.
    const std::vector<Row> rows = {
        {{}, "no file or folder given"},
        {{"--ratio"}, "option --ratio needs a value"},
        {{"--ratio", "abc", "x"}, "the ratio must be a whole number above 0, not 'abc'"},
        {{"--ratio", "0", "x"}, "the ratio must be a whole number above 0, not '0'"},
        {{"--ratio", "-50", "x"}, "the ratio must be a whole number above 0, not '-50'"},
        {{"--ratio", "99999999999", "x"},
         "the ratio '99999999999' is too large (at most 2147483647)"},
        {{"--ratio=99999999999999999999999", "x"},
         "the ratio '99999999999999999999999' is too large (at most 2147483647)"},
        {{"--jobs", "0", "x"}, "the number of jobs must be a whole number above 0, not '0'"},
        {{"-j", "5000", "x"}, "the number of jobs '5000' is too large (at most 1024)"},
        {{"--max-memory", "12Q", "x"},
         "the memory size must be a whole number above 0, in bytes or followed by K, M, G or T, "
         "not '12Q'"},
        {{"--max-memory=99999999999T", "x"}, "the memory size '99999999999T' is too large"},
        // Below what one pixel takes to decode, every file would be refused.
        {{"--max-memory", "1", "x"},
         "the memory size must be at least 5M, what the smallest file needs, not '1'"},
        {{"--max-memory=5119K", "x"},
         "the memory size must be at least 5M, what the smallest file needs, not '5119K'"},
        {{"--files-from="}, "option --files-from needs a file"},
        {{"--bogus", "x"}, "unknown option '--bogus'"},
        // Control characters are shown escaped.
        {{"--bo\ngus\x1b", "x"}, "unknown option '--bo\\ngus\\x1b'"},
        {{"--fixed-folder", Root() + "/missing", Root()},
         "'" + Root() + "/missing' is not a folder"},
        {{"--fit", "800", "x"},
         "the --fit box must be WIDTHxHEIGHT in pixels, as 1600x1200, not '800'"},
        {{"--fit", "0x600", "x"}, "the --fit box's width and height must be above 0, not '0x600'"},
        {{"--fit", "-5x5", "x"},
         "the --fit box must be WIDTHxHEIGHT in pixels, as 1600x1200, not '-5x5'"},
        {{"--fit=99999999x1", "x"},
         "the --fit box '99999999x1' is too large (at most 65500 pixels a side)"},
        {{"--fit", "800x", "x"},
         "the --fit box must be WIDTHxHEIGHT in pixels, as 1600x1200, not '800x'"},
        {{"--fit", "800x600x2", "x"},
         "the --fit box must be WIDTHxHEIGHT in pixels, as 1600x1200, not '800x600x2'"},
        {{"--fit", "800x600", "--ratio", "50", "x"}, "--fit and --ratio cannot be used together"},
        {{"--ratio=50", "--fit=800x600", "x"}, "--fit and --ratio cannot be used together"},
        {{"--quality", "0", "x"}, "the quality must be a whole number from 1 to 100, not '0'"},
        {{"--quality", "101", "x"}, "the quality must be a whole number from 1 to 100, not '101'"},
        {{"--quality", "abc", "x"}, "the quality must be a whole number from 1 to 100, not 'abc'"},
        {{"--quality"}, "option --quality needs a value"},
        {{"--filter", "foo", "x"}, "the filter must be nearest or lanczos, not 'foo'"},
        {{"--filter=Lanczos", "x"}, "the filter must be nearest or lanczos, not 'Lanczos'"},
        {{"--max-size", "0", "x"},
         "the size limit must be a whole number above 0, in bytes or followed by K, M, G or T, "
         "not '0'"},
        {{"--max-size=300KB", "x"},
         "the size limit must be a whole number above 0, in bytes or followed by K, M, G or T, "
         "not '300KB'"},
        {{"--max-size", "99999999999T", "x"}, "the size limit '99999999999T' is too large"},
        {{"--max-size"}, "option --max-size needs a value"},
        {{"--subsampling", "422", "x"}, "the subsampling must be 420 or 444, not '422'"},
        {{"--subsampling=4:4:4", "x"}, "the subsampling must be 420 or 444, not '4:4:4'"},
        {{"--subsampling"}, "option --subsampling needs a value"},
    };
    for (const Row& row : rows) {
        const Outcome run = RunBatchProgram(row.args);
        SCOPED_TRACE(row.message);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "pixmora-batch: " + row.message +
                               "\nTry 'pixmora-batch --help' for more information.\n");
        EXPECT_TRUE(run.out.empty());
    }
    // --help and --version are not errors: status 0, their text on standard output.
    const Outcome help = RunBatchProgram({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: pixmora-batch", 0), 0u);
    const Outcome version = RunBatchProgram({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "pixmora-batch (Pixmora) V2.0\n");
}

// What cannot be written to standard output is an error, told on standard error, however
// little there was; a run that writes nothing there does not mind.
TEST_F(BatchCommandTest, AFullStandardOutputIsAWriteErrorWithStatusTwo) {
    const std::string a = Jpeg("O/a.jpg", 16, 16);
    std::vector<std::string> many = {"--dry-run"};
    many.insert(many.end(), 2000, a);  // more lines than a buffer holds
    // A dry run of one line and of two thousand, the help and the version: each writes to standard
    // output, and each must report the failed write.
    const std::vector<std::vector<std::string>> rows = {
        {"--dry-run", a}, many, {"--help"}, {"--version"}};
    for (const std::vector<std::string>& args : rows) {
        SCOPED_TRACE(args.front() + " " + std::to_string(args.size()));
        const Outcome full = RunWithOutputTo(args, "/dev/full");
        EXPECT_EQ(full.status, 2);
        EXPECT_EQ(full.err, "pixmora-batch: write error: No space left on device\n");
    }
    // A real run writes nothing to standard output, so a full one does not fail it.
    const Outcome run = RunWithOutputTo({a}, "/dev/full");
    EXPECT_EQ(run.status, 0) << run.err;
}

// After --, -x.jpg is a path, not an option; the run works in D, so the copy is D/D/-x.jpg at half
// of 20 x 20.
TEST_F(BatchCommandTest, TwoDashesEndTheOptions) {
    Jpeg("D/-x.jpg", 20, 20);
    const fs::path before = fs::current_path();
    fs::current_path(temp_.Path() / "D");
    const Outcome run = RunBatchProgram({"--ratio", "50", "--", "-x.jpg"});
    fs::current_path(before);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(SizeOf(Root() + "/D/D/-x.jpg"), std::make_pair(10, 10));
}

// A path that is not there is listed and fails as a file that cannot be opened: in its place,
// ending the run.
TEST_F(BatchCommandTest, APathThatIsNotThereFailsAsAFileThatCannotBeOpened) {
    // The message names the path without its trailing slash and counts it as one failed file.
    const Outcome missing = RunBatchProgram({Root() + "/nowhere/"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err,
              Root() + "/nowhere: cannot open: No such file or directory\n0 written, 1 failed\n");
    // An empty folder is not a failure: status 0, a single line and no count.
    fs::create_directory(Root() + "/Empty");
    const Outcome empty = RunBatchProgram({Root() + "/Empty"});
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(empty.err, "pixmora-batch: no JPEG file found\n");
}

// Newline and tab in the name are written as \n and \t, so each failure stays on one line.
TEST_F(BatchCommandTest, ControlCharactersInNamesAreShownEscaped) {
    const std::string odd = temp_.WriteFile("T/two\nlines\t.jpg", "not a picture");
    const Outcome run = RunBatchProgram({"--jobs", "1", odd});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, Root() + "/T/two\\nlines\\t.jpg: not a JPEG file\n0 written, 1 failed\n");
}

TEST_F(BatchCommandTest, CtrlCStopsAfterTheFileInProgress) {
    // Eight files and one job; index 1 is the second file listed.
    constexpr int kCount = 8;
    for (int i = 0; i < kCount; ++i) Jpeg("Many/f" + std::to_string(100 + i) + ".jpg", 48, 36);
    // The second file is in progress when Ctrl-C comes.
    HeldBatchProcess batch({"--verbose", "--jobs", "1", Root() + "/Many"}, {1});
    ASSERT_EQ(batch.WaitReached(), 1);
    // SIGINT reaches the process while file 1 is held at the gate, so the stop is told before that
    // file ends.
    batch.Signal(SIGINT);
    EXPECT_TRUE(batch.WaitForErrLine("stopping after the file in progress"));
    batch.Release();
    const Outcome run = batch.Finish();
    // A run stopped with files left unstarted exits 1.
    EXPECT_EQ(run.status, 1) << run.err;

    // The last progress line tells how many were done; exactly those were written, whole.
    EXPECT_EQ(LastProcessed(run.err), 2) << run.err;
    const std::set<std::string> written = EntryNames(Root() + "/Many/Many");
    EXPECT_EQ(written, (std::set<std::string>{"f100.jpg", "f101.jpg"}));  // no stray file
    // Each copy is whole: 48 x 36 halved to 24 x 18.
    for (const std::string& name : written)
        EXPECT_EQ(SizeOf(Root() + "/Many/Many/" + name), std::make_pair(24, 18)) << name;
}

TEST_F(BatchCommandTest, ASecondCtrlCQuitsAtOnceLeavingOnlyWholeFiles) {
    // The second press comes while the file in progress is held before it is read: the
    // process ends without it, and the last file is never started.
    Jpeg("Big/a.jpg", 16, 16);
    Jpeg("Big/f0.jpg", 64, 48);
    Jpeg("Big/f1.jpg", 16, 16);
    // The held file is the second: a.jpg is written by then, f0.jpg waits at the gate.
    HeldBatchProcess batch({"--jobs", "1", Root() + "/Big"}, {1});
    ASSERT_EQ(batch.WaitReached(), 1);
    batch.Signal(SIGINT);
    ASSERT_TRUE(batch.WaitForErrLine("stopping after the file in progress"));
    // The second press, while f0.jpg is still held, ends the process at once.
    batch.Signal(SIGINT);
    // Ended with the file still held: nothing lets it go before the process is gone.
    const Outcome run = batch.Finish(/*unread=*/true);
    // 130 is 128 plus the number of SIGINT.
    EXPECT_EQ(run.status, 130) << run.err;
    EXPECT_EQ(EntryNames(Root() + "/Big/Big"), std::set<std::string>{"a.jpg"});
    EXPECT_EQ(SizeOf(Root() + "/Big/Big/a.jpg"), std::make_pair(8, 8));
}

// Widths from 90 to 146 make each file distinct; three jobs must give the same bytes and the same
// error stream as one.
TEST_F(BatchCommandTest, ManyJobsWriteAndTellWhatOneJobDoes) {
    for (int i = 0; i < 9; ++i) Jpeg("P/f" + std::to_string(i) + ".jpg", 90 + 7 * i, 60);
    fs::create_directory(Root() + "/One");
    fs::create_directory(Root() + "/Many");
    const Outcome one =
        RunBatchProgram({"--jobs", "1", "--fixed-folder", Root() + "/One", Root() + "/P"});
    // -j3 is the short option with its value attached.
    const Outcome many =
        RunBatchProgram({"-j3", "--fixed-folder", Root() + "/Many", Root() + "/P"});
    EXPECT_EQ(one.status, 0) << one.err;
    EXPECT_EQ(many.status, 0) << many.err;
    // Off a terminal and without --verbose the error stream is only the count, the same whatever
    // order the files finish in.
    EXPECT_EQ(many.err, one.err);
    const std::set<std::string> names = EntryNames(Root() + "/One/P");
    ASSERT_EQ(names.size(), 9u);
    EXPECT_EQ(EntryNames(Root() + "/Many/P"), names);
    for (const std::string& name : names) {
        EXPECT_EQ(test::ReadFile(Root() + "/Many/P/" + name),
                  test::ReadFile(Root() + "/One/P/" + name))
            << name;
    }
}

// b.jpg fails while other files are in progress under two jobs; no new file starts after it.
TEST_F(BatchCommandTest, ALoadFailureWithJobsStopsNewFilesAndExitsOne) {
    Jpeg("T/a.jpg", 64, 48);
    const std::string text = temp_.WriteFile("T/b.jpg", "not a picture");
    for (int i = 0; i < 30; ++i) Jpeg("T/c" + std::to_string(10 + i) + ".jpg", 64, 48);
    const Outcome run = RunBatchProgram({"--jobs", "2", Root() + "/T"});
    EXPECT_EQ(run.status, 1);
    // The failure line is the first thing on the error stream.
    EXPECT_EQ(run.err.find(text + ": not a JPEG file\n"), 0u) << run.err;
    // The files never started are not counted as failed.
    EXPECT_NE(run.err.find(" written, 1 failed, "), std::string::npos) << run.err;
    // c39.jpg, last of the thirty, is never reached.
    EXPECT_FALSE(fs::exists(Root() + "/T/T/c39.jpg"));
}

TEST_F(BatchCommandTest, CtrlCWithJobsLeavesOnlyWholeFiles) {
    constexpr int kCount = 60;
    for (int i = 0; i < kCount; ++i) Jpeg("Many/f" + std::to_string(100 + i) + ".jpg", 48, 36);
    // Sixty files, three jobs, the sixth (index 5) held.
    HeldBatchProcess batch({"--verbose", "--jobs", "3", Root() + "/Many"}, {5});
    ASSERT_EQ(batch.WaitReached(), 5);
    batch.Signal(SIGINT);
    EXPECT_TRUE(batch.WaitForErrLine("stopping after the file in progress"));
    batch.Release();
    const Outcome run = batch.Finish();
    EXPECT_EQ(run.status, 1) << run.err;
    // Every file started is finished, the held one and all before it; the run keeps no
    // more than a few dozen files ahead of the one held.
    const int done = LastProcessed(run.err);
    // Indexes 0 to 5 were all started, so at least six are done; fewer than sixty shows the stop
    // took effect.
    EXPECT_GE(done, 6) << run.err;
    EXPECT_LT(done, kCount) << run.err;
    const std::set<std::string> written = EntryNames(Root() + "/Many/Many");
    // The number written equals the last progress number: nothing half-written, nothing counted
    // unwritten.
    ASSERT_EQ(written.size(), static_cast<std::size_t>(done));
    for (const std::string& name : written)
        EXPECT_EQ(SizeOf(Root() + "/Many/Many/" + name), std::make_pair(24, 18)) << name;
}

TEST_F(BatchCommandTest, CtrlCIsAcknowledgedWhileTheFileIsInProgress) {
    Jpeg("Big/a.jpg", 16, 16);
    Jpeg("Big/b.jpg", 48, 36);
    // Two files, the second held: when the stop comes no file is left unstarted.
    HeldBatchProcess batch({"--jobs", "1", Root() + "/Big"}, {1});
    ASSERT_EQ(batch.WaitReached(), 1);
    batch.Signal(SIGINT);
    // Told while the file is held, so before it is written.
    EXPECT_TRUE(batch.WaitForErrLine("stopping after"));
    // The copy does not exist yet while its file is held.
    EXPECT_FALSE(fs::exists(Root() + "/Big/Big/b.jpg"));
    batch.Release();
    const Outcome run = batch.Finish();
    // The file in progress is still finished.
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(SizeOf(Root() + "/Big/Big/b.jpg"), std::make_pair(24, 18));
}

// The failure lines of a run's error stream, the progress and the closing count left out.
std::string FailureLines(const std::string& err) {
    // Drops each line beginning with "processing " and the final line when it holds " written, ";
    // a count-like line elsewhere stays, and text after the last newline is dropped.
    std::string lines;
    std::size_t start = 0;
    for (std::size_t nl; (nl = err.find('\n', start)) != std::string::npos; start = nl + 1) {
        const std::string line = err.substr(start, nl - start);
        const bool count = nl + 1 == err.size() && line.find(" written, ") != std::string::npos;
        if (line.rfind("processing ", 0) != 0 && !count) lines += line + "\n";
    }
    return lines;
}

// A Unix socket at path, which no one can open as a file.
void BindSocket(const std::string& path) {
    // Binding leaves a socket entry at path in the folder; the entry stays after the descriptor is
    // closed.
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // sun_path must keep room for its NUL; address was zeroed, so copying without one is enough.
    ASSERT_LT(path.size(), sizeof address.sun_path);
    path.copy(address.sun_path, path.size());
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(fd);
}

TEST_F(BatchCommandTest, TheDryRunForetellsTheRunCaseByCase) {
    // Each case in a folder of its own: %S is the folder's path, %O its output folder.
    struct Row {
        const char* name;
        // Each row makes its files in its own folder and returns the arguments; the dry run's
        // standard output, the shared status and the real run's failure lines are compared.
        std::function<std::vector<std::string>(const std::string& folder)> make;  // the args
        std::string dry_out;
        int status;            // of the dry run and of the run
        std::string failures;  // the run's failure lines
    };
    // Takes a full path under the root, as the rows build them, and writes the JPEG there through
    // the relative path Jpeg wants.
    const auto jpeg = [this](const std::string& path, int width, int height) {
        return Jpeg(path.substr(Root().size() + 1), width, height);
    };
    const std::vector<Row> rows = {
        {"new",
         [&](const std::string& f) { return std::vector<std::string>{jpeg(f + "/a.jpg", 16, 16)}; },
         "%O/a.jpg: 8 x 8, new\n", 0, ""},
        {"existing output",
         [&](const std::string& f) {
             // An old file stands where the copy goes, folder/<folder name>/a.jpg.
             temp_.WriteFile(
                 f.substr(Root().size() + 1) + "/" + fs::path(f).filename().string() + "/a.jpg",
                 "old");
             return std::vector<std::string>{jpeg(f + "/a.jpg", 16, 16)};
         },
         "%O/a.jpg: 8 x 8, replaces an existing file\n", 0, ""},
        {"read-only output",
         [&](const std::string& f) {
             // The copy's place holds an 8 x 8 file, made read-only.
             const std::string out =
                 jpeg(f + "/" + fs::path(f).filename().string() + "/a.jpg", 8, 8);
             ::chmod(out.c_str(), 0444);
             return std::vector<std::string>{jpeg(f + "/a.jpg", 16, 16)};
         },
         "%O/a.jpg: refused: read-only output\n", 1, "%S/a.jpg: read-only output %O/a.jpg\n"},
        {"output is a folder",
         [&](const std::string& f) {
             // A folder named a.jpg stands where the copy goes.
             fs::create_directories(f + "/" + fs::path(f).filename().string() + "/a.jpg");
             return std::vector<std::string>{jpeg(f + "/a.jpg", 16, 16)};
         },
         "%O/a.jpg: refused: the output is a folder\n", 1,
         "%S/a.jpg: cannot write %O/a.jpg: Is a directory\n"},
        {"own source",
         [&](const std::string& f) {
             // The fixed folder is the case folder's parent, so the copy of C4/a.jpg would be
             // written to C4/a.jpg, the source itself.
             return std::vector<std::string>{"--fixed-folder", fs::path(f).parent_path().string(),
                                             jpeg(f + "/a.jpg", 16, 16)};
         },
         "%S/a.jpg: refused: the output is the source itself\n", 1,
         "%S/a.jpg: the output is the source itself\n"},
        {"no pixels, and the run goes on",
         [&](const std::string& f) {
             // Halving 1 x 1 leaves no pixel; the refusal fails a, but the run goes on to b.
             return std::vector<std::string>{jpeg(f + "/a.jpg", 1, 1), jpeg(f + "/b.jpg", 16, 16)};
         },
         "%O/a.jpg: refused: no pixels at 50 %\n%O/b.jpg: 8 x 8, new\n", 1,
         "%S/a.jpg: no pixels at 50 %\n"},
        {"not a JPEG ends the run",
         [&](const std::string& f) {
             return std::vector<std::string>{
                 temp_.WriteFile(f.substr(Root().size() + 1) + "/a.jpg", "not a picture"),
                 jpeg(f + "/b.jpg", 16, 16)};
         },
         "%O/a.jpg: not a JPEG\n%O/b.jpg: not reached: the run ends at line 1\n", 1,
         "%S/a.jpg: not a JPEG file\n"},
        {"a missing path ends the run",
         [&](const std::string& f) {
             return std::vector<std::string>{jpeg(f + "/a.jpg", 16, 16), f + "/nowhere",
                                             jpeg(f + "/b.jpg", 16, 16)};
         },
         "%O/a.jpg: 8 x 8, new\n%O/nowhere: cannot read: No such file or directory\n"
         "%O/b.jpg: not reached: the run ends at line 2\n",
         1, "%S/nowhere: cannot open: No such file or directory\n"},
        {"damaged header",
         [&](const std::string& f) {
             // The first 20 bytes of a JPEG: a header with no picture after it.
             const std::string cut = test::MakeJpeg(test::Options(16, 16)).substr(0, 20);
             return std::vector<std::string>{
                 temp_.WriteFile(f.substr(Root().size() + 1) + "/a.jpg", cut)};
         },
         "%O/a.jpg: damaged data: JPEG datastream contains no image\n", 1,
         "%S/a.jpg: damaged data: JPEG datastream contains no image\n"},
        {"a socket named .jpg",
         [&](const std::string& f) {
             // A socket named a.jpg cannot be opened as a file; both runs call it not a regular
             // file.
             fs::create_directories(f);
             BindSocket(f + "/a.jpg");
             return std::vector<std::string>{f + "/a.jpg"};
         },
         "%O/a.jpg: cannot read: not a regular file\n", 1, "%S/a.jpg: not a regular file\n"},
        {"over the memory budget ends the run",
         [&](const std::string& f) {
             // b.jpg at 1200 x 1200 needs 7 MiB, over a 5 MiB budget; a is made, c is not reached.
             return std::vector<std::string>{"--max-memory", "5M", jpeg(f + "/a.jpg", 16, 16),
                                             jpeg(f + "/b.jpg", 1200, 1200),
                                             jpeg(f + "/c.jpg", 16, 16)};
         },
         "%O/a.jpg: 8 x 8, new\n%O/b.jpg: refused: needs 7 MiB, over the budget of 5 MiB\n"
         "%O/c.jpg: not reached: the run ends at line 2\n",
         1, "%S/b.jpg: needs 7 MiB, over the memory budget of 5 MiB (--max-memory)\n"},
        {"a box lowers the memory need",
         [&](const std::string& f) {
             // The same 1200 x 1200 fits in 6 MiB when fitted into 100 x 100 instead of halved.
             return std::vector<std::string>{"--max-memory", "6M", "--fit", "100x100",
                                             jpeg(f + "/b.jpg", 1200, 1200)};
         },
         "%O/b.jpg: 100 x 100, new\n", 0, ""},
        {"the box as shown, the size as stored",
         [&](const std::string& f) {
             // Stored 40 x 20 and turned by orientation 6: the box applies as shown, and the copy
             // keeps the stored proportions, 10 x 5.
             test::JpegOptions turned = test::Options(40, 20);
             turned.app_segments = {test::ExifOrientationSegment(6)};
             return std::vector<std::string>{
                 "--fit", "10x10",
                 temp_.WriteFile(f.substr(Root().size() + 1) + "/a.jpg", test::MakeJpeg(turned))};
         },
         "%O/a.jpg: 10 x 5, new\n", 0, ""},
        {"an empty file has no pixels to fit",
         [&](const std::string& f) {
             // An empty file gives no size to fit into the box.
             return std::vector<std::string>{
                 "--fit", "10x10", temp_.WriteFile(f.substr(Root().size() + 1) + "/a.jpg", "")};
         },
         "%O/a.jpg: refused: no pixels in the source\n", 1, "%S/a.jpg: no pixels in the source\n"},
        {"a side just at the JPEG limit",
         [&](const std::string& f) {
             // 655 at 10000 % is exactly 65500, the limit itself, and is written.
             return std::vector<std::string>{"--ratio", "10000", jpeg(f + "/a.jpg", 655, 1)};
         },
         "%O/a.jpg: 65500 x 100, new\n", 0, ""},
        {"a side one over the JPEG limit is refused before decoding",
         [&](const std::string& f) {
             // 17 at 385300 % is 65501, one over, and 1 becomes 3853; both the width and the
             // height are refused, each file on its own.
             return std::vector<std::string>{"--ratio", "385300", jpeg(f + "/a.jpg", 17, 1),
                                             jpeg(f + "/b.jpg", 1, 17)};
         },
         "%O/a.jpg: refused: 65501 x 3853 is over the 65500-pixel limit of JPEG\n"
         "%O/b.jpg: refused: 3853 x 65501 is over the 65500-pixel limit of JPEG\n",
         1,
         "%S/a.jpg: refused: 65501 x 3853 is over the 65500-pixel limit of JPEG\n"
         "%S/b.jpg: refused: 3853 x 65501 is over the 65500-pixel limit of JPEG\n"},
        {"over the JPEG limit, and the run goes on",
         [&](const std::string& f) {
             // 655 at 10001 % gives 65506 and is refused, while 1 x 1 at the same ratio gives 100
             // x 100 and is written.
             return std::vector<std::string>{"--ratio", "10001", jpeg(f + "/a.jpg", 655, 1),
                                             jpeg(f + "/b.jpg", 1, 1)};
         },
         "%O/a.jpg: refused: 65506 x 100 is over the 65500-pixel limit of JPEG\n"
         "%O/b.jpg: 100 x 100, new\n",
         1, "%S/a.jpg: refused: 65506 x 100 is over the 65500-pixel limit of JPEG\n"},
        {"over the JPEG limit is told before the memory budget",
         [&](const std::string& f) {
             // 1280 x 1024 at 5200 % is 66560 x 53248: the JPEG limit is named though the 5 MiB
             // budget would refuse it too.
             return std::vector<std::string>{"--ratio", "5200", "--max-memory", "5M",
                                             jpeg(f + "/a.jpg", 1280, 1024)};
         },
         "%O/a.jpg: refused: 66560 x 53248 is over the 65500-pixel limit of JPEG\n", 1,
         "%S/a.jpg: refused: 66560 x 53248 is over the 65500-pixel limit of JPEG\n"},
        {"the largest box never enlarges, so is never refused",
         [&](const std::string& f) {
             // A box never enlarges, so even the largest one keeps 16 x 12.
             return std::vector<std::string>{"--fit", "65500x65500", jpeg(f + "/a.jpg", 16, 12)};
         },
         "%O/a.jpg: 16 x 12, new\n", 0, ""},
        {"one output twice: the later wins",
         [&](const std::string& f) {
             const std::string a = jpeg(f + "/a.jpg", 16, 16);
             return std::vector<std::string>{a, jpeg(f + "/b.jpg", 16, 16), a};
         },
         "%O/a.jpg: 8 x 8, new, then line 3 replaces it\n%O/b.jpg: 8 x 8, new\n"
         "%O/a.jpg: 8 x 8, replaces the output of line 1\n",
         0, ""},
    };
    // Cases go in C0, C1 and so on; each one's copies land in the case folder's own subfolder.
    int number = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string folder = Root() + "/C" + std::to_string(number++);
        const std::string output = folder + "/" + fs::path(folder).filename().string();
        const auto expand = [&](std::string text) {
            // Every %S and %O is replaced; the values hold no mark, so each search ends.
            for (const auto& [mark, value] : {std::pair{"%S", folder}, std::pair{"%O", output}}) {
                for (std::size_t at; (at = text.find(mark)) != std::string::npos;)
                    text.replace(at, 2, value);
            }
            return text;
        };
        std::vector<std::string> args = row.make(folder);
        // The folder's entries before the dry run, to show that it writes nothing.
        const std::set<std::string> before = EntryNames(folder);
        // The dry run speaks on standard output only and exits as the real run will.
        args.insert(args.begin(), "--dry-run");
        const Outcome dry = RunBatchProgram(args);
        EXPECT_EQ(dry.out, expand(row.dry_out));
        EXPECT_EQ(dry.err, "");
        EXPECT_EQ(dry.status, row.status);
        EXPECT_EQ(EntryNames(folder), before);  // nothing written, no folder made

        // Then the same arguments without --dry-run.
        args.erase(args.begin());
        const Outcome run = RunBatchProgram(args);
        EXPECT_EQ(run.status, row.status) << run.err;
        EXPECT_EQ(FailureLines(run.err), expand(row.failures));
    }
}

TEST_F(BatchCommandTest, AnOutputFolderThatCannotBeMadeSaysWhyTheOutputCannotBeWritten) {
    // The output folder cannot be made: a file stands where it would be.
    const std::string source = Jpeg("W/a.jpg", 16, 16);
    // A file named W sits where the folder W/W would be made.
    temp_.WriteFile("W/W", "a file");
    const Outcome blocked = RunBatchProgram({source});
    EXPECT_EQ(blocked.status, 1);
    EXPECT_EQ(FailureLines(blocked.err),
              source + ": cannot write " + Root() + "/W/W/a.jpg: Not a directory\n");
}

// What a killed run left in an output folder goes with the next run writing there, whatever
// file it lists; a temporary that another run in progress holds stays.
TEST_F(BatchCommandTest, TheNextRunIntoAFolderRemovesTheTemporariesAKilledRunLeft) {
    const std::string source = Jpeg("K/a.jpg", 16, 16);
    // A temporary left by a killed run, and one whose lock is held, as a run in progress would
    // hold it.
    const std::string abandoned = temp_.WriteFile("K/K/.b.jpg.Ab3dE9xZ.pixmora-tmp", "partial");
    const std::string held = temp_.WriteFile("K/K/.c.jpg.Zz9aaaaa.pixmora-tmp", "in use");
    const int holder = open(held.c_str(), O_RDONLY | O_CLOEXEC);
    // The exclusive lock stays until holder is closed after the run.
    ASSERT_EQ(flock(holder, LOCK_EX), 0);
    // The source is a.jpg alone, yet the run clears the unlocked temporary beside its output.
    const Outcome run = RunBatchProgram({source});
    close(holder);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(EntryNames(Root() + "/K/K"),
              (std::set<std::string>{"a.jpg", ".c.jpg.Zz9aaaaa.pixmora-tmp"}));
}

TEST_F(BatchCommandTest, FilesFromListsAfterThePathsByLineOrByNul) {
    const std::string a = Jpeg("L/a.jpg", 16, 16);
    Jpeg("L/Sub/b.jpg", 16, 16);
    const std::string odd = Jpeg("L/new\nline.jpg", 16, 16);
    const std::string first = Jpeg("F/first.jpg", 16, 16);
    // The list: a folder, an empty line that is skipped, and a file.
    const std::string list = temp_.WriteFile("list.txt", Root() + "/L/Sub\n\n" + a + "\n");

    // Paths on the command line come before those of the list, which keep the list's order.
    const Outcome lines = RunBatchProgram({"--dry-run", "--files-from", list, first});
    EXPECT_EQ(lines.status, 0) << lines.err;
    EXPECT_EQ(lines.out, Root() + "/F/F/first.jpg: 8 x 8, new\n" + Root() +
                             "/L/Sub/Sub/b.jpg: 8 x 8, new\n" + Root() +
                             "/L/L/a.jpg: 8 x 8, new\n");

    // From standard input, separated by NUL: a name may hold a newline.
    const std::string nul_list = odd + std::string(1, '\0') + a + std::string(1, '\0');
    // "-" reads the list from standard input; --null splits it at NUL bytes.
    const Outcome nul = RunBatchProgram({"--files-from=-", "--null"}, nul_list);
    EXPECT_EQ(nul.status, 0) << nul.err;
    EXPECT_EQ(SizeOf(Root() + "/L/L/new\nline.jpg"), std::make_pair(8, 8));
    EXPECT_EQ(SizeOf(Root() + "/L/L/a.jpg"), std::make_pair(8, 8));

    // A list that cannot be read is a usage error: status 2 and no count.
    const Outcome unreadable = RunBatchProgram({"--files-from", Root() + "/no-list"});
    EXPECT_EQ(unreadable.status, 2);
    EXPECT_EQ(unreadable.err,
              "pixmora-batch: cannot read '" + Root() + "/no-list': No such file or directory\n");
}

TEST_F(BatchCommandTest, MaxMemoryBoundsEachFilesDecoding) {
    // Halving 2000 x 2000 takes 9 MiB with the decoder's own, 10 MiB with the file's own
    // bytes: more than 8 MiB, well within 64 MiB.
    const std::string big = Jpeg("M/big.jpg", 2000, 2000);
    // 8M is under the need, so the file is refused before anything is written.
    const Outcome tight = RunBatchProgram({"--max-memory", "8M", big});
    EXPECT_EQ(tight.status, 1);
    EXPECT_EQ(tight.err, big +
                             ": needs 10 MiB, over the memory budget of 8 MiB (--max-memory)\n"
                             "0 written, 1 failed\n");
    EXPECT_FALSE(fs::exists(Root() + "/M/M/big.jpg"));
    // A lower-case suffix is taken, and two jobs share the 64 MiB.
    const Outcome roomy = RunBatchProgram({"--max-memory=64m", "--jobs", "2", big});
    EXPECT_EQ(roomy.status, 0) << roomy.err;
    EXPECT_EQ(SizeOf(Root() + "/M/M/big.jpg"), std::make_pair(1000, 1000));
}

TEST_F(BatchCommandTest, AdobeRgbProfileReachesTheOutput) {
    test::JpegOptions options = test::Options(60, 40);
    // A progressive source carrying an ICC profile read from a file the setup script installs.
    options.progressive = true;
    options.icc_profile = test::ReadFile(test::ColordProfile("AdobeRGB1998.icc"));
    ASSERT_FALSE(options.icc_profile.empty())
        << "colord-data missing: scripts/setup.sh installs it";
    const std::string source = temp_.WriteFile("P/a.jpg", test::MakeJpeg(options));
    const Outcome run = RunBatchProgram({"--ratio", "50", source});
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string out = test::ReadFile(Root() + "/P/P/a.jpg");
    EXPECT_EQ(SizeOf(Root() + "/P/P/a.jpg"), std::make_pair(30, 20));
    // The copy carries the source's profile byte for byte.
    EXPECT_TRUE(test::ReadIccProfile(out) == options.icc_profile);
}

TEST_F(BatchCommandTest, DamagedDataIsWrittenToldAndExitsOne) {
    const std::string whole = test::MakeJpeg(test::Options(200, 160));
    // Half the file: the decoder meets the end of its data early.
    const std::string cut = temp_.WriteFile("D/a.jpg", whole.substr(0, whole.size() / 2));
    Jpeg("D/b.jpg", 64, 48);
    const Outcome run = RunBatchProgram({"--jobs", "1", Root() + "/D"});
    // Damaged data exits 1 though every file was written.
    EXPECT_EQ(run.status, 1);
    // Written, so counted so, but told and the exit status says it.
    EXPECT_EQ(run.err, cut + ": damaged data: Premature end of JPEG file\n2 written, 0 failed\n");
    // Written all the same, as the window does.
    EXPECT_EQ(SizeOf(Root() + "/D/D/a.jpg"), std::make_pair(100, 80));
    // b.jpg, after the damaged one, is written as usual.
    EXPECT_EQ(SizeOf(Root() + "/D/D/b.jpg"), std::make_pair(32, 24));
}

// jpeg with 200 bytes of its scan data from where (0: its start, 1: its end) XORed with
// mask, never into a marker.
std::string WithDamagedScan(std::string jpeg, double where, unsigned char mask) {
    constexpr std::size_t kCount = 200;
    // Damage starts after the segments: 2 bytes for the start of image, then for each segment its
    // marker and length, 4 bytes, and its data.
    std::size_t scan = 2;  // past the start of image
    for (const test::JpegSegment& segment : test::ReadJpegSegments(jpeg))
        scan += 4 + segment.data.size();
    // The scan ends at the last end-of-image marker; it must hold twice the bytes to damage.
    const std::size_t end = jpeg.rfind("\xff\xd9");
    if (end == std::string::npos || end < scan + 2 * kCount) {
        ADD_FAILURE() << "scan too short to damage";
        return jpeg;
    }
    // where places the start across the scan, leaving room for 200 bytes: 0.5 starts in the
    // middle.
    std::size_t at = scan + static_cast<std::size_t>((end - scan - kCount) * where);
    for (std::size_t changed = 0; changed < kCount; ++at) {
        const auto byte = static_cast<unsigned char>(jpeg[at]);
        // Bytes that are 0xFF or follow one are left alone, so no marker and no stuffed byte after
        // 0xFF changes.
        if (byte == 0xFF || static_cast<unsigned char>(jpeg[at - 1]) == 0xFF) continue;
        const auto damaged = static_cast<unsigned char>(byte ^ mask);
        // A result of 0xFF would start a new marker, so 0x7F is written instead.
        jpeg[at] = static_cast<char>(damaged == 0xFF ? 0x7F : damaged);
        ++changed;
    }
    return jpeg;
}

TEST_F(BatchCommandTest, DamageIsToldWhateverTheSizeOfTheCopyAndTheFilter) {
    struct Damage {
        const char* name;
        double where;
        unsigned char mask;
        const char* told;  // libjpeg's first warning
    };
    const Damage damages[] = {
        {"the decoder runs out of data", 0.5, 0x5A, "Corrupt JPEG data: premature end of data"},
        {"bytes are left before the end marker", 0.9, 0xFF, "Corrupt JPEG data: 36 extraneous"},
    };
    // A 320 x 240 source; its clean decode is what each damaged picture is compared with.
    const std::string whole = test::MakeJpeg(test::Options(320, 240));
    TJPEGImage clean;
    clean.LoadFromMemory(reinterpret_cast<const uint8_t*>(whole.data()), whole.size());
    const TPixelBuffer clean_picture = clean.DecodePicture().pixels;
    const std::string output = Root() + "/S/S/a.jpg";
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        const std::string source =
            temp_.WriteFile("S/a.jpg", WithDamagedScan(whole, damage.where, damage.mask));
        {
            // The damage shows in the picture: it is more than changed bytes.
            TJPEGImage damaged;
            damaged.LoadFromFile(source);
            const TPixelBuffer picture = damaged.DecodePicture().pixels;
            // Damage keeps the picture's size; only its pixels differ.
            ASSERT_EQ(picture.Height(), clean_picture.Height());
            bool differs = false;
            for (int32_t y = 0; y < picture.Height() && !differs; ++y)
                differs = std::memcmp(clean_picture.Row(y), picture.Row(y),
                                      static_cast<std::size_t>(picture.Width()) * 3) != 0;
            EXPECT_TRUE(differs);
        }
        // Two filters times four ratios and one box: ten runs per damage, each after removing the
        // last copy.
        for (const std::string filter : {"nearest", "lanczos"}) {
            for (const std::vector<std::string>& size :
                 std::vector<std::vector<std::string>>{{"--ratio", "50"},
                                                       {"--ratio", "25"},
                                                       {"--ratio", "12"},
                                                       {"--ratio", "5"},
                                                       {"--fit", "7x5"}}) {
                SCOPED_TRACE(filter + " " + size[0] + " " + size[1]);
                // Removed so that the exists check sees this run's copy.
                fs::remove(output);
                const Outcome run =
                    RunBatchProgram({"--jobs", "1", "--filter", filter, size[0], size[1], source});
                EXPECT_EQ(run.status, 1) << run.err;
                EXPECT_NE(run.err.find(source + ": damaged data: " + damage.told),
                          std::string::npos)
                    << run.err;
                EXPECT_TRUE(fs::exists(output));  // written all the same
            }
        }
    }
}

// Six photos in x/, a file that ends the run, then one photo in each of y/ and z/.
class FoldersAfterAFailureTest : public BatchCommandTest {
protected:
    std::string List() {
        std::string list;
        // Six good photos come first in x/.
        for (int i = 0; i < 6; ++i) list += Jpeg("x/p" + std::to_string(i) + ".jpg", 16, 16) + "\n";
        // Its header claims far more pixels than its bytes could hold.
        list += temp_.WriteFile(
                    "x/q.jpg",
                    test::WithFrameSize(test::MakeJpeg(test::Options(16, 16)), 60000, 40000)) +
                "\n";
        list += Jpeg("y/b.jpg", 16, 16) + "\n";
        list += Jpeg("z/c.jpg", 16, 16) + "\n";
        return list;
    }
};

// Whatever the jobs, the failure of q.jpg leaves x/x holding only the six photos before it, and y/
// and z/ without output folders.
TEST_F(FoldersAfterAFailureTest, NoOutputFolderIsLeftForFilesNotWrittenWhateverTheJobs) {
    const std::string list = temp_.WriteFile("list.txt", List());
    for (const char* jobs : {"1", "2", "7", "64"}) {
        SCOPED_TRACE(std::string("--jobs ") + jobs);
        // The output folder is cleared so each job count starts afresh.
        fs::remove_all(Root() + "/x/x");
        const Outcome run = RunBatchProgram({"--jobs", jobs, "--files-from", list});
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_EQ(
            EntryNames(Root() + "/x/x"),
            (std::set<std::string>{"p0.jpg", "p1.jpg", "p2.jpg", "p3.jpg", "p4.jpg", "p5.jpg"}));
        EXPECT_EQ(EntryNames(Root() + "/y"), std::set<std::string>{"b.jpg"});
        EXPECT_EQ(EntryNames(Root() + "/z"), std::set<std::string>{"c.jpg"});
    }
}

TEST_F(BatchCommandTest, AFileNotWrittenLeavesNoFolderMadeForIt) {
    // Refused for the JPEG limit, without pixels, and a save that fails once its folder is
    // made: the output file's path is too long for the system, its folder's is not.
    const std::string refused = Jpeg("w/a.jpg", 655, 1);
    const std::string empty = temp_.WriteFile("v/b.jpg", "");
    const std::string folder_name(200, 'f');
    std::string deep = Root();
    while (deep.size() + 1 + folder_name.size() < 3700) deep += "/" + std::string(100, 'd');
    deep += "/" + folder_name;
    const std::string long_name = std::string(200, 'n') + ".jpg";
    // The source path fits PATH_MAX, and so does its output folder, deep followed by its own last
    // name again; the output file in that folder does not.
    ASSERT_LT(deep.size() + 1 + long_name.size(), std::size_t{PATH_MAX});
    ASSERT_LT(deep.size() + 1 + folder_name.size(), std::size_t{PATH_MAX});
    ASSERT_GE(deep.size() + 1 + folder_name.size() + 1 + long_name.size(), std::size_t{PATH_MAX});
    const std::string too_long = Jpeg(deep.substr(Root().size() + 1) + "/" + long_name, 1, 1);
    const std::string written = Jpeg("u/c.jpg", 1, 1);
    // Four files over two jobs; only c.jpg, 1 x 1 at 10001 %, becomes 100 x 100.
    const Outcome run =
        RunBatchProgram({"--jobs", "2", "--ratio", "10001", refused, empty, too_long, written});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(too_long + ": cannot write "), std::string::npos) << run.err;
    // No output folder is left for a, b or the long-named file, not even the one made before its
    // save failed.
    EXPECT_EQ(EntryNames(Root() + "/w"), std::set<std::string>{"a.jpg"});
    EXPECT_EQ(EntryNames(Root() + "/v"), std::set<std::string>{"b.jpg"});
    EXPECT_EQ(EntryNames(deep), std::set<std::string>{long_name});
    EXPECT_EQ(SizeOf(Root() + "/u/u/c.jpg"), std::make_pair(100, 100));
}

TEST_F(BatchCommandTest, AFifoNamedJpgHoldsNeitherTheRunNorTheDryRun) {
    Jpeg("F/a.jpg", 16, 16);
    const std::string fifo = Root() + "/F/b.jpg";
    // Opening a FIFO for reading blocks until a writer comes, which none ever does here.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    const Outcome run = RunBatchProgram({"--jobs", "1", Root() + "/F"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(fifo + ": not a regular file\n"), std::string::npos) << run.err;
    EXPECT_TRUE(fs::exists(Root() + "/F/F/a.jpg"));
    const Outcome dry = RunBatchProgram({"--dry-run", Root() + "/F"});
    // The dry run finds it too and exits 1.
    EXPECT_EQ(dry.status, 1) << dry.out;
}

TEST_F(BatchCommandTest, FitShrinksIntoTheBoxAsShownAndNeverEnlarges) {
    struct Row {
        const char* name;
        int width, height, orientation;  // 0: no Exif
        std::string box;
        std::pair<int, int> stored;  // the copy's size as its file holds it
    };
    // Turned by 6 or 8, 400 x 300 shows as 300 x 400 and is fitted into 160 x 100 as shown, so it
    // is stored 100 x 75; 4000 x 10 keeps one pixel of height.
    const std::vector<Row> rows = {
        {"landscape", 400, 300, 0, "100x100", {100, 75}},
        {"portrait", 300, 400, 1, "100x100", {75, 100}},
        {"orientation 6", 400, 300, 6, "160x100", {100, 75}},
        {"orientation 8", 400, 300, 8, "160x100", {100, 75}},
        {"already inside", 80, 60, 0, "100x100", {80, 60}},
        {"a side of one pixel", 4000, 10, 0, "100x100", {100, 1}},
    };
    int number = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string folder = "F" + std::to_string(number++);
        test::JpegOptions options = test::Options(row.width, row.height);
        // Orientation 0 means no Exif segment at all.
        if (row.orientation != 0)
            options.app_segments = {test::ExifOrientationSegment(row.orientation)};
        const std::string source = temp_.WriteFile(folder + "/a.jpg", test::MakeJpeg(options));
        const std::string output = Root() + "/" + folder + "/" + folder + "/a.jpg";
        const std::string size =
            std::to_string(row.stored.first) + " x " + std::to_string(row.stored.second);
        // The dry run's size and the written file's must agree.
        const Outcome dry = RunBatchProgram({"--dry-run", "--fit", row.box, source});
        EXPECT_EQ(dry.out, output + ": " + size + ", new\n");
        const Outcome run = RunBatchProgram({"--fit=" + row.box, source});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(SizeOf(output), row.stored);
    }
}

TEST_F(BatchCommandTest, QualityGivesLibjpegsOwnTables) {
    const std::string source = Jpeg("Q/a.jpg", 64, 48);
    // From the lowest quality to the highest, the copy's quantisation tables are exactly
    // libjpeg's.
    for (const int quality : {1, 50, 75, 100}) {
        SCOPED_TRACE(quality);
        const Outcome run = RunBatchProgram({"--quality", std::to_string(quality), source});
        EXPECT_EQ(run.status, 0) << run.err;
        const auto tables =
            test::ReadQuantTables(test::ReadJpegSegments(test::ReadFile(Root() + "/Q/Q/a.jpg")));
        EXPECT_EQ(tables, LibjpegTables(quality));
    }
}

TEST_F(BatchCommandTest, KeepMetadataCarriesExifXmpIptcAndComments) {
    // An Exif segment with text after the orientation.
    const std::string exif = test::ExifOrientationSegment(6) + "camera maker";
    // The lengths keep the embedded NUL bytes inside the strings.
    const std::string xmp = "\xE1" + std::string("http://ns.adobe.com/xap/1.0/\0<x/>", 33);
    const std::string iptc = "\xED" + std::string("Photoshop 3.0\08BIM", 18);
    const std::string comment =
        "\xFE"
        "taken at dawn";
    test::JpegOptions options = test::Options(64, 48);
    options.app_segments = {exif, xmp, iptc, comment};
    const std::string source = temp_.WriteFile("K/a.jpg", test::MakeJpeg(options));
    // Each segment of the copy but its JFIF, tables, frame and scan, as marker and data.
    const auto metadata = [&] {
        std::vector<std::string> segments;
        for (const test::JpegSegment& segment :
             test::ReadJpegSegments(test::ReadFile(Root() + "/K/K/a.jpg"))) {
            // APP1 to APP15 and COM; APP0, the JFIF header, is left out.
            const bool application = segment.marker > 0xE0 && segment.marker <= 0xEF;
            if (!application && segment.marker != 0xFE) continue;
            segments.push_back(std::string(1, static_cast<char>(segment.marker)) + segment.data);
        }
        return segments;
    };
    const Outcome kept = RunBatchProgram({"--keep-metadata", source});
    EXPECT_EQ(kept.status, 0) << kept.err;
    // With --keep-metadata every segment comes through, unchanged and in order.
    EXPECT_EQ(metadata(), (std::vector<std::string>{exif, xmp, iptc, comment}));
    EXPECT_EQ(SizeOf(Root() + "/K/K/a.jpg"), std::make_pair(32, 24));

    const Outcome plain = RunBatchProgram({source});
    EXPECT_EQ(plain.status, 0) << plain.err;
    // Only the orientation, in a block of its own.
    const std::vector<std::string> segments = metadata();
    // Without it one segment is left, a new one holding only the orientation, which loads as 6.
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_NE(segments[0], exif);
    TJPEGImage copy;
    copy.LoadFromFile(Root() + "/K/K/a.jpg");
    EXPECT_EQ(copy.Orientation(), 6);
}

TEST_F(BatchCommandTest, TheDefaultsWriteWhatTheyAlwaysWrote) {
    test::JpegOptions turned = test::Options(90, 70);
    turned.app_segments = {test::ExifOrientationSegment(8),
                           "\xFE"
                           "a comment"};
    turned.icc_profile = test::ReadFile(test::ColordProfile("AdobeRGB1998.icc"));
    Jpeg("S/a.jpg", 100, 80);
    temp_.WriteFile("S/b.jpg", test::MakeJpeg(test::Progressive(test::Options(77, 93))));
    temp_.WriteFile("S/c.jpg", test::MakeJpeg(turned));
    fs::create_directory(Root() + "/Default");
    fs::create_directory(Root() + "/Named");
    // The named settings, quality 90, nearest and 50 %, must give byte for byte what the defaults
    // give, for a baseline file, a progressive one and a turned one with a comment and a profile.
    const Outcome defaults =
        RunBatchProgram({"--fixed-folder", Root() + "/Default", Root() + "/S"});
    const Outcome named =
        RunBatchProgram({"--quality", "90", "--filter", "nearest", "--ratio", "50",
                         "--fixed-folder", Root() + "/Named", Root() + "/S"});
    EXPECT_EQ(defaults.status, 0) << defaults.err;
    EXPECT_EQ(named.status, 0) << named.err;
    for (const std::string name : {"a.jpg", "b.jpg", "c.jpg"}) {
        SCOPED_TRACE(name);
        const std::string written = test::ReadFile(Root() + "/Default/S/" + name);
        EXPECT_FALSE(written.empty());
        EXPECT_TRUE(written == test::ReadFile(Root() + "/Named/S/" + name));
    }
}

// A MATE photo shrunk into 640 x 640: its copies at 90 take about a hundred KiB.
class MaxSizeTest : public BatchCommandTest {
protected:
    void SetUp() override {
        // A system background photo, which must be installed.
        source_ = temp_.WriteFile("M/photo.jpg",
                                  test::ReadFile("/usr/share/backgrounds/mate/nature/Aqua.jpg"));
    }
    Outcome Run(std::vector<std::string> args) {
        // Every run fits into 640 x 640 and names the source last.
        args.insert(args.begin(), {"--fit", "640x640"});
        args.push_back(source_);
        return RunBatchProgram(args);
    }
    std::string Output() const { return Root() + "/M/M/photo.jpg"; }

    std::string source_;
};

TEST_F(MaxSizeTest, TheCopyIsTheHighestQualityThatFits) {
    // The plain run, at quality 90, is the reference.
    const Outcome plain = Run({});
    ASSERT_EQ(plain.status, 0) << plain.err;
    const std::string at_90 = test::ReadFile(Output());
    const uint64_t size_at_90 = at_90.size();
    struct Row {
        const char* name;
        uint64_t limit;
        bool first_fits;  // the copy is the plain run's, at 90
    };
    // Limits above, at and below the size at 90; only the first two let the plain copy stand.
    const std::vector<Row> rows = {
        {"far above", 100u << 20, true},         {"exactly the size at 90", size_at_90, true},
        {"a byte short", size_at_90 - 1, false}, {"two thirds", size_at_90 * 2 / 3, false},
        {"a fifth", size_at_90 / 5, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Outcome run = Run({"--max-size", std::to_string(row.limit)});
        EXPECT_EQ(run.status, 0) << run.err;
        const std::string copy = test::ReadFile(Output());
        EXPECT_LE(copy.size(), row.limit);
        if (row.first_fits) {
            EXPECT_TRUE(copy == at_90);
            continue;
        }
        // The copy's tables must be libjpeg's at some quality below 90.
        const int quality = QualityOfTables(copy);
        ASSERT_GE(quality, 1);
        ASSERT_LT(quality, 90);
        // The copy is the plain run's at its quality, and the next quality up is too large.
        ASSERT_EQ(Run({"--quality", std::to_string(quality)}).status, 0);
        EXPECT_TRUE(test::ReadFile(Output()) == copy) << quality;
        ASSERT_EQ(Run({"--quality", std::to_string(quality + 1)}).status, 0);
        EXPECT_GT(test::ReadFile(Output()).size(), row.limit) << quality;
    }
}

TEST_F(MaxSizeTest, ACopyThatCannotFitIsNotWrittenAndFailsTheRun) {
    // 1 KiB is smaller than the copy at quality 1.
    const Outcome run = Run({"--max-size", "1K"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(": does not fit in 1 KiB even at quality 1\n"), std::string::npos)
        << run.err;
    // Neither the copy nor a temporary of it.
    std::error_code ec;
    // Either the output folder was never made or it is empty.
    EXPECT_TRUE(!fs::exists(Root() + "/M/M", ec) || EntryNames(Root() + "/M/M").empty());

    const Outcome dry = Run({"--dry-run", "--max-size", "300K"});
    EXPECT_EQ(dry.status, 0) << dry.err;
    // 640 x 400 is the fitted size; the dry run tells the limit, not the quality it will take.
    EXPECT_EQ(dry.out, Output() + ": 640 x 400, at most 300 KiB, new\n");
}

TEST_F(BatchCommandTest, Subsampling444SamplesEveryComponentAtEveryPixel) {
    struct Row {
        const char* name;
        std::string jpeg;
    };
    // Baseline and progressive colour, a one-component gray source, and a system photo.
    const std::vector<Row> rows = {
        {"colour", test::MakeJpeg(test::Options(64, 48))},
        {"progressive", test::MakeJpeg(test::Progressive(test::Options(70, 50)))},
        {"gray", test::MakeJpeg(test::Options(64, 48, 1))},
        {"photo", test::ReadFile("/usr/share/backgrounds/mate/nature/Garden.jpg")},
    };
    // 4:2:0: luma sampled 2x2, each chroma component 1x1.
    const std::vector<std::string> half = {"2x2", "1x1", "1x1"};
    const std::vector<std::string> full = {"1x1", "1x1", "1x1"};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string source = temp_.WriteFile("S/a.jpg", row.jpeg);
        const std::string output = Root() + "/S/S/a.jpg";
        ASSERT_EQ(RunBatchProgram({source}).status, 0);
        const std::string plain = test::ReadFile(output);
        // The default is 4:2:0, and naming 420 changes no byte.
        EXPECT_EQ(SamplingOf(plain), half);
        ASSERT_EQ(RunBatchProgram({"--subsampling", "420", source}).status, 0);
        EXPECT_TRUE(test::ReadFile(output) == plain);
        ASSERT_EQ(RunBatchProgram({"--subsampling=444", source}).status, 0);
        EXPECT_EQ(SamplingOf(test::ReadFile(output)), full);
        // A gray source stays gray.
        if (std::string(row.name) != "gray") continue;
        TJPEGImage copy;
        copy.LoadFromFile(output);
        const TPixelBuffer pixels = copy.DecodePicture().pixels;
        int coloured = 0;
        for (int32_t y = 0; y < pixels.Height(); ++y) {
            const uint8_t* p = pixels.Row(y);
            for (int32_t x = 0; x < pixels.Width(); ++x, p += 3)
                coloured += p[0] != p[1] || p[1] != p[2];
        }
        EXPECT_EQ(coloured, 0);
    }
}

// Many small files over seven jobs.
class SignalledRunTest : public BatchCommandTest {
protected:
    // Four hundred copies of one 32 x 24 picture, f1000.jpg to f1399.jpg, on a file system in
    // memory; at 150 % each becomes 48 x 36.
    static constexpr int kCount = 400;
    void SetUp() override {
        const std::string jpeg = test::MakeJpeg(test::Options(32, 24));
        for (int i = 0; i < kCount; ++i)
            many_.WriteFile("Many/f" + std::to_string(1000 + i) + ".jpg", jpeg);
    }
    std::string Source() const { return many_.Path().string() + "/Many"; }
    std::string Outputs() const { return Source() + "/Many"; }
    // Every output is whole, none is a temporary left behind; returns how many there are.
    int ExpectOnlyWholeOutputs() const {
        const std::set<std::string> written = EntryNames(Outputs());
        for (const std::string& name : written) {
            // A temporary's longer name would show here.
            EXPECT_EQ(name.size(), 9u) << name;  // f1234.jpg
            EXPECT_EQ(SizeOf(Outputs() + "/" + name), std::make_pair(48, 36)) << name;
        }
        return static_cast<int>(written.size());
    }

    test::TempFolder many_{test::MemoryFileSystem()};
};

TEST_F(SignalledRunTest, TermHupAndQuitStopTheRunAtOnceAndEndByTheSignal) {
    // Each signal in turn, the outputs cleared first; file 20 is held so that the stop comes
    // mid-run.
    for (const int signal_number : {SIGTERM, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(strsignal(signal_number));
        fs::remove_all(Outputs());
        HeldBatchProcess batch({"--verbose", "--ratio", "150", "--jobs", "7", Source()}, {20});
        ASSERT_EQ(batch.WaitReached(), 20);
        batch.Signal(signal_number);
        EXPECT_TRUE(batch.WaitForErrLine("stopping after the file in progress"));
        batch.Release();
        const Outcome run = batch.Finish();
        // These signals end the run with status 128 plus the signal's number.
        EXPECT_EQ(run.status, 128 + signal_number) << run.err;
        // The files in progress are finished and shown; no other file is started.
        const int done = LastProcessed(run.err);
        // Indexes 0 to 20 were started, so at least 21 are done; fewer than half shows the stop
        // took effect.
        EXPECT_GE(done, 21) << run.err;
        EXPECT_LT(done, kCount / 2) << run.err;
        // Every copy on disk is whole, and their number equals the last progress number.
        EXPECT_EQ(ExpectOnlyWholeOutputs(), done);
    }
}

TEST_F(SignalledRunTest, AnErrorStreamNobodyReadsHoldsNeitherTheRunNorTheStop) {
    // One page: the progress lines (--verbose) fill it after some two hundred files. The run
    // reaching a file well past those shows that the full stream did not hold it.
    HeldBatchProcess batch({"--verbose", "--ratio", "150", "--jobs", "7", Source()}, {300}, 4096,
                           /*tells_stop=*/true);
    ASSERT_EQ(batch.WaitReached(), 300);
    batch.Signal(SIGINT);
    // The stop is counted while file 300 is still held: the rest of the run cannot outpace it.
    ASSERT_EQ(batch.WaitReached(), kNoMoreStarts);
    // Released only after the stop is counted.
    batch.Release();
    // The process ends with its error stream still unread.
    const Outcome run = batch.Finish(/*unread=*/true);
    // A stop with files left unstarted exits 1.
    EXPECT_EQ(run.status, 1);
    const int written = ExpectOnlyWholeOutputs();
    // Files 0 to 300 were all started and finished; fewer than all 400 were written.
    EXPECT_GE(written, 301);
    EXPECT_LT(written, kCount);
}

}  // namespace
}  // namespace pixmora
