// libjpeg compression into a growable memory buffer owned by C++.
#include "engine/codec/jpeg_encoder.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include <jerror.h>
#include <jpeglib.h>

#include "engine/codec/exif_orientation.h"
#include "engine/codec/jpeg_compress_object.h"

namespace pixmora {

namespace {

// The first buffer size when out has less capacity; EmptyDestination then doubles it: 64 KiB, 128
// KiB, 256 KiB.
constexpr size_t kFirstBufferBytes = 64 * 1024;

// Destination manager writing into a byte buffer; growth failures become libjpeg's
// out-of-memory error instead of an exception crossing libjpeg.
struct TVectorDestination : jpeg_destination_mgr {
    // Borrowed from EncodeJPEG's caller; the callbacks reach it by casting info->dest back to this
    // type, which holds because jpeg_destination_mgr is its base.
    TByteBuffer* out = nullptr;
};

// Catching everything keeps an exception from resize from unwinding through libjpeg's C frames;
// callers turn false into ERREXIT, which longjmps out.
bool Grow(TByteBuffer& out, size_t size) noexcept {
    try {
        out.resize(size);
        return true;
    } catch (...) {
        return false;
    }
}

void InitDestination(j_compress_ptr info) {
    auto* destination = static_cast<TVectorDestination*>(info->dest);
    TByteBuffer& out = *destination->out;
    // EncodeJPEG cleared out but kept its capacity, so a reused 1 MiB buffer becomes a 1 MiB first
    // buffer without reallocating.
    const size_t size = out.capacity() > kFirstBufferBytes ? out.capacity() : kFirstBufferBytes;
    if (!Grow(out, size)) ERREXIT(info, JERR_OUT_OF_MEMORY);
    destination->next_output_byte = out.data();
    destination->free_in_buffer = out.size();
}

boolean EmptyDestination(j_compress_ptr info) {
    auto* destination = static_cast<TVectorDestination*>(info->dest);
    TByteBuffer& out = *destination->out;
    const size_t used = out.size();
    // libjpeg calls this when free_in_buffer reaches 0, so all of used is written; doubling leaves
    // the new half free, and the pointer is rebuilt from out.data() because resize may move the
    // bytes.
    if (!Grow(out, used * 2)) ERREXIT(info, JERR_OUT_OF_MEMORY);
    destination->next_output_byte = out.data() + used;
    destination->free_in_buffer = out.size() - used;
    return TRUE;
}

void TermDestination(j_compress_ptr info) {
    auto* destination = static_cast<TVectorDestination*>(info->dest);
    // Cutting the unwritten tail leaves out.size() equal to the encoded length, while the capacity
    // stays for the next encode.
    destination->out->resize(destination->out->size() - destination->free_in_buffer);
}

// Writes the segments of metadata of one kind, in their order; between
// jpeg_start_compress and the first row.
void WriteMetadata(j_compress_ptr info, const TJPEGMetadata* metadata, MetadataKind kind) {
    if (!metadata) return;
    for (const TMetadataSegment& segment : *metadata) {
        if (segment.kind != kind) continue;
        // A segment read from a file is never longer than a marker can hold.
        jpeg_write_marker(info, segment.marker, segment.data.data(),
                          static_cast<unsigned int>(segment.data.size()));
    }
}

// A source carrying Exif suppresses the orientation-only segment, so only its own Exif is written.
bool HoldsExif(const TJPEGMetadata* metadata) {
    return metadata && std::any_of(metadata->begin(), metadata->end(), [](const auto& segment) {
               return segment.kind == MetadataKind::Exif;
           });
}

}  // namespace

void EncodeJPEG(const TPixelBuffer& picture, const TEncodeSettings& settings, TByteBuffer& out) {
    // The rows point into picture's memory; the const_cast only fits jpeg_write_scanlines'
    // non-const row type.
    std::vector<JSAMPROW> rows(static_cast<size_t>(picture.Height()));
    for (int32_t y = 0; y < picture.Height(); ++y)
        rows[static_cast<size_t>(y)] = const_cast<JSAMPROW>(picture.Row(y));
    // Orientation 1 is upright and needs no tag; the payload is built outside Run, so its
    // allocation cannot throw from inside libjpeg's calls.
    const std::string exif = settings.orientation > 1 && !HoldsExif(settings.metadata)
                                 ? MakeExifOrientationPayload(settings.orientation)
                                 : std::string();
    out.clear();

    // destination is declared before object, so it outlives the compressor that points to it.
    TVectorDestination destination;
    destination.out = &out;
    destination.init_destination = InitDestination;
    destination.empty_output_buffer = EmptyDestination;
    destination.term_destination = TermDestination;

    TCompressObject object(settings.arena);
    jpeg_compress_struct& info = object.Info();
    info.dest = &destination;
    info.image_width = static_cast<JDIMENSION>(picture.Width());
    info.image_height = static_cast<JDIMENSION>(picture.Height());
    // jpeg_set_defaults reads in_color_space and input_components, so both must be set before it
    // runs.
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    object.Run([&] {
        jpeg_set_defaults(&info);
        jpeg_set_quality(&info, settings.quality, TRUE);
        // After jpeg_set_defaults, which sets Y to 2 x 2; setting all three to 1 x 1 makes 4:4:4.
        if (settings.subsampling == ChromaSubsampling::Full) {
            for (int i = 0; i < info.num_components; ++i) {
                info.comp_info[i].h_samp_factor = 1;
                info.comp_info[i].v_samp_factor = 1;
            }
        }
        // After the sampling factors and defaults, as the progression script depends on the
        // component count.
        if (settings.progressive) jpeg_simple_progression(&info);
        info.dct_method = JDCT_FLOAT;
        info.optimize_coding = FALSE;
        info.write_JFIF_header = TRUE;
        info.JFIF_major_version = 1;
        info.JFIF_minor_version = 1;
        // Density unit 0 with 1:1 records only the aspect ratio: square pixels.
        info.density_unit = 0;
        info.X_density = 1;
        info.Y_density = 1;
        // Markers may be written only between jpeg_start_compress and the first row, so all
        // segments go here, in file order.
        jpeg_start_compress(&info, TRUE);
        if (!exif.empty())
            jpeg_write_marker(&info, JPEG_APP0 + 1, reinterpret_cast<const JOCTET*>(exif.data()),
                              static_cast<unsigned int>(exif.size()));
        WriteMetadata(&info, settings.metadata, MetadataKind::Exif);
        WriteMetadata(&info, settings.metadata, MetadataKind::XMP);
        // A profile read from a file spans at most 255 segments, as it will here.
        if (settings.icc_profile && !settings.icc_profile->empty())
            jpeg_write_icc_profile(&info, settings.icc_profile->data(),
                                   static_cast<unsigned int>(settings.icc_profile->size()));
        WriteMetadata(&info, settings.metadata, MetadataKind::Photoshop);
        WriteMetadata(&info, settings.metadata, MetadataKind::Comment);
        jpeg_write_scanlines(&info, rows.data(), static_cast<JDIMENSION>(rows.size()));
        // Calls TermDestination, which trims out to the written bytes.
        jpeg_finish_compress(&info);
    });
}

}  // namespace pixmora
