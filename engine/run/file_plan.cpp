// The rules that decide, for each file, the output path, the target and its refusals.
#include "engine/run/file_plan.h"

#include <filesystem>
#include <system_error>

#include "engine/files/atomic_file_writer.h"
#include "engine/resample/resize_with_lanczos.h"
#include "engine/resample/scale_dimension.h"

namespace pixmora {

namespace {

// A box is used only when both of its sides are positive; a zero or negative side means the ratio
// applies instead.
bool FitsInBox(const FileSettings& settings) {
    return settings.fit_width > 0 && settings.fit_height > 0;
}

// The ratio is a percentage, so 50 scales each side by 0.5. For orientations 5 to 8 a 4000 x 3000
// stored picture with an 800 x 600 box is shrunk into 600 wide by 800 high.
PictureSize TargetSize(const FileSettings& settings, const SourcePicture& source) {
    if (!FitsInBox(settings)) {
        const double scale = settings.ratio / 100.0;
        return {ScaleDimension(source.width, scale), ScaleDimension(source.height, scale)};
    }
    const bool turned = source.orientation >= 5 && source.orientation <= 8;
    return turned ? ShrinkInsideBox(source.width, source.height, settings.fit_height,
                                    settings.fit_width)
                  : ShrinkInsideBox(source.width, source.height, settings.fit_width,
                                    settings.fit_height);
}

// A zero side counts only when the other side is not negative: 0 x -1 is not refused here and is
// left to fail as an allocation.
bool HasNoPixels(const PictureSize& size) {
    return (size.width == 0 && size.height >= 0) || (size.height == 0 && size.width >= 0);
}

// Each side is checked alone: 65501 x 10 is refused, 65500 x 65500 is not.
bool OverJpegLimit(const PictureSize& size) {
    return size.width > kJpegMaxDimension || size.height > kJpegMaxDimension;
}

// When the two paths cannot be compared (error_code set), the output is not treated as the source.
bool IsOwnSource(const std::string& source, const std::string& output) {
    std::error_code ec;
    return std::filesystem::equivalent(source, output, ec) && !ec;
}

}  // namespace

// Only the folder and output path are known here; target and memory_need keep their defaults until
// the header-based overload fills them.
FilePlan PlanFile(const TListe_File& entry, const FileSettings& settings) {
    FilePlan plan;
    plan.folder = ComposeOutputFolder(entry, settings.fixed_folder_mode, settings.fixed_folder);
    plan.output = plan.folder + entry.FileName;
    return plan;
}

// The memory need is worked out only for a target that is not refused, so a refused plan keeps
// memory_need at 0.
FilePlan PlanFile(const TListe_File& entry, const FileSettings& settings,
                  const TJPEGHeader& header) {
    FilePlan plan = PlanFile(entry, settings);
    plan.target = PlanTarget(settings, {header.width, header.height, header.orientation});
    if (plan.target.refusal.kind == FailureKind::None)
        plan.memory_need = FileMemoryNeed(header, plan.target.size.width, plan.target.size.height,
                                          settings.filter);
    return plan;
}

// The no-pixels test comes first, so a 0 x 70000 target reads as NoPixels, not OverJpegLimit.
TargetPlan PlanTarget(const FileSettings& settings, const SourcePicture& source) {
    TargetPlan plan;
    plan.size = TargetSize(settings, source);
    if (HasNoPixels(plan.size)) {
        plan.refusal.kind = FailureKind::NoPixels;
        plan.refusal.ratio = FitsInBox(settings) ? 0 : settings.ratio;
    } else if (OverJpegLimit(plan.size)) {
        // The encoder would refuse it after the whole decode and stretch.
        plan.refusal.kind = FailureKind::OverJpegLimit;
        plan.refusal.width = plan.size.width;
        plan.refusal.height = plan.size.height;
    }
    return plan;
}

// The own-source test runs before the writer's refusals, so a read-only source named as its own
// output is reported as OwnSource.
FailureReason RefuseOutput(const std::string& source, const std::string& output) {
    FailureReason reason;
    if (IsOwnSource(source, output)) {
        reason.kind = FailureKind::OwnSource;
        return reason;
    }
    switch (DestinationRefusal(output)) {
        case TDestinationRefusal::ReadOnly:
            reason.kind = FailureKind::ReadOnlyOutput;
            reason.path = output;
            break;
        case TDestinationRefusal::Folder:
            reason.kind = FailureKind::OutputFolder;
            reason.path = output;
            break;
        case TDestinationRefusal::None:
            break;
    }
    return reason;
}

// Nearest holds no rows or weights of its own, so only Lanczos adds a need.
uint64_t FilterMemoryNeed(ResampleFilter filter, int32_t source_width, int32_t source_height,
                          int32_t target_width, int32_t target_height) {
    if (filter != ResampleFilter::Lanczos) return 0;
    return LanczosMemoryNeed(source_width, source_height, target_width, target_height);
}

// Sums the target's bytes, the loaded image's decoder need and the filter's rows and weights.
uint64_t FileMemoryNeed(const TJPEGImage& image, int32_t target_width, int32_t target_height,
                        ResampleFilter filter) {
    return TPixelBuffer::CheckedByteCount(target_width, target_height) + image.DecoderMemoryNeed() +
           FilterMemoryNeed(filter, image.Width(), image.Height(), target_width, target_height);
}

// Like the image form, but the decoder's need comes from the header's coefficient bytes and width.
uint64_t FileMemoryNeed(const TJPEGHeader& header, int32_t target_width, int32_t target_height,
                        ResampleFilter filter) {
    return TPixelBuffer::CheckedByteCount(target_width, target_height) +
           DecoderMemoryNeed(header.coefficient_bytes, header.width) +
           FilterMemoryNeed(filter, header.width, header.height, target_width, target_height);
}

}  // namespace pixmora
