// The file list with its status images.
#include "ui/image_list_box.h"

#include <QSignalBlocker>

#include <algorithm>

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "ui/bitmap_list.h"
#include "ui/focus_frame.h"

namespace pixmora {

namespace {

// Draws one line: background, image at the top left, text 2 px to its right.
class ItemPainter : public QStyledItemDelegate {
public:
    // Owned by the list it paints.
    explicit ItemPainter(TImageListBox* list) : QStyledItemDelegate(list), list_(list) {}

    // The line's image number is read from kImageRole, and a line without one draws the list's
    // DefaultItem; no image is drawn while the list has no images set.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QString text = index.data(Qt::DisplayRole).toString();
        const QVariant image = index.data(TImageListBox::kImageRole);
        const bool selected = option.state & QStyle::State_Selected;
        const QRect r = option.rect;
        painter->save();
        painter->fillRect(r,
                          selected ? QColor(0, 70, 215) : list_->palette().color(QPalette::Base));
        // The image is centred vertically in the row: with the 20 px row and the 16 px image, its
        // top sits 2 px down.
        if (list_->Images()) {
            list_->Images()->Draw(*painter, r.left() + TImageListBox::kMargin,
                                  r.top() + (r.height() - TImageListBox::kImageSize) / 2,
                                  image.isValid() ? image.toInt() : list_->DefaultItem());
        }
        QFont font = list_->font();
        // A selected line shows bold text, which is why every width is measured in bold: a line
        // never grows when it is chosen.
        font.setBold(selected);
        painter->setFont(font);
        painter->setPen(selected ? QColor(Qt::white) : list_->palette().color(QPalette::Text));
        // The text starts 1 + 16 + 2 = 19 px from the row's left edge and may run to its right
        // edge, on one line, never elided.
        const int text_left = r.left() + TImageListBox::kMargin + TImageListBox::kImageSize +
                              TImageListBox::kImageTextGap;
        painter->drawText(QRect(text_left, r.top(), r.right() - text_left + 1, r.height()),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        if (option.state & QStyle::State_HasFocus) {
            painter->setPen(QPen(selected ? QColor(Qt::white) : QColor(Qt::gray), 1, Qt::DotLine));
            painter->drawRect(r.adjusted(0, 0, -1, -1));
        }
        painter->restore();
    }

    // Every line answers the same size, the list's LineWidth by kItemHeight, which lets the
    // uniform-size layout rely on a single hint.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return QSize(list_->LineWidth(), TImageListBox::kItemHeight);
    }

private:
    const TImageListBox* list_;
};

// A line whose accessible name tells its file and its mark, from the list's formats.
class Line : public QListWidgetItem {
public:
    Line(const QString& text, const TImageListBox* list) : QListWidgetItem(text), list_(list) {}

    QVariant data(int role) const override {
        // Only the accessible text is replaced; every other role, the display text and the image
        // number included, is the item's own.
        if (role != Qt::AccessibleTextRole) return QListWidgetItem::data(role);
        const QVariant image = QListWidgetItem::data(TImageListBox::kImageRole);
        return list_->LineName(text(), image.isValid() ? image.toInt() : list_->DefaultItem());
    }

private:
    const TImageListBox* list_;
};

// The list's font made bold, as the selected line shows it.
QFont BoldFont(QFont font) {
    font.setBold(true);
    return font;
}

}  // namespace

