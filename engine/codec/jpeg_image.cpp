// Loading, decoding on demand, and saving given pixels.
#include "engine/codec/jpeg_image.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

#include "engine/codec/jpeg_decoder.h"
#include "engine/codec/jpeg_encoder.h"
#include "engine/codec/jpeg_errors.h"
#include "engine/codec/jpeg_header.h"
#include "engine/codec/metadata_location.h"
#include "engine/codec/quality_search.h"
#include "engine/codec/row_source.h"
#include "engine/core/errors.h"
#include "engine/files/atomic_file_writer.h"
#include "engine/files/source_file.h"
#include "engine/memory/memory_budget.h"

namespace pixmora {

namespace {

// Every row kept: libjpeg's RGB rows are already the picture's layout and are decoded in
// place, other rows turned into RGB.
class TWholePicture final : public TRowConsumer {
public:
    // Sizes the picture to the decoder's output. Three-component rows are decoded straight into
    // it, so the column list is built only for other data: every column from 0 to Width()-1 in
    // order (width 4 gives 0,1,2,3), passed to SampleRow.
    explicit TWholePicture(const TJPEGDecoder& decoder) : decoder_(decoder) {
        picture.SetSize(decoder.Width(), decoder.Height());
        if (HoldsPlaces()) return;
        columns_.resize(static_cast<size_t>(decoder.Width()));
        for (int32_t x = 0; x < decoder.Width(); ++x) columns_[static_cast<size_t>(x)] = x;
    }

    // Three components are RGB rows already in the picture's layout, so PlaceFor hands out the
    // picture's own rows.
    bool HoldsPlaces() const override { return decoder_.Components() == 3; }
    uint8_t* PlaceFor(int32_t row) override { return picture.Row(row); }
    // Rows decoded in place need nothing more; other rows are converted by the decoder into the
    // same picture row.
    void TakeRow(int32_t row, const uint8_t* pixels) override {
        if (!HoldsPlaces())
            decoder_.SampleRow(pixels, columns_.data(), decoder_.Width(), picture.Row(row));
    }

