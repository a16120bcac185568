// The fonts of the drawing model.
#include "painting/Fonts.h"

namespace velmora {

QFont FontFor(const FontSpec& face, int size) {
  const bool fixed = face.Family == FontFamily::Fixed;
  QFont font(fixed ? QStringLiteral("Liberation Mono") : QStringLiteral("Liberation Sans"));
  // Guides Qt's choice of substitute when the named family is not installed.
  font.setStyleHint(fixed ? QFont::TypeWriter : QFont::SansSerif);
  // Pixels, not points, so the 254 dpi of SheetToPdf does not rescale the text; size must be above
  // 0.
  font.setPixelSize(size);
  if (face.Bold) font.setBold(true);
  if (face.Italic) font.setItalic(true);
  return font;
}

}  // namespace velmora
