#include "game/play/ghosts/ghost_file.h"

#include <gtest/gtest.h>

namespace pg {
namespace {

TEST(GhostFile, RefusesWhatPlayCouldNotHaveWritten) {
  using Ints = std::vector<int>;
  using Floats = std::vector<float>;
  SaveDocument honest;
  const Curve still{{{0, 0}, {3, 0}}};
  SaveTrack(honest, ghost_key::Track(0), {still, still, still});
  honest.Save(ghost_key::Hits(), Ints{0, 15, 2});
  honest.Save(ghost_key::EventsType(0), Ints{1, 0, 2});
  honest.Save(ghost_key::EventsTime(0), Floats{1, 1, 2.5f});
  EXPECT_TRUE(IsPlausibleGhost(honest));

  const std::vector<std::pair<std::string, SaveValue>> forgeries = {
      {"MapRecord - MapRecord - Hits", Ints{2, -1}},
      {"MapRecord - MapRecord - Hits", Ints{2'000'000'000, 2'000'000'000}},
      {"MapRecord - MapRecord - Hits", Ints(1000, 2)},
      {"0 - CurvePositionX", Curve{{{0, 1e30f}}}},
      {"0 - CurvePositionX", Curve{{{-5, 0}}}},
      {"0 - EventsType", Ints{1, 0, 99}},
      {"0 - EventsTime", Floats{1}},
      {"0 - EventsTime", Floats{3, 2, 1}},
  };
  for (const auto& [key, value] : forgeries) {
    SaveDocument forged = honest;
    forged.values.at(key) = value;
    EXPECT_FALSE(IsPlausibleGhost(forged)) << key;
  }

  honest.Delete("0 - CurvePositionY");
  EXPECT_FALSE(FindTrack(honest, ghost_key::Track(0)));
}

TEST(GhostRecording, ThinningKeepsBothEndsOfEveryStillStretch) {
  std::vector<Keyframe> keys;
  for (float value : {0.f, 0.f, 0.0004f, 0.f, 1.f, 2.f, 2.f, 2.f}) keys.push_back({float(keys.size()), value});
  std::vector<float> times;
  for (const Keyframe& key : ReduceKeyframes(keys)) times.push_back(key.time);
  EXPECT_EQ(times, (std::vector<float>{0, 3, 4, 5, 7}));
}

}  // namespace
}  // namespace pg
