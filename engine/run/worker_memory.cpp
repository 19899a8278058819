// Keeping a worker's memory from file to file within the run's budget.
#include "engine/run/worker_memory.h"

#include <algorithm>
#include <utility>

namespace pixmora {

namespace {

// Files of several kinds and sizes alternate in a folder (baseline and progressive, small
// and large): a kept part over twice a file's need goes only once this many files in a
// row have needed so little of it.
constexpr int kSmallerFilesBeforeDropping = 8;

// Whether the kept part serves a file needing needed, counting the files in a row that
// needed less than half of it.
bool Keeps(uint64_t kept, uint64_t needed, int& smaller_in_a_row) {
    if (kept < needed || kept / 2 <= needed) {
        smaller_in_a_row = 0;
        return kept >= needed;
    }
    if (++smaller_in_a_row < kSmallerFilesBeforeDropping) return true;
    smaller_in_a_row = 0;
    return false;
}

}  // namespace

void WorkerMemory::BeginFile(MemoryPool& pool, uint64_t order) {
    turn_.Pass();
    pool_ = &pool;
    turn_ = pool.TakeTurn(order, [this] { Release(); });
}

SourceMemoryHold WorkerMemory::SourceHold() {
    return [this](uint64_t needed, uint64_t wanted) { return HoldSource(needed, wanted); };
}

uint64_t WorkerMemory::HoldSource(uint64_t needed, uint64_t wanted) {
    // Nothing to count against without a pool: a load outside any run.
    if (!pool_) return wanted;
    if (!turn_.Held()) turn_ = pool_->TakeTurn();
    // Besides the source: the picture object's other bytes, the target and libjpeg's memory
    // kept from the last file.
    const uint64_t others = KeptBytes();
    if (turn_.TryGrow(kept_, others + wanted)) {
        kept_.ShrinkTo(others + wanted);
        return wanted;
    }
    if (wanted > needed && turn_.TryGrow(kept_, others + needed)) {
        kept_.ShrinkTo(others + needed);
        return needed;
    }
    arena_.Release();
    target_.Clear();
    const uint64_t rest = KeptBytes();
    kept_.ShrinkTo(rest + needed);
    turn_.Grow(kept_, rest + needed);
    return needed;
}

MemoryReservation WorkerMemory::ShareFor(MemoryPool& pool, uint64_t decoder_bytes,
                                         uint64_t target_bytes, uint64_t other_bytes) {
    if (!Keeps(arena_.Capacity(), decoder_bytes, smaller_for_arena_)) arena_.Release();
    // The file is loaded by now, which let go of the last target.
    if (!Keeps(target_.Capacity(), target_bytes, smaller_for_target_)) target_.Clear();
    kept_.ShrinkTo(KeptBytes());
    const uint64_t source = image_.HeldBytes();
    const uint64_t need = std::max(arena_.Capacity(), decoder_bytes) +
                          std::max(target_.Capacity(), target_bytes) + other_bytes + source;
    if (!turn_.Held() || pool_ != &pool) {
        turn_.Pass();
        pool_ = &pool;
        turn_ = pool.TakeTurn();
    }
    if (!turn_.TryGrow(kept_, need)) {
        arena_.Release();
        target_.Clear();
        const uint64_t file_need = decoder_bytes + target_bytes + other_bytes;
        // The room kept beside the file's bytes goes when it alone is over the budget.
        if (file_need + source > pool.Budget()) image_.TrimHeldBytes();
        kept_.ShrinkTo(image_.HeldBytes());
        turn_.Grow(kept_, file_need + image_.HeldBytes());
    }
    turn_.Pass();
    MemoryReservation share = std::move(kept_);
    arena_.Prepare(decoder_bytes);
    return share;
}

void WorkerMemory::KeepAfterFile(MemoryPool& pool, MemoryReservation share) {
    turn_.Pass();
    // A file that took no share (it failed before) leaves the kept one as it was.
    if (share.Bytes() != 0) kept_ = std::move(share);
    // The file's encoding may have outgrown the bytes its source was counted for.
    if (pool.Waiting() || !pool.TryGrow(kept_, KeptBytes())) {
        Release();
        return;
    }
    kept_.ShrinkTo(KeptBytes());
}

void WorkerMemory::Release() {
    image_ = TJPEGImage();
    arena_.Release();
    target_.Clear();
    kept_.Release();
}

}  // namespace pixmora
