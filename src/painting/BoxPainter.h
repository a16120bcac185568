// The drawing model on a QPainter: the one Qt renderer of chord boxes and sheet headings.
#pragma once

#include <vector>

#include "diagrams/ChordBox.h"
#include "sheet/Pages.h"

class QPainter;

namespace velmora {

// The elements in the painter's coordinates (box units), black on whatever is there.
void PaintElements(QPainter& painter, const std::vector<BoxElement>& elements);

// A page of a sheet in the painter's coordinates (sheet units).
void PaintSheetPage(QPainter& painter, const SheetPage& page);

}  // namespace velmora
