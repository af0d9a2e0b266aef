#pragma once

#include "engine/core/singleton.h"

namespace pg {

// Holds what surrounds a campaign level, across scene changes, until a level brings other surroundings or the campaign
// is left.
class CampaignEnvLoader : public Component {
 public:
  static inline Singleton<CampaignEnvLoader> singleton;
  static constexpr char kObjectName[] = "EnvLoader";

  Template campaignEnviornment;

 private:
  void OnCreate() override;
};

}  // namespace pg
