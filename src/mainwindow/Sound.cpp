// The window's sound: P and K, the sound of each new chord, and a sound that is unavailable.
#include "mainwindow/Logic.h"
#include "sound/NotePlan.h"

namespace velmora {

// Turns the strings and the lit keys into note plans and hands them to the synthesizer. For a new
// chord, callers take NowSounding before an operation and give it to PlayIfNew afterwards, which
// compares the pitches.
void Logic::PlayFretboard() { Play(FretboardPlan(G_), true); }

void Logic::PlayKeyboard() { Play(KeyboardPlan(G_), true); }

void Logic::SoundUnavailable(const std::string& message) {
  if (!TellSoundProblem_) return;
  TellSoundProblem_ = false;
  Shell_.ShowMessage(message);
}

Logic::Sounding Logic::NowSounding() const {
  Sounding now;
  for (const PlannedNote& note : StrumPlan(G_.Frets, G_.Tuning).Notes) now.Strings.push_back(note.Pitch);
  for (const PlannedNote& note : KeyChordPlan(G_.KeyLit).Notes) now.Keys.push_back(note.Pitch);
  return now;
}

void Logic::PlayIfNew(const Sounding& before) {
  if (!PlayEachNewChord_ || G_.Mode != 1) return;
  const Sounding now = NowSounding();
  const bool strings = now.Strings != before.Strings, keys = now.Keys != before.Keys;
  // Strings win when both changed, unless no string sounds any more: then the keys play. If only
  // the strings changed, their plan is played even when empty.
  if (strings && (!now.Strings.empty() || !keys)) {
    Play(StrumPlan(G_.Frets, G_.Tuning), false);
  } else if (keys) {
    Play(KeyChordPlan(G_.KeyLit), false);
  }
}

void Logic::Play(const NotePlan& plan, bool asked) {
  if (Sound_ == nullptr) return;
  // Set before the attempt, so a failure of this very sound is told.
  if (asked) TellSoundProblem_ = true;
  if (const auto problem = Sound_->Play(plan)) SoundUnavailable(problem->Message);
}

}  // namespace velmora
