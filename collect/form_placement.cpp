// Saving and restoring the main window's placement in its section of the settings file.
#include "collect/form_placement.h"

#include <cstdio>
#include <vector>

#include "collect/ini_file.h"
#include "collect/ini_file_lock.h"
#include "collect/profile_integer.h"
#include "engine/text/failure_text.h"

namespace pixmora {
namespace {

// Words separated by runs of "," and blanks.
std::vector<std::string_view> Words(std::string_view text) {
    // Splits on any run of commas, spaces and tabs, so leading, trailing or repeated separators
    // give no empty words: "10, 20,,30 " gives "10", "20", "30".
    std::vector<std::string_view> words;
    constexpr std::string_view kSeparators = ", \t";
    size_t pos = text.find_first_not_of(kSeparators);
    while (pos != std::string_view::npos) {
        const size_t end = text.find_first_of(kSeparators, pos);
        // When no separator follows, end is npos and substr(pos, npos) takes the rest of the text.
        words.push_back(text.substr(pos, end == std::string_view::npos ? end : end - pos));
        // Starting from npos finds nothing, which ends the loop after the last word.
        pos = text.find_first_not_of(kSeparators, end);
    }
    return words;
}

// The fallback stands in for a word the list does not reach; a word that is present is left to
// ProfileIntegerOr with the same fallback.
int32_t WordOr(const std::vector<std::string_view>& words, size_t index, int32_t fallback) {
    return index < words.size() ? ProfileIntegerOr(words[index], fallback) : fallback;
}

// 64 bytes is enough: four int32 values take at most 11 characters each, plus three commas and the
// NUL, 48 in all.
std::string FourNumbers(int32_t a, int32_t b, int32_t c, int32_t d) {
    char text[64];
    std::snprintf(text, sizeof text, "%d,%d,%d,%d", a, b, c, d);
    return text;
}

// Reads of the store, which never add a missing key.
class SectionReader {
public:
    // A file that cannot be loaded reads as an empty store, so every key is missing and every
    // caller's fallback applies.
    SectionReader(const std::string& file, const std::string& section)
        : ini_(IniFile::Load(file).value_or(IniFile())), section_(section) {}

