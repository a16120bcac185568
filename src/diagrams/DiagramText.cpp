// The diagram text's lines and its saved form.
#include "diagrams/DiagramText.h"

#include <algorithm>

namespace velmora {

const std::string& DiagramText::Line(int n) const {
  // A static string outlives the call, so the reference returned for an n out of range stays
  // valid.
  static const std::string Empty;
  return n >= 0 && n < LineCount() ? Lines_[static_cast<std::size_t>(n)] : Empty;
}

void DiagramText::AppendToLine(int n, const std::string& text) {
  if (n < 0) return;
  Changed(std::min(n, LineCount()));
  if (n >= LineCount()) Lines_.resize(static_cast<std::size_t>(n) + 1);
  Lines_[static_cast<std::size_t>(n)] += text;
}

void DiagramText::InsertLine(int n, std::string text) {
  n = std::clamp(n, 0, LineCount());
  Changed(n);
  Lines_.insert(Lines_.begin() + n, std::move(text));
}

int DiagramText::TakeFirstChanged() {
  const int first = std::min(FirstChanged_, LineCount());
  // With 5 lines the mark rests at 5, and a sixth line added next is reported from there.
  FirstChanged_ = LineCount();
  return first;
}

std::string DiagramText::SavedForm() const {
  std::string out;
  for (const auto& line : Lines_) {
    out += line;
    out += "\r\n";
  }
  return out;
}

}  // namespace velmora
