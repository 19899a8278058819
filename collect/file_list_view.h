// The list box, its header and the drop hint as the list rebuild sees them; the window
// implements it, tests record it.
#pragma once

#include <cstddef>
#include <string>

namespace pixmora {

// The mark shown beside a line: whether the run has written that file's copy. Its value is
// the number of the line's status image.
enum class LineMark : int { kNotProcessed = 0, kProcessed = 1 };

class FileListView {
public:
    virtual ~FileListView() = default;

    virtual void ClearItems() = 0;
    // Appends a line showing `text` whole, with `mark` beside it.
    virtual void AddItem(const std::string& text, LineMark mark) = 0;
    virtual int ItemCount() const = 0;
    // Selects a line from the program: runs no click handler.
    virtual void SelectItem(int index) = 0;
    // The header tells how many files the list holds (ListHeaderText words it in English).
    virtual void SetFileCount(std::size_t count) = 0;
    virtual void SetDropHintVisible(bool visible) = 0;
    // What a click on the list does (the preview of the selected line); may throw.
    virtual void ListClicked() = 0;
};

}  // namespace pixmora
