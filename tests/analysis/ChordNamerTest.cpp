// Tests of the chord namer: names of note sets, and the boxes NameChord writes them to.
#include "analysis/ChordNamer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "symbols/ChordWords.h"
#include "globals/Globals.h"
#include "screen/Gfx.h"
#include "raster/Canvas.h"
#include "raster/Rgb.h"
#include "raster/TextRenderer.h"

namespace velmora {
namespace {

struct Named {
  const char* Notes;  // the first note is the root unless "ROOT:" comes first
  const char* Chord;
  const char* Inversion;
};

WrittenChord Parse(const char* notes) {
  const ChordWordsRead parse = ParseChord(notes);
  EXPECT_TRUE(parse.Chord) << notes << ": " << parse.Error.Message;
  return parse.Chord.value_or(WrittenChord{});
}

constexpr Named WorkedExamples[] = {
    {"C E G", "C", "None"},
    {"C D# G", "Cm", "None"},
    {"C E G#", "Caug", "None"},
    {"C D# F#", "Cdim", "None"},
    {"C E F#", "Cb5", "None"},
    {"C F G", "Csus4", "None"},
    {"C D G", "Csus2", "None"},
    {"C G A#", "C7-3", "None"},
    {"C E A#", "C7-5", "None"},
    {"E G C", "Em#5", "None"},
    {"C C# D", "C-5sus2addb9", "None"},
    {"C E G A", "C6", "Em-5add11/C"},
    {"C E G G#", "Cb6", "E-5add#9/C"},
    {"C E G B", "Cmaj7", "Em/C"},
    {"C E G A#", "C7", "Edim/C"},
    {"C D# G A#", "Cm7", "D#/C"},
    {"C D# F# A#", "Cm7b5", "D#m/C"},
    {"C D# F# A", "C\xBA", "D#dim/C"},
    {"C E G# A#", "C7#5", "Eb5/C"},
    {"C E G D", "Cadd9", "D-5sus4add9/C"},
    {"C D# G D", "Cmadd9", "D-5sus4addb9/C"},
    {"C E G F", "Cadd11", "Em-5addb9/C"},
    {"C E G F#", "Cadd#11", "Em-5add9/C"},
    {"C F G A#", "C7sus4", "F-5sus4add9/C"},
    {"C E G A D", "C6add9", "Dsus4add9/C"},
    {"C E G A# D", "C9", "D#5sus4add9/C"},
    {"C E G B D", "Cmaj9", "D6-5sus4add9/C"},
    {"C E G A# C#", "C7b9", "C#\xBA/C"},
    {"C E G A# D#", "C7#9", "D#addb9/C"},
    {"C E G A# D F", "C11", "Dm#5add9add11/C"},
    {"C E G A# D A", "C13", "Db6sus4add9/C"},
    {"C E G A# D F#", "C9#11", "D#5add9add11/C"},
    {"C E G A# D G#", "C9b13", "Db6b5sus4add9/C"},
    {"C E A# D F A", "C11-5", "Dmb6add9/C"},
    {"C E G B A#", "Cmaj7add#13", "Emadd#11/C"},
    {"C E G B D F", "Cmaj11", "Dm6-5add9add11/C"},
    {"C E G C# D", "None", "C#mb5addb9/C"},
    {"C C# A#", "None", "None"},
    {"C E", "None", "None"},
    {"A C E G", "Am7", "C/A"},
    {"G B D F", "G7", "Bdim/G"},
    {"F A C E", "Fmaj7", "Am/F"},
};

// Cases the worked examples leave out: the wrap past B, and roots that are not chord notes
// (the final test then leaves one unaccounted interval standing, or none).
constexpr Named EdgeCases[] = {
    {"B D F A", "Bm7b5", "Dm/B"},
    {"C: C# D E G", "Cadd9", "C#mb5addb9/C"},  // the C# is the one interval allowed to stay
    {"C: E G B", "None", "None"},              // everything accounted for: not one left
    {"C: E G B F#", "None", "Emadd9/C"},       // the bass need not be a chord note
    {"A#: C E G", "None", "None"},             // the inversion still drops a note from n
};

void ExpectNames(const Named& row) {
  const WrittenChord chord = Parse(row.Notes);
  EXPECT_EQ(NameChordText(chord.Notes, chord.Root, 1), row.Chord) << row.Notes;
  EXPECT_EQ(NameChordText(chord.Notes, chord.Root, 2), row.Inversion) << row.Notes;
}

TEST(NameChordText, NamesTheWorkedExamples) {
  for (const Named& row : WorkedExamples) ExpectNames(row);
}

TEST(NameChordText, NamesTheEdgeCases) {
  for (const Named& row : EdgeCases) ExpectNames(row);
}

// Every subset of the twelve notes, by its bits 1..12.
template <typename Check>
void ForEverySet(Check check) {
  for (unsigned bits = 0; bits < 1U << 12; ++bits) {
    check(noteset::FromBits(static_cast<std::uint16_t>(bits << 1)));
  }
}

TEST(NameChordText, FewerThanThreeNotesAreNoneOnEveryRoot) {
  ForEverySet([](noteset notes) {
    if (notes.Count() >= 3) return;
    for (int root = 1; root <= 12; ++root) {
      EXPECT_EQ(NameChordText(notes, root, 1), "None") << notes.Bits() << " on " << root;
      EXPECT_EQ(NameChordText(notes, root, 2), "None") << notes.Bits() << " on " << root;
    }
  });
}

TEST(NameChordText, ThreeNoteChordsHaveNoInversionName) {
  int named = 0;
  ForEverySet([&named](noteset notes) {
    if (notes.Count() != 3) return;
    for (int root = 1; root <= 12; ++root) {
      EXPECT_EQ(NameChordText(notes, root, 2), "None") << notes.Bits() << " on " << root;
      if (NameChordText(notes, root, 1) != "None") ++named;
    }
  });
  // The property must not hold merely because nothing of three notes gets a name.
  EXPECT_GT(named, 0);
}

// Every chord name starts with its root's name and every inversion name ends with the
// given root as bass, on all roots: the namer never searches for another root.
TEST(NameChordText, KeepsTheGivenRootOnEveryTransposition) {
  for (const Named& row : WorkedExamples) {
    const WrittenChord chord = Parse(row.Notes);
    for (int shift = 0; shift < 12; ++shift) {
      noteset moved;
      for (int note = 1; note <= 12; ++note) {
        if (chord.Notes.Has(note)) moved.Add(WrapNote(note + shift));
      }
      const int root = WrapNote(chord.Root + shift);
      const std::string name = NameChordText(moved, root, 1);
      const std::string inversion = NameChordText(moved, root, 2);
      if (std::string(row.Chord) != "None") {
        EXPECT_EQ(name.substr(0, NoteNames[root].size()), NoteNames[root]) << row.Notes << " +" << shift;
        const std::string quality = std::string(row.Chord).substr(NoteNames[chord.Root].size());
        EXPECT_EQ(name, std::string(NoteNames[root]) + quality) << row.Notes << " +" << shift;
      } else {
        EXPECT_EQ(name, "None") << row.Notes << " +" << shift;
      }
      if (std::string(row.Inversion) != "None") {
        std::string bass = "/";
        bass += NoteNames[root];
        ASSERT_GE(inversion.size(), bass.size());
        EXPECT_EQ(inversion.substr(inversion.size() - bass.size()), bass) << row.Notes << " +" << shift;
      } else {
        EXPECT_EQ(inversion, "None") << row.Notes << " +" << shift;
      }
    }
  }
}

TEST(NameChordText, RootOutsideTheNotesRangeIsNone) {
  const noteset major = Parse("C E G").Notes;
  for (int root : {0, 13, -1}) {
    EXPECT_EQ(NameChordText(major, root, 1), "None") << root;
    EXPECT_EQ(NameChordText(major, root, 2), "None") << root;
  }
}

// --- NameChord: the boxes on the canvas and ChordName ---------------------------------------

struct Box {
  int L, T, R, B;  // covers columns L..R-1 and rows T..B-1
  int TextX, TextY;
};
constexpr Box ChordBox{408, 370, 679, 401, 416, 374};
constexpr Box InversionBox{408, 423, 679, 454, 416, 427};
constexpr int BoxFontHeight = 24;

class NameChordBoxes : public ::testing::Test {
 protected:
  NameChordBoxes() : Picture(Renderer), Drawing(Picture, G.Tuning) {
    SetDefaults(G);
    Picture.Fill(WindowColour);
  }

