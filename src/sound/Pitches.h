// Pitches of the strings and keys as MIDI note numbers: what each string and key really sounds
// (the strings' rule lives with the tuning, in globals/).
#pragma once

#include "globals/StringPitch.h"

namespace velmora {

// MIDI number of key 1 of the keyboard: C3, so middle C (60) is key 13.
inline constexpr int FirstKeyPitch = 48;

// The pitch of key k (1..41).
constexpr int KeyPitch(int key) { return FirstKeyPitch + key - 1; }

}  // namespace velmora
