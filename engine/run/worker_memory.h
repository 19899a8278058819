// What one worker keeps from one file to the next: its picture object with its file bytes,
// its target picture and libjpeg's large memory, with their share of the run's budget.
//
// Files of a run are mostly alike, so the next one can usually decode and resize in the
// memory the last one left, without asking the system (and paying its page faults) again.
// What is kept counts against the budget like any file's memory; it is given back when the
// worker idles, when the run ends, or when another file waits for memory.
//
// A file is admitted in its turn (BeginFile): its bytes count before they are read or
// mapped (SourceHold), and its share grows to the decoding's need once the header is read
// (ShareFor), when the turn passes on. Only the file whose turn it is ever waits while
// holding memory, so that the files waiting never hold what another needs to finish.
#pragma once

#include <cstdint>

#include "engine/codec/jpeg_image.h"
#include "engine/core/pixel_buffer.h"
#include "engine/memory/codec_arena.h"
#include "engine/memory/memory_pool.h"

namespace pixmora {

class WorkerMemory {
public:
    WorkerMemory() { image_.SetCodecArena(&arena_); }
    WorkerMemory(const WorkerMemory&) = delete;
    WorkerMemory& operator=(const WorkerMemory&) = delete;

    TJPEGImage& Image() { return image_; }
    TPixelBuffer& Target() { return target_; }
    const TCodecArena& Arena() const { return arena_; }

    // Waits for the turn of the file at order in the list (MemoryPool::TakeTurn); what is
    // kept is given back meanwhile if the file in its turn waits for memory.
    void BeginFile(MemoryPool& pool, uint64_t order = MemoryPool::kLastInOrder);
    // For the picture object's load in the file's turn: the file's bytes take their share
    // first, waiting for it if they must (libjpeg's memory and the target are given back
    // first then). Throws EMemoryBudgetExceeded when they are over the whole budget.
    SourceMemoryHold SourceHold();
    // The share of pool for a file whose decoding takes up to decoder_bytes of large memory,
    // whose target takes target_bytes and whose other steps other_bytes, its loaded bytes
    // included: what is kept and fits the file stays (a kept part over twice the need of
    // several files in a row is dropped), and the share covers it and the rest of the
    // file's need. When more is needed than is free at once, libjpeg's memory and the
    // target are given back first and the share is waited for in the file's turn (taken
    // here unless BeginFile took it), which then passes on. Throws EMemoryBudgetExceeded
    // when the need is over the whole budget.
    MemoryReservation ShareFor(MemoryPool& pool, uint64_t decoder_bytes, uint64_t target_bytes,
                               uint64_t other_bytes = 0);
    // After the file: share becomes the kept memory's, shrunk to what is kept; when another
    // file waits for memory, or what is kept has outgrown the share and cannot grow with it,
    // all is given back instead. The file's turn passes on if it has not.
    void KeepAfterFile(MemoryPool& pool, MemoryReservation share);
    // Gives back everything kept, memory and share, the picture object's content included.
    void Release();

    // What is held between files, and the share that counts it.
    uint64_t KeptBytes() const {
        return arena_.Capacity() + target_.Capacity() + image_.HeldBytes();
    }
    uint64_t SharedBytes() const { return kept_.Bytes(); }

private:
    uint64_t HoldSource(uint64_t needed, uint64_t wanted);

    // Declared first: the picture object draws on it and goes before it.
    TCodecArena arena_;
    TJPEGImage image_;
    TPixelBuffer target_;
    MemoryReservation kept_;
    // The file's turn, from BeginFile until its share is had; the pool it is of.
    MemoryTurn turn_;
    MemoryPool* pool_ = nullptr;
    // Files in a row that needed less than half of the kept part.
    int smaller_for_arena_ = 0;
    int smaller_for_target_ = 0;
};

}  // namespace pixmora
