// The main window's measure and status texts.
#include "ui/window_texts.h"

#include "engine/text/number_text.h"

namespace pixmora {

MeasureTexts MeasureTextsOf(const std::optional<PictureMeasures>& measures) {
    if (!measures) return {kWidthCaption, kHeightCaption, kSizeCaption};
    return {kWidthCaption + FormatIntText(measures->width),
            kHeightCaption + FormatIntText(measures->height),
            kSizeCaption + MegabytesText(measures->bytes) + " Mo"};
}

std::string ProcessingText(int32_t processed, int32_t count) {
    return "processing " + FormatIntText(processed) + " / " + FormatIntText(count);
}

}  // namespace pixmora
