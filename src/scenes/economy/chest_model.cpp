/*
 * Builds the template of a chest: the model, a hidden emitter of sparks, and an animator whose
 * clips are made here from keyframes. The clips find their targets by path, so "Body", "Body/Lid"
 * and "Sparks" have to match the names of the children. Clips also raise named events, and the
 * template's listener either opens the chest object or plays the sound of that name.
 */
#include "scenes/economy/chest_model.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/assets.h"
#include "engine/render/particle_system.h"
#include "game/economy_ui/screen_chest_opening_effekt.h"
#include "scenes/kit/style.h"

namespace pg {
namespace {

// The one clip event that is no sound, so the listener has to tell it apart. The animator's
// trigger is spelled the same but is a separate name.
constexpr char kLidOpen[] = "Open";

Curve Still(float value) { return EasedCurve({{0, value}}); }

// The track that holds the tilt at 0 matters because Rattle may be left in mid-swing; without it
// the body could go on breathing at an angle.
ClipPtr Breathe() {
  return MakeClip({.tracks = {{"Body", Channel::ScaleY, EasedCurve({{0, 1}, {1.2f, 1.035f}, {2.4f, 1}})},
                              {"Body", Channel::EulerZ, Still(0)}},
                   .loop = true});
}

// Something inside wants out.
ClipPtr Rattle() {
  // Still for one second, a shake of half a second that dies down, then still until 2 s, so the
  // loop joins without a jump.
  const Curve tilt = EasedCurve({{0, 0}, {1, 0}, {1.08f, 4}, {1.18f, -4}, {1.28f, 3}, {1.38f, -2}, {1.5f, 0}, {2, 0}});
  return MakeClip({.tracks = {{"Body", Channel::EulerZ, tilt}}, .loop = true});
}

// The shake ends at 0.62 s, the body crouches to 0.8 at 0.75 s and then leaps as the lid starts to
// turn. The lid overshoots to 118 degrees at 0.93 s and settles at 105. The event that opens the
// chest comes at 0.95 s, just after that widest point, so a change to the lid's timing should move
// the event too.
ClipPtr BurstOpen() {
  const Curve shake = EasedCurve({{0, 0}, {0.1f, 6}, {0.2f, -7}, {0.3f, 8}, {0.4f, -8}, {0.5f, 6}, {0.62f, 0}});
  const Curve squash = EasedCurve({{0, 1}, {0.55f, 1}, {0.75f, 0.8f}, {0.88f, 1.15f}, {1.05f, 0.96f}, {1.2f, 1}});
  const Curve jump = EasedCurve({{0.75f, 0}, {0.9f, 0.12f}, {1.08f, 0}});
  const Curve lid = EasedCurve({{0.75f, 0}, {0.93f, 118}, {1.1f, 98}, {1.25f, 105}});
  return MakeClip({.tracks = {{"Body", Channel::EulerZ, shake},
                              {"Body", Channel::ScaleY, squash},
                              {"Body", Channel::PositionY, jump},
                              {"Body/Lid", Channel::EulerX, lid},
                              {"Sparks", Channel::Active, LinearCurve({{0.8f, 0}, {0.84f, 1}})}},
                   .events = {{0, "Chest Shake"}, {0.72f, "Chest Unlock"}, {0.8f, "Chest Open"}, {0.95f, kLidOpen}}});
}

// In canvas units, as the chest is only ever shown in the interface.
ParticleSettings Sparks() {
  return {.rate = 14,
          .burst = 45,
          .spread = 42,
          .box = {260, 0, 0},
          .lifetime = {0.7f, 1.3f},
          .speed = {300, 800},
          .size = {26, 60},
          .spin = {40, 200},
          .gravity = {0, -700, 0},
          .colors = {style::color::kGold, style::color::kWhite},
          .shape = ParticleShape::kStar};
}

}  // namespace

Template ChestTemplate(const std::string& chestAddress) {
  return {chestAddress, [chestAddress](Object& root) {
            // A template has to exist under "Model_" plus the address, as the result is
            // dereferenced at once.
            root.AddChild(*Service<Assets>().Find<const Template>("Model_" + chestAddress)).name = "Body";
            Object& sparks = root.AddChild("Sparks").SetLocalPosition({0, 0.55f, -0.1f});
            sparks.Add<ParticleSystem>(Sparks());
            // Stays off until the Active track of BurstOpen switches it on, around 0.8 s into the
            // clip.
            sparks.SetActive(false);
            // Has to follow the adding of body and sparks, since it reaches just the children that
            // exist by now.
            root.SetLayerRecursively(root.layer);

            auto& chest = root.Add<ScreenChestChestobject>();
            auto& animator = root.Add<Animator>(AnimatorController{
                .idle = Breathe(), .triggers = {{"Open", BurstOpen(), true}}, .bools = {{"Waiting", Rattle()}}});
            animator.clipEvent.Listen(chest, [&chest](const std::string& name) {
              if (name == kLidOpen) return chest.Open();
              Service<Audio>().Play(name);
            });
          }};
}

}  // namespace pg
