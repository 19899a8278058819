// A JPEG file as the run and the preview handle it: loading maps (or reads) the whole file
// and parses only its header, decoding happens on demand and leaves the object as it was,
// and saving encodes the 24-bit pixels it is given with what the load found (the scan mode,
// orientation, colour profile and metadata) and the save choices.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/codec/chroma_subsampling.h"
#include "engine/codec/decoded_picture.h"
#include "engine/codec/jpeg_encoder.h"
#include "engine/codec/jpeg_metadata.h"
#include "engine/core/byte_view.h"
#include "engine/core/large_allocation.h"
#include "engine/core/pixel_buffer.h"
#include "engine/files/atomic_file_writer.h"
#include "engine/files/mapped_file.h"
#include "engine/files/source_file.h"
#include "engine/memory/codec_arena.h"

namespace pixmora {

// What a save writes besides the picture; the defaults are the window's.
struct TSaveChoices {
    int quality = 90;  // libjpeg's, 1 to 100
    // Carry the file's Exif, XMP, Photoshop (IPTC) and comment segments, not only its
    // orientation and colour profile.
    bool keep_metadata = false;
    // With keep_metadata: take every GPS position out of the carried segments (see
    // RemoveLocation). Without it none is carried: the orientation-only Exif holds none.
    bool strip_location = false;
    ChromaSubsampling subsampling = ChromaSubsampling::Half;
    // The most bytes a saved file may take: the save takes the highest quality up to
    // quality whose encoding fits. 0: no limit, one encoding at quality.
    uint64_t max_bytes = 0;
};

class TJPEGImage {
public:
    TJPEGImage() = default;
    // Copies are cheap: they share the encoded data.
    TJPEGImage(const TJPEGImage&) = default;
    TJPEGImage& operator=(const TJPEGImage&) = default;

    // Maps (or reads) all bytes of the file and parses the header; the previous content is
    // dropped first. A 0-byte file gives 0 x 0 without error. Throws ENotRegularFile (a
    // FIFO, device, socket or folder), EFOpenError, EJPEG (53 not a JPEG file, 41 a
    // dimension above 65500), EDamagedData (a Huffman-coded file with fewer bits than its
    // picture has blocks: it cannot be whole). Sets ProgressiveEncoding() to whether the
    // file has more than one scan, Orientation() to its Exif orientation and ICCProfile()
    // to its RGB colour profile. hold, when given, is told the memory the file's bytes will
    // take before they are read or mapped (see SourceMemoryHold), and may refuse it.
    void LoadFromFile(const std::string& path, const SourceMemoryHold& hold = {});
    // The same with the file's bytes given in memory (copied).
    void LoadFromMemory(const uint8_t* data, size_t size);

    // Applies from the next load on: keep_metadata to what the load keeps of the file's
    // segments, quality to the saves after it.
    void SetSaveChoices(const TSaveChoices& choices) { save_choices_ = choices; }

    // The memory one decoding may take (see memory_budget.h); 0, the start, means
    // DefaultMemoryBudget().
    void SetMemoryBudget(uint64_t bytes) { memory_budget_ = bytes; }
    uint64_t MemoryBudget() const;

    // Where the decodings of this object (not of its copies) take libjpeg's large memory
    // from; null, the start: from the system. The arena must outlive the decodings.
    void SetCodecArena(TCodecArena* arena) { arena_.arena = arena; }
    TCodecArena* CodecArena() const { return arena_.arena; }

    // The loaded header's size (after a save, the saved pixels').
    int32_t Width() const;
    int32_t Height() const;

    // Whether the next encoding is progressive: set by the last load.
    bool ProgressiveEncoding() const { return progressive_; }
    // What decoding the loaded file at full size holds besides its picture: the whole
    // image's coefficients of a multi-scan file and libjpeg's rows and tables, generously.
    uint64_t DecoderMemoryNeed() const;
    // Exif orientation of the last loaded file (1 to 8), 0 when it had none; a save carries
    // it when it is not 1.
    int Orientation() const { return orientation_; }
    // ICC profile of the last loaded file, byte for byte, when it describes RGB colours;
    // empty when the file had none, or a gray, CMYK or damaged one. A save carries it.
    const std::vector<uint8_t>& ICCProfile() const;
    // The carried metadata segments of the last loaded file, when it was loaded with
    // keep_metadata; null otherwise. A save carries them, its Exif in place of the
    // orientation-only one.
    const TJPEGMetadata* Metadata() const { return metadata_.get(); }
    // What the last load left out of the metadata to take its location out, one note per
    // kind of segment (see RemoveLocation); empty when nothing was left out.
    const std::vector<std::string>& MetadataNotes() const { return metadata_notes_; }

