#pragma once

#include <string_view>
#include <vector>

namespace pg {

// One sine component of an instrument.
struct Partial {
  float ratio = 1;  // To the note's frequency.
  float gain = 1;
  float damping = 1;  // How much faster than the note it dies away.
};

// How a note sounds. Times are seconds.
struct Instrument {
  std::vector<Partial> partials;
  float noise = 0;      // Gain of a band of noise centred on the note's frequency.
  float resonance = 1;  // Narrowness of that band.
  float attack = 0.002f;
  float decay = 0.1f;  // Time to fall to a third.
  float release = 0;   // Fade after the note's written end; 0 lets it ring out, as a struck thing does.
  float glide = 1;     // The frequency tends to this multiple of the note's.
  float glideTime = 0.1f;
  float vibrato = 0;  // Depth, as a fraction of the frequency.
  float vibratoRate = 6;
};

struct Note {
  float frequency = 440;
  float start = 0;
  float length = 0;
};

struct Phrase {
  Instrument instrument;
  std::vector<Note> notes;
  float gain = 1;
};

// Everything the synthesiser needs to make one sound or piece of music.
struct Recipe {
  std::vector<Phrase> phrases;
  float level = 0.5f;    // The result is scaled to this peak.
  float reverb = 0;      // Share of room sound.
  float loopLength = 0;  // Above 0: what rings past this time wraps round to the start.

  float Duration() const;
};

// Seconds from a note's start until it is silent.
float RingTime(const Instrument& instrument, const Note& note);

// Reads a score of words that each take `step` seconds: a note ("F#4", "Bb3"), a chord ("C4+E4"), a rest (".") or a
// tie ("-"). Bar lines ("|") take no time. Throws std::invalid_argument naming a word that is none of these.
std::vector<Note> ParseScore(std::string_view score, float step, float start = 0, int repeats = 1);

}  // namespace pg
