// One memory budget for a whole run: each file takes its share in its turn, before it holds
// anything large, and gives it back when it is done. A file that needs more than is free
// waits, holding the turn, until the files holding memory are done, and then runs alone if
// it must; later files wait behind it, so that it is not passed over for good. Only a file
// needing more than the whole budget fails.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <limits>
#include <mutex>
#include <set>
#include <utility>

namespace pixmora {

class MemoryPool;

// A share of the pool, given back when destroyed. Move-only.
class MemoryReservation {
public:
    MemoryReservation() = default;
    MemoryReservation(MemoryReservation&& other) noexcept;
    MemoryReservation& operator=(MemoryReservation&& other) noexcept;
    ~MemoryReservation() { Release(); }
    MemoryReservation(const MemoryReservation&) = delete;
    MemoryReservation& operator=(const MemoryReservation&) = delete;

    uint64_t Bytes() const { return bytes_; }
    void Release();
    // Gives back what is over bytes.
    void ShrinkTo(uint64_t bytes);

private:
    friend class MemoryPool;
    MemoryReservation(MemoryPool* pool, uint64_t bytes) : pool_(pool), bytes_(bytes) {}

    MemoryPool* pool_ = nullptr;
    uint64_t bytes_ = 0;
};

// The right to take memory from the pool, held by one caller at a time; passed on when
// destroyed. Move-only.
class MemoryTurn {
public:
    MemoryTurn() = default;
    MemoryTurn(MemoryTurn&& other) noexcept;
    MemoryTurn& operator=(MemoryTurn&& other) noexcept;
    ~MemoryTurn() { Pass(); }
    MemoryTurn(const MemoryTurn&) = delete;
    MemoryTurn& operator=(const MemoryTurn&) = delete;

    bool Held() const { return pool_ != nullptr; }
    // Makes held (of this pool, or empty) cover bytes, waiting until the difference is free.
    // Throws EMemoryBudgetExceeded when bytes is over the whole budget.
    void Grow(MemoryReservation& held, uint64_t bytes);
    // The same without waiting: false, and held left as it is, when the difference is not
    // free now.
    bool TryGrow(MemoryReservation& held, uint64_t bytes);
    // Lets the next caller take its turn.
    void Pass();

private:
    friend class MemoryPool;
    explicit MemoryTurn(MemoryPool* pool) : pool_(pool) {}

    MemoryPool* pool_ = nullptr;
};

class MemoryPool {
public:
    // The order of a caller that comes after every numbered one.
    static constexpr uint64_t kLastInOrder = std::numeric_limits<uint64_t>::max();

    explicit MemoryPool(uint64_t budget) : budget_(budget) {}

    uint64_t Budget() const { return budget_; }
    // Waits for the caller's turn and for bytes to be free in it. Throws
    // EMemoryBudgetExceeded when bytes is over the whole budget.
    MemoryReservation Reserve(uint64_t bytes);
    // Waits for the caller's turn: of the callers waiting, the lowest order goes first, and
    // of equal orders the first to come. While the caller waits and the turn's holder waits
    // for memory, give_way is called (once, outside the pool's lock): memory that the caller
    // keeps must not hold up the one whose turn it is.
    MemoryTurn TakeTurn(uint64_t order = kLastInOrder, const std::function<void()>& give_way = {});
    // Makes held (of this pool, or empty) cover bytes without waiting and without a turn:
    // true when it does already, or when the difference is free and nobody waits for
    // memory; otherwise held is left as it is.
    bool TryGrow(MemoryReservation& held, uint64_t bytes);
    // Whether the turn's holder waits for memory.
    bool Waiting();
    // Callers waiting for their turn.
    int WaitingForTurn();
    // The bytes held by reservations now, and the most they held at once.
    uint64_t InUse();
    uint64_t HighWater();

private:
    friend class MemoryReservation;
    friend class MemoryTurn;
    void GiveBack(uint64_t bytes);
    // Adds more to held under the lock.
    void Add(MemoryReservation& held, uint64_t bytes);
    void Grow(MemoryReservation& held, uint64_t bytes);
    bool TryGrowInTurn(MemoryReservation& held, uint64_t bytes);
    void PassTurn();

    const uint64_t budget_;
    std::mutex mutex_;
    std::condition_variable changed_;
    uint64_t in_use_ = 0;
    uint64_t high_water_ = 0;
    bool turn_taken_ = false;
    bool short_ = false;  // the turn's holder waits for memory
    uint64_t arrivals_ = 0;
    std::set<std::pair<uint64_t, uint64_t>> waiting_;  // order, arrival
};

}  // namespace pixmora
