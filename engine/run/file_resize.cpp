// The steps every file of a run goes through.
#include "engine/run/file_resize.h"

#include <utility>

#include "engine/codec/picture_to_cover.h"
#include "engine/resample/picture_for_box.h"
#include "engine/resample/resize_to_ratio.h"
#include "engine/resample/resize_with_lanczos.h"
#include "engine/run/copy_settings.h"
#include "engine/run/file_plan.h"

namespace pixmora {

namespace {

// The file's steps; share is the file's part of memory once taken.
FileResult ResizeWithShare(const FileJob& job, WorkerMemory& kept, MemoryReservation& share,
                           MemoryPool& memory, RunControl& control, OutputFolders* folders,
                           const std::function<bool()>& picture_wanted) {
    TJPEGImage& image = kept.Image();
    TPixelBuffer& target = kept.Target();
    FileResult result;
    result.output = job.plan.output;
    const FileSettings& settings = job.settings;
    try {
        TSaveChoices choices;
        choices.quality = settings.quality;
        choices.keep_metadata = settings.keep_metadata;
        choices.strip_location = settings.strip_location;
        choices.subsampling = settings.subsampling;
        choices.max_bytes = settings.max_size;
        image.SetSaveChoices(choices);
        // The file's bytes count in the budget before they are read.
        image.LoadFromFile(job.entry.FullName, kept.SourceHold());
        result.source_width = image.Width();
        result.source_height = image.Height();
        result.source_bytes = static_cast<int64_t>(image.EncodedBytes().size());
        result.metadata_notes = image.MetadataNotes();
        result.measured = true;
        const TargetPlan planned =
            PlanTarget(settings, {image.Width(), image.Height(), image.Orientation()});
        result.target_width = planned.size.width;
        result.target_height = planned.size.height;
        if (planned.refusal.kind != FailureKind::None) {
            // No pixels: nothing to write. Over JPEG's limit: refused now, as a save that
            // cannot be done, rather than by the encoder after the whole decode; the run goes
            // on either way.
            result.outcome = planned.refusal.kind == FailureKind::NoPixels
                                 ? FileOutcome::NoPixels
                                 : FileOutcome::SaveFailed;
            result.failure = planned.refusal;
            return result;
        }
        share =
            kept.ShareFor(memory, image.DecoderMemoryNeed(),
                          TPixelBuffer::CheckedByteCount(result.target_width, result.target_height),
                          FilterMemoryNeed(settings.filter, image.Width(), image.Height(),
                                           result.target_width, result.target_height));
        image.SetMemoryBudget(share.Bytes() - image.HeldBytes());
        // The pixels go back to the worker's target, whose memory they were written into,
        // and are saved from there.
        DecodedPicture resized =
            settings.filter == ResampleFilter::Lanczos
                ? ResizeWithLanczos(image, result.target_width, result.target_height,
                                    std::move(target))
                : ResizeToSize(image, result.target_width, result.target_height, std::move(target));
        target = std::move(resized.pixels);
        result.warnings = resized.warnings.count;
        result.warning = std::move(resized.warnings.first);
    } catch (const std::exception& failure) {
        result.outcome = FileOutcome::LoadFailed;
        result.failure = FailureReasonOf(failure, FailureStage::Load, job.plan.output);
        return result;
    } catch (...) {
        result.outcome = FileOutcome::LoadFailed;
        result.failure.kind = FailureKind::Other;
        return result;
    }

    const BoxFit fit =
        ScaleToBox(image.Width(), image.Height(), settings.box_width, settings.box_height);
    const bool boxed = fit.width > 0 && fit.height > 0;
    // The file's picture as the window shows it, from the loaded file (the save takes its
    // memory).
    const auto show = [&] {
        if (!boxed) return;
        try {
            if (result.target_width < fit.width || result.target_height < fit.height) {
                // A copy smaller than the box shows the file from a reduced decode instead.
                result.shown = ReduceToShownSize(DecodeToCover(image, fit.width, fit.height),
                                                 settings.box_width, settings.box_height);
            } else {
                result.shown = ReduceToShownSize(target, settings.box_width, settings.box_height);
            }
        } catch (...) {
            // The file is written all the same; the window shows no picture of it.
        }
    };
    try {
        const std::string& folder = job.plan.folder;
        if (folders)
            folders->Ensure(folder);
        else
            EnsureFolder(folder);
        result.failure = RefuseOutput(job.entry.FullName, job.plan.output);
        if (result.failure.kind != FailureKind::None) {
            result.outcome = FileOutcome::SaveFailed;
            show();
            return result;
        }
        if (boxed && (!picture_wanted || picture_wanted())) show();
        const auto hold = control.EnterSave();
        result.pending = image.SavePictureToPendingFile(target, job.plan.output);
        if (settings.record_settings)
            result.unrecorded =
                !result.pending.SetAttribute(kCopySettingsAttribute, CopySettingsRecord(settings));
        result.output_bytes = static_cast<int64_t>(image.EncodedBytes().size());
        result.outcome = FileOutcome::Saved;
    } catch (const std::exception& failure) {
        result.outcome = FileOutcome::SaveFailed;
        result.failure = FailureReasonOf(failure, FailureStage::Save, job.plan.output);
    } catch (...) {
        result.outcome = FileOutcome::SaveFailed;
        result.failure.kind = FailureKind::Other;
    }
    // A failed save is shown with its picture; once the save has begun the loaded file may
    // be gone, so it comes from the copy's pixels.
    if (boxed && result.outcome == FileOutcome::SaveFailed && result.shown.Empty())
        result.shown = ReduceToShownSize(target, settings.box_width, settings.box_height);
    return result;
}

}  // namespace

FileResult ResizeListedFile(const FileJob& job, WorkerMemory& kept, MemoryPool& memory,
                            RunControl& control, OutputFolders* folders,
                            const std::function<bool()>& picture_wanted) {
    MemoryReservation share;
    kept.BeginFile(memory, static_cast<uint64_t>(job.index));
    FileResult result = ResizeWithShare(job, kept, share, memory, control, folders, picture_wanted);
    kept.KeepAfterFile(memory, std::move(share));
    return result;
}

}  // namespace pixmora
