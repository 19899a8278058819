// Filling a translated text's places: "%1" to "%9" take the arguments of those numbers. A
// translation may leave a place out or use one the source text has not (QString::arg would
// then warn, or fill the wrong place), so the places are filled by number.
#pragma once

#include <initializer_list>

#include <QString>

namespace pixmora {

QString FilledText(const QString& pattern, std::initializer_list<QString> arguments);

}  // namespace pixmora
