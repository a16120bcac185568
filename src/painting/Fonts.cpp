// The fonts of the drawing model.
#include "painting/Fonts.h"

namespace velmora {

// Builds the QFont for a spec: Fixed picks the mono face, any other family the sans one, and the
// style hint guides Qt's substitute when the face is not installed.
QFont FontFor(const FontSpec& spec, int size) {
  const bool fixed = spec.Family == FontFamily::Fixed;
  QFont font(fixed ? QStringLiteral("Liberation Mono") : QStringLiteral("Liberation Sans"));
  font.setStyleHint(fixed ? QFont::TypeWriter : QFont::SansSerif);
  font.setPixelSize(size);
  if (spec.Bold) font.setBold(true);
  if (spec.Italic) font.setItalic(true);
  return font;
}

}  // namespace velmora
