// What the preview shows on the main window: the picture box and the six measure labels.
// The window implements it on its own thread; tests record it.
#pragma once

#include <cstdint>

#include "engine/core/pixel_buffer.h"
#include "engine/run/measures.h"

namespace pixmora {

class PreviewView {
public:
    virtual ~PreviewView() = default;

    // IMG_Source shows picture in the proportions of a width x height picture, reduced to
    // the box as needed; an empty picture clears it.
    virtual void ShowPreviewPicture(const TPixelBuffer& picture, int32_t width, int32_t height) = 0;
    // The six labels beside the box: the source's figures and the resized copy's.
    virtual void ShowMeasures(const Measures& measures) = 0;
};

}  // namespace pixmora
