/*
 * Measures the loudness and pitch of rendered sound and does not compare single samples. In each
 * frame of the fixture the world is stepped, the mixer takes up the state of Audio, and then it
 * renders that frame into a buffer. The fixture's library holds nothing but steady tones of one
 * frequency, which makes levels and pitches predictable. The tests without the fixture cover the
 * score reader and the sounds in the content folder.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include <numbers>

#include "base/files.h"
#include "engine/audio/event_sounds.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_library.h"
#include "engine/audio/synthesiser.h"
#include "engine/core/world.h"

namespace pg {
namespace {

constexpr float kFrame = 0.02f;

float Rms(const std::vector<float>& samples, size_t first = 0, size_t stride = 1) {
  // Rendered sound has left and right samples in turn, so a stride of 2 from 0 or 1 measures one
  // side. The sum is scaled by stride because only every stride-th sample went into it.
  double sum = 0;
  for (size_t i = first; i < samples.size(); i += stride) sum += samples[i] * samples[i];
  return static_cast<float>(std::sqrt(sum * stride / samples.size()));
}

// The frequency round which the energy lies, from how steeply the signal changes.
float CentreFrequency(const std::vector<float>& samples, size_t stride = 1) {
  std::vector<float> slopes;
  for (size_t i = stride; i < samples.size(); i += stride) slopes.push_back(samples[i] - samples[i - stride]);
  // For a sine of f Hz the differences have about 2 * pi * f / kSampleRate times the level of the
  // signal, and this solves for f. It holds while f is far below the sample rate, and needs a
  // signal that is not silent.
  return Rms(slopes) / Rms(samples, 0, stride) * kSampleRate / (2 * std::numbers::pi_v<float>);
}

std::shared_ptr<const SoundLibrary> PureTones() {
  // The long decay keeps the level steady through a note of 0.5 s, so that frames taken at
  // different moments can be compared.
  const Instrument sine{.partials = {{}}, .decay = 100, .release = 0.01f};
  const Recipe once{.phrases = {{sine, ParseScore("A4", 0.5f)}}};
  Recipe looped = once;
  looped.loopLength = 0.5f;
  return std::make_shared<SoundLibrary>(SoundLibrary{{
      {.name = "Beep", .bus = "UI", .recipe = once, .duration = once.Duration(), .maxVoices = 2, .minGap = 0.03f},
      {.name = "Engine", .bus = "Gameplay", .recipe = looped, .duration = 0.5f},
      {.name = "Menu", .recipe = looped, .duration = 0.5f},
      {.name = "Play", .recipe = looped, .duration = 0.5f},
  }});
}

class AudioTest : public testing::Test {
 protected:
  // Plays on, and gives the last frame of what was heard.
  std::vector<float> HearAfter(float seconds) {
    std::vector<float> heard;
    for (float time = 0; time < seconds; time += kFrame) {
      // The order matters: the mixer learns of new, changed and ended voices in Update, so
      // rendering first would give the state of the frame before. A length of zero runs no frame
      // and returns an empty buffer.
      world.Step(kFrame);
      mixer.Update(audio);
      heard = mixer.Render(kFrame);
    }
    return heard;
  }
  bool SoundsAfter(float seconds) { return Rms(HearAfter(seconds)) > 0.01f; }

  std::shared_ptr<const SoundLibrary> library = PureTones();
  World world;
  Audio& audio = world.AddService<Audio>(library);
  Mixer mixer{library, Mixer::Output::kLoopback};
};

TEST_F(AudioTest, VolumeAndPitchReachTheOutput) {
  audio.Play("Beep");
  const std::vector<float> plain = HearAfter(0.1f);
  EXPECT_NEAR(CentreFrequency(plain, 2), 440, 20);
  EXPECT_FALSE(SoundsAfter(0.6f));
  EXPECT_TRUE(audio.Voices().empty());

  auto& sounds = NewObject("Bell").Add<EventSounds>();
  // Pitch 1 comes out as twice the frequency, 880 for the 440 of A4.
  sounds.events = {{.group = "Beep", .volume = 0.5f, .pitch = 1}};
  sounds.Fire(1);
  const std::vector<float> changed = HearAfter(0.1f);
  EXPECT_NEAR(CentreFrequency(changed, 2), 880, 30);
  EXPECT_NEAR(Rms(changed) / Rms(plain), 0.5, 0.05);
}

TEST_F(AudioTest, BusesAndPlaylistsAreMutedApart) {
  audio.MuteAllBuses(true);
  audio.Play("Beep");
  EXPECT_FALSE(SoundsAfter(0.1f));
  // Menu names no bus, so it is heard while all buses are muted. Later it is the other way round:
  // the playlist is silent and Beep is heard, once its own bus is back.
  audio.StartPlaylist("Menu");
  EXPECT_TRUE(SoundsAfter(1.2f));
  audio.MuteAllPlaylists(true);
  EXPECT_FALSE(SoundsAfter(0.1f));
  audio.MuteBus("UI", false);
  audio.Play("Beep");
  EXPECT_TRUE(SoundsAfter(0.1f));
}

TEST_F(AudioTest, OnePlaylistRemainsAndIsNotRestarted) {
  for (const char* name : {"Menu", "Play", "Play"}) {
    audio.StartPlaylist(name);
    HearAfter(0.7f);
  }
  ASSERT_EQ(audio.Voices().size(), 1u);
  EXPECT_EQ(audio.Voices()[0].group->name, "Play");
  // The second request for Play finds it running and must not count as another start.
  EXPECT_EQ(audio.TimesPlayed("Play"), 1);
}

TEST_F(AudioTest, RepeatsDoNotPileUp) {
  // Calls at one moment lie within minGap and make a single voice. The later ones are three whole
  // frames apart, 0.06 s, which passes the gap of 0.03 s, so there it is maxVoices that keeps the
  // number at two.
  for (int i = 0; i < 5; ++i) audio.Play("Beep");
  EXPECT_EQ(audio.Voices().size(), 1u);
  for (int i = 0; i < 5; ++i) {
    HearAfter(0.05f);
    audio.Play("Beep");
  }
  EXPECT_EQ(audio.Voices().size(), 2u);
}

TEST_F(AudioTest, ALoopFollowsItsObjectWhileItIsAskedFor) {
  Object& ship = NewObject("Ship");
  const auto sailAt = [&](Vec3 position) {
    ship.SetPosition(position);
    std::vector<float> heard;
    for (int frame = 0; frame < 40; ++frame) {
      // Asking again in each frame must keep one voice going and not add more. Once the asking
      // stops, the sound has to be gone within 0.3 s.
      audio.PlayFollowing("Engine", ship);
      heard = HearAfter(kFrame);
    }
    return heard;
  };
  const std::vector<float> toTheRight = sailAt({2, 0, 1});
  EXPECT_GT(Rms(toTheRight, 1, 2), 2 * Rms(toTheRight, 0, 2));
  // Ten times as far away in the same direction, so the drop in level comes from the distance and
  // not from the panning.
  EXPECT_LT(Rms(sailAt({20, 0, 10})), Rms(toTheRight) / 4);
  EXPECT_EQ(audio.Voices().size(), 1u);
  EXPECT_FALSE(SoundsAfter(0.3f));

  sailAt({0, 0, 1});
  audio.StopAllOf(ship);
  EXPECT_TRUE(audio.Voices().empty());
}

TEST(Score, ReadsChordsTiesAndRestsAndRefusesTheRest) {
  // With beats of 0.5 s the tie makes the chord 1 s long. The bar line takes no time, and the rest
  // with its own tie lasts until 2 s. A#5 is Bb4 one octave up, hence twice its frequency.
  const std::vector<Note> notes = ParseScore("A4+Bb4 - | . - A#5", 0.5f);
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_FLOAT_EQ(notes[0].length, 1);
  EXPECT_FLOAT_EQ(notes[2].start, 2);
  EXPECT_FLOAT_EQ(notes[2].frequency, 2 * notes[1].frequency);
  for (const char* word : {"H4", "A", "A9", "_4", "Ax4", "A4++C5"}) EXPECT_ANY_THROW(ParseScore(word, 1)) << word;
}

TEST(SoundContent, NothingClipsClicksOrShrills) {
  const auto library = SoundLibrary::Load(ContentFolder() / "sounds");
  for (const SoundGroup& group : library->groups) {
    SCOPED_TRACE(group.name);
    const std::vector<float> samples = Synthesise(group.recipe);
    EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 0.7f; }));
    // A sound that ends far from the level it began at would click when it repeats.
    EXPECT_NEAR(samples.back(), samples.front(), 0.01);
    EXPECT_GT(Rms(samples), 0.01);
    EXPECT_LT(CentreFrequency(samples), 2500);
  }
}

}  // namespace
}  // namespace pg
