// Feeds arbitrary files to the JPEG image object as the run and the preview handle one: the
// header read with its Exif orientation and colour profile, a resize or a picture for a
// box, and the encoding of the result with the profile and metadata carried. The first
// byte is the ratio (its value modulo 126: 0 to 125 %) and, from 126 on, keeps the file's
// metadata for the encoding. When the second byte starts a JPEG file (0xFF), the rest is
// the file, resized to the ratio with nearest-neighbour sampling within a memory budget of
// 1 GiB. Any other second byte chooses the consumers (see TConsumers), and the five bytes
// after it the target's width and height, the box's, and the memory budget; the file
// follows them. The orientation parser also reads all after the first byte as an Exif
// block.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/codec/exif_orientation.h"
#include "engine/codec/jpeg_decoder.h"
#include "engine/codec/jpeg_decompress_object.h"
#include "engine/codec/jpeg_encoder.h"
#include "engine/codec/jpeg_errors.h"
#include "engine/codec/jpeg_header.h"
#include "engine/codec/jpeg_image.h"
#include "engine/codec/picture_to_cover.h"
#include "engine/core/errors.h"
#include "engine/core/pixel_buffer.h"
#include "engine/resample/box_fit.h"
#include "engine/resample/picture_for_box.h"
#include "engine/resample/resize_to_ratio.h"
#include "engine/resample/resize_with_lanczos.h"
#include "engine/resample/scale_dimension.h"

