// The main window's handlers: start-up, first activation, closing, the run's buttons, the
// list's click, drops and browsing, and the destination choice.
#include <utility>

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QTimer>

#include "collect/data_folder.h"
#include "collect/file_list.h"
#include "collect/settings.h"
#include "engine/run/online_cores.h"
#include "engine/run/ratio_check.h"
#include "ui/browse_edit.h"
#include "ui/drop_target.h"
#include "ui/failure_box.h"
#include "ui/image.h"
#include "ui/image_list_box.h"
#include "ui/mask_edit.h"
#include "ui/native_text.h"
#include "ui/panel_fill.h"
#include "ui/radio_button.h"
#include "ui/simple_label.h"
#include "ui/status_bar.h"
#include "ui/uf_main.h"
#include "ui/uf_update.h"
#include "ui/window_texts.h"
#include "update/app_identity.h"
#include "update/version_check.h"
#include "update/version_fetch_job.h"

namespace pixmora {

namespace {

constexpr int kFramePoll = 50;

}  // namespace

void TF_Main::Dispatch(void (TF_Main::*handler)()) {
    RunGuarded(this, [&] { (this->*handler)(); });
}

std::string TF_Main::SettingsFile() const { return SettingsFilePath(DataDir); }

void TF_Main::FormCreate() {
    try {
        AppName = kAppName;
        VersionFileUrl = pixmora::VersionFileUrl();
        DownloadUrl = pixmora::DownloadUrl();
        SiteUrl = pixmora::SiteUrl();
        AppVersion = kAppVersion;
        LBL_Site_Tolvek->SetJump(FromNative(SiteUrl));
        LBL_Update->SetJump(FromNative(DownloadUrl));
        STB_Main->SetPanelText(QString::fromLatin1(kContactAddress) + "  |  Pixmora " +
                               FromNative(AppVersion));
        DataDir = SetUpDataDir(DataFolderEnvironment::FromProcess());
        FST_F_Main.SetIniFileName(SettingsFile());
        FST_F_Main.SetIniSection("F_Main");
        const DropHandler drop = [this](const std::vector<std::string>& names) {
            RunGuarded(this, [&] { HandleDroppedFiles(names); });
        };
        list_drop_ = new TDropTarget(LBX_File->viewport(), drop);
        hint_drop_ = new TDropTarget(PNL_Liste, drop);
        Files.clear();
        TMR_Update->start();
    } catch (...) {
        // The window comes up with what was set before the failure.
    }
}

void TF_Main::FormActivate() {
    try {
        LoadSettings(SettingsFile(), *this);
    } catch (...) {
        // The window keeps its start-up state.
    }
}

void TF_Main::FormClose() {
    try {
        SaveSettings(SettingsFile(), *this);
    } catch (...) {
        // Closing goes on.
    }
}

void TF_Main::TMR_UpdateTimer() {
    TMR_Update->stop();
    if (update_dialog_) return;
    update_dialog_ = std::make_unique<TF_Update>(this);
    update_dialog_->AppName = AppName;
    update_dialog_->VersionFileUrl = VersionFileUrl;
    update_dialog_->CurrentVersion = AppVersion;
    // The request runs off this thread so the window keeps painting and taking input; the
    // rest of the check comes back here as an event, handled like the timer's tick was.
    update_fetch_ = std::make_unique<VersionFetchJob>(
        update_dialog_->VersionFileUrl, UpdateRequestSettings, [this] { update_fetched_.Wake(); });
}

void TF_Main::UpdateVersionFetched() {
    const std::unique_ptr<VersionFetchJob> fetch = std::move(update_fetch_);
    const std::unique_ptr<TF_Update> dialog = std::move(update_dialog_);
    // A window already closed asks nothing more.
    if (!fetch || !dialog || run_.Leaving()) return;
    dialog->LatestVersion = fetch->Result().latest_version;
    UpdateCheckInputs inputs = RunningProgramUpdateCheckInputs();
    inputs.app_name = dialog->AppName;
    inputs.current_version = dialog->CurrentVersion;
    inputs.version_file_url = dialog->VersionFileUrl;
    if (!ProgramFile.empty()) inputs.program_file = ProgramFile;
    if (!FinishUpdateCheck(inputs, fetch->Result()).show_dialog) return;
    if (dialog->exec() != TF_Update::kAnswerDownload) return;
    // Ending the program for the download loses nothing: the settings are saved as a close
    // would save them (the placement is saved when the window is destroyed), and a run
    // under way ends after the file in progress.
    FormClose();
    LBL_Update->Click();
    if (run_.DownloadAccepted()) RequestTermination();
}

void TF_Main::BTN_StartClick() {
    // A ratio that cannot work would only fail file after file. (A Start that waits for a
    // stopping run is checked when it is taken.)
    if (run_.Phase() == RunPhase::Idle && !RatioAccepted()) return;
    // Start is usable again as soon as Stop is pressed, but the stopped run is still
    // finishing its files: the new run begins after it, never beside it.
    if (run_.StartClicked()) RunBatch();
}

bool TF_Main::RatioAccepted() {
    const RatioRefusal refusal = CheckRunRatio(EDT_Ratio->AsWideInteger(), Files);
    if (refusal.kind == RatioRefusalKind::None) return true;
    ShowErrorBox(this, RatioRefusalText(refusal));
    return false;
}

void TF_Main::RunBatch() {
    // Taken once: a change made during the run is for the next one.
    FileSettings settings;
    settings.ratio = RatioValue();
    settings.fixed_folder_mode = IsFixFolderSelected();
    settings.fixed_folder = DestFolderText();
    run_.Begin(settings, static_cast<int32_t>(Files.size()), RunJobs > 0 ? RunJobs : OnlineCores(),
               RunGate);
}

void TF_Main::BTN_StopClick() { run_.StopClicked(); }

void TF_Main::BTN_Clear_ListeClick() {
    Files.clear();
    RefreshFileList();
    run_.ListCleared();
    LBX_FileClick();
}

void TF_Main::LBX_FileClick() {
    // Made off this thread: the box and the figures keep the last preview until the new one
    // is ready, and its failure is shown when it comes.
    RequestPreview(true);
}

void TF_Main::DED_Dir_SourceBrowse() {
    try {
        AddFilesFromFolder(Files, SourceFolderText(), "jpg");
        RefreshFileList();
    } catch (...) {
        // A folder that cannot be scanned adds nothing.
    }
}

void TF_Main::RDB_Source_FolderClick() {
    // The fixed folder is only asked for when it is the chosen destination; its text stays.
    DED_Dest_Folder->setEnabled(RDB_Fix_Folder->Checked());
}

void TF_Main::BTN_UpdateClick() { LBL_Update->Click(); }
void TF_Main::BTN_Site_TolvekClick() { LBL_Site_Tolvek->Click(); }
void TF_Main::BTN_PaypalClick() { LBL_Paypal->Click(); }

void TF_Main::HandleDroppedFiles(const std::vector<std::string>& names) {
    const std::vector<RefusedName> refused = AddDroppedNames(Files, names);
    RefreshFileList();
    if (!refused.empty())
        ShowErrorBox(
            this,
            RefusedNamesText(
                refused,
                tr("These dropped names were refused by the system and left out :").toStdString()));
}

void TF_Main::AddGivenNames(const std::vector<std::string>& names) {
    if (names.empty()) return;
    if (!activated_) {
        given_names_.insert(given_names_.end(), names.begin(), names.end());
        return;
    }
    QMetaObject::invokeMethod(
        this, [this, names] { RunGuarded(this, [&] { HandleDroppedFiles(names); }); },
        Qt::QueuedConnection);
}

void TF_Main::TakeHandedNames(const std::vector<std::string>& names) {
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
    AddGivenNames(names);
}

void TF_Main::ActivateOnce() {
    if (activated_) return;
    activated_ = true;
    FormActivate();
    // The names given at start come after the source folder's files that LoadSettings lists.
    AddGivenNames(std::exchange(given_names_, {}));
}

bool TF_Main::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::WindowActivate:
            SettlePlacement();
            ActivateOnce();
            break;
        default:
            break;
    }
    return QWidget::event(event);
}

