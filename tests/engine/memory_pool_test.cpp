// The run's memory pool: turns taken earliest in the list first, a caller in line giving
// back what it keeps to the turn that waits for memory, refusals over the budget, and the
// most held at once.
#include "engine/memory/memory_pool.h"

#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/errors.h"

namespace pixmora {
namespace {

// Until count callers wait for their turn (the pool's own count, not a time).
void AwaitInLine(MemoryPool& pool, int count) {
    while (pool.WaitingForTurn() < count) std::this_thread::yield();
}

TEST(MemoryPool, TurnsGoToTheEarliestInTheListOfThoseWaiting) {
    MemoryPool pool(100);
    std::mutex mutex;
    std::vector<uint64_t> served;
    const auto take = [&](uint64_t order) {
        MemoryTurn turn = pool.TakeTurn(order);
        const std::lock_guard<std::mutex> lock(mutex);
        served.push_back(order);
    };
    MemoryTurn held = pool.TakeTurn(7);
    std::thread later(take, 9);
    AwaitInLine(pool, 1);
    std::thread last(take, MemoryPool::kLastInOrder);
    AwaitInLine(pool, 2);
    std::thread earlier(take, 2);
    AwaitInLine(pool, 3);
    held.Pass();
    later.join();
    last.join();
    earlier.join();
    EXPECT_EQ(served, (std::vector<uint64_t>{2, 9, MemoryPool::kLastInOrder}));
}

TEST(MemoryPool, ACallerInLineGivesBackWhatItKeepsWhenTheTurnWaitsForMemory) {
    MemoryPool pool(100);
    MemoryReservation kept = pool.Reserve(60);
    MemoryTurn turn = pool.TakeTurn(0);
    int gave_way = 0;
    std::thread in_line([&] {
        MemoryTurn next = pool.TakeTurn(1, [&] {
            ++gave_way;
            kept.Release();
        });
        EXPECT_FALSE(pool.Waiting());
    });
    AwaitInLine(pool, 1);
    MemoryReservation share;
    // Not free now: nothing is taken, and nobody is told to wait for it.
    EXPECT_FALSE(turn.TryGrow(share, 80));
    EXPECT_EQ(share.Bytes(), 0u);
    EXPECT_FALSE(pool.Waiting());
    // Had the caller in line kept its 60, this would wait for good.
    turn.Grow(share, 80);
    EXPECT_EQ(share.Bytes(), 80u);
    turn.Pass();
    in_line.join();
    EXPECT_EQ(gave_way, 1);
    EXPECT_EQ(pool.InUse(), 80u);
    EXPECT_EQ(pool.HighWater(), 80u);
}

TEST(MemoryPool, MoreThanTheWholeBudgetIsRefusedAndTheTurnGoesOn) {
    MemoryPool pool(100);
    EXPECT_THROW(pool.Reserve(101), EMemoryBudgetExceeded);
    MemoryReservation share;
    {
        MemoryTurn turn = pool.TakeTurn(0);
        turn.Grow(share, 40);
        EXPECT_THROW(turn.Grow(share, 101), EMemoryBudgetExceeded);
        EXPECT_EQ(share.Bytes(), 40u);
    }
    // Without a turn, growing never passes one who waits, nor takes what is not free.
    EXPECT_TRUE(pool.TryGrow(share, 100));
    EXPECT_FALSE(pool.TryGrow(share, 101));
    share.ShrinkTo(30);
    EXPECT_EQ(pool.InUse(), 30u);
    EXPECT_EQ(pool.Reserve(70).Bytes(), 70u);
    EXPECT_EQ(pool.HighWater(), 100u);
}

}  // namespace
}  // namespace pixmora
