/*
 * Builds the sound library from JSON, checking values as they are read so that the synthesiser can
 * divide by them. Load reads the instruments once, then each bus's file and the music. Each field
 * becomes a group through ReadGroup, whose phrases look up their instrument by name and parse
 * their score. A bad value is reported against the node that holds it.
 */
#include "engine/audio/sound_library.h"

#include <algorithm>

#include "base/data_node.h"
#include "base/text.h"

namespace pg {
namespace {

float Positive(const DataNode& node, float fallback) {
  const float value = node.Float(fallback);
  node.Require(value > 0, "must be above 0");
  return value;
}

float NotNegative(const DataNode& node) {
  const float value = node.Float(0);
  node.Require(value >= 0, "must not be negative");
  return value;
}

Partial ReadPartial(const DataNode& node) {
  const std::vector<float> numbers = node.Floats();
  // Oscillator turns damping - 1 into an extra decay, so a value below 1 would make the partial
  // grow against the note.
  node.Require(numbers.size() == 2 || (numbers.size() == 3 && numbers[2] >= 1),
               "must be [ratio, gain] or [ratio, gain, damping of 1 or more]");
  return {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : 1};
}

Instrument ReadInstrument(const DataNode& node) {
  node.AllowOnly(
      {"partials", "noise", "resonance", "attack", "decay", "release", "glide", "glideTime", "vibrato", "vibratoRate"});
  // Its member defaults serve as fallbacks below. Attack, decay, glide time and resonance must be
  // above 0 because the synthesiser divides by them.
  Instrument instrument;
  for (const DataNode& partial : node["partials"].Items()) instrument.partials.push_back(ReadPartial(partial));
  instrument.noise = NotNegative(node["noise"]);
  instrument.resonance = Positive(node["resonance"], instrument.resonance);
  instrument.attack = Positive(node["attack"], instrument.attack);
  instrument.decay = Positive(node["decay"], instrument.decay);
  instrument.release = NotNegative(node["release"]);
  instrument.glide = Positive(node["glide"], instrument.glide);
  instrument.glideTime = Positive(node["glideTime"], instrument.glideTime);
  instrument.vibrato = NotNegative(node["vibrato"]);
  instrument.vibratoRate = Positive(node["vibratoRate"], instrument.vibratoRate);
  return instrument;
}

Phrase ReadPhrase(const DataNode& node, const DataNode& instruments) {
  node.AllowOnly({"instrument", "notes", "step", "gain", "at", "repeat"});
  const DataNode instrument = instruments[node["instrument"].Text()];
  node["instrument"].Require(bool(instrument), "is not in instruments.json");
  const DataNode notes = node["notes"];
  // Joined with spaces, a list reads as one score, so a tie may open one item and lengthen the
  // last chord of the item before.
  const std::string score = notes.IsList() ? Join(notes.Texts(), " ") : notes.Text();
  try {
    return {ReadInstrument(instrument),
            ParseScore(score, Positive(node["step"], 0.1f), NotNegative(node["at"]), node["repeat"].Int(1)),
            Positive(node["gain"], 1)};
  } catch (const std::invalid_argument& mistake) {
    // Reports the bad word against the notes node, since Frequency knows only the word itself.
    notes.Fail(mistake.what());
  }
}

SoundGroup ReadGroup(std::string name, std::string_view bus, const DataNode& node, const DataNode& instruments) {
  node.AllowOnly({"level", "reverb", "loop", "phrases", "voices", "gap", "pitchSpread", "range"});
  SoundGroup group{.name = std::move(name), .bus = std::string(bus)};
  for (const DataNode& phrase : node["phrases"].Items()) {
    group.recipe.phrases.push_back(ReadPhrase(phrase, instruments));
  }
  group.recipe.level = node["level"].Float();
  node["level"].Require(group.recipe.level > 0 && group.recipe.level < 1, "must lie between 0 and 1");
  group.recipe.reverb = NotNegative(node["reverb"]);
  group.recipe.loopLength = NotNegative(node["loop"]);
  // Needs the phrases, reverb and loop length set above. The check that follows also serves the
  // synthesiser, which wraps positions by the buffer's size: above 0.01 s a loop has at least 441
  // samples, never none.
  group.duration = group.recipe.Duration();
  node.Require(group.duration > 0.01f, "makes no sound");
  group.maxVoices = node["voices"].Int(group.maxVoices);
  node["voices"].Require(group.maxVoices > 0, "must be above 0");
  group.minGap = NotNegative(node["gap"]);
  group.pitchSpread = NotNegative(node["pitchSpread"]);
  group.range = Positive(node["range"], group.range);
  return group;
}

}  // namespace

std::shared_ptr<const SoundLibrary> SoundLibrary::Load(const std::filesystem::path& folder) {
  const DataNode instruments = DataNode::Load(folder / "instruments.json");
  const auto library = std::make_shared<SoundLibrary>();
  const auto read = [&](const std::string& file, std::string_view bus) {
    for (const auto& [name, node] : DataNode::Load(folder / (file + ".json")).Fields()) {
      // Looks through the groups of all files read so far, so a name must be unique across buses
      // and playlists alike.
      node.Require(!library->Find(name), "is defined twice");
      library->groups.push_back(ReadGroup(name, bus, node, instruments));
    }
  };
  for (const std::string_view bus : kSoundBuses) read(ToLower(bus), bus);
  read("music", "");
  return library;
}

// Searches in load order. The pointer leads into `groups`, so it holds only while the library
// lives and the vector is unchanged.
const SoundGroup* SoundLibrary::Find(std::string_view name) const {
  const auto found = std::ranges::find(groups, name, &SoundGroup::name);
  return found == groups.end() ? nullptr : &*found;
}

}  // namespace pg
