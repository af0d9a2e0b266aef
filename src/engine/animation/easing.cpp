/*
 * Turns linear progress into eased progress, holding anything outside 0..1 at the ends; the Out
 * curves of the power and Back kinds are their In curves turned round, fed with what is left.
 */
#include "engine/animation/easing.h"

#include <cmath>
#include <numbers>

namespace pg {
namespace {

// Dips below zero first: at 0.5 it gives about -0.088.
float InBack(float t) {
  constexpr float kOvershoot = 1.70158f;  // Ten per cent of the way.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

}  // namespace

float ApplyEase(Ease ease, float progress) {
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  const float rest = 1 - progress;
  switch (ease) {
    case Ease::Linear: return progress;
    case Ease::InQuad: return progress * progress;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::InOutSine: return (1 - std::cos(progress * std::numbers::pi_v<float>)) / 2;
    case Ease::InQuint: return std::pow(progress, 5.0f);
    case Ease::OutQuint: return 1 - std::pow(rest, 5.0f);
    // The divisor stretches the curve to end at 1, not 0.999.
    case Ease::OutExpo: return (1 - std::exp2(-10 * progress)) / (1 - std::exp2(-10.0f));
    case Ease::InBack: return InBack(progress);
    case Ease::OutBack: return 1 - InBack(rest);
  }
  return progress;
}

}  // namespace pg
