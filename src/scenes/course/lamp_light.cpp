/*
 * Hangs a point light on a new child, together with a component that makes it flicker, and returns
 * that child to the caller.
 */
#include "scenes/course/lamp_light.h"

#include "engine/render/lighting.h"
#include "game/play/view_components.h"

namespace pg {

Object& AddFlickeringLight(Object& parent, Vec3 at, Color color, float range) {
  Object& lamp = parent.AddChild("Flicker").SetLocalPosition(at);
  Light& light = lamp.Add<Light>();
  light.kind = Light::Kind::kPoint;
  light.color = color;
  light.range = range;
  lamp.Add<LightFlicker>().light = light;
  return lamp;
}

}  // namespace pg