    // The memory the object's file bytes take: the loaded (or saved) file's, read or
    // mapped, the room kept beside them for the next ones, and the buffer of the encodings
    // tried under a size limit.
    uint64_t HeldBytes() const;
    // Lets go of what HeldBytes counts beyond the file bytes themselves (the room kept for
    // later files and the buffer of the encodings tried), at the cost of a copy.
    void TrimHeldBytes();

    // The loaded (or last saved) file bytes; empty when there are none. Valid until the
    // next load or save of this object (copies keep theirs).
    TByteView EncodedBytes() const;

    // The whole picture at full size in 24-bit RGB, the loaded bytes decoded (gray files
    // dithered to 236 levels), with libjpeg's warnings about the data. Throws EJPEG (42 when
    // there are no bytes), EOutOfMemory (before decoding when the picture and the decoder's
    // memory exceed the budget).
    DecodedPicture DecodePicture() const;
    // The loaded bytes decoded at scale_eighths / 8 of the full size (1 to 8). Throws as
    // DecodePicture.
    DecodedPicture DecodePicture(int scale_eighths) const;

    // Encodes pixels with the progressive setting, orientation, colour profile and metadata
    // of the last load and the save choices, and writes them to path. The file appears
    // complete or not at all; an existing file is replaced only by a complete one, and not
    // at all when its owner write bit is clear. The encoding takes the place, and the
    // memory, of the loaded bytes: afterwards the object holds the saved file (its size is
    // the pixels'), so that a worker's next load reuses that memory again. Under a size
    // limit the encodings tried take turns in that memory and in a second buffer the object
    // keeps for the next saves (counted in HeldBytes); only the chosen one is written.
    // Throws EFCreateError, EJPEG (41 for a dimension above 65500; 42 when pixels is empty),
    // ESizeLimitExceeded (nothing written).
    void SavePictureToFile(const TPixelBuffer& pixels, const std::string& path);
    // The same, up to the last step: the file is written whole but takes its name only when
    // the result is committed.
    TPendingFile SavePictureToPendingFile(const TPixelBuffer& pixels, const std::string& path);

private:
    struct TJPEGData {
        // The file mapped, or its bytes in memory (read, copied or encoded).
        TMappedFile mapped;
        TByteBuffer bytes;
        int32_t width = 0;
        int32_t height = 0;
        TByteView View() const { return mapped.Mapped() ? mapped.View() : TByteView(bytes); }
    };

    // Bytes for new data, reusing the memory of the held data when no copy shares it; the
    // held data is dropped.
    TByteBuffer TakeSpareBytes();
    // Drops the content before a load; returns bytes to load into.
    TByteBuffer StartLoad();
    // Makes the mapping, or bytes when nothing is mapped, the loaded file and parses its
    // header.
    void FinishLoad(TByteBuffer bytes, TMappedFile mapped);

    // Encodes pixels with settings into out at the highest quality up to the save choices'
    // whose encoding fits in their max_bytes, trying others in the spare buffer. Throws
    // ESizeLimitExceeded when none fits.
    void EncodeWithin(const TPixelBuffer& pixels, TEncodeSettings settings, TByteBuffer& out);

    // The buffer of the encodings tried belongs to this object alone; copies start without.
    struct TSpareBuffer {
        TByteBuffer bytes;
        TSpareBuffer() = default;
        TSpareBuffer(const TSpareBuffer&) {}
        TSpareBuffer& operator=(const TSpareBuffer&) { return *this; }
    };

    // The worker's arena belongs to this object alone; copies start without.
    struct TArenaLink {
        TCodecArena* arena = nullptr;
        TArenaLink() = default;
        TArenaLink(const TArenaLink&) {}
        TArenaLink& operator=(const TArenaLink&) { return *this; }
    };

    std::shared_ptr<TJPEGData> data_;
    TArenaLink arena_;
    TSpareBuffer spare_;
    bool progressive_ = false;
    int orientation_ = 0;
    uint64_t coefficient_bytes_ = 0;
    // Shared by copies; null when the last load had no RGB profile.
    std::shared_ptr<const std::vector<uint8_t>> icc_profile_;
    // Shared by copies; null unless the last load kept its metadata.
    std::shared_ptr<const TJPEGMetadata> metadata_;
    std::vector<std::string> metadata_notes_;
    TSaveChoices save_choices_;
    uint64_t memory_budget_ = 0;
};

}  // namespace pixmora
