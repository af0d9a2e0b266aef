/*
 * Builds the settings in layers: settings.json from the content folder first, then the overrides,
 * and the page addresses are completed last. Both layers go through Apply, which walks one table
 * of keys and members.
 */
#include "game/shell/deployment_settings.h"

#include <vector>

#include "base/data_node.h"
#include "base/files.h"

namespace pg {
namespace {

// A new setting needs a row here, or neither file can fill it.
constexpr std::pair<std::string_view, std::string DeploymentSettings::*> kFields[] = {
    {"serverAddress", &DeploymentSettings::serverAddress},
    {"serverAuthorityFile", &DeploymentSettings::serverAuthorityFile},
    {"privacyPolicyAddress", &DeploymentSettings::privacyPolicyAddress},
    {"termsAddress", &DeploymentSettings::termsAddress},
    {"tutorialOpponentName", &DeploymentSettings::tutorialOpponentName},
    {"fallbackName", &DeploymentSettings::fallbackName},
    {"fallbackAccountId", &DeploymentSettings::fallbackAccountId},
    {"administratorCode", &DeploymentSettings::administratorCode},
};

void Apply(const DataNode& file, DeploymentSettings& settings) {
  std::vector<std::string_view> names;
  for (const auto& [name, field] : kFields) {
    // The present value is the fallback, so a key that the overrides leave out keeps what
    // settings.json gave.
    settings.*field = file[name].Text(settings.*field);
    names.push_back(name);
  }
  file.AllowOnly(names);
}

}  // namespace

DeploymentSettings DeploymentSettings::Load(const std::filesystem::path& overrides) {
  DeploymentSettings settings;
  Apply(DataNode::Load(ContentFolder() / "settings.json"), settings);
  if (std::error_code ignored; std::filesystem::exists(overrides, ignored)) Apply(DataNode::Load(overrides), settings);
  for (std::string* page : {&settings.privacyPolicyAddress, &settings.termsAddress}) {
    if (page->find("://") == std::string::npos) *page = "file://" + (ContentFolder() / *page).string();
  }
  return settings;
}

}  // namespace pg
