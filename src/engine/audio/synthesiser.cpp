/*
 * Renders a recipe into one buffer of samples. Synthesise sizes the buffer from Duration, AddNote
 * mixes in each note from its oscillators and noise band, AddReverb adds echoes of that mix, and a
 * last pass scales the whole to the recipe's level. The scaling must come last, since notes and
 * echoes pile up to an unknown peak; phrase gains therefore matter only relative to each other.
 */
#include "engine/audio/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace pg {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr float kSampleTime = 1.f / kSampleRate;
constexpr float kHighestPartial = 12000;  // Hz; anything above only adds harshness.
constexpr float kShortestFade = 0.005f;   // A note that stops faster clicks.

size_t Samples(float seconds) { return static_cast<size_t>(std::lround(double{seconds} * kSampleRate)); }

// White noise through a state-variable band-pass filter, then smoothed to take the hiss off its upper skirt.
class NoiseBand {
 public:
  explicit NoiseBand(float resonance) : damping(1 / resonance) {}

  float Next(float frequency) {
    // The generator keeps its default seed, so each note draws the same noise and a recipe renders
    // alike every time.
    const float white = static_cast<float>(random()) / static_cast<float>(std::minstd_rand::max()) * 2 - 1;
    const float g = std::tan(kTau / 2 * std::min(frequency, kHighestPartial) * kSampleTime);
    const float band = (bandState + g * (white - lowState)) / (1 + g * (g + damping));
    lowState += 2 * g * band;
    bandState = 2 * band - bandState;
    smoothed += (band - smoothed) * std::min(1.f, 3 * g);
    return smoothed * std::sqrt(damping / g);  // Equally loud at every width and frequency.
  }

 private:
  std::minstd_rand random;
  float damping;
  float bandState = 0;
  float lowState = 0;
  float smoothed = 0;
};

class Oscillator {
 public:
  // `fall` holds only the decay beyond the note's own, which AddNote applies to the whole sum:
  // damping 3 with decay 0.1 s adds 20 per second to the note's 10, three times as fast.
  Oscillator(const Partial& partial, float decay)
      : ratio(partial.ratio), gain(partial.gain), fall(std::exp(-(partial.damping - 1) * kSampleTime / decay)) {}

  float Next(float frequency) {
    constexpr float kInaudible = 1e-4f;
    if (gain < kInaudible || frequency * ratio > kHighestPartial) return 0;
    phase += frequency * ratio * kSampleTime;
    if (phase >= 1) phase -= 1;
    gain *= fall;
    return gain * std::sin(kTau * phase);
  }

 private:
  float ratio;
  float gain;
  float fall;
  float phase = 0;
};

void AddNote(std::vector<float>& out, const Phrase& phrase, const Note& note) {
  const Instrument& instrument = phrase.instrument;
  std::vector<Oscillator> oscillators;
  for (const Partial& partial : instrument.partials) oscillators.emplace_back(partial, instrument.decay);
  NoiseBand noise(instrument.resonance);

  const float ringTime = RingTime(instrument, note);
  const float fadeTime = std::max(instrument.release, kShortestFade);
  const float fall = std::exp(-kSampleTime / instrument.decay);
  const float glideStep = 1 - std::exp(-kSampleTime / instrument.glideTime);
  const size_t first = Samples(note.start);
  float body = phrase.gain;
  float glide = 1;
  for (size_t i = 0, count = Samples(ringTime); i < count; ++i) {
    const float time = i * kSampleTime;
    glide += (instrument.glide - glide) * glideStep;
    float frequency = note.frequency * glide;
    if (instrument.vibrato > 0) frequency *= 1 + instrument.vibrato * std::sin(kTau * instrument.vibratoRate * time);

    float sample = instrument.noise > 0 ? instrument.noise * noise.Next(frequency) : 0;
    for (Oscillator& oscillator : oscillators) sample += oscillator.Next(frequency);

    if (time > instrument.attack) body *= fall;
    // Rises over the attack and falls to 0 at the ring time. With a length of 0.5 s and a release
    // of 0.2 s, a long-ringing note fades from 0.5 s to 0.7 s.
    const float edges = std::min({1.f, time / instrument.attack, (ringTime - time) / fadeTime});
    // Wraps a loop's tail to its start: in a 2 s loop, a note at 1.9 s that rings for 0.6 s ends
    // at 0.5 s.
    out[(first + i) % out.size()] += sample * body * edges;
  }
}

// Parallel damped echoes at lengths that share no factor, so that they blur into a small room.
void AddReverb(std::vector<float>& samples, float share, bool loops) {
  constexpr size_t kDelays[] = {1031, 1327, 1523, 1801, 2111, 2459};
  constexpr float kFeedback = 0.68f;
  constexpr float kBrightness = 0.35f;
  const std::vector<float> dry = samples;
  for (const size_t delay : kDelays) {
    std::vector<float> line(delay);
    float damped = 0;
    // A loop is run twice, so that its start holds the echo of its end.
    const size_t warmUp = loops ? dry.size() : 0;
    for (size_t i = 0; i < warmUp + dry.size(); ++i) {
      float& slot = line[i % delay];
      // The slot still holds what was written `delay` samples ago, so it must be read before it is
      // overwritten.
      damped += (slot - damped) * kBrightness;
      slot = dry[i % dry.size()] + damped * kFeedback;
      if (i >= warmUp) samples[i - warmUp] += damped * share / 3;
    }
  }
}

}  // namespace

std::vector<float> Synthesise(const Recipe& recipe) {
  // Start and ring time are rounded separately and may come to one sample more than their rounded
  // sum; the spare sample keeps that one from wrapping to the start.
  std::vector<float> samples(Samples(recipe.Duration()) + (recipe.loopLength > 0 ? 0 : 1));
  for (const Phrase& phrase : recipe.phrases) {
    for (const Note& note : phrase.notes) AddNote(samples, phrase, note);
  }
  if (recipe.reverb > 0) AddReverb(samples, recipe.reverb, recipe.loopLength > 0);

  // Starts above 0, so that a silent buffer does not lead to a division by zero.
  float peak = 1e-6f;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  for (float& sample : samples) sample *= recipe.level / peak;
  return samples;
}

}  // namespace pg