  void Name(const char* notes, int kind) {
    const WrittenChord chord = Parse(notes);
    G.ChordNotes = chord.Notes;
    G.RootNote = chord.Root;
    NameChord(G, Drawing, kind);
  }

  // The box with a text of `chars` characters, the box renderer's solid cells, and the window
  // colour in a two-pixel ring around it.
  void ExpectBox(const Box& box, std::size_t chars) const {
    const int textRight = box.TextX + static_cast<int>(chars) * (BoxFontHeight / 2);
    for (int y = box.T - 2; y < box.B + 2; ++y) {
      for (int x = box.L - 2; x < box.R + 2; ++x) {
        Rgb expected = WindowColour;
        if (x >= box.L && x < box.R && y >= box.T && y < box.B) {
          const bool border = x == box.L || x == box.R - 1 || y == box.T || y == box.B - 1;
          const bool text =
              x >= box.TextX && x < textRight && y >= box.TextY && y < box.TextY + BoxFontHeight;
          expected = border ? BlackColour : text ? WhiteColour : BoardColour;
        }
        ASSERT_EQ(Picture.Pixel(x, y), expected) << "(" << x << ", " << y << ")";
      }
    }
  }

  void ExpectUntouched(const Box& box) const {
    for (int y = box.T - 2; y < box.B + 2; ++y) {
      for (int x = box.L - 2; x < box.R + 2; ++x) {
        ASSERT_EQ(Picture.Pixel(x, y), WindowColour) << "(" << x << ", " << y << ")";
      }
    }
  }

