// pixmora-batch's whole process: the signal watcher, the command over the standard streams
// and the end of the process, by the exit status or by the signal that stopped the run.
#pragma once

#include <string>
#include <vector>

#include "engine/run/file_gate.h"

namespace pixmora {

// Runs the command with args and ends the process; never returns. Call it before the
// process has any other thread: every thread must leave the signals to the watcher. Every
// file of the run passes gate, when given, before it is resized.
[[noreturn]] void RunBatchProcess(const std::vector<std::string>& args, FileGate* gate = nullptr);

}  // namespace pixmora
