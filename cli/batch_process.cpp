// The process around the batch command.
#include "cli/batch_process.h"

#include <cstring>
#include <iostream>

#include <sys/syscall.h>
#include <unistd.h>

#include "cli/batch_command.h"
#include "cli/interrupt_watcher.h"
#include "cli/standard_output.h"
#include "engine/run/run_control.h"

namespace pixmora {

void RunBatchProcess(const std::vector<std::string>& args, FileGate* gate) {
    RunControl control;
    // Before any other thread, so that every thread leaves the signals to the watcher.
    InterruptWatcher watcher(control);
    DescriptorOutput output(STDOUT_FILENO);
    std::ostream out(&output);
    int status =
        RunBatchCommand(args, std::cin, out, std::cerr, isatty(STDERR_FILENO) == 1, control, gate);
    if (const int error_number = output.Close(); error_number != 0) {
        // Straight to the descriptor: the progress printer may hold standard error's stream.
        const std::string message =
            std::string("pixmora-batch: write error: ") + std::strerror(error_number) + '\n';
        if (write(STDERR_FILENO, message.data(), message.size()) < 0) {
            // Nowhere left to tell it; the exit status still does.
        }
        status = kExitOutputError;
    }
    watcher.EndBySignalThatStopped();
    // Not exit(): the progress printer may still be blocked on a standard error that nobody
    // reads, holding the stream that exit would flush. The process ends as _exit ends it,
    // by the system call itself, which the thread checker's _exit (flushing the streams
    // first) would also wait on.
    syscall(SYS_exit_group, status);
    _exit(status);
}

}  // namespace pixmora
