/*
 * Turns a written score into timed notes and works out how long they sound. ParseScore lays words
 * out on a grid of equal steps and gets each pitch from Frequency; RingTime bounds a single note,
 * and Duration takes the latest end. The synthesiser uses the same RingTime, so without a loop a
 * buffer sized from Duration holds each note whole.
 */
#include "engine/audio/recipe.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace pg {
namespace {

constexpr float kDecaysToSilence = 6;
constexpr float kReverbTail = 0.7f;

float Frequency(const std::string& name) {
  const size_t letter = name.empty() ? std::string::npos : std::string_view("C_D_EF_G_A_B").find(name[0]);
  const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
  if (letter == std::string::npos || name[0] == '_' || (name.size() != 2 && !altered) || name.back() < '0' ||
      name.back() > '8') {
    throw std::invalid_argument("\"" + name + "\" is not a note");
  }
  const int accidental = !altered ? 0 : name[1] == '#' ? 1 : -1;
  // The letter's place in the search string is its semitone above C, and A stands at 9. "Bb3"
  // gives -12 + 11 - 1 - 9 = -11, about 233 Hz.
  const int semitonesFromA4 = (name.back() - '4') * 12 + static_cast<int>(letter) + accidental - 9;
  return 440 * std::exp2(semitonesFromA4 / 12.f);
}

}  // namespace

float RingTime(const Instrument& instrument, const Note& note) {
  const float ringOut = instrument.attack + instrument.decay * kDecaysToSilence;
  return instrument.release > 0 ? std::min(ringOut, note.length + instrument.release) : ringOut;
}

float Recipe::Duration() const {
  if (loopLength > 0) return loopLength;
  float end = 0;
  for (const Phrase& phrase : phrases) {
    for (const Note& note : phrase.notes) end = std::max(end, note.start + RingTime(phrase.instrument, note));
  }
  return end + (reverb > 0 ? kReverbTail : 0);
}

std::vector<Note> ParseScore(std::string_view score, float step, float start, int repeats) {
  std::vector<Note> notes;
  size_t sounding = 0;  // Index of the first note that a tie would lengthen.
  int steps = 0;
  for (int pass = 0; pass < repeats; ++pass) {
    std::istringstream words{std::string(score)};
    for (std::string word; words >> word;) {
      if (word == "|") continue;
      const float now = start + step * steps++;
      if (word == "-") {
        // After a rest `sounding` equals the size, so a tie only prolongs the silence. It outlasts
        // bar lines and passes, so a score that opens with a tie lengthens the last chord of the
        // pass before.
        for (size_t i = sounding; i < notes.size(); ++i) notes[i].length += step;
        continue;
      }
      sounding = notes.size();
      if (word == ".") continue;
      std::istringstream chord(word);
      for (std::string name; std::getline(chord, name, '+');) notes.push_back({Frequency(name), now, step});
    }
  }
  return notes;
}

}  // namespace pg