    TPixelBuffer picture;

private:
    const TJPEGDecoder& decoder_;
    std::vector<int32_t> columns_;
};

}  // namespace

// The old buffer is reused only when no copy shares data_ (use_count 1), so a copy's bytes are
// never taken from under it. clear empties the buffer but keeps its capacity, and data_ is dropped
// either way, which releases a mapping too.
TByteBuffer TJPEGImage::TakeSpareBytes() {
    TByteBuffer spare;
    if (data_ && data_.use_count() == 1) spare = std::move(data_->bytes);
    data_.reset();
    spare.clear();
    return spare;
}

// data_ is already dropped here, so if the read or the header parse fails after this, the object
// is left empty (0 x 0, no bytes) and does not keep the previous file.
TByteBuffer TJPEGImage::StartLoad() {
    TByteBuffer bytes = TakeSpareBytes();
    progressive_ = false;
    orientation_ = 0;
    coefficient_bytes_ = 0;
    icc_profile_.reset();
    metadata_.reset();
    metadata_notes_.clear();
    return bytes;
}

void TJPEGImage::FinishLoad(TByteBuffer bytes, TMappedFile mapped) {
    auto data = std::make_shared<TJPEGData>();
    data->bytes = std::move(bytes);
    data->mapped = std::move(mapped);
    // The view prefers the mapping. An empty view (a 0-byte file) skips the header, leaving 0 x 0
    // and the defaults that StartLoad set.
    const TByteView view = data->View();
    if (!view.empty()) {
        TJPEGHeader header = ReadJPEGHeader(view.data(), view.size(), save_choices_.keep_metadata);
        data->width = header.width;
        data->height = header.height;
        progressive_ = header.multiple_scans;
        orientation_ = header.orientation;
        coefficient_bytes_ = header.coefficient_bytes;
        if (!header.icc_profile.empty())
            icc_profile_ =
                std::make_shared<const std::vector<uint8_t>>(std::move(header.icc_profile));
        // Must run before the move below empties header.metadata; the notes say which kinds of
        // segment were left out.
        if (save_choices_.keep_metadata && save_choices_.strip_location)
            metadata_notes_ = RemoveLocation(header.metadata);
        if (save_choices_.keep_metadata)
            metadata_ = std::make_shared<const TJPEGMetadata>(std::move(header.metadata));
    }
    data_ = std::move(data);
}

void TJPEGImage::LoadFromFile(const std::string& path, const SourceMemoryHold& hold) {
    TByteBuffer bytes = StartLoad();
    // A worker's picture object reads files of common sizes into the memory it keeps; the
    // rest are mapped, so that their size costs no heap.
    constexpr uint64_t kReadUpTo = 64u << 20;
    // 64u << 20 is 64 MiB; without an arena the read limit passed is 0.
    TMappedFile mapped = ReadSourceFile(path, bytes, CodecArena() ? kReadUpTo : 0, hold);
    FinishLoad(std::move(bytes), std::move(mapped));
}

void TJPEGImage::LoadFromMemory(const uint8_t* data, size_t size) {
    TByteBuffer bytes = StartLoad();
    // The copy reuses the spare capacity; an allocation failure becomes EOutOfMemory, with the
    // object already emptied.
    try {
        bytes.assign(data, data + size);
    } catch (const std::bad_alloc&) {
        throw EOutOfMemory();
    }
    FinishLoad(std::move(bytes), TMappedFile());
}

uint64_t TJPEGImage::MemoryBudget() const {
    return memory_budget_ != 0 ? memory_budget_ : DefaultMemoryBudget();
}

uint64_t TJPEGImage::DecoderMemoryNeed() const {
    if (EncodedBytes().empty()) return 0;
    return pixmora::DecoderMemoryNeed(coefficient_bytes_, Width());
}

int32_t TJPEGImage::Width() const { return data_ ? data_->width : 0; }

int32_t TJPEGImage::Height() const { return data_ ? data_->height : 0; }

const std::vector<uint8_t>& TJPEGImage::ICCProfile() const {
    static const std::vector<uint8_t> none;
    return icc_profile_ ? *icc_profile_ : none;
}

// Capacities count rather than sizes, since unused room still takes memory; the spare buffer
// counts even with nothing loaded.
uint64_t TJPEGImage::HeldBytes() const {
    const uint64_t spare = spare_.bytes.capacity();
    return data_ ? data_->bytes.capacity() + data_->mapped.View().size() + spare : spare;
}

void TJPEGImage::TrimHeldBytes() {
    TByteBuffer().swap(spare_.bytes);
    // Only a sole owner whose buffer has room beyond its bytes is shrunk. A buffer with a capacity
    // of 10 MiB holding 3 MiB is copied into one reserved at 3 MiB, then swapped in.
    if (!data_ || data_.use_count() != 1 || data_->bytes.capacity() == data_->bytes.size()) return;
    try {
        TByteBuffer exact;
        exact.reserve(data_->bytes.size());
        exact.assign(data_->bytes.begin(), data_->bytes.end());
        data_->bytes.swap(exact);
    } catch (const std::bad_alloc&) {
        throw EOutOfMemory();
    }
}

TByteView TJPEGImage::EncodedBytes() const { return data_ ? data_->View() : TByteView(); }

DecodedPicture TJPEGImage::DecodePicture() const { return DecodePicture(TJPEGDecoder::kFullScale); }

DecodedPicture TJPEGImage::DecodePicture(int scale_eighths) const {
    // The decoder may use the budget left after the scaled picture's size. Decoding runs on a
    // const object, so the loaded state stays as it was.
    if (EncodedBytes().empty()) throw EJPEG(JERR_INPUT_EMPTY);
    const uint64_t decoder_memory =
        BudgetLeftBesidePicture(MemoryBudget(), TJPEGDecoder::ScaledSize(Width(), scale_eighths),
                                TJPEGDecoder::ScaledSize(Height(), scale_eighths));
    TRowSource source(*this, decoder_memory, scale_eighths, TJPEGDecoder::GrayLevels::Dithered);
    TWholePicture whole(source.Decoder());
    DecodedPicture decoded;
    decoded.warnings = source.Feed(whole);
    decoded.pixels = std::move(whole.picture);
    return decoded;
}

void TJPEGImage::SavePictureToFile(const TPixelBuffer& pixels, const std::string& path) {
    SavePictureToPendingFile(pixels, path).Commit();
}

TPendingFile TJPEGImage::SavePictureToPendingFile(const TPixelBuffer& pixels,
                                                  const std::string& path) {
    if (pixels.Empty()) throw EJPEG(JERR_INPUT_EMPTY);
    // The loaded bytes go first: their memory, or a mapping's, is not held beside the
    // encoding's.
    auto data = std::make_shared<TJPEGData>();
    // Taking the spare bytes drops data_ first, so the loaded buffer or mapping is not held beside
    // the encoding; if encoding throws, the object is left empty. The header fields stay, so later
    // saves keep the same settings.
    data->bytes = TakeSpareBytes();
    TEncodeSettings settings;
    settings.progressive = progressive_;
    settings.orientation = orientation_;
    settings.icc_profile = icc_profile_.get();
    settings.quality = save_choices_.quality;
    settings.subsampling = save_choices_.subsampling;
    settings.metadata = metadata_.get();
    settings.arena = CodecArena();
    if (save_choices_.max_bytes != 0)
        EncodeWithin(pixels, settings, data->bytes);
    else
        EncodeJPEG(pixels, settings, data->bytes);
    data->width = pixels.Width();
    data->height = pixels.Height();
    data_ = std::move(data);
    // The view is taken from data_ after the move, so it points into the buffer the object keeps
    // while the file is written.
    const TByteView bytes = data_->View();
    return WriteFilePending(path, bytes.data(), bytes.size());
}

void TJPEGImage::EncodeWithin(const TPixelBuffer& pixels, TEncodeSettings settings,
                              TByteBuffer& out) {
    // settings is a copy, so the candidate qualities never reach the caller. Each candidate is
    // encoded into the spare buffer. One that fits and beats the kept quality is swapped into out,
    // and out's old buffer becomes the next scratch. With a limit of 500000: 80 giving 480000 is
    // kept, then 82 giving 495000 replaces it.
    const uint64_t limit = save_choices_.max_bytes;
    TByteBuffer& tried = spare_.bytes;
    int kept = 0;  // the quality of out's encoding; 0: none yet
    const int quality =
        HighestQualityWithin(settings.quality, limit, [&](int candidate) -> uint64_t {
            settings.quality = candidate;
            EncodeJPEG(pixels, settings, tried);
            const uint64_t size = tried.size();
            // The search tries higher qualities only once one fits: the last that fits is
            // the best so far.
            if (size <= limit && candidate > kept) {
                out.swap(tried);
                kept = candidate;
            }
            return size;
        });
    // Clearing keeps the spare buffer's capacity for later saves. A result of 0 means no quality
    // fitted, and out was never swapped, so it holds no encoding.
    tried.clear();
    if (quality == 0) throw ESizeLimitExceeded(limit);
}

}  // namespace pixmora
