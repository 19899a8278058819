// Shares of the run's memory budget, handed out in turn.
#include "engine/memory/memory_pool.h"

#include <algorithm>

#include "engine/core/errors.h"

namespace pixmora {

// Members start empty, so the assignment's Release gives nothing back.
MemoryReservation::MemoryReservation(MemoryReservation&& other) noexcept {
    *this = std::move(other);
}

MemoryReservation& MemoryReservation::operator=(MemoryReservation&& other) noexcept {
    if (this != &other) {
        // What this held goes back to its own pool before the other's share is taken over.
        Release();
        pool_ = std::exchange(other.pool_, nullptr);
        bytes_ = std::exchange(other.bytes_, 0);
    }
    return *this;
}

void MemoryReservation::Release() {
    if (pool_) pool_->GiveBack(bytes_);
    pool_ = nullptr;
    bytes_ = 0;
}

// Only shrinks: holding 100, ShrinkTo(60) gives 40 back and ShrinkTo(120) does nothing.
void MemoryReservation::ShrinkTo(uint64_t bytes) {
    if (!pool_ || bytes >= bytes_) return;
    pool_->GiveBack(bytes_ - bytes);
    bytes_ = bytes;
}

MemoryTurn::MemoryTurn(MemoryTurn&& other) noexcept : pool_(std::exchange(other.pool_, nullptr)) {}

MemoryTurn& MemoryTurn::operator=(MemoryTurn&& other) noexcept {
    if (this != &other) {
        // A turn this holds is passed on before the other's is taken.
        Pass();
        pool_ = std::exchange(other.pool_, nullptr);
    }
    return *this;
}

void MemoryTurn::Grow(MemoryReservation& held, uint64_t bytes) {
    if (pool_) pool_->Grow(held, bytes);
}

bool MemoryTurn::TryGrow(MemoryReservation& held, uint64_t bytes) {
    return pool_ && pool_->TryGrowInTurn(held, bytes);
}

void MemoryTurn::Pass() {
    if (pool_) pool_->PassTurn();
    pool_ = nullptr;
}

MemoryReservation MemoryPool::Reserve(uint64_t bytes) {
    // Checked first, so a share that can never fit fails without waiting for a turn.
    if (bytes > budget_) throw EMemoryBudgetExceeded(bytes, budget_);
    MemoryTurn turn = TakeTurn();
    MemoryReservation share;
    turn.Grow(share, bytes);
    return share;
}

MemoryTurn MemoryPool::TakeTurn(uint64_t order, const std::function<void()>& give_way) {
    std::unique_lock<std::mutex> lock(mutex_);
    // Arrival numbers break ties: places (5,0), (5,1) and (2,2) are served as (2,2), (5,0), (5,1).
    const std::pair<uint64_t, uint64_t> place(order, arrivals_++);
    waiting_.insert(place);
    // True at once without give_way, so give_way runs once at most.
    bool gave_way = !give_way;
    for (;;) {
        if (!turn_taken_ && *waiting_.begin() == place) break;
        // Called outside the lock, since giving memory back takes it.
        if (short_ && !gave_way) {
            gave_way = true;
            lock.unlock();
            try {
                give_way();
            } catch (...) {
                // A caller leaving the line may uncover a new front, so the others are woken.
                lock.lock();
                waiting_.erase(place);
                lock.unlock();
                changed_.notify_all();
                throw;
            }
            lock.lock();
            continue;
        }
        changed_.wait(lock);
    }
    waiting_.erase(place);
    turn_taken_ = true;
    return MemoryTurn(this);
}

void MemoryPool::Add(MemoryReservation& held, uint64_t bytes) {
    // Callers check that bytes is above what held has, so the difference does not wrap; held
    // becomes this pool's.
    in_use_ += bytes - held.bytes_;
    high_water_ = std::max(high_water_, in_use_);
    held.pool_ = this;
    held.bytes_ = bytes;
}

void MemoryPool::Grow(MemoryReservation& held, uint64_t bytes) {
    if (bytes > budget_) throw EMemoryBudgetExceeded(bytes, budget_);
    // A share of another pool goes back there first, leaving held empty, so all of bytes is
    // counted here.
    if (held.pool_ != nullptr && held.pool_ != this) held.Release();
    std::unique_lock<std::mutex> lock(mutex_);
    if (held.bytes_ >= bytes) return;
    const uint64_t more = bytes - held.bytes_;
    if (budget_ - in_use_ < more) {
        // short_ makes TakeTurn's waiters call give_way and TryGrow refuse; since bytes is within
        // the budget, the wait ends once enough is given back.
        short_ = true;
        // Callers in line keeping memory give it back.
        changed_.notify_all();
        changed_.wait(lock, [&] { return budget_ - in_use_ >= more; });
        short_ = false;
    }
    Add(held, bytes);
}

bool MemoryPool::TryGrowInTurn(MemoryReservation& held, uint64_t bytes) {
    if (held.bytes_ >= bytes) return true;
    // Unlike Grow, a share of another pool is not released: the result is false and held is left
    // as it is.
    if (held.pool_ != nullptr && held.pool_ != this) return false;
    const std::lock_guard<std::mutex> lock(mutex_);
    if (budget_ - in_use_ < bytes - held.bytes_) return false;
    Add(held, bytes);
    return true;
}

bool MemoryPool::TryGrow(MemoryReservation& held, uint64_t bytes) {
    if (held.bytes_ >= bytes) return true;
    if (held.pool_ != nullptr && held.pool_ != this) return false;
    const std::lock_guard<std::mutex> lock(mutex_);
    // Refused while the turn's holder waits for memory, so what is given back for it is not taken
    // from beside it.
    if (short_ || budget_ - in_use_ < bytes - held.bytes_) return false;
    Add(held, bytes);
    return true;
}

void MemoryPool::PassTurn() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        turn_taken_ = false;
    }
    changed_.notify_all();
}

uint64_t MemoryPool::InUse() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return in_use_;
}

uint64_t MemoryPool::HighWater() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return high_water_;
}

bool MemoryPool::Waiting() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return short_;
}

int MemoryPool::WaitingForTurn() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(waiting_.size());
}

void MemoryPool::GiveBack(uint64_t bytes) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        in_use_ -= bytes;
    }
    // Wakes both a Grow waiting for free bytes and callers waiting in TakeTurn.
    changed_.notify_all();
}

}  // namespace pixmora