TImageListBox::TImageListBox(QWidget* parent)
    : QListWidget(parent), bold_metrics_(BoldFont(font())) {
    // The delegate is given the list as its parent, so the list owns it.
    setItemDelegate(new ItemPainter(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setUniformItemSizes(true);
    // No eliding, because each line is as wide as the widest text and the list scrolls sideways
    // instead.
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::NoFrame);
}

// Only a repaint is needed, because the images change no line's size.
void TImageListBox::SetImages(const TBitmapList* images) {
    images_ = images;
    viewport()->update();
}

int TImageListBox::LineWidth() const {
    // For example, if the widest bold text is 100 px, every line is 1 + 16 + 2 + 100 + 1 = 120 px
    // wide.
    return kMargin + kImageSize + kImageTextGap + widest_text_ + kMargin;
}

void TImageListBox::Clear() { clear(); }

void TImageListBox::BeginRebuild() {
    // From here on, AddItem compares each new name with the old line at the same place, which
    // rebuilt_ counts.
    rebuilding_ = true;
    reusing_ = true;
    rebuilt_ = 0;
}

void TImageListBox::EndRebuild() {
    // An EndRebuild without a matching BeginRebuild, or a second one, does nothing and emits no
    // Rebuilt.
    if (!rebuilding_) return;
    rebuilding_ = false;
    StopReusing();
    emit Rebuilt();
}

void TImageListBox::StopReusing() {
    // StopReusing is reached from both EndRebuild and AddItem's first differing name; the flag
    // makes any later call do nothing.
    if (!reusing_) return;
    reusing_ = false;
    while (count() > rebuilt_) delete takeItem(count() - 1);
    // The kept lines' images were set without a signal each.
    viewport()->update();
}

void TImageListBox::AddItem(const QString& text, int image) {
    if (reusing_) {
        // A kept line keeps its item, and with it its measured width; only its image number is
        // updated.
        if (rebuilt_ < count() && item(rebuilt_)->text() == text) {
            // The blocker keeps the model from signalling for each kept line, so no width is
            // measured again and no row is repainted one at a time; StopReusing repaints the
            // viewport once.
            const QSignalBlocker quiet(model());
            item(rebuilt_++)->setData(kImageRole, image);
            return;
        }
        // The names differ from here on: the rest of the old lines go, the new ones follow.
        StopReusing();
    }
    // New lines are Line items, so their accessible name follows their image.
    auto* line = new Line(text, this);
    line->setData(kImageRole, image);
    addItem(line);
}

void TImageListBox::ReplaceItem(int index, const QString& text) {
    // An index out of range is ignored.
    if (QListWidgetItem* it = item(index)) it->setText(text);
}

QString TImageListBox::LineName(const QString& text, int image) const {
    // An image number that has no format, DefaultItem's -1 included, reads as the text alone.
    if (image < 0 || image >= line_name_formats_.size()) return text;
    return line_name_formats_[image].arg(text);
}

void TImageListBox::AnnounceLineName(int row) {
    // Nothing is built or sent while no assistive technology is listening.
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(this);
    QAccessibleTableInterface* table = list ? list->tableInterface() : nullptr;
    // The line is reached through the list's table interface as the cell at column 0 of row; if
    // any step is missing, the call ends without announcing anything.
    QAccessibleInterface* line = table ? table->cellAt(row, 0) : nullptr;
    if (!line) return;
    QAccessibleEvent changed(line, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void TImageListBox::paintEvent(QPaintEvent* event) {
    QListWidget::paintEvent(event);
    // A current line draws its own dotted mark in the delegate, so only a list without one gets
    // the frame around the viewport.
    if (hasFocus() && !currentIndex().isValid()) {
        QPainter painter(viewport());
        DrawFocusFrame(painter, *this, viewport()->rect());
    }
}

void TImageListBox::SetItemImage(int index, int image) {
    QListWidgetItem* it = item(index);
    // Setting the number a line already has changes nothing and announces nothing; an index out of
    // range is ignored.
    if (!it || it->data(kImageRole) == QVariant(image)) return;
    it->setData(kImageRole, image);
    AnnounceLineName(index);
}

QString TImageListBox::ItemText(int index) const {
    const QListWidgetItem* it = item(index);
    return it ? it->text() : QString();
}

int TImageListBox::ItemImage(int index) const {
    const QListWidgetItem* it = item(index);
    const QVariant image = it ? it->data(kImageRole) : QVariant();
    // An item without an image number reads as DefaultItem.
    return image.isValid() ? image.toInt() : DefaultItem();
}

int TImageListBox::ItemIndex() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    // Single selection leaves at most one selected index, so the first one's row is the answer.
    return selected.isEmpty() ? -1 : selected.first().row();
}

void TImageListBox::SetItemIndex(int index) {
    if (index < 0 || index >= count()) {
        // Both the selection and the current row are dropped, so no line keeps a mark, and a
        // focused list draws its frame instead.
        clearSelection();
        setCurrentRow(-1);
        return;
    }
    // A selection set from code passes through none of the event handlers, which is why no Click
    // is emitted.
    setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    scrollToItem(item(index));
}

QItemSelectionModel::SelectionFlags TImageListBox::selectionCommand(const QModelIndex& index,
                                                                    const QEvent* event) const {
    // The user moves the selection but never takes it away (Ctrl+click, Ctrl+Space, a click
    // below the last line): once a line is chosen, one stays chosen.
    if (!index.isValid()) return QItemSelectionModel::NoUpdate;
    const QItemSelectionModel::SelectionFlags flags = QListWidget::selectionCommand(index, event);
    // Deselect or Toggle, as Ctrl+click or Ctrl+Space produce, is turned into ClearAndSelect on
    // the same line.
    if (index.isValid() &&
        (flags & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))) {
        return QItemSelectionModel::ClearAndSelect;
    }
    return flags;
}

void TImageListBox::mousePressEvent(QMouseEvent* event) {
    // The base moves the selection first, so a handler of Click reads the new ItemIndex.
    QListWidget::mousePressEvent(event);
    // Choosing the chosen line again counts too: it shows that line's preview once more.
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid()) {
        emit Click();
    }
}

void TImageListBox::mouseMoveEvent(QMouseEvent* event) {
    // Dragging with a button held can move the selection; Click goes out only when the selected
    // row differs afterwards.
    const int before = ItemIndex();
    QListWidget::mouseMoveEvent(event);
    if (ItemIndex() != before) emit Click();
}

