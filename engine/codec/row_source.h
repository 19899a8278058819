// One way to decode a loaded file row by row: the decoder's start, the rows read (into
// scratch rows, or straight into the consumer's), the rows nobody wants passed over, the
// end of the scan always reached, the finish, and libjpeg's warnings told to the caller.
// What is done with each row is the consumer's.
#pragma once

#include <cstdint>

#include "engine/codec/decode_warnings.h"
#include "engine/codec/jpeg_decoder.h"
#include "engine/codec/jpeg_image.h"

namespace pixmora {

// Takes the rows a TRowSource delivers, in order.
class TRowConsumer {
public:
    // The first row at or after row the consumer still wants; the rows before it may be
    // passed over. Any row at or past the picture's height when it wants no more.
    virtual int32_t NextWanted(int32_t row) const { return row; }
    // Whether the consumer holds a place for every row, where libjpeg writes it in its own
    // layout (PlaceFor); otherwise rows are decoded into the source's scratch rows.
    virtual bool HoldsPlaces() const { return false; }
    virtual uint8_t* PlaceFor(int32_t row) {
        (void)row;
        return nullptr;
    }
    // Takes row, RowBytes() long in libjpeg's layout (at its place when it has one).
    virtual void TakeRow(int32_t row, const uint8_t* pixels) = 0;

protected:
    ~TRowConsumer() = default;
};

class TRowSource {
public:
    // Starts decoding image's loaded bytes as TJPEGDecoder does (with image's codec arena);
    // image is only read. Throws EJPEG (42 when there are no bytes), EOutOfMemory.
    TRowSource(const TJPEGImage& image, uint64_t memory_limit, int scale_eighths,
               TJPEGDecoder::GrayLevels gray);

    const TJPEGDecoder& Decoder() const { return decoder_; }

    // Hands every row the consumer wants to it and finishes the decompression; returns
    // libjpeg's warnings about the data. When the decoder can pass over rows, unwanted ones
    // are skipped, but the last row is always read: libjpeg takes a skip to the end as the
    // end of the data and reads no further, so damage in the rest of the scan, or between
    // it and the end marker, would go untold. Throws EJPEG (42 when the data ends before
    // a row), EOutOfMemory.
    DecodeWarnings Feed(TRowConsumer& consumer);

private:
    TJPEGDecoder decoder_;
};

}  // namespace pixmora
