// Bump allocation over one kept block.
#include "engine/memory/codec_arena.h"

#include "engine/core/large_allocation.h"

namespace pixmora {

namespace {

// libjpeg aligns its objects itself; a cache line keeps pieces from sharing one.
constexpr uint64_t kPieceAlignment = 64;

}  // namespace

// Skipped while pieces are lent. Otherwise it rewinds, keeping a block big enough or taking one of
// exactly bytes; for 0, bytes over SIZE_MAX or a failed allocation no block remains and Take
// returns null.
void TCodecArena::Prepare(uint64_t bytes) noexcept {
    if (users_ > 0) return;
    used_ = 0;
    if (block_ && capacity_ >= bytes) return;
    Release();
    if (bytes == 0 || bytes > SIZE_MAX) return;
    block_ = static_cast<unsigned char*>(AllocateLarge(static_cast<size_t>(bytes)));
    if (!block_) return;
    capacity_ = bytes;
    ++blocks_allocated_;
}

void TCodecArena::Release() noexcept {
    if (users_ > 0) return;
    FreeLarge(block_);
    block_ = nullptr;
    capacity_ = 0;
    used_ = 0;
}

void* TCodecArena::Take(size_t bytes) noexcept {
    if (!block_) return nullptr;
    // Rounds up to the next multiple of 64: used_ 65 gives start 128, and used_ 128 stays 128.
    const uint64_t start = (used_ + kPieceAlignment - 1) & ~(kPieceAlignment - 1);
    // The first test keeps the subtraction from wrapping.
    if (start > capacity_ || capacity_ - start < bytes) return nullptr;
    used_ = start + bytes;
    ++pieces_lent_;
    return block_ + start;
}

bool TCodecArena::Owns(const void* piece) const noexcept {
    const auto* at = static_cast<const unsigned char*>(piece);
    return block_ != nullptr && at >= block_ && at < block_ + capacity_;
}

// Only the last user's end rewinds the block, so pieces still lent are not handed out again.
void TCodecArena::EndUse() noexcept {
    if (users_ > 0 && --users_ == 0) used_ = 0;
}

}  // namespace pixmora
