// Saving the diagram text: exactly its saved form, written so that a failed save never destroys
// the file that was there.
#pragma once

#include <optional>
#include <string>

#include "diagrams/DiagramText.h"
#include "files/WriteFile.h"

namespace velmora {

// The text's saved form (every line ended by CR LF) to path; why it failed, or nothing.
inline std::optional<std::string> SaveDiagramText(const std::string& path, const DiagramText& text) {
  if (auto error = WriteFile(path, text.SavedForm())) return std::move(error->Reason);
  return std::nullopt;
}

}  // namespace velmora
