/*
 * Workers call Pass with their file index. It records the index as reached, then blocks while that
 * index is held and the gate has not been opened. Hold, Release and Open change the shared sets
 * under one mutex and wake every waiter, which then rechecks its condition.
 */
#include "support/held_files.h"

namespace pixmora::test {

HeldFiles::~HeldFiles() { Open(); }

void HeldFiles::Hold(int32_t index) {
    const std::lock_guard<std::mutex> lock(mutex_);
    held_.insert(index);
}

void HeldFiles::Release(int32_t index) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        held_.erase(index);
    }
    changed_.notify_all();
}

void HeldFiles::Open() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        open_ = true;
        held_.clear();
    }
    changed_.notify_all();
}

bool HeldFiles::Reached(int32_t index) {
    const std::lock_guard<std::mutex> lock(mutex_);
    return reached_.count(index) != 0;
}

void HeldFiles::Pass(int32_t index) {
    std::unique_lock<std::mutex> lock(mutex_);
    reached_.insert(index);
    changed_.wait(lock, [&] { return open_ || held_.count(index) == 0; });
}

}  // namespace pixmora::test
