/*
 * Loads the model of one item, centres it vertically, scales it to a common size and turns it a
 * little in each physics step. The model arrives after OnStart has returned, so `rotate` holds the
 * turning back until Setup3DObject has run.
 */
#include "game/economy_ui/popup_skin_preview.h"

#include "base/log.h"
#include "engine/core/assets.h"
#include "engine/render/interface_pass.h"
#include "engine/render/model.h"
#include "engine/ui/text.h"
#include "game/economy_ui/economy_parts.h"

namespace pg {
namespace {

constexpr float kFittedSize = 10;
constexpr float kDegreesPerStep = 0.8f;

}  // namespace

void PopupSkinPreview::OnStart() {
  skinSpawn->DestroyChildren();
  if (!skinInfo) return;
  skin = skinInfo->ItemKey();
  nameText->text = ItemName(skin);
  typeText->text = MemberName(skinInfo->type);
  LogInfo("This Skin is {}", skin);
  LoadAsset<const Template>(skin).Then(*this, [this](const TemplatePtr& model) {
    if (model) Setup3DObject(Instantiate(*model, *skinSpawn));
  });
}

void PopupSkinPreview::Setup3DObject(Object& model) {
  // The height is aligned first because AutoResize scales the offset along with the model. At
  // scale 1, a model 4 units large gets the factor 2.5, and an offset of -3 becomes -7.5.
  AutoAlignY(model);
  AutoResize(model);
  rotate = true;
  model.SetLayerRecursively(kInterfaceLayer);
}

void PopupSkinPreview::AutoAlignY(Object& model) {
  Vec3 position = model.LocalPosition();
  position.y = -BoundsOf(ModelOf(model)).Center().y;
  model.SetLocalPosition(position);
}

void PopupSkinPreview::AutoResize(Object& model) {
  const Vec3 size = BoundsOf(ModelOf(model)).Size();
  const float largest = std::max({size.x, size.y, size.z});
  // A model without extent would divide by zero.
  if (largest <= 0) return;
  const float factor = kFittedSize / largest * model.LocalScale().x;
  model.SetLocalScale(model.LocalScale() * factor).SetLocalPosition(model.LocalPosition() * factor);
}

void PopupSkinPreview::OnPhysicsStep() {
  if (!rotate) return;
  Object& model = skinSpawn->Child(0);
  // Multiplying from the left turns the model about its parent's up axis, even if it is tilted
  // itself. A full turn takes 450 steps.
  model.SetLocalRotation(AngleAxis(kDegreesPerStep, kUp) * model.LocalRotation());
}

}  // namespace pg