namespace {

constexpr uint64_t kMemoryBudget = uint64_t{1} << 30;
constexpr int32_t kLargestDimension = 65500;

// Decoding a claimed picture of hundreds of megapixels takes seconds whatever the file
// holds, and repeats what smaller ones exercise.
constexpr uint64_t kLargestDecoded = uint64_t{1} << 20;

bool ValidOrientation(int orientation) { return orientation >= 0 && orientation <= 8; }

// Bytes of the coefficients a multi-scan file keeps for the whole picture, as libjpeg
// sizes them: each component's blocks, rounded up to whole MCUs, 128 bytes each.
uint64_t WholeImageCoefficientBytes(const uint8_t* file, size_t size) {
    pixmora::TDecompressObject object;
    jpeg_decompress_struct& info = object.Info();
    object.Run([&] {
        jpeg_mem_src(&info, file, static_cast<unsigned long>(size));
        jpeg_read_header(&info, TRUE);
    });
    uint64_t blocks = 0;
    for (int c = 0; c < info.num_components; ++c) {
        const jpeg_component_info& component = info.comp_info[c];
        const uint64_t h = component.h_samp_factor, v = component.v_samp_factor;
        blocks += (component.width_in_blocks + h - 1) / h * h *
                  ((component.height_in_blocks + v - 1) / v * v);
    }
    return blocks * sizeof(JBLOCK);
}

// Whether the budget surely refuses the resize before decoding: the target alone exceeds
// it, or the file has several scans and their coefficients exceed what the target leaves.
bool SurelyRefused(const pixmora::TJPEGImage& image, int32_t width, int32_t height) {
    const uint64_t target = pixmora::TPixelBuffer::ByteCount(width, height);
    if (target == 0 || target > kMemoryBudget) return true;
    if (!image.ProgressiveEncoding()) return false;
    const pixmora::TByteView file = image.EncodedBytes();
    try {
        return WholeImageCoefficientBytes(file.data(), file.size()) > kMemoryBudget - target;
    } catch (const pixmora::EJPEG&) {
        return false;
    }
}

// The segments of one kind, as marker and data.
std::vector<std::pair<int, std::vector<uint8_t>>> OfKind(const pixmora::TJPEGMetadata& metadata,
                                                         pixmora::MetadataKind kind) {
    std::vector<std::pair<int, std::vector<uint8_t>>> segments;
    for (const pixmora::TMetadataSegment& segment : metadata)
        if (segment.kind == kind) segments.emplace_back(segment.marker, segment.data);
    return segments;
}

// The largest side of a chosen target or box: small pictures exercise the same paths.
constexpr int32_t kLargestChosenSide = 256;

// What the bits of the consumers' byte choose.
struct TConsumers {
    explicit TConsumers(uint8_t choice)
        : lanczos(choice & 1), box_first(choice & 2), box_only(choice & 4) {}
    bool lanczos;    // the Lanczos filter with its reduced decode, not nearest-neighbour
    bool box_first;  // the list line's picture from a reduced decode before the resize
    bool box_only;   // the preview's picture alone, without a resize
};

// A target or box side from a choice byte: below 128 a part of the source's side, from
// (choice + 1) / 128 of it, so that reductions skip rows; from 128 on 1 to 255 pixels
// whatever the source, enlargements included.
int32_t ChosenSide(uint8_t choice, int32_t source) {
    const int32_t side = choice < 128 ? static_cast<int32_t>(int64_t{source} * (choice + 1) / 128)
                                      : (choice - 128) * 2 + 1;
    return std::clamp(side, 1, kLargestChosenSide);
}

// The encoding of picture with what the save takes from image (its progressive setting,
// orientation, colour profile and, when kept, metadata), read back: it has the picture's
// size, the orientation and the profile carried over, and the kept metadata segment for
// segment.
void EncodeAndCheck(const pixmora::TJPEGImage& image, const pixmora::TPixelBuffer& picture,
                    bool keep_metadata) {
    using namespace pixmora;
    TByteBuffer encoded;
    try {
        TEncodeSettings settings;
        settings.progressive = image.ProgressiveEncoding();
        settings.orientation = image.Orientation();
        settings.icc_profile = &image.ICCProfile();
        settings.metadata = image.Metadata();
        EncodeJPEG(picture, settings, encoded);
    } catch (const EJPEG&) {
        return;  // enlarged beyond the format's largest dimension
    }
    const TJPEGHeader header = ReadJPEGHeader(encoded.data(), encoded.size(), keep_metadata);
    const int carried = keep_metadata || image.Orientation() > 1 ? image.Orientation() : 0;
    if (header.width != picture.Width() || header.height != picture.Height() ||
        header.multiple_scans != image.ProgressiveEncoding() || header.orientation != carried)
        __builtin_trap();
    if (header.icc_profile != image.ICCProfile()) __builtin_trap();
    if (keep_metadata != (image.Metadata() != nullptr)) __builtin_trap();
    // The copy writes each kind apart, in the source's order within it.
    if (keep_metadata) {
        for (const MetadataKind kind : {MetadataKind::Exif, MetadataKind::XMP,
                                        MetadataKind::Photoshop, MetadataKind::Comment}) {
            if (OfKind(*image.Metadata(), kind) != OfKind(header.metadata, kind)) __builtin_trap();
        }
    }
}

// The picture a box of box_width x box_height shows of the loaded file: the smallest decode
// that covers the fitted size, reduced to it. Empty when the file cannot be decoded within
// the budget.
pixmora::TPixelBuffer PictureForBox(const pixmora::TJPEGImage& image, int32_t box_width,
                                    int32_t box_height) {
    using namespace pixmora;
    const BoxFit fit = ScaleToBox(image.Width(), image.Height(), box_width, box_height);
    TPixelBuffer decoded;
    try {
        decoded = DecodeToCover(image, fit.width, fit.height);
    } catch (const EJPEG&) {
        return {};
    } catch (const EOutOfMemory&) {
        return {};
    }
    const int eighths = CoveringScaleEighths(image.Width(), image.Height(), fit.width, fit.height);
    if (decoded.Width() != TJPEGDecoder::ScaledSize(image.Width(), eighths) ||
        decoded.Height() != TJPEGDecoder::ScaledSize(image.Height(), eighths))
        __builtin_trap();
    // A reduced decode covers the fitted size.
    if (eighths < TJPEGDecoder::kFullScale &&
        (decoded.Width() < fit.width || decoded.Height() < fit.height))
        __builtin_trap();
    const TPixelBuffer shown = ReduceToShownSize(decoded, box_width, box_height);
    const BoxFit decoded_fit = ScaleToBox(decoded.Width(), decoded.Height(), box_width, box_height);
    if (decoded_fit.width <= 0 || decoded_fit.height <= 0) {
        // A picture thinner than a pixel of the box paints nothing: it is kept as it is.
        if (!shown.SharesPixelsWith(decoded)) __builtin_trap();
    } else if (shown.Width() > box_width || shown.Height() > box_height) {
        __builtin_trap();
    }
    return shown;
}

// The chosen consumers of the file after the choice bytes.
int ConsumeChosen(const uint8_t* data, size_t size, bool keep_metadata) {
    using namespace pixmora;
    constexpr size_t kChoices = 6;
    if (size < kChoices) return 0;
    const TConsumers consumers(data[0]);
    const uint8_t* file = data + kChoices;
    const size_t file_size = size - kChoices;

    TJPEGImage image;
    // From 1 GiB down to a byte: the smaller budgets refuse at each of the consumers' checks.
    image.SetMemoryBudget(kMemoryBudget >> (data[5] % 31));
    image.SetSaveChoices({90, keep_metadata});
    try {
        image.LoadFromMemory(file, file_size);
    } catch (const EJPEG&) {
        return 0;
    } catch (const EDamagedData&) {
        return 0;
    }
    const int32_t width = image.Width(), height = image.Height();
    // Single-scan files are decoded whatever the budget: the largest claims take seconds.
    if (static_cast<uint64_t>(width) * static_cast<uint64_t>(height) > kLargestDecoded) return 0;
    const int32_t target_width = ChosenSide(data[1], width);
    const int32_t target_height = ChosenSide(data[2], height);
    const int32_t box_width = ChosenSide(data[3], width);
    const int32_t box_height = ChosenSide(data[4], height);

    if (consumers.box_first || consumers.box_only) {
        const TPixelBuffer shown = PictureForBox(image, box_width, box_height);
        // A reduced decode leaves the loaded file as it was.
        if (image.EncodedBytes().size() != file_size) __builtin_trap();
        if (consumers.box_only) {
            if (!shown.Empty()) EncodeAndCheck(image, shown, keep_metadata);
            return 0;
        }
    }

    DecodedPicture resized;
    try {
        resized = consumers.lanczos ? ResizeWithLanczos(image, target_width, target_height)
                                    : ResizeToSize(image, target_width, target_height);
    } catch (const EJPEG&) {
        return 0;
    } catch (const EOutOfMemory&) {
        // A resize only reads the loaded file.
        if (image.EncodedBytes().size() != file_size) __builtin_trap();
        return 0;
    }
    if (resized.pixels.Width() != target_width || resized.pixels.Height() != target_height ||
        image.EncodedBytes().size() != file_size)
        __builtin_trap();
    EncodeAndCheck(image, resized.pixels, keep_metadata);
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pixmora;
    if (size < 1) return 0;
    const int32_t ratio = data[0] % 126;
    const bool keep_metadata = data[0] >= 126;
    const uint8_t* file = data + 1;
    const size_t file_size = size - 1;

    if (!ValidOrientation(ReadExifOrientation(file, file_size))) __builtin_trap();
    if (file_size > 0 && file[0] != 0xFF) return ConsumeChosen(file, file_size, keep_metadata);

    TJPEGImage image;
    image.SetMemoryBudget(kMemoryBudget);
    image.SetSaveChoices({90, keep_metadata});
    try {
        image.LoadFromMemory(file, file_size);
    } catch (const EJPEG&) {
        return 0;  // not a JPEG file, or a dimension beyond the format's
    } catch (const EDamagedData&) {
        return 0;  // far too short for its picture
    }
    const int32_t width = image.Width(), height = image.Height();
    if (width < 0 || width > kLargestDimension || height < 0 || height > kLargestDimension)
        __builtin_trap();
    if (!ValidOrientation(image.Orientation())) __builtin_trap();

    const double scale = ratio / 100.0;
    const int32_t target_width = ScaleDimension(width, scale);
    const int32_t target_height = ScaleDimension(height, scale);
    // Of the largest claims only the refusals are run, and they must come.
    const bool refused = SurelyRefused(image, target_width, target_height);
    if (static_cast<uint64_t>(width) * static_cast<uint64_t>(height) > kLargestDecoded && !refused)
        return 0;
    DecodedPicture resized;
    try {
        resized = ResizeToRatio(image, ratio);
    } catch (const EJPEG&) {
        return 0;
    } catch (const EOutOfMemory&) {
        // A resize only reads the loaded file.
        if (image.EncodedBytes().size() != file_size) __builtin_trap();
        return 0;
    }
    if (refused) __builtin_trap();
    if (resized.pixels.Width() != target_width || resized.pixels.Height() != target_height ||
        image.EncodedBytes().size() != file_size)
        __builtin_trap();

    EncodeAndCheck(image, resized.pixels, keep_metadata);
    return 0;
}