  BoxTextRenderer Renderer;
  Globals G;
  Canvas Picture;
  Gfx Drawing;
};

TEST_F(NameChordBoxes, ChordNameGoesToTheChordBoxAndChordName) {
  Name("C E G A# D F#", 1);
  EXPECT_EQ(G.ChordName, "C9#11");
  // A shorter name afterwards leaves nothing of the longer one.
  Name("C D# F# A", 1);
  EXPECT_EQ(G.ChordName, "C\xBA");
  ExpectBox(ChordBox, 2);
  ExpectUntouched(InversionBox);

  Name("C E", 1);
  EXPECT_EQ(G.ChordName, "None");
  ExpectBox(ChordBox, 4);
}

TEST_F(NameChordBoxes, InversionNameGoesToTheInversionBoxOnly) {
  G.ChordName = "Cmaj7";
  Name("C E G A# D F", 2);  // Dm#5add9add11/C
  ExpectBox(InversionBox, 15);
  Name("C E G B", 2);  // Em/C
  ExpectBox(InversionBox, 4);
  ExpectUntouched(ChordBox);
  EXPECT_EQ(G.ChordName, "Cmaj7");
}

TEST_F(NameChordBoxes, OtherKindsDrawNothing) {
  G.ChordName = "Cmaj7";
  Name("C E G", 3);
  ExpectUntouched(ChordBox);
  ExpectUntouched(InversionBox);
  EXPECT_EQ(G.ChordName, "Cmaj7");
}

}  // namespace
}  // namespace velmora
