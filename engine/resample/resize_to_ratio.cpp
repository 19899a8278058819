// Streaming nearest-neighbour resize: rows are sampled into the target as the decoder
// delivers them, which gives the same pixels as decoding everything and stretching it.
#include "engine/resample/resize_to_ratio.h"

#include <cstring>
#include <utility>
#include <vector>

#include "engine/codec/jpeg_decoder.h"
#include "engine/codec/row_source.h"
#include "engine/memory/memory_budget.h"
#include "engine/resample/nearest_neighbour.h"
#include "engine/resample/scale_dimension.h"

namespace pixmora {

namespace {

// Samples the rows the target takes as they come; rows no target row maps to are not
// wanted, and none once the target is full.
class TNearestSampler final : public TRowConsumer {
public:
    TNearestSampler(const TJPEGDecoder& decoder, TPixelBuffer& target)
        : decoder_(decoder),
          target_(target),
          source_height_(decoder.Height()),
          columns_(NearestSourceIndices(decoder.Width(), target.Width())),
          wanted_(NearestSourceIndex(0, source_height_, target.Height())) {}

    int32_t NextWanted(int32_t) const override {
        return target_row_ < target_.Height() ? wanted_ : source_height_;
    }

    void TakeRow(int32_t row, const uint8_t* pixels) override {
        const int32_t target_height = target_.Height();
        if (target_row_ >= target_height || wanted_ != row) return;
        uint8_t* out = target_.Row(target_row_);
        decoder_.SampleRow(pixels, columns_.data(), target_.Width(), out);
        // Enlarging repeats the row just sampled.
        const size_t row_bytes =
            static_cast<size_t>(target_.Width()) * TPixelBuffer::kBytesPerPixel;
        while (++target_row_ < target_height &&
               (wanted_ = NearestSourceIndex(target_row_, source_height_, target_height)) == row)
            std::memcpy(target_.Row(target_row_), out, row_bytes);
    }

private:
    const TJPEGDecoder& decoder_;
    TPixelBuffer& target_;
    const int32_t source_height_;
    const std::vector<int32_t> columns_;
    int32_t target_row_ = 0;
    int32_t wanted_;
};

}  // namespace

DecodedPicture ResizeToRatio(const TJPEGImage& image, int32_t ratio, TPixelBuffer reuse) {
    const double scale = ratio / 100.0;
    return ResizeToSize(image, ScaleDimension(image.Width(), scale),
                        ScaleDimension(image.Height(), scale), std::move(reuse));
}

DecodedPicture ResizeToSize(const TJPEGImage& image, int32_t width, int32_t height,
                            TPixelBuffer reuse) {
    const uint64_t decoder_memory = BudgetLeftBesidePicture(image.MemoryBudget(), width, height);
    DecodedPicture resized;
    resized.pixels = std::move(reuse);
    // The decoder takes its memory, or fails for want of it, before the result does.
    TRowSource decoding(image, decoder_memory, TJPEGDecoder::kFullScale,
                        TJPEGDecoder::GrayLevels::Dithered);
    resized.pixels.SetSize(width, height);
    TNearestSampler sampler(decoding.Decoder(), resized.pixels);
    resized.warnings = decoding.Feed(sampler);
    return resized;
}

}  // namespace pixmora
