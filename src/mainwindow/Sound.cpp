// The window's sound: P and K, the strum of each new chord, and a sound that is unavailable.
#include "mainwindow/Logic.h"
#include "sound/NotePlan.h"

namespace velmora {

void Logic::PlayFretboard() { Play(FretboardPlan(G_)); }

void Logic::PlayKeyboard() { Play(KeyboardPlan(G_)); }

void Logic::SoundUnavailable(const std::string& message) {
  if (SoundOff_) return;
  SoundOff_ = true;
  Shell_.ShowMessage(message);
}

std::vector<int> Logic::StringPitches() const {
  std::vector<int> pitches;
  for (const PlannedNote& note : StrumPlan(G_.Frets, G_.Tuning).Notes) pitches.push_back(note.Pitch);
  return pitches;
}

void Logic::StrumIfNew(const std::vector<int>& before) {
  if (!PlayEachNewChord_ || G_.Mode != 1 || StringPitches() == before) return;
  Play(StrumPlan(G_.Frets, G_.Tuning));
}

void Logic::Play(const NotePlan& plan) {
  if (Sound_ == nullptr || SoundOff_) return;
  if (const auto problem = Sound_->Play(plan)) SoundUnavailable(problem->Message);
}

}  // namespace velmora
