// The diagram window's text: lines of Windows-1252 bytes, the only copy of what it shows.
#pragma once

#include <string>
#include <vector>

namespace velmora {

class DiagramText {
 public:
  // Line n, or the empty string past the end.
  const std::string& Line(int n) const;
  int LineCount() const { return static_cast<int>(Lines_.size()); }
  const std::vector<std::string>& Lines() const { return Lines_; }

  void Clear() { Lines_.clear(); }
  // Appends text to line n; lines up to n are created as needed.
  void AppendToLine(int n, const std::string& text);
  // Inserts a whole line before line n (n at most LineCount).
  void InsertLine(int n, std::string text);
  void AddLine(std::string text) { Lines_.push_back(std::move(text)); }

  // The text exactly as saved: every line, the last included, ended by CR LF.
  std::string SavedForm() const;

 private:
  std::vector<std::string> Lines_;
};

}  // namespace velmora
