// What the batch run shows on the main window and reads from it.
#include <QApplication>
#include <QImage>
#include <QTimer>

#include "collect/file_list.h"
#include "engine/codec/jpeg_image.h"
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

// Start and Stop are enabled independently, so a caller can have both usable at once while a
// stopped run is still finishing.
void TF_Main::SetStartEnabled(bool enabled) { BTN_Start->setEnabled(enabled); }
void TF_Main::SetStopEnabled(bool enabled) { BTN_Stop->setEnabled(enabled); }

// Refills the box from Files, then EndRebuild settles any rebuild still open in the box, so the
// marks set below land on its final lines rather than being lost when it ends.
void TF_Main::RefreshFileList() {
    pixmora::RefreshFileList(Files, *this);
    LBX_File->EndRebuild();
    if (!Running()) return;
    // The rebuild unmarks every line; those the run has written keep their mark.
    for (std::size_t index = 0; index < Files.size(); ++index) {
        // The line is marked only when the run wrote this index with this same full name, so a
        // line whose index now holds another file stays unmarked.
        if (run_.WroteLine(static_cast<int32_t>(index), Files[index].FullName))
            SetLineMark(static_cast<int32_t>(index), LineMark::kProcessed);
    }
}

void TF_Main::SelectLine(int32_t index) { LBX_File->SetItemIndex(index); }

// The mark's enum value is used directly as the index of the image the box draws beside the line.
void TF_Main::SetLineMark(int32_t index, LineMark mark) {
    LBX_File->SetItemImage(index, static_cast<int>(mark));
}

int32_t TF_Main::SelectedLine() const { return LBX_File->ItemIndex(); }

void TF_Main::ClearPicture() { IMG_Source->Clear(); }

// Copies the entry out only for an index inside Files; a negative or past-the-end index, such as 3
// with three files, returns false and leaves entry as it was.
bool TF_Main::ListedEntry(int32_t index, TListe_File& entry) const {
    if (index < 0 || static_cast<std::size_t>(index) >= Files.size()) return false;
    entry = Files[static_cast<std::size_t>(index)];
    return true;
}

// True only while the index is in range and still holds this exact name, so a caller holding an
// old index can tell whether the list changed under it.
bool TF_Main::ListsFileAt(int32_t index, const std::string& full_name) const {
    return index >= 0 && static_cast<std::size_t>(index) < Files.size() &&
           Files[static_cast<std::size_t>(index)].FullName == full_name;
}

PictureBoxSize TF_Main::PictureBox() const {
    return PictureBoxSize{IMG_Source->width(), IMG_Source->height()};
}

// Each part is optional: a negative line keeps the selection, and an empty picture or set of
// measures leaves that part of the window as it was. The picture is deep-copied, so the box holds
// its own pixels.
void TF_Main::ShowRunFile(const RunFileShown& file) {
    if (file.line >= 0) SelectLine(file.line);
    if (file.picture) IMG_Source->SetPicture(ImageOf(*file.picture).copy());
    if (file.source) ShowSourceMeasures(file.source);
    if (file.resized) ShowResizedMeasures(file.resized);
}

void TF_Main::MarkLineProcessed(int32_t index) { SetLineMark(index, LineMark::kProcessed); }

// On a reset the maximum is set before the value and the bar is repainted at once. For example,
// (0, 40, true) shows 0 of 40, and later (5, 40, false) only moves the bar.
void TF_Main::ShowRunProgress(int32_t processed, int32_t count, bool reset) {
    SetStatusCaption(ProcessingText(processed, count));
    if (reset) SetProgressMax(count);
    SetProgressValue(processed);
    if (reset) RepaintProgress();
}

void TF_Main::ShowCurrentFailure() { pixmora::ShowCurrentFailure(this); }

// StartAgain and Close are posted with a zero-delay timer, so they run from the event loop after
// this call returns rather than inside it. StartAgain goes through Dispatch, as a click on Start
// would.
void TF_Main::RunReturned(AfterRun after) {
    switch (after) {
        case AfterRun::Nothing:
            break;
        case AfterRun::StartAgain:
            QTimer::singleShot(0, this, [this] { Dispatch(&TF_Main::BTN_StartClick); });
            break;
        case AfterRun::Close:
            QTimer::singleShot(0, this, &QWidget::close);
            break;
        case AfterRun::EndProgram:
            RequestTermination();
            break;
    }
}

namespace {

// Fills one width, height and size label triple from the texts MeasureTextsOf makes, including for
// an empty measures value.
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

// The same texts as the source's, on the second triple of labels that shows the resized picture.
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

}  // namespace pixmora
