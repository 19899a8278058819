// The folder box and its folder picker.
#include "ui/browse_edit.h"

#include <QFileDialog>
#include <QKeyEvent>
#include <QToolButton>

#include "ui/artwork.h"
#include "ui/focus_frame.h"

namespace pixmora {

// Trims blanks first, then chops trailing slashes while more than one character is left, so "
// /home/a//  " becomes "/home/a" and a bare "/" is kept as the root.
QString PickedFolderText(const QString& picked) {
    QString folder = picked.trimmed();
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) folder.chop(1);
    return folder;
}

namespace {

QString SystemFolderPicker(QWidget* parent, const QString& start) {
    return QFileDialog::getExistingDirectory(parent, QString(), start, QFileDialog::ShowDirsOnly);
}

}  // namespace

// The button is a child of the box itself, and the right text margin of kButtonWidth keeps typed
// text from running under it; the picker starts as the system one until SetFolderPicker replaces
// it.
TBrowseEdit::TBrowseEdit(QWidget* parent)
    : QLineEdit(parent), button_(new QToolButton(this)), picker_(SystemFolderPicker) {
    setFrame(false);
    setFocusPolicy(Qt::StrongFocus);
    setTextMargins(0, 0, kButtonWidth, 0);
    // Since the button never takes focus, the keyboard reaches the picker only through F4 or
    // Alt+Down in keyPressEvent.
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setCursor(Qt::ArrowCursor);
    button_->setAutoRaise(true);
    button_->setIcon(QIcon(FolderImage()));
    button_->setIconSize(QSize(14, 12));
    button_->setToolTip(tr("Choose a folder"));
    button_->setAccessibleName(tr("Choose a folder"));
    button_->setAccessibleDescription(tr("Opens the folder picker (F4)"));
    connect(button_, &QToolButton::clicked, this, &TBrowseEdit::Browse);
}

void TBrowseEdit::SetPath(const QString& path) {
    setText(path);
    setCursorPosition(0);
}

void TBrowseEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    // Runs after the base resize on every resize, so the button always sits flush with the right
    // edge at the box's full height.
    button_->setGeometry(width() - kButtonWidth, 0, kButtonWidth, height());
}

void TBrowseEdit::keyPressEvent(QKeyEvent* event) {
    // The browse button takes no focus; the box opens the picker from the keyboard as a
    // drop-down box opens its list.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_F4 && mods == Qt::NoModifier) ||
        (event->key() == Qt::Key_Down && mods == Qt::AltModifier)) {
        event->accept();
        Browse();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TBrowseEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    DrawFocusFrameIfFocused(*this);
}

// A disabled box does nothing at all, not even OnBrowse; otherwise OnBrowse follows every close of
// the picker, and a cancel (empty answer) leaves the text as it was.
void TBrowseEdit::Browse() {
    if (!isEnabled()) return;
    setFocus(Qt::OtherFocusReason);
    const QString start = text().isEmpty() ? QString() : text();
    const QString picked = picker_(window(), start);
    if (!picked.isEmpty()) SetPath(PickedFolderText(picked));
    emit OnBrowse();
}

}  // namespace pixmora
