// The main window's wording: the measure labels beside the picture, the status caption of a
// run and the head of a file's failure message, in the user's language (as written here
// when no translation applies).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/run/measures.h"

namespace pixmora {

// The measure labels' captions, which they show alone before any figure: "Width : ",
// "Height : ", "Size : ".
std::string WidthCaption();
std::string HeightCaption();
std::string SizeCaption();

// The head of the message of a file not written, before its name: "JPEG File error : ".
std::string FileErrorPrefix();

// The texts of one side's three labels.
struct MeasureTexts {
    std::string width;   // "Width : 4000"
    std::string height;  // "Height : 3000"
    std::string size;    // "Size : 1.234 Mo", in megabytes with the user's decimal separator
};

// The captions alone for a side not measured.
MeasureTexts MeasureTextsOf(const std::optional<PictureMeasures>& measures);

// The status caption before any run: "processing 0/0".
std::string IdleProcessingText();

// The status caption once processed files of count are done: "processing 3 / 10".
std::string ProcessingText(int32_t processed, int32_t count);

}  // namespace pixmora
