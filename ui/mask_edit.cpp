// The integer box and its typing rules.
#include "ui/mask_edit.h"

#include <charconv>
#include <limits>
#include <string>

#include <QKeyEvent>

#include "ui/focus_frame.h"

namespace pixmora {

namespace {

// The text as a signed decimal 64-bit number, a leading "+" allowed; how it failed, if it did.
struct ParsedInteger {
    int64_t value = 0;
    // The error starts as invalid_argument, so empty text counts as a failed parse.
    std::errc error = std::errc::invalid_argument;
    bool negative = false;
};

ParsedInteger ParseInteger(const QString& text) {
    ParsedInteger parsed;
    if (text.isEmpty()) return parsed;
    const std::string bytes = text.toStdString();
    const char* first = bytes.data();
    const char* last = first + bytes.size();
    // One leading plus is skipped, but not a plus standing alone or one followed by a minus;
    // from_chars then rejects that plus.
    if (*first == '+' && last - first > 1 && first[1] != '-') ++first;
    // The sign is kept apart because from_chars leaves value unset when the number is out of
    // range.
    parsed.negative = *first == '-';
    const auto [end, error] = std::from_chars(first, last, parsed.value);
    // Characters left over after the digits make the whole text invalid, so "12a" fails.
    parsed.error = end != last ? std::errc::invalid_argument : error;
    return parsed;
}

}  // namespace

// Any failure, out of range included, reads 0; a valid 64-bit value keeps its low 32 bits, so
// "4294967297" reads 1 and "2147483648" reads -2147483648.
int32_t IntegerBoxValue(const QString& text) {
    const ParsedInteger parsed = ParseInteger(text);
    if (parsed.error != std::errc()) return 0;
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(parsed.value)));
}

int64_t IntegerBoxWideValue(const QString& text) {
    const ParsedInteger parsed = ParseInteger(text);
    // Out-of-range text is clamped to the 64-bit extreme of its sign, while any other failure
    // reads 0.
    if (parsed.error == std::errc::result_out_of_range) {
        return parsed.negative ? std::numeric_limits<int64_t>::min()
                               : std::numeric_limits<int64_t>::max();
    }
    return parsed.error == std::errc() ? parsed.value : 0;
}

TMaskEdit::TMaskEdit(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    setFocusPolicy(Qt::StrongFocus);
}

void TMaskEdit::SetText(const QString& text) {
    setText(text);
    // The caret goes back to the start, with nothing selected.
    deselect();
    setCursorPosition(0);
}

void TMaskEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    DrawFocusFrameIfFocused(*this);
}

void TMaskEdit::keyPressEvent(QKeyEvent* event) {
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    // Ctrl+Enter is not taken here and reaches the base editor.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !ctrl) {
        // Enter moves on to the next box, like Tab.
        focusNextChild();
        event->accept();
        return;
    }
    const QString typed = event->text();
    const bool printable = typed.size() == 1 && typed[0].isPrint();
    // Keys that produce no single printable character, or that come with Ctrl or Alt, keep the
    // base editing: arrows, Backspace, shortcuts.
    if (!printable || ctrl || (event->modifiers() & Qt::AltModifier)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    TypeCharacter(typed[0]);
    event->accept();
}

void TMaskEdit::TypeCharacter(QChar c) {
    QString value = text();
    int caret = cursorPosition();
    // The test is on the parsed value, so any text that fails to parse reads 0 here as well and
    // gives up its first character.
    if (!hasSelectedText() && IntegerBoxValue(value) == 0) {
        // A box reading 0 gives its first digit up to what is typed, so that 5 typed over
        // 0 reads 5 rather than 05.
        const int first_digit = value.startsWith(QLatin1Char('-')) ? 1 : 0;
        // A box reading "-0" keeps its minus and is left as "-", and the typed digit follows it;
        // an empty box or a lone "-" has no digit to give.
        if (first_digit < value.size()) {
            value.remove(first_digit, 1);
            if (caret > first_digit) --caret;
            setText(value);
            setCursorPosition(caret);
        }
    }
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
        // No digit is put in front of a minus sign, so a caret at the start of "-5" takes no
        // digit.
        if (!hasSelectedText() && caret < value.size() && value[caret] == QLatin1Char('-')) {
            return;
        }
        insert(QString(c));
    } else if (c == QLatin1Char('-')) {
        // A minus typed over a selection replaces it like any other character.
        if (hasSelectedText()) {
            insert(QStringLiteral("-"));
        } else if (value.startsWith(QLatin1Char('-'))) {
            value.remove(0, 1);
            setText(value);
            setCursorPosition(caret > 0 ? caret - 1 : 0);
        } else {
            setText(QLatin1Char('-') + value);
            setCursorPosition(caret + 1);
        }
    }
    // Anything else printable is refused.
}

}  // namespace pixmora