void TF_Main::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) return;
    shown_.start();
    FitToScreen();
    fit_pending_ = true;
    if (!FST_F_Main.Restored()) FST_F_Main.FormShow();
    // Without a window manager (a bare X server) or on Wayland nothing may hand the window
    // the focus: the first activation then comes once the window is up.
    QTimer::singleShot(0, this, [this] { ActivateOnce(); });
    WaitForFrame();
}

void TF_Main::WaitForFrame() {
    // Qt learns the frame from a property of the window manager, which raises no event:
    // look for it a few times a second while it may still come.
    if (!placement_pending_ && !fit_pending_) return;
    SettlePlacement();
    if (fit_pending_ && FrameKnown()) {
        fit_pending_ = false;
        FitToScreen();
    }
    if (!placement_pending_ && !fit_pending_) return;
    if (shown_.elapsed() < kFrameWait) {
        QTimer::singleShot(kFramePoll, this, [this] { WaitForFrame(); });
    } else {
        // No frame came (no window manager, or one that draws none): the place is settled,
        // and later activations must not pull the window back from where the user puts it.
        placement_pending_ = false;
        fit_pending_ = false;
    }
}

void TF_Main::closeEvent(QCloseEvent* event) {
    if (!run_.Leaving()) {
        FST_F_Main.FormCloseQuery(true);
        FormClose();
    }
    // The files in progress are finished with the window on screen; it closes, and the
    // program ends, once the run has returned, whatever boxes come up meanwhile.
    if (run_.CloseAsked()) {
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace pixmora
