// The main window: the file list, the preview with its figures before and after, the
// ratio and destination settings, the Start, Stop and Clear list buttons, the link buttons,
// the processing caption, the progress bar and the status bar.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

#include "collect/file_list_view.h"
#include "collect/form_placement.h"
#include "collect/placement_window_view.h"
#include "collect/settings_view.h"
#include "engine/codec/jpeg_image.h"
#include "engine/files/file_entry.h"
#include "engine/run/file_gate.h"
#include "engine/run/measures.h"
#include "ui/bitmap_list.h"
#include "ui/failure_box.h"
#include "ui/wake_target.h"
#include "ui/window_preview.h"
#include "ui/window_run.h"
#include "update/http_client.h"

class QTimer;

namespace pixmora {

class AnchorLayout;
class TBrowseEdit;
class TGroupBox;
class TImage;
class TImageListBox;
class TLabel;
class TMaskEdit;
class TPanelFill;
class TProgressFill;
class TRadioButton;
class TSimpleLabel;
class TSpeedButton;
class TStatusBar;

class TDropTarget;
class TF_Update;
class VersionFetchJob;

// The window is the view of everything it drives: the batch run and the preview, the list
// rebuild, the settings load and save, and the placement store.
class TF_Main : public QWidget,
                public WindowRunView,
                public WindowPreviewView,
                public FileListView,
                public SettingsView,
                public PlacementWindowView {
    Q_OBJECT
public:
    // The designed client area, also the smallest one.
    static constexpr int kClientWidth = 484;
    static constexpr int kClientHeight = 509;
    // How long after showing a window manager may take to frame the window (ms); a window
    // still without a frame by then is taken to get none.
    static constexpr int kFrameWait = 3000;

    // Builds the controls, hooks the placement store and runs FormCreate.
    explicit TF_Main(QWidget* parent = nullptr);
    ~TF_Main() override;

    std::string AppName;
    std::string AppVersion;
    std::string VersionFileUrl;
    std::string DownloadUrl;
    std::string SiteUrl;
    std::string DataDir;
    std::vector<TListe_File> Files;
    TFormPlacement FST_F_Main;

    // What the update check uses besides the members above; tests replace them: the time
    // limits of its request, the program file whose age counts (the running executable when
    // empty), and how the program is asked to end after the download was accepted.
    HttpClientSettings UpdateRequestSettings;
    std::filesystem::path ProgramFile;
    std::function<void()> RequestTermination;

    // Non-visual parts: the list's status images (0 not processed, 1 processed) and the
    // delayed update check's timer (10 s, one tick, off until started).
    TBitmapList BML_1;
    QTimer* TMR_Update;

    TPanelFill* PNL_Global;
    TProgressFill* PGB_Progression;
    TSpeedButton* BTN_Paypal;
    TSpeedButton* BTN_Update;
    TSpeedButton* BTN_Site_Tolvek;
    TSimpleLabel* LBL_Update;
    TSimpleLabel* LBL_Site_Tolvek;
    TSimpleLabel* LBL_Paypal;

    TPanelFill* PNL_Datas;
    TLabel* LBL_Ratio;
    TMaskEdit* EDT_Ratio;
    TLabel* LBL_U_Ratio;
    TGroupBox* RDG_Destination_Folder;
    TRadioButton* RDB_Source_Folder;
    TRadioButton* RDB_Fix_Folder;
    TBrowseEdit* DED_Dest_Folder;
    TSpeedButton* BTN_Start;
    TSpeedButton* BTN_Stop;
    TSpeedButton* BTN_Clear_Liste;

    TPanelFill* PNL_Before;
    TPanelFill* PNL_Titre_Before;
    TLabel* LBL_Width;
    TLabel* LBL_Height;
    TLabel* LBL_Size;
    TPanelFill* PNL_After;
    TPanelFill* PNL_Titre_After;
    TLabel* LBL_Width_New;
    TLabel* LBL_Height_New;
    TLabel* LBL_Size_New;

    TPanelFill* PNL_Process;
    TStatusBar* STB_Main;
    TPanelFill* PNL_Img;
    TImage* IMG_Source;

    TPanelFill* PNL_Liste_Global;
    TPanelFill* PNL_Liste_Entete;
    TPanelFill* PNL_Dir_Source;
    TLabel* LBL_Dir_Source;
    TBrowseEdit* DED_Dir_Source;
    TImageListBox* LBX_File;
    TPanelFill* PNL_Liste;
    TImage* IMG_Liste;
    TLabel* LBL_Info_DDP;

    // The handlers. Qt calls them through one guard that shows what escapes them.
    void FormCreate();
    void FormActivate();
    void FormClose();
    void TMR_UpdateTimer();
    void BTN_StartClick();
    void BTN_StopClick();
    void BTN_Clear_ListeClick();
    void LBX_FileClick();
    void DED_Dir_SourceBrowse() override;
    void RDB_Source_FolderClick() override;
    void BTN_UpdateClick();
    void BTN_Site_TolvekClick();
    void BTN_PaypalClick();
    // The update check once its request has returned (on this thread): the age rule, the
    // dialog and the answer.
    void UpdateVersionFetched();
    // Takes the names of one drop on the list or the drop hint, in the drop's order.
    void HandleDroppedFiles(const std::vector<std::string>& names);
    // Takes names given on the command line as one drop of them, once the settings are
    // loaded (at once when they are), from the event loop like a drop.
    void AddGivenNames(const std::vector<std::string>& names);
    // Comes to the front and takes names a later start of the program handed over.
    void TakeHandedNames(const std::vector<std::string>& names);

    // The batch run behind Start: the list resized by workers, one per online core, while
    // this thread only starts files and shows them.
    void RunBatch();
    // Whether a batch run is under way (it may be stopping).
    bool Running() const { return run_.Running(); }
    // Whether the place given at the show has settled: the window manager's frame is known,
    // or the wait for one is over. Later activations leave the window where it is then.
    bool PlacementSettled() const { return !placement_pending_ && !fit_pending_; }
    // Files in progress at once in a run; 0, the start, means one per online core.
    int RunJobs = 0;
    // What the run's workers pass before each file; none lets them through at once.
    FileGate* RunGate = nullptr;
    // Whether the preview last asked for is still being made: the box and the figures show
    // the one before it until then.
    bool PreviewPending() const { return preview_.Pending(); }
    // What the preview's thread passes before each preview, by its line; none lets it
    // through. The window waits for its preview's thread as it goes: let held lines go first.
    FileGate* PreviewGate = nullptr;
    // Whether a finished preview has been handed to the window and waits for its events to
    // take it.
    bool PreviewPosted() const { return preview_.Posted(); }
    // "datas.ini" in the data folder; "" without one.
    std::string SettingsFile() const;

    // What the run and the preview show on the window, and read from it.
    void SetStartEnabled(bool enabled) override;
    void SetStopEnabled(bool enabled) override;
    // Rebuilds the list from Files (every line not processed but those the run under way
    // has written, names derived, line 0 selected and previewed).
    void RefreshFileList() override;
    // Selects line i from the program (no preview); sets the mark beside line i.
    void SelectLine(int32_t index);
    void SetLineMark(int32_t index, LineMark mark);
    // The selected line, -1 when none.
    int32_t SelectedLine() const;
    void ClearPicture() override;
    // The Before labels show the source's figures, the After labels the resized copy's;
    // none leaves a side's labels at their captions.
    void ShowSourceMeasures(const std::optional<PictureMeasures>& measures);
    void ShowResizedMeasures(const std::optional<PictureMeasures>& measures);
    void SetStatusCaption(const std::string& text);  // PNL_Process
    void SetProgressMax(int32_t max);
    void SetProgressValue(int32_t value);
    void RepaintProgress();
    // The modal failure message; returns when the user has closed it.
    void ShowFailureMessage(const std::string& text) override;

    // WindowPreviewView
    void ShowPreviewPicture(const TPixelBuffer& picture, int32_t width, int32_t height) override;
    void ShowMeasures(const Measures& measures) override;
    QColor PreviewBackground() const override;

    // WindowRunView
    bool ListedEntry(int32_t index, TListe_File& entry) const override;
    bool ListsFileAt(int32_t index, const std::string& full_name) const override;
    PictureBoxSize PictureBox() const override;
    void ShowRunFile(const RunFileShown& file) override;
    void MarkLineProcessed(int32_t index) override;
    void ShowRunProgress(int32_t processed, int32_t count, bool reset) override;
    void ShowCurrentFailure() override;
    void RunReturned(AfterRun after) override;

    // FileListView
    void ClearItems() override;
    void AddItem(const std::string& text, LineMark mark) override;
    int ItemCount() const override;
    void SelectItem(int index) override;
    void SetFileCount(std::size_t count) override;
    void SetDropHintVisible(bool visible) override;
    void ListClicked() override;

    // SettingsView
    void SetRatioText(const std::string& text) override;
    int32_t RatioValue() const override;
    void SetSourceFolderSelected(bool selected) override;
    void SetFixFolderSelected(bool selected) override;
    bool IsFixFolderSelected() const override;
    std::string DestFolderText() const override;
    void SetDestFolderText(const std::string& text) override;
    std::string SourceFolderText() const override;

    // PlacementWindowView
    WindowPlacement GetPlacement() const override;
    void SetPlacement(const WindowPlacement& placement) override;
    bool IsVisible() const override;
    bool IsMainWindow() const override;
    bool IsProgramMinimised() const override;
    BorderStyle Border() const override;
    PlacementRect Bounds() const override;
    bool IsPlacedByCentring() const override;
    void PlaceByOwnCoordinates() override;
    ScreenSize PrimaryScreenSize() const override;
    int32_t PixelsPerInch() const override;
    PlacementPoint FrameSize(FrameMetric metric) const override;
    void Repaint() override;
    void ShowError(const std::string& text) override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildGlobal();
    void BuildListArea();
    void BuildSettings();
    void BuildFigures();
    void BuildPreview();
    void Wire();
    void SetTabOrder();
    // The names, descriptions and access keys that screen readers and the keyboard use, and
    // Enter in the source folder box (uf_main_accessibility.cpp).
    void DescribeForAccessibility();
    // Runs a handler inside the guard that shows a failure leaving it.
    void Dispatch(void (TF_Main::*handler)());
    // Whether the first activation has run LoadSettings.
    void ActivateOnce();
    // Puts the window back at the placement waiting for the window manager's frame.
    void SettlePlacement();
    void WaitForFrame();
    // Keeps the window, frame included, within the free area of its screen: the minimum
    // size and the size shrink when the screen has less room than the design.
    void FitToScreen();
    bool FrameKnown() const;

    // The update check under way: its dialog and its request, off this thread.
    std::unique_ptr<TF_Update> update_dialog_;
    TWakeTarget update_fetched_{[this] { Dispatch(&TF_Main::UpdateVersionFetched); }};
    std::unique_ptr<VersionFetchJob> update_fetch_;
    // The run behind Start: its phase, its workers and what it shows.
    TWindowRun run_{*this};

    TDropTarget* list_drop_ = nullptr;
    TDropTarget* hint_drop_ = nullptr;
    bool activated_ = false;
    // Names given before the first activation, for after the settings.
    std::vector<std::string> given_names_;
    // Whether the ratio can serve a run over the list; a box says why not.
    bool RatioAccepted();
    bool placement_pending_ = false;
    bool fit_pending_ = false;    // fitted again once the window manager's frame is known
    QElapsedTimer shown_;         // since the window was first shown
    PlacementRect placed_frame_;  // the outer rectangle the store asked for
    PlacementPoint max_position_{-1, -1};

    // The preview of the chosen line (uf_main_preview.cpp). A click or a key reports the
    // preview's failures; a list rebuild keeps them.
    void RequestPreview(bool report_failure);
    // Declared last: its thread stops first.
    TWindowPreview preview_{*this};
};

}  // namespace pixmora
