// The decode loop every row-by-row consumer shares.
#include "engine/codec/row_source.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include <jerror.h>

#include "engine/codec/jpeg_errors.h"
#include "engine/core/errors.h"
#include "engine/core/large_allocation.h"

namespace pixmora {

namespace {

// The image's bytes; there must be some.
TByteView BytesToDecode(const TJPEGImage& image) {
    const TByteView bytes = image.EncodedBytes();
    // An image with no loaded bytes fails here with the same error Feed raises when data runs out,
    // before any decoder is built.
    if (bytes.empty()) throw EJPEG(JERR_INPUT_EMPTY);
    return bytes;
}

}  // namespace

// BytesToDecode runs inside the member initialiser, so the empty check happens before decoder_ is
// constructed; the size is then read again from the image.
TRowSource::TRowSource(const TJPEGImage& image, uint64_t memory_limit, int scale_eighths,
                       TJPEGDecoder::GrayLevels gray)
    : decoder_(BytesToDecode(image).data(), image.EncodedBytes().size(), memory_limit,
               scale_eighths, gray, image.CodecArena()) {}

DecodeWarnings TRowSource::Feed(TRowConsumer& consumer) {
    const int32_t height = decoder_.Height();
    const int32_t chunk = decoder_.RowsPerRead();
    const size_t row_bytes = decoder_.RowBytes();
    // An in-place consumer has rows written straight into its own memory, so no scratch buffer is
    // allocated for it.
    const bool in_place = consumer.HoldsPlaces();
    TByteBuffer scratch;
    std::vector<uint8_t*> rows;
    // A refused vector allocation becomes EOutOfMemory, the engine's single allocation failure.
    try {
        rows.resize(static_cast<size_t>(chunk));
        if (!in_place) scratch.resize(row_bytes * static_cast<size_t>(chunk));
    } catch (const std::bad_alloc&) {
        throw EOutOfMemory();
    }
    // Scratch row pointers are set once and reused for every read; in-place pointers are set again
    // before each read.
    if (!in_place)
        for (int32_t i = 0; i < chunk; ++i)
            rows[static_cast<size_t>(i)] = scratch.data() + row_bytes * static_cast<size_t>(i);

    while (decoder_.NextRow() < height) {
        const int32_t first = decoder_.NextRow();
        if (decoder_.CanSkipRows()) {
            // Once the consumer wants no more, all rows but the last are passed over.
            const int32_t wanted = consumer.NextWanted(first);
            // For example, with height 100, at row 10 a consumer that wants nothing more returns
            // 500, so next is 99: 89 rows are skipped and row 99 is still read.
            const int32_t next = wanted < height ? wanted : height - 1;
            if (next > first) {
                decoder_.SkipRows(next - first);
                // The loop condition reads NextRow again, and the skip has advanced it.
                continue;
            }
        }
        // The last read may be shorter: with chunk 16 and height 100, first 96 gives a count of 4.
        const int32_t count = std::min(chunk, height - first);
        if (in_place)
            for (int32_t i = 0; i < count; ++i)
                rows[static_cast<size_t>(i)] = consumer.PlaceFor(first + i);
        const int32_t read = decoder_.ReadRows(rows.data(), count);
        // A read that makes no progress would loop for ever, so it is taken as data ending early.
        if (read == 0) throw EJPEG(JERR_INPUT_EMPTY);
        // Fewer rows than count may come back; only those are delivered, and the next pass resumes
        // at NextRow.
        for (int32_t i = 0; i < read; ++i)
            consumer.TakeRow(first + i, rows[static_cast<size_t>(i)]);
    }
    decoder_.Finish();
    return DecodeWarnings{decoder_.Warnings(), decoder_.FirstWarning()};
}

}  // namespace pixmora
