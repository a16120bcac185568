// Saving the diagram text: exactly its saved form, written so that a failed save never leaves a
// half-written file in place of the one that was there.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "diagrams/DiagramText.h"

namespace velmora {

// Writes bytes to path through a temporary file in the same folder, renamed over the target
// once complete; an existing target keeps its permissions. Returns why it failed, or nothing.
std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view bytes);

// The text's saved form (every line ended by CR LF) to path; why it failed, or nothing.
inline std::optional<std::string> SaveDiagramText(const std::string& path, const DiagramText& text) {
  return WriteFileAtomically(path, text.SavedForm());
}

}  // namespace velmora
