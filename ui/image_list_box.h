// The file list: one line per item, each its text beside a status image. The image number
// is kept apart from the text, so any text (a file name holding "|") is shown whole.
#pragma once

#include <vector>

#include <QFontMetrics>
#include <QHash>
#include <QListWidget>
#include <QStringList>

namespace pixmora {

class TBitmapList;

class TImageListBox : public QListWidget {
    Q_OBJECT
public:
    static constexpr int kItemHeight = 20;
    static constexpr int kMargin = 1;
    static constexpr int kImageSize = 16;
    static constexpr int kImageTextGap = 2;

    explicit TImageListBox(QWidget* parent = nullptr);

    // The images the item numbers refer to; the list does not own them.
    void SetImages(const TBitmapList* images);
    const TBitmapList* Images() const { return images_; }
    int DefaultItem() const { return -1; }
    // The width of the widest line, image and text, measured bold: every line is that wide,
    // so the list lays out any number of lines without measuring them again.
    int LineWidth() const;

    // What a screen reader reads for a line, by its image number: "%1" stands for the line's
    // text ("%1, processed"). A line whose image has none reads its text alone.
    void SetLineNameFormats(const QStringList& formats) { line_name_formats_ = formats; }
    QString LineName(const QString& text, int image) const;

    // Where an item keeps its image number (an int), beside its text.
    static constexpr int kImageRole = Qt::UserRole;

    void Clear();
    // A rebuild: Clear then AddItem line by line, as one. The lines whose text stays are
    // kept (their image set), so that a list rebuilt with the same names is neither laid
    // out nor measured again; EndRebuild drops the lines past the last one added, and
    // comes before the list is read or selected in.
    void BeginRebuild();
    void EndRebuild();
    // Appends a line showing `text` whole and the image numbered `image` (none when it is
    // not one of the images).
    void AddItem(const QString& text, int image = -1);
    // Replaces line `index`'s text or image; the selection stays.
    void ReplaceItem(int index, const QString& text);
    void SetItemImage(int index, int image);
    QString ItemText(int index) const;
    int ItemImage(int index) const;
    int ItemCount() const { return count(); }

    // The selected position, -1 when none.
    int ItemIndex() const;
    // Selects `index` (none when out of range) without raising Click.
    void SetItemIndex(int index);

    // Clear and any other emptying of the list: the measured widths go with the lines.
    void reset() override;

signals:
    // The user chose an item with the mouse or the keyboard.
    void Click();
    // A rebuild has ended (EndRebuild).
    void Rebuilt();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(
        const QModelIndex& index, const QEvent* event = nullptr) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The focus on a list with no line to mark shows around the list itself.
    void paintEvent(QPaintEvent* event) override;

    // The text widths follow the lines as they come, change and go.
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void dataChanged(const QModelIndex& top_left, const QModelIndex& bottom_right,
                     const QList<int>& roles = QList<int>()) override;

private:
    int TextWidth(int row);
    // Tells assistive technologies that line `row` reads otherwise (its mark changed).
    void AnnounceLineName(int row);
    // Measures every line again (a new font); false when the widest width stayed.
    bool MeasureAll();
    // Takes the widest of the widths; false when it stayed.
    bool SettleWidest();

    const TBitmapList* images_ = nullptr;
    QStringList line_name_formats_;
    QFontMetrics bold_metrics_;
    std::vector<int> text_widths_;  // of each line's display text, in line order
    void StopReusing();
    bool rebuilding_ = false;
    bool reusing_ = false;  // the lines so far are the old ones
    int rebuilt_ = 0;       // lines kept since BeginRebuild
    // Widths already measured in the current font, by text; cleared when it grows past
    // kMeasuredKept.
    static constexpr int kMeasuredKept = 200000;
    QHash<QString, int> measured_;
    int widest_text_ = 0;
};

}  // namespace pixmora