void TImageListBox::keyPressEvent(QKeyEvent* event) {
    const int before = ItemIndex();
    // Keys that leave the selection where it was, such as Down on the last line, send no Click.
    QListWidget::keyPressEvent(event);
    if (ItemIndex() != before) emit Click();
}

void TImageListBox::changeEvent(QEvent* event) {
    QListWidget::changeEvent(event);
    // A new font changes every bold width, but the layout is redone only when the widest one
    // changed, since only that width sets LineWidth.
    if (event->type() == QEvent::FontChange && MeasureAll()) scheduleDelayedItemsLayout();
}

// The width is the bold advance of the row's display text, taken from measured_ when the same text
// was measured before in this font.
int TImageListBox::TextWidth(int row) {
    const QString text = model()->index(row, 0).data(Qt::DisplayRole).toString();
    // A list rebuilt with the same names (every Start does it) measures none of them again.
    const auto known = measured_.constFind(text);
    if (known != measured_.constEnd()) return *known;
    const int width = bold_metrics_.horizontalAdvance(text);
    // The cache is emptied whole once it holds kMeasuredKept texts, which bounds its memory; texts
    // seen later are measured afresh.
    if (measured_.size() >= kMeasuredKept) measured_.clear();
    measured_.insert(text, width);
    return width;
}

bool TImageListBox::MeasureAll() {
    // The metrics and the cache both belong to the old font, so both are replaced before any width
    // is taken.
    bold_metrics_ = QFontMetrics(BoldFont(font()));
    measured_.clear();
    for (std::size_t row = 0; row < text_widths_.size(); ++row)
        text_widths_[row] = TextWidth(static_cast<int>(row));
    return SettleWidest();
}

bool TImageListBox::SettleWidest() {
    // An empty list has a widest width of 0.
    const int widest =
        text_widths_.empty() ? 0 : *std::max_element(text_widths_.begin(), text_widths_.end());
    if (widest == widest_text_) return false;
    widest_text_ = widest;
    return true;
}

void TImageListBox::reset() {
    text_widths_.clear();
    widest_text_ = 0;
    QListWidget::reset();
}

void TImageListBox::rowsInserted(const QModelIndex& parent, int start, int end) {
    // Only top-level rows are tracked, and only when start lies within the widths so far, which
    // keeps text_widths_ in line order.
    if (!parent.isValid() && start >= 0 && static_cast<std::size_t>(start) <= text_widths_.size()) {
        // Zeros are inserted first so that the new rows take their places before each is measured.
        text_widths_.insert(text_widths_.begin() + start, end - start + 1, 0);
        for (int row = start; row <= end; ++row) {
            text_widths_[static_cast<std::size_t>(row)] = TextWidth(row);
            // An insertion can only widen the widest width, so a running max is enough and no scan
            // of every row is needed.
            widest_text_ = std::max(widest_text_, text_widths_[static_cast<std::size_t>(row)]);
        }
    }
    QListWidget::rowsInserted(parent, start, end);
}

void TImageListBox::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
    if (!parent.isValid() && start >= 0 && end < static_cast<int>(text_widths_.size())) {
        // The removed rows' widths are dropped before the base handles the removal; if the widest
        // was among them, SettleWidest narrows it and a layout is scheduled.
        text_widths_.erase(text_widths_.begin() + start, text_widths_.begin() + end + 1);
        if (SettleWidest()) scheduleDelayedItemsLayout();
    }
    QListWidget::rowsAboutToBeRemoved(parent, start, end);
}

void TImageListBox::dataChanged(const QModelIndex& top_left, const QModelIndex& bottom_right,
                                const QList<int>& roles) {
    // An empty roles list means any role may have changed, so it is treated as a text change.
    if (!roles.isEmpty() && !roles.contains(Qt::DisplayRole)) {
        // A mark changed, not a text: the line's width stands; only it is painted again.
        QAbstractItemView::dataChanged(top_left, bottom_right, roles);
        return;
    }
    // Rows past the tracked widths are skipped.
    const int last = std::min(bottom_right.row(), static_cast<int>(text_widths_.size()) - 1);
    bool widest_changed = false;
    bool widest_narrowed = false;  // then every width is looked at again
    for (int row = std::max(top_left.row(), 0); row <= last; ++row) {
        int& width = text_widths_[static_cast<std::size_t>(row)];
        const int before = width;
        width = TextWidth(row);
        if (width > widest_text_) {
            widest_text_ = width;
            widest_changed = true;
        } else if (before == widest_text_ && width < before) {
            widest_narrowed = true;
        }
    }
    if (widest_narrowed && SettleWidest()) widest_changed = true;
    if (widest_changed) {
        // The lines take the new width: the whole list is laid out again.
        QListWidget::dataChanged(top_left, bottom_right, roles);
    } else {
        // Same width for every line, so the same places: only the changed lines are painted
        // again (a processed mark during a run costs one line, whatever the list's length).
        QAbstractItemView::dataChanged(top_left, bottom_right, roles);
    }
}

}  // namespace pixmora
