// Filling "%n" places by number.
#include "ui/placeholder_text.h"

namespace pixmora {

// Copies the pattern once, left to right. A "%" followed by a digit from 1 to the number of
// arguments is replaced by that argument. Anything else, such as "%0", a number past the last
// argument or a final "%", is copied as it is. Example: "%2 of %1" with {"3", "7"} gives "7 of 3".
QString FilledText(const QString& pattern, std::initializer_list<QString> arguments) {
    QString text;
    text.reserve(pattern.size());
    for (qsizetype at = 0; at < pattern.size(); ++at) {
        const QChar c = pattern[at];
        if (c == QLatin1Char('%') && at + 1 < pattern.size()) {
            const int number = pattern[at + 1].digitValue();
            if (number >= 1 && static_cast<size_t>(number) <= arguments.size()) {
                text += *(arguments.begin() + (number - 1));
                ++at;
                continue;
            }
        }
        text += c;
    }
    return text;
}

}  // namespace pixmora
