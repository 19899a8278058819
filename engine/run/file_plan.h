// One listed file's plan, worked out the same way by the run and by pixmora-batch's dry run:
// where its copy goes, how large it is made, the memory that takes, and why nothing would
// be written for it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/codec/jpeg_header.h"
#include "engine/codec/jpeg_image.h"
#include "engine/files/file_entry.h"
#include "engine/resample/fit_inside_box.h"
#include "engine/resample/resample_filter.h"
#include "engine/run/failure_reason.h"
#include "engine/run/file_settings.h"

namespace pixmora {

// The longest side libjpeg can encode.
inline constexpr int32_t kJpegMaxDimension = 65500;

// A source picture as stored, with its Exif orientation (0 when none).
struct SourcePicture {
    int32_t width = 0;
    int32_t height = 0;
    int orientation = 0;
};

// The output's size, and why a target of that size is not written: NoPixels (at the ratio;
// 0 when the box is fitted, where only a source without pixels gives none) or OverJpegLimit
// (refused before anything is decoded). None when it is written.
struct TargetPlan {
    PictureSize size;
    FailureReason refusal;
};

struct FilePlan {
    std::string folder;  // the output folder, ending with the separator
    std::string output;  // the output path: folder followed by the file's name
    TargetPlan target;   // known once the source's header is
    // What decoding the source and making the target take together, the filter's rows and
    // weights included (not the source's own bytes); 0 until known, or when refused.
    uint64_t memory_need = 0;
};

// The plan of a file not read yet: its output folder and path. The folder is a sub folder
// named after the file's folder, inside the fixed folder when the mode is on and it names an
// existing directory, otherwise inside the file's own folder.
FilePlan PlanFile(const TListe_File& entry, const FileSettings& settings);

// The whole plan of a file whose header was read. Throws EOutOfMemory when a target that is
// not refused could never be held at all.
FilePlan PlanFile(const TListe_File& entry, const FileSettings& settings,
                  const TJPEGHeader& header);

// The target of a source picture. Without a box, ScaleDimension of each side at the ratio.
// With one, the box applies to the picture as shown: an orientation that turns it by 90
// degrees (5 to 8) swaps the box's sides for the stored pixels, which the output keeps. A
// negative side is no refusal: it is left to fail as an allocation.
TargetPlan PlanTarget(const FileSettings& settings, const SourcePicture& source);

// Why output would not be written for source now, judged right before it is written (its
// folder made): OwnSource when it names the source file itself (a fixed folder that is the
// source folder's parent, a file directly under the root), ReadOnlyOutput or OutputFolder
// for what the writer leaves alone; None when it would be written.
FailureReason RefuseOutput(const std::string& source, const std::string& output);

// What the filter holds besides the target and libjpeg's memory.
uint64_t FilterMemoryNeed(ResampleFilter filter, int32_t source_width, int32_t source_height,
                          int32_t target_width, int32_t target_height);

// The memory a w x h target and the decoding of the loaded image take together, the
// filter's rows and weights included.
uint64_t FileMemoryNeed(const TJPEGImage& image, int32_t target_width, int32_t target_height,
                        ResampleFilter filter = ResampleFilter::Nearest);
// The same for a file known by its header only.
uint64_t FileMemoryNeed(const TJPEGHeader& header, int32_t target_width, int32_t target_height,
                        ResampleFilter filter = ResampleFilter::Nearest);

}  // namespace pixmora
