// What a worker passes before it resizes a file. A run needs none; a test holds files there
// to act while they are in progress, without counting on how long a file takes.
#pragma once

#include <cstdint>

namespace pixmora {

class FileGate {
public:
    virtual ~FileGate() = default;
    // On the thread that resizes the file at index, before it is read; may block.
    virtual void Pass(int32_t index) = 0;
    // Once, on the owner's thread, when the run first starts no more files (a stop, or the
    // list's end): it begins none past last_started. Must not wait for a file in progress.
    virtual void NoMoreStarts(int32_t last_started) { (void)last_started; }
};

}  // namespace pixmora
