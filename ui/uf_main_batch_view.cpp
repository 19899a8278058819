// What the batch run shows on the main window and reads from it.
#include <QApplication>
#include <QImage>

#include "collect/file_list.h"
#include "engine/codec/jpeg_image.h"
#include "engine/run/failure_reason.h"
#include "engine/text/number_text.h"
#include "ui/browse_edit.h"
#include "ui/failure_box.h"
#include "ui/image.h"
#include "ui/image_list_box.h"
#include "ui/label.h"
#include "ui/mask_edit.h"
#include "ui/native_text.h"
#include "ui/panel_fill.h"
#include "ui/pixel_image.h"
#include "ui/progress_fill.h"
#include "ui/radio_button.h"
#include "ui/speed_button.h"
#include "ui/uf_main.h"
#include "ui/window_texts.h"

namespace pixmora {

void TF_Main::SetStartEnabled(bool enabled) { BTN_Start->setEnabled(enabled); }
void TF_Main::SetStopEnabled(bool enabled) { BTN_Stop->setEnabled(enabled); }

void TF_Main::RefreshFileList() {
    pixmora::RefreshFileList(Files, *this);
    if (!Running()) return;
    // The rebuild unmarks every line; those the run has written keep their mark.
    for (const auto& [index, full_name] : run_written_) {
        if (static_cast<std::size_t>(index) < Files.size() &&
            Files[static_cast<std::size_t>(index)].FullName == full_name)
            SetLineMark(index, LineMark::kProcessed);
    }
}

void TF_Main::SelectLine(int32_t index) { LBX_File->SetItemIndex(index); }

void TF_Main::SetLineMark(int32_t index, LineMark mark) {
    LBX_File->SetItemImage(index, static_cast<int>(mark));
}

int32_t TF_Main::SelectedLine() const { return LBX_File->ItemIndex(); }

void TF_Main::ClearPicture() { IMG_Source->Clear(); }

bool TF_Main::StartFile(int32_t index, TListe_File& entry, FileSettings& settings) {
    // Clear list or a rebuild may have shortened the list: the run ends at its end.
    if (index < 0 || static_cast<std::size_t>(index) >= Files.size()) return false;
    entry = Files[static_cast<std::size_t>(index)];
    settings = run_settings_;
    settings.box_width = IMG_Source->width();
    settings.box_height = IMG_Source->height();
    return true;
}

void TF_Main::FileDone(int32_t index, const TListe_File& entry, const FileResult& result,
                       int32_t processed) {
    // The line still shows the file done: the list may have been rebuilt meanwhile.
    const bool listed = static_cast<std::size_t>(index) < Files.size() &&
                        Files[static_cast<std::size_t>(index)].FullName == entry.FullName;
    // After Clear list the window shows an empty list: the files still in progress are
    // finished without showing themselves over it; their failures are still told.
    const bool shown = !run_cleared_;
    if (shown && listed) SelectLine(index);
    if (shown && result.measured) {
        IMG_Source->SetPicture(ImageOf(result.shown).copy());
        ShowSourceMeasures(PictureMeasures{result.source_width, result.source_height,
                                           GetFileSizeBytes(entry.FullName)});
    }
    if (result.outcome == FileOutcome::Saved) {
        run_written_[index] = entry.FullName;
        if (listed) SetLineMark(index, LineMark::kProcessed);
    } else {
        // The file's name first, then why: the file itself is often sound (an output that
        // cannot be written, a picture too small for the ratio).
        ShowFailureMessage(kFileErrorPrefix + entry.FullName + "\n" +
                           FailureReasonText(result.failure));
    }
    // A load failure ends the run here; the progress keeps its last values. (Clear list may
    // also have come while the box was up.)
    if (result.outcome == FileOutcome::LoadFailed || run_cleared_) return;
    ShowResizedMeasures(PictureMeasures{result.target_width, result.target_height,
                                        GetFileSizeBytes(result.output)});
    SetProgressValue(processed);
    SetStatusCaption(ProcessingText(processed, Run.FileCount));
}

namespace {

void SetMeasureLabels(TLabel* width, TLabel* height, TLabel* size,
                      const std::optional<PictureMeasures>& measures) {
    const MeasureTexts texts = MeasureTextsOf(measures);
    width->SetCaption(QString::fromStdString(texts.width));
    height->SetCaption(QString::fromStdString(texts.height));
    size->SetCaption(QString::fromStdString(texts.size));
}

}  // namespace

void TF_Main::ShowSourceMeasures(const std::optional<PictureMeasures>& measures) {
    SetMeasureLabels(LBL_Width, LBL_Height, LBL_Size, measures);
}

void TF_Main::ShowResizedMeasures(const std::optional<PictureMeasures>& measures) {
    SetMeasureLabels(LBL_Width_New, LBL_Height_New, LBL_Size_New, measures);
}

void TF_Main::SetStatusCaption(const std::string& text) {
    PNL_Process->SetCaption(QString::fromStdString(text));
}

void TF_Main::SetProgressMax(int32_t max) { PGB_Progression->SetMaxValue(max); }
void TF_Main::SetProgressValue(int32_t value) { PGB_Progression->SetUserValue(value); }
void TF_Main::RepaintProgress() { PGB_Progression->Refresh(); }

void TF_Main::ShowFailureMessage(const std::string& text) { ShowErrorBox(this, text); }

int32_t TF_Main::RatioInteger() const { return EDT_Ratio->AsInteger(); }
bool TF_Main::FixedFolderMode() const { return RDB_Fix_Folder->Checked(); }
std::string TF_Main::FixedFolder() const { return ToNative(DED_Dest_Folder->Path()); }

}  // namespace pixmora
