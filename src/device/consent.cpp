/*
 * Holds the choices in memory and in a small JSON file, which the constructor reads and each
 * setter writes anew as a whole.
 */
#include "device/consent.h"

#include <array>

#include "base/data_node.h"
#include "base/files.h"
#include "base/log.h"

namespace pg::device {
namespace {

// Indexed by the value of ConsentState, so the order has to match the enum. The file holds these
// names too, so renaming one makes saved files unreadable.
constexpr std::array<std::string_view, 3> kStateNames{"unknown", "granted", "revoked"};

ConsentState ToState(bool granted) { return granted ? ConsentState::granted : ConsentState::revoked; }

std::string_view NameOf(ConsentState state) { return kStateNames[static_cast<std::size_t>(state)]; }

}  // namespace

Consent::Consent(std::filesystem::path consentFile) : file(std::move(consentFile)) {
  const auto text = ReadFile(file);
  // Without a text the defaults stand: both states unknown, collection off.
  if (!text) return;
  try {
    const DataNode saved = DataNode::Parse(*text, file.filename());
    // A field that throws leaves those before it set and those after it at their defaults.
    adData = static_cast<ConsentState>(saved["adData"].OneOf(kStateNames));
    adNetwork = static_cast<ConsentState>(saved["adNetwork"].OneOf(kStateNames));
    advertiserId = saved["advertiserId"].Bool();
  } catch (const DataError& error) {
    LogWarning("{}", error.what());
  }
}

void Consent::SetAdData(bool granted) {
  adData = ToState(granted);
  Save();
}

void Consent::SetAdNetwork(bool granted) {
  adNetwork = ToState(granted);
  Save();
}

void Consent::SetAdvertiserIdCollection(bool enabled) {
  advertiserId = enabled;
  Save();
}

void Consent::Save() const {
  // Doubled braces print as single ones, and a bool prints as true or false, which is what JSON
  // wants.
  const std::string text = fmt::format(R"({{"adData": "{}", "adNetwork": "{}", "advertiserId": {}}})", NameOf(adData),
                                       NameOf(adNetwork), advertiserId);
  if (const auto error = WriteFileAtomically(file, text)) LogError("Cannot save the consent: {}", error.message());
}

}  // namespace pg::device
