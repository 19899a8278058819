// What screen readers say of the main window's controls and the keyboard's ways to them: the
// names and descriptions of the controls whose text alone does not tell, the access keys that
// have no caption to show them, and Enter in the source folder box.
#include <QKeySequence>
#include <QStringList>

#include "ui/browse_edit.h"
#include "ui/image.h"
#include "ui/image_list_box.h"
#include "ui/label.h"
#include "ui/mask_edit.h"
#include "ui/panel_fill.h"
#include "ui/progress_fill.h"
#include "ui/radio_button.h"
#include "ui/speed_button.h"
#include "ui/status_bar.h"
#include "ui/uf_main.h"

namespace pixmora {

void TF_Main::DescribeForAccessibility() {
    setAccessibleDescription(tr("Resizes a list of JPEG photos by one ratio"));

    // The labels' access keys lead to their boxes.
    LBL_Ratio->setBuddy(EDT_Ratio);
    LBL_Dir_Source->setBuddy(DED_Dir_Source);
    EDT_Ratio->setAccessibleName(tr("Ratio in percent"));
    EDT_Ratio->setAccessibleDescription(
        tr("The share of its width and height that each copy keeps, a whole number"));
    DED_Dir_Source->setAccessibleName(tr("Add JPEG files from this folder"));
    DED_Dir_Source->setAccessibleDescription(
        tr("Type a folder and press Enter, or press F4 to choose one, to add its JPEG files to "
           "the list"));
    DED_Dest_Folder->setAccessibleName(tr("Fixed folder"));
    DED_Dest_Folder->setAccessibleDescription(
        tr("The folder in which the sub folders of the copies are created; F4 chooses one"));
    RDB_Source_Folder->setAccessibleDescription(
        tr("Each copy goes into a sub folder of its photo's folder, named after that folder"));
    RDB_Fix_Folder->setAccessibleDescription(
        tr("Each copy goes into a sub folder of the fixed folder, named after its photo's "
           "folder"));

    BTN_Start->setAccessibleDescription(tr("Resizes every photo of the list"));
    BTN_Stop->setAccessibleDescription(tr("Stops the run once the photos under way are written"));
    BTN_Clear_Liste->setAccessibleName(tr("Clear list"));
    BTN_Clear_Liste->setAccessibleDescription(tr("Removes every photo from the list"));
    BTN_Update->setAccessibleDescription(tr("Opens the download page in the web browser"));
    BTN_Site_Tolvek->setAccessibleDescription(
        tr("Opens the maker's page of free tools in the web browser"));
    // The donation button shows a picture only: its key is told by its tip. The key is the
    // brand's initial in every language, never a translation, so that no language can turn
    // it into another control's access key; the captions' keys are chosen around it.
    BTN_Paypal->setAccessibleName(tr("Donate with PayPal"));
    BTN_Paypal->setAccessibleDescription(tr("Opens PayPal's donation page in the web browser"));
    BTN_Paypal->setShortcut(QKeySequence(Qt::ALT | Qt::Key_P));
    BTN_Paypal->setToolTip(tr("Donate with PayPal (%1)", "%1 the button's key, Alt+P")
                               .arg(BTN_Paypal->shortcut().toString(QKeySequence::NativeText)));

    LBX_File->setAccessibleName(tr("List of JPEG files"));
    LBX_File->setAccessibleDescription(
        tr("The photos to resize; each line tells whether it has been processed"));
    QStringList line_names;
    line_names.insert(static_cast<int>(LineMark::kNotProcessed), tr("%1, not processed"));
    line_names.insert(static_cast<int>(LineMark::kProcessed), tr("%1, processed"));
    LBX_File->SetLineNameFormats(line_names);
    // While the list is empty the drop hint lies over it and shows its focus.
    PNL_Liste->ShowFocusOf(LBX_File);
    PNL_Liste->setAccessibleName(tr("Drop area"));
    IMG_Liste->setAccessibleName(tr("Drop photos here"));

    PNL_Img->setAccessibleName(tr("Preview"));
    IMG_Source->setAccessibleName(tr("Preview of the selected photo"));
    PNL_Before->setAccessibleName(tr("Before processing"));
    PNL_After->setAccessibleName(tr("After processing"));
    PNL_Datas->setAccessibleName(tr("Settings"));
    PNL_Liste_Global->setAccessibleName(tr("Files"));
    PNL_Dir_Source->setAccessibleName(tr("Source folder"));
    PNL_Process->setAccessibleDescription(tr("How many photos of the run are processed"));
    PGB_Progression->setAccessibleName(tr("Progress"));
    PGB_Progression->setAccessibleDescription(tr("Share of the run's photos processed"));
    STB_Main->setAccessibleDescription(tr("Contact address and version"));

    // Enter in the source folder box adds that folder's photos, as its browse button does.
    connect(DED_Dir_Source, &QLineEdit::returnPressed, this,
            [this] { Dispatch(&TF_Main::DED_Dir_SourceBrowse); });
}

}  // namespace pixmora
