// The ratio or the box, whichever the settings name.
#include "engine/run/target_size.h"

#include "engine/resample/scale_dimension.h"

namespace pixmora {

PictureSize TargetSize(const FileSettings& settings, int32_t width, int32_t height,
                       int orientation) {
    if (!FitsInBox(settings)) {
        const double scale = settings.ratio / 100.0;
        return {ScaleDimension(width, scale), ScaleDimension(height, scale)};
    }
    // Orientations 5 to 8 swap the box: a stored 400 x 300 shown turned, in a 160 x 100 box, is
    // fitted into 100 x 160 and comes out 100 x 75, not 133 x 100.
    const bool turned = orientation >= 5 && orientation <= 8;
    return turned ? ShrinkInsideBox(width, height, settings.fit_height, settings.fit_width)
                  : ShrinkInsideBox(width, height, settings.fit_width, settings.fit_height);
}

}  // namespace pixmora