    std::string String(std::string_view key) const {
        return ini_.Value(section_, key).value_or(std::string());
    }
    int32_t Integer(std::string_view key, int32_t fallback) const {
        const auto value = ini_.Value(section_, key);
        return value ? ProfileIntegerOr(*value, fallback) : fallback;
    }
    // The key for this screen size, else the plain key.
    std::string ForScreen(const std::string& key, const std::string& suffix) const {
        // For key "NormPos" and suffix "(1920x1080)" this reads "NormPos(1920x1080)" first; an
        // empty value there counts as missing and the plain key is read instead.
        std::string text = String(key + suffix);
        return text.empty() ? String(key) : text;
    }

private:
    IniFile ini_;
    std::string section_;
};

}  // namespace

void TFormPlacement::FormShow() {
    // An inactive store neither reads nor, through the other events, writes.
    if (active_) LoadPlacement();
}

void TFormPlacement::FormCloseQuery(bool can_close) {
    // Only a close the window accepts writes the section.
    if (can_close && active_) StorePlacement();
}

void TFormPlacement::FormDestroy() {
    // A section already written since the last load is not written again; destroying_ is set only
    // around this write, so WriteSection stores Visible as "1" here and "0" on every other write.
    if (!active_ || saved_) return;
    destroying_ = true;
    StorePlacement();
    destroying_ = false;
}

std::string TFormPlacement::ResolutionSuffix() const {
    const ScreenSize screen = window_.PrimaryScreenSize();
    // A 1920 by 1080 primary screen gives "(1920x1080)".
    return "(" + std::to_string(screen.width) + "x" + std::to_string(screen.height) + ")";
}

void TFormPlacement::Report(const std::string& message) {
    window_.ShowError(WithFinalStop(message));
}

void TFormPlacement::LoadPlacement() {
    try {
        // Clearing saved_ lets the next close or destroy write the section again.
        saved_ = false;
        PlaceFromFile();
        // restored_ is set on success and on failure alike, so StorePlacement, which needs it, can
        // still write after a failed read; AdjustMaxPosition runs only when the read did not
        // throw.
        restored_ = true;
        AdjustMaxPosition();
    } catch (const std::exception& failure) {
        restored_ = true;
        Report(failure.what());
    }
}

void TFormPlacement::PlaceFromFile() {
    const SectionReader reader(ini_file_name_, ini_section_);
    // A section written for an older form version (a missing FormVersion reads as 0) is ignored
    // entirely, and the window is not even repainted.
    if (reader.Integer("FormVersion", 0) < version_) return;

    // Starting from the window's current placement keeps every field the file does not give; a
    // hidden window gets the hide command so that setting the placement does not show it.
    WindowPlacement placement = window_.GetPlacement();
    if (!window_.IsVisible()) placement.show_command = kShowHide;
    placement.flags = reader.Integer("Flags", placement.flags);

    const std::string suffix = ResolutionSuffix();
    bool found = false;
    const std::string min_max = reader.ForScreen("MinMaxPos", suffix);
    if (!min_max.empty()) {
        found = true;
        // A missing coordinate in MinMaxPos reads as 0.
        const auto words = Words(min_max);
        placement.min_position = {WordOr(words, 0, 0), WordOr(words, 1, 0)};
        placement.max_position = {WordOr(words, 2, 0), WordOr(words, 3, 0)};
    }
    const std::string normal = reader.ForScreen("NormPos", suffix);
    if (!normal.empty()) {
        found = true;
        // A missing coordinate in NormPos keeps the matching edge of the window's current bounds.
        const auto words = Words(normal);
        const PlacementRect bounds = window_.Bounds();
        placement.normal_rect = {WordOr(words, 0, bounds.left), WordOr(words, 1, bounds.top),
                                 WordOr(words, 2, bounds.right), WordOr(words, 3, bounds.bottom)};
    }

    const int32_t pixels_per_inch = window_.PixelsPerInch();
    // The placement is applied only when at least one position key was found and the stored
    // PixelsPerInch matches the current one; a missing PixelsPerInch counts as matching.
    if (found && reader.Integer("PixelsPerInch", pixels_per_inch) == pixels_per_inch) {
        const BorderStyle border = window_.Border();
        if (border != BorderStyle::kSizeable && border != BorderStyle::kSizeableToolWindow) {
            // A window of fixed size keeps its size; only its position comes from the file.
            const PlacementRect bounds = window_.Bounds();
            PlacementRect& rect = placement.normal_rect;
            rect.right = rect.left + bounds.Width();
            rect.bottom = rect.top + bounds.Height();
        }
        // A rectangle without positive width, such as "100,50,100,300", is not applied.
        if (placement.normal_rect.left < placement.normal_rect.right) {
            if (window_.IsPlacedByCentring()) window_.PlaceByOwnCoordinates();
            window_.SetPlacement(placement);
        }
    }
    // Reached whether or not a placement was applied.
    window_.Repaint();
}

void TFormPlacement::AdjustMaxPosition() {
    WindowPlacement placement = window_.GetPlacement();
    if (!window_.IsVisible()) placement.show_command = kShowHide;
    // A window without a border keeps the frame at (0, 0).
    PlacementPoint frame{0, 0};
    switch (window_.Border()) {
        case BorderStyle::kNone:
            break;
        case BorderStyle::kSingle:
        case BorderStyle::kToolWindow:
            frame = window_.FrameSize(FrameMetric::kBorder);
            break;
        case BorderStyle::kSizeable:
        case BorderStyle::kSizeableToolWindow:
            frame = window_.FrameSize(FrameMetric::kSizingFrame);
            break;
        case BorderStyle::kDialog:
            frame = window_.FrameSize(FrameMetric::kDialogFrame);
            break;
    }
    // A sizing frame of 8 by 8 gives a maximised position of (-8, -8).
    placement.max_position = {-frame.x, -frame.y};
    window_.SetPlacement(placement);
}

void TFormPlacement::StorePlacement() {
    // Before any load, or with no file name, nothing is written and nothing is reported.
    if (!restored_ || ini_file_name_.empty()) return;
    try {
        WriteSection();
        // Set only after the save succeeded.
        saved_ = true;
    } catch (const std::exception& failure) {
        Report(failure.what());
    }
}

void TFormPlacement::WriteSection() {
    // The lock is held from the load through the save; the file on disk changes only at Save, so a
    // failing Set leaves it as it was.
    const IniFileLock lock(ini_file_name_);
    auto ini = IniFile::Load(ini_file_name_);
    if (!ini) throw ESettingsWriteError(ini_file_name_);
    const auto set = [&](const std::string& key, const std::string& value) {
        if (!ini->Set(ini_section_, key, value)) throw ESettingsWriteError(ini_file_name_);
    };

    set("FormVersion", std::to_string(version_));
    WindowPlacement placement = window_.GetPlacement();
    // A minimised main program is stored as minimised even when the window's own placement says
    // otherwise.
    if (window_.IsMainWindow() && window_.IsProgramMinimised())
        placement.show_command = kShowMinimized;
    set("Flags", std::to_string(placement.flags));
    set("ShowCmd", std::to_string(placement.show_command));
    set("PixelsPerInch", std::to_string(window_.PixelsPerInch()));

    // Writing both the screen-size key and the plain key lets a screen size with no keys of its
    // own fall back to the last placement written for any size.
    const std::string suffix = ResolutionSuffix();
    const std::string min_max = FourNumbers(placement.min_position.x, placement.min_position.y,
                                            placement.max_position.x, placement.max_position.y);
    set("MinMaxPos" + suffix, min_max);
    set("MinMaxPos", min_max);
    const PlacementRect& rect = placement.normal_rect;
    const std::string normal = FourNumbers(rect.left, rect.top, rect.right, rect.bottom);
    set("NormPos" + suffix, normal);
    set("NormPos", normal);
    set("Visible", destroying_ ? "1" : "0");

    if (!ini->Save(ini_file_name_)) throw ESettingsWriteError(ini_file_name_);
}

}  // namespace pixmora
