// Lanczos-3 resize fed by the decoder: a reduced decode where the target is small enough,
// each delivered row handed to the resampler at once.
#include "engine/resample/resize_with_lanczos.h"

#include <new>
#include <utility>
#include <vector>

#include <jerror.h>

#include "engine/codec/jpeg_decoder.h"
#include "engine/codec/jpeg_errors.h"
#include "engine/codec/row_source.h"
#include "engine/core/errors.h"
#include "engine/core/large_allocation.h"
#include "engine/memory/memory_budget.h"
#include "engine/resample/lanczos_resampler.h"
#include "engine/resample/shrink_on_load.h"

namespace pixmora {

namespace {

// Rows libjpeg delivers per read (more than one only with merged upsampling, at most the
// largest vertical sampling factor) and bytes per pixel, at most.
constexpr uint64_t kMostRowsPerRead = 4;
constexpr uint64_t kMostComponents = 4;

// The part of a reduced decode that is picture: libjpeg rounds each dimension up.
double DecodedSpan(int32_t size, int eighths) {
    return static_cast<double>(size) * eighths / TJPEGDecoder::kFullScale;
}

// The decoded rows of one read, and for gray and CMYK files an RGB row and its columns.
uint64_t DecodedRowBytes(int32_t width) {
    return static_cast<uint64_t>(width) *
           (kMostRowsPerRead * kMostComponents + TPixelBuffer::kBytesPerPixel + sizeof(int32_t));
}

// Hands every row to the resampler as it comes, gray and CMYK rows turned into RGB first.
class TLanczosFeed final : public TRowConsumer {
public:
    TLanczosFeed(const TJPEGDecoder& decoder, TLanczosResampler& resampler)
        : decoder_(decoder), resampler_(resampler) {
        if (decoder.Components() == TPixelBuffer::kBytesPerPixel) return;
        const int32_t width = decoder.Width();
        try {
            rgb_.resize(static_cast<size_t>(width) * TPixelBuffer::kBytesPerPixel);
            columns_.resize(static_cast<size_t>(width));
        } catch (const std::bad_alloc&) {
            throw EOutOfMemory();
        }
        for (int32_t x = 0; x < width; ++x) columns_[static_cast<size_t>(x)] = x;
    }

    void TakeRow(int32_t, const uint8_t* pixels) override {
        if (!rgb_.empty()) {
            decoder_.SampleRow(pixels, columns_.data(), decoder_.Width(), rgb_.data());
            pixels = rgb_.data();
        }
        resampler_.AddRow(pixels);
    }

private:
    const TJPEGDecoder& decoder_;
    TLanczosResampler& resampler_;
    TByteBuffer rgb_;
    std::vector<int32_t> columns_;
};

// The memory left to libjpeg once the target and the filter's need are taken from budget.
uint64_t BudgetLeftToDecoder(uint64_t budget, int32_t width, int32_t height, uint64_t need) {
    const uint64_t left = BudgetLeftBesidePicture(budget, width, height);
    if (need > left) throw EOutOfMemory();
    return left - need;
}

}  // namespace

uint64_t LanczosMemoryNeed(int32_t source_width, int32_t source_height, int32_t target_width,
                           int32_t target_height) {
    if (source_width <= 0 || source_height <= 0 || target_width <= 0 || target_height <= 0)
        return 0;
    const int eighths =
        ShrinkOnLoadEighths(source_width, source_height, target_width, target_height);
    const int32_t width = TJPEGDecoder::ScaledSize(source_width, eighths);
    const int32_t height = TJPEGDecoder::ScaledSize(source_height, eighths);
    return TLanczosResampler::MemoryNeed(width, height, DecodedSpan(source_width, eighths),
                                         DecodedSpan(source_height, eighths), target_width,
                                         target_height) +
           DecodedRowBytes(width);
}

DecodedPicture ResizeWithLanczos(const TJPEGImage& image, int32_t width, int32_t height,
                                 TPixelBuffer reuse) {
    if (image.EncodedBytes().empty()) throw EJPEG(JERR_INPUT_EMPTY);
    const uint64_t decoder_memory =
        BudgetLeftToDecoder(image.MemoryBudget(), width, height,
                            LanczosMemoryNeed(image.Width(), image.Height(), width, height));
    const int eighths = ShrinkOnLoadEighths(image.Width(), image.Height(), width, height);
    const double span_x = DecodedSpan(image.Width(), eighths);
    const double span_y = DecodedSpan(image.Height(), eighths);
    DecodedPicture resized;
    resized.pixels = std::move(reuse);
    // The decoder takes its memory, or fails for want of it, before the result does.
    TRowSource decoding(image, decoder_memory, eighths, TJPEGDecoder::GrayLevels::Exact);
    const TJPEGDecoder& decoder = decoding.Decoder();
    resized.pixels.SetSize(width, height);
    TLanczosResampler resampler(decoder.Width(), decoder.Height(), span_x, span_y, resized.pixels);
    TLanczosFeed feed(decoder, resampler);
    resized.warnings = decoding.Feed(feed);
    return resized;
}

}  // namespace pixmora
