// pixmora-batch: resizes JPEG files from the command line with the engine's parallel run.
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include <sys/syscall.h>
#include <unistd.h>

#include "cli/batch_command.h"
#include "cli/interrupt_watcher.h"
#include "cli/standard_output.h"
#include "engine/run/run_control.h"

int main(int argc, char** argv) {
    pixmora::RunControl control;
    // Before any other thread, so that every thread leaves the signals to the watcher.
    pixmora::InterruptWatcher watcher(control);
    const std::vector<std::string> args(argv + 1, argv + argc);
    pixmora::DescriptorOutput output(STDOUT_FILENO);
    std::ostream out(&output);
    int status = pixmora::RunBatchCommand(args, std::cin, out, std::cerr,
                                          isatty(STDERR_FILENO) == 1, control);
    if (const int error_number = output.Close(); error_number != 0) {
        // Straight to the descriptor: the progress printer may hold standard error's stream.
        const std::string message =
            std::string("pixmora-batch: write error: ") + std::strerror(error_number) + '\n';
        if (write(STDERR_FILENO, message.data(), message.size()) < 0) {
            // Nowhere left to tell it; the exit status still does.
        }
        status = pixmora::kExitOutputError;
    }
    watcher.EndBySignalThatStopped();
    // Not exit(): the progress printer may still be blocked on a standard error that nobody
    // reads, holding the stream that exit would flush. The process ends as _exit ends it,
    // by the system call itself, which the thread checker's _exit (flushing the streams
    // first) would also wait on.
    syscall(SYS_exit_group, status);
    _exit(status);
}
