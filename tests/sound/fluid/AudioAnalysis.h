// Listening to rendered sound: the power at a pitch over a window (a Hann-windowed Goertzel
// filter), where the peak near a pitch lies in cents, when a pitch sets in, and whether a
// sustained chord holds exactly its pitches.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "sound/Synth.h"

namespace velmora::listen {

// The samples as one channel in -1..1.
inline std::vector<double> Mono(const Pcm& pcm) {
  std::vector<double> mono(pcm.Frames());
  for (std::size_t i = 0; i < mono.size(); ++i) {
    mono[i] = (pcm.Samples[2 * i] + pcm.Samples[2 * i + 1]) / 65536.0;
  }
  return mono;
}

inline double Frequency(double pitch) { return 440.0 * std::pow(2.0, (pitch - 69.0) / 12.0); }

inline int Frame(double ms) { return static_cast<int>(std::lround(ms * SampleRate / 1000.0)); }

// The power at freq of the frames [start, start + length); zero beyond the end of the sound.
inline double Power(const std::vector<double>& x, double freq, int start, int length) {
  const double w = 2.0 * std::numbers::pi * freq / SampleRate;
  const double coefficient = 2.0 * std::cos(w);
  double s1 = 0.0, s2 = 0.0;
  for (int n = 0; n < length; ++n) {
    const long i = start + n;
    const double sample = i >= 0 && i < static_cast<long>(x.size()) ? x[static_cast<std::size_t>(i)] : 0.0;
    const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * n / (length - 1));
    const double s0 = sample * hann + coefficient * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  const double scale = 4.0 / length;  // a full-scale sine reads about 1 whatever the length
  return (s1 * s1 + s2 * s2 - coefficient * s1 * s2) * scale * scale;
}

inline double PowerAtPitch(const std::vector<double>& x, double pitch, int start, int length) {
  return Power(x, Frequency(pitch), start, length);
}

// Where the strongest frequency within half a semitone of the pitch lies, in cents from it.
inline int PeakCents(const std::vector<double>& x, int pitch, int start, int length) {
  int best = 0;
  double bestPower = -1.0;
  for (int cents = -50; cents <= 50; ++cents) {
    const double p = PowerAtPitch(x, pitch + cents / 100.0, start, length);
    if (p > bestPower) {
      bestPower = p;
      best = cents;
    }
  }
  return best;
}

// The first millisecond at which the power at the pitch, over the window that ends there,
// reaches a quarter of its greatest value before untilMs.
inline int OnsetMs(const std::vector<double>& x, int pitch, int untilMs) {
  constexpr int Window = 2048;
  double greatest = 0.0;
  std::vector<double> powers;
  for (int ms = 0; ms <= untilMs; ++ms) {
    powers.push_back(PowerAtPitch(x, pitch, Frame(ms) - Window, Window));
    greatest = std::max(greatest, powers.back());
  }
  for (int ms = 0; ms <= untilMs; ++ms) {
    if (powers[static_cast<std::size_t>(ms)] >= greatest / 4) return ms;
  }
  return -1;
}

// A sustained chord is listened to in a long window once every note has set in: long enough to
// part the semitones of the lowest strings.
inline constexpr int ChordWindow = 32768;
inline constexpr int ChordFromMs = 400;
// A fundamental is there when it reaches this share of the strongest one (the top string
// sounds some 25 dB below the others; a pitch no note has lies 60 dB and more below) ...
inline constexpr double StrongShare = 0.001;
// ... and a pitch is silent below this share of the weakest fundamental.
inline constexpr double SilentShare = 0.05;
// How far a fundamental may lie from its pitch.
inline constexpr int ToleranceCents = 12;

// The pitches a note's own overtones fall on (up to the sixth partial), where other pitches are
// not listened for.
inline std::set<int> Overtones(const std::vector<int>& pitches) {
  std::set<int> near;
  for (int p : pitches) {
    for (int up : {0, 12, 19, 24, 28, 31}) near.insert(p + up);
  }
  return near;
}

// What is wrong with the sound of a sustained chord over the window, one text a fault; nothing
// when every pitch has a strong fundamental within the tolerance and every other pitch from an
// octave below the lowest up to the highest, away from the notes' overtones, is silent.
inline std::vector<std::string> ChordComplaints(const std::vector<double>& x, const std::vector<int>& pitches,
                                                int start, int length) {
  std::vector<std::string> complaints;
  if (pitches.empty()) return {"no pitches to listen for"};
  std::vector<double> powers;
  for (int p : pitches) powers.push_back(PowerAtPitch(x, p, start, length));
  const double strongest = *std::max_element(powers.begin(), powers.end());
  const double weakest = *std::min_element(powers.begin(), powers.end());
  if (strongest <= 1e-8) return {"nothing sounds"};
  for (std::size_t i = 0; i < pitches.size(); ++i) {
    const std::string pitch = "pitch " + std::to_string(pitches[i]);
    if (powers[i] < StrongShare * strongest) {
      complaints.push_back(pitch + " is weak: " + std::to_string(powers[i] / strongest) +
                           " of the strongest");
    }
    const int cents = PeakCents(x, pitches[i], start, length);
    if (std::abs(cents) > ToleranceCents) {
      complaints.push_back(pitch + " is out of tune by " + std::to_string(cents) + " cents");
    }
  }
  const std::set<int> near = Overtones(pitches);
  const auto [lowest, highest] = std::minmax_element(pitches.begin(), pitches.end());
  for (int q = *lowest - 12; q <= *highest; ++q) {
    if (near.contains(q)) continue;
    const double power = PowerAtPitch(x, q, start, length);
    if (power >= SilentShare * weakest) {
      complaints.push_back("pitch " + std::to_string(q) + " sounds though no note is there: " +
                           std::to_string(power / weakest) + " of the weakest note");
    }
  }
  return complaints;
}

}  // namespace velmora::listen
