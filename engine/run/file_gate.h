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
};

}  // namespace pixmora
