// The main window's measure and status texts.
#include "ui/window_texts.h"

#include <QCoreApplication>

#include "engine/text/number_text.h"
#include "ui/placeholder_text.h"

namespace pixmora {

// Each caption is looked up in the "WindowTexts" context by its exact source text, trailing space
// and colon included, so a translation has to match both or the English text is shown.
std::string WidthCaption() {
    return QCoreApplication::translate("WindowTexts", "Width : ").toStdString();
}

std::string HeightCaption() {
    return QCoreApplication::translate("WindowTexts", "Height : ").toStdString();
}

std::string SizeCaption() {
    return QCoreApplication::translate("WindowTexts", "Size : ").toStdString();
}

std::string FileErrorPrefix() {
    return QCoreApplication::translate("WindowTexts", "JPEG File error : ").toStdString();
}

// An unmeasured side gets the bare captions; a measured one gets caption plus figure, e.g. width
// 4000 gives "Width : 4000", and the size puts MegabytesText into the translated "%1 Mo" pattern,
// so a translation may move or rename the unit.
MeasureTexts MeasureTextsOf(const std::optional<PictureMeasures>& measures) {
    if (!measures) return {WidthCaption(), HeightCaption(), SizeCaption()};
    const QString size =
        FilledText(QCoreApplication::translate("WindowTexts", "%1 Mo",
                                               "megabytes with three decimals; "
                                               "the French unit is Mo, the English MB"),
                   {QString::fromStdString(MegabytesText(measures->bytes))});
    return {WidthCaption() + FormatIntText(measures->width),
            HeightCaption() + FormatIntText(measures->height), SizeCaption() + size.toStdString()};
}

std::string IdleProcessingText() {
    return QCoreApplication::translate("WindowTexts", "processing 0/0").toStdString();
}

// FilledText puts the formatted processed count in %1 and the count in %2: 3 and 10 give
// "processing 3 / 10"; the idle text is a separate source string and is translated on its own.
std::string ProcessingText(int32_t processed, int32_t count) {
    return FilledText(QCoreApplication::translate("WindowTexts", "processing %1 / %2",
                                                  "files done / files in the run"),
                      {QString::fromStdString(FormatIntText(processed)),
                       QString::fromStdString(FormatIntText(count))})
        .toStdString();
}

}  // namespace pixmora
