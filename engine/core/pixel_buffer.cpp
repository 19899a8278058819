// Allocation rules of the 24-bit picture: sizes checked before any memory is taken.
#include "engine/core/pixel_buffer.h"

#include <cstring>

#include "engine/core/errors.h"
#include "engine/core/large_allocation.h"
#include "engine/core/physical_memory.h"

namespace pixmora {

namespace {

uint64_t RowBytes(int32_t width) {
    // Rounds a row up to a multiple of 4 bytes: width 5 gives 15 bytes, padded to 16.
    return (static_cast<uint64_t>(width) * TPixelBuffer::kBytesPerPixel + 3) & ~uint64_t{3};
}

}  // namespace

uint64_t TPixelBuffer::ByteCount(int32_t width, int32_t height) {
    // A zero or negative dimension gives 0, which CheckedByteCount refuses.
    if (width <= 0 || height <= 0) return 0;
    uint64_t total = 0;
    // A product that overflows 64 bits also gives 0.
    if (__builtin_mul_overflow(RowBytes(width), static_cast<uint64_t>(height), &total)) return 0;
    return total;
}

uint64_t TPixelBuffer::CheckedByteCount(int32_t width, int32_t height) {
    const uint64_t bytes = ByteCount(width, height);
    // The SIZE_MAX test refuses sizes a narrower size_t could not hold.
    if (bytes == 0 || bytes > PhysicalMemoryBytes() || bytes > SIZE_MAX) throw EOutOfMemory();
    return bytes;
}

void TPixelBuffer::SetSize(int32_t width, int32_t height) {
    const uint64_t bytes = CheckedByteCount(width, height);
    // New memory is needed when none is held, when it is shared with a copy, or when it is too
    // small; otherwise it is reused as it is.
    if (!storage_ || storage_.use_count() > 1 || storage_->capacity < bytes) {
        auto fresh = std::make_shared<Storage>();
        // Drop the old pixels first so that two large pictures are never held at once.
        storage_.reset();
        fresh->data.reset(static_cast<uint8_t*>(AllocateLarge(bytes)));
        if (!fresh->data) {
            // The old storage has already been dropped, so the size is cleared to match.
            width_ = height_ = 0;
            stride_ = 0;
            throw EOutOfMemory();
        }
        fresh->capacity = bytes;
        storage_ = std::move(fresh);
    }
    width_ = width;
    height_ = height;
    stride_ = RowBytes(width);
}

void TPixelBuffer::FreeBlock::operator()(uint8_t* block) const { FreeLarge(block); }

void TPixelBuffer::Clear() {
    storage_.reset();
    width_ = height_ = 0;
    stride_ = 0;
}

uint8_t* TPixelBuffer::Row(int32_t y) {
    // Writable access first gives this picture pixels of its own.
    Detach();
    return storage_->data.get() + stride_ * y;
}

void TPixelBuffer::Detach() {
    // A sole owner writes in place.
    if (storage_.use_count() <= 1) return;
    // Only stride times height bytes are copied, so the copy's capacity is exactly that, not the
    // original's.
    const size_t bytes = stride_ * static_cast<size_t>(height_);
    auto own = std::make_shared<Storage>();
    own->data.reset(static_cast<uint8_t*>(AllocateLarge(bytes)));
    if (!own->data) throw EOutOfMemory();
    own->capacity = bytes;
    std::memcpy(own->data.get(), storage_->data.get(), bytes);
    storage_ = std::move(own);
}

}  // namespace pixmora
