// The one place that picks fonts: the face Qt sets each font of the drawing model in, for the
// painters and for the text metrics that lay out what they paint.
#pragma once

#include <QFont>

#include "drawing/Drawing.h"

namespace velmora {

// Liberation Sans (the metric twin of Arial) or Liberation Mono (of Courier New), bold and italic
// as asked, size pixels high; Qt falls back to the system's fonts for the signs they lack.
QFont FontFor(const FontSpec& face, int size);

}  // namespace velmora
