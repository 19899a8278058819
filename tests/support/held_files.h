// A gate for a run's workers that holds chosen files until the test lets them go, so that
// a test acts while a file is in progress by the order of events, never by its size.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <set>

#include "engine/run/file_gate.h"

namespace pixmora::test {

class HeldFiles : public FileGate {
public:
    // Lets every file go: nothing may wait on a gate that is gone.
    ~HeldFiles() override;

    // The file at index waits at the gate until Release.
    void Hold(int32_t index);
    void Release(int32_t index);
    // Lets every file go, now and later.
    void Open();
    // Whether the file at index has reached the gate (it may be waiting there).
    bool Reached(int32_t index);

    void Pass(int32_t index) override;

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::set<int32_t> held_;
    std::set<int32_t> reached_;
    bool open_ = false;
};

}  // namespace pixmora::test
