// The diagram window's text: lines of Windows-1252 bytes, the only copy of what it shows.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace velmora {

// What one chord diagram of the text was drawn from, so it can be drawn again as a picture.
struct ChordDiagram {
  std::string Name;            // Windows-1252
  std::array<int, 7> Frets{};  // [1..6], -1 muted, 0 open
  bool operator==(const ChordDiagram&) const = default;
};

class DiagramText {
 public:
  // Line n, or the empty string past the end.
  const std::string& Line(int n) const;
  int LineCount() const { return static_cast<int>(Lines_.size()); }
  const std::vector<std::string>& Lines() const { return Lines_; }

  // The chord diagrams written since the last clear, in the order they were written: block by
  // block, left to right.
  const std::vector<ChordDiagram>& ChordDiagrams() const { return Diagrams_; }

  void Clear() {
    Lines_.clear();
    Diagrams_.clear();
    FirstChanged_ = 0;
  }
  // Appends text to line n; lines up to n are created as needed.
  void AppendToLine(int n, const std::string& text);
  // Inserts a whole line before line n (n at most LineCount).
  void InsertLine(int n, std::string text);
  void AddLine(std::string text) {
    Changed(LineCount());
    Lines_.push_back(std::move(text));
  }
  void NoteChordDiagram(ChordDiagram diagram) { Diagrams_.push_back(std::move(diagram)); }

  // The text exactly as saved: every line, the last included, ended by CR LF.
  std::string SavedForm() const;

  // The first line changed (or made, or removed) since the last call; LineCount() when none was.
  // The window is sent only the lines from there on.
  int TakeFirstChanged();

 private:
  void Changed(int line) { FirstChanged_ = std::min(FirstChanged_, line); }

  std::vector<std::string> Lines_;
  int FirstChanged_ = 0;
  std::vector<ChordDiagram> Diagrams_;
};

}  // namespace velmora
