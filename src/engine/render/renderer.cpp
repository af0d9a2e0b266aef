/*
 * Draws the scene and then the interface into a target that is kept after the frame, so that
 * Present and Screenshot can use it later. Renderer makes the GL context and the world current and
 * hands the work to Frame, which holds the GL objects and is also the context that the interface
 * pass draws through. Each frame starts with Begin, which sets the clock, target and view that the
 * later steps rely on.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include "engine/camera/camera.h"
#include "engine/core/world.h"
#include "engine/render/effects.h"
#include "engine/render/passes/edge_filter.h"
#include "engine/render/passes/gather.h"
#include "engine/render/passes/occlusion_pass.h"
#include "engine/render/passes/overlay_pass.h"
#include "engine/render/passes/painter.h"
#include "engine/render/window.h"

namespace pg {
namespace {

using Kind = gl::RenderTarget::Kind;

constexpr int kShadowMapSide = 3072;
constexpr float kShadowLead = 0.5f;  // How far before the camera the shadows are centred, in ranges.
constexpr Color kBackdrop = Rgb(0x16264d);
constexpr double kClockPeriod = 100;  // Seconds after which the ripples repeat; keeps the shader's clock precise.

View ViewOf(const Camera& camera, glm::ivec2 size) {
  return {camera.View(), camera.Projection(static_cast<float>(size.x) / static_cast<float>(size.y))};
}

int QualityLevel() {
  const Graphics* graphics = FindService<Graphics>();
  return graphics ? graphics->qualityLevel : Graphics().qualityLevel;
}

// Rectangles that do not meet give a size of 0, not a negative one.
PixelRect Overlap(PixelRect a, PixelRect b) {
  const glm::ivec2 corner = glm::max(a.corner, b.corner);
  return {corner, glm::max(glm::min(a.corner + a.size, b.corner + b.size) - corner, 0)};
}

}  // namespace

class Renderer::Frame final : public FrameContext {
 public:
  void DrawScene(World& world, glm::ivec2 size, bool hidden) {
    const Camera* camera = Begin(size);
    if (!camera || hidden) return;
    const render::Eye eye(*view);
    const int level = QualityLevel();
    const render::DrawList list = render::GatherScene(world, eye, level, camera->Get<CameraEffects>());

    const float range = list.lighting.atmosphere.shadowRange;
    if (!shadows) shadows.emplace(kShadowMapSide);
    // A range of 40 centres the shadows 20 ahead of the eye, so that less of the map is spent
    // behind it.
    shadows->Update(list, eye.Position() + eye.Forward() * (range * kShadowLead), range, painter.Meshes());
    if (level == 0) samples.reset();
    // The lowest level and software rendering paint straight into the target; above that level,
    // software gets the edge filter in place of multisampling.
    if (level == 0 || software) {
      painter.Paint(list, eye, {.target = *target}, &*shadows, seconds);
      if (level != 0) edges.Apply(*target);
    } else {
      painter.Paint(list, eye, {.target = gl::Sized(samples, size, Kind::kMultisampled)}, &*shadows, seconds);
      samples->ResolveInto(*target, list.ambientOcclusion);
      // Depth has been resolved only if occlusion is about to read it; otherwise NeedSceneDepth
      // does so when first asked.
      depthUnresolved = !list.ambientOcclusion;
    }
    if (list.ambientOcclusion) occlusion.Apply(*target, eye);
  }

  void DrawBare(World& world, glm::ivec2 size) {
    if (!Begin(size)) return;
    const render::Eye eye(*view);
    render::DrawList list = render::GatherScene(world, eye, 0, nullptr);
    list.hasSky = false;
    list.sprites.clear();
    std::erase_if(list.solids, [](const render::Solid& solid) { return solid.IsBlended(); });
    painter.Paint(list, eye, {.target = *target}, nullptr, seconds);
  }

  // Painting can leave other GL state behind, so this is called again after it. The blend expects
  // colours already multiplied by their alpha.
  void PrepareForInterface() const {
    target->Bind();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }

  glm::ivec2 Size() const override { return target->Size(); }
  const View* SceneView() const override { return view ? &*view : nullptr; }

  void NeedSceneDepth() override {
    if (std::exchange(depthUnresolved, false)) samples->ResolveInto(*target, true);
  }

  const gl::Texture* TextureOf(const ImagePtr& image) override {
    // Only pictures that must still be made use up the budget: with 2 left, the third gets null.
    // Without a value there is no limit.
    if (photographsLeft && painter.MustPhotograph(image) && --*photographsLeft < 0) return nullptr;
    const gl::Texture& texture = painter.TextureOf(image);
    PrepareForInterface();
    return &texture;
  }

  void DrawTree(Object& root, const View& treeView, PixelRect viewport, PixelRect clip) override {
    const render::Eye eye(treeView);
    const render::DrawList list = render::GatherTree(root, eye);
    const PixelRect area = Overlap(viewport, clip);
    if (!list.solids.empty() && QualityLevel() != 0) {
      // The sample buffer covers just the visible area, so the viewport is moved by that area's
      // corner: 100 less 120 gives -20, and the model keeps its place and scale.
      const PixelRect shifted{viewport.corner - area.corner, viewport.size};
      painter.Paint(list, eye, {overlay.Samples(area.size), shifted, PixelRect{.size = area.size}}, nullptr, seconds);
      overlay.Apply(*target, area);
    } else if (!list.solids.empty() || !list.sprites.empty()) {
      painter.Paint(list, eye, {*target, viewport, area, true}, nullptr, seconds);
    }
    PrepareForInterface();
  }

  render::Painter painter;
  std::optional<gl::RenderTarget> target;
  std::optional<int> photographsLeft;

 private:
  // Returns the camera; without one the frame is a plain backdrop.
  const Camera* Begin(glm::ivec2 size) {
    painter.DropUnused();
    depthUnresolved = false;
    // The remainder is taken in double before the narrowing, so the clock stays as fine however
    // long the game runs.
    seconds = static_cast<float>(std::fmod(GameTime(), kClockPeriod));
    gl::Sized(target, size, Kind::kPlain).Bind();
    const Camera* camera = Camera::Main();
    view = camera ? std::optional(ViewOf(*camera, size)) : std::nullopt;
    if (!camera) {
      // A scissor left on would limit the clear to its rectangle.
      glDisable(GL_SCISSOR_TEST);
      glClearBufferfv(GL_COLOR, 0, &kBackdrop.r);
    }
    return camera;
  }

  std::optional<gl::RenderTarget> samples;
  std::optional<render::ShadowMap> shadows;
  render::OcclusionPass occlusion;
  render::OverlayPass overlay;
  render::EdgeFilter edges;
  const bool software = gl::IsSoftwareRenderer();
  std::optional<View> view;
  float seconds = 0;
  // True only while `samples` holds this frame's scene and `target` lacks its depth.
  bool depthUnresolved = false;
};

Renderer::Renderer(Window& window) : window(window) {
  // Frame's members use GL as they are built, so the context must be current first.
  window.MakeCurrent();
  frame = std::make_unique<Frame>();
}

// The members are destroyed after this body and release their GL objects then, so the context must
// be current.
Renderer::~Renderer() { window.MakeCurrent(); }

void Renderer::SetInterfacePass(std::unique_ptr<InterfacePass> pass) { interfacePass = std::move(pass); }

void Renderer::Draw(World& world, glm::ivec2 size, std::optional<int> maxPhotographs) {
  window.MakeCurrent();
  world.MakeCurrent();
  frame->photographsLeft = maxPhotographs;
  frame->DrawScene(world, size, interfacePass && interfacePass->HidesScene());
  frame->PrepareForInterface();
  if (interfacePass) interfacePass->Draw(world, *frame);
  glDisable(GL_SCISSOR_TEST);
}

void Renderer::DrawBare(World& world, glm::ivec2 size) {
  window.MakeCurrent();
  world.MakeCurrent();
  frame->DrawBare(world, size);
}

void Renderer::PresentColor(const glm::vec4& color) {
  window.MakeCurrent();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glClearBufferfv(GL_COLOR, 0, &color.r);
  window.Swap();
}

void Renderer::Present() {
  window.MakeCurrent();
  // value() throws if no frame has been drawn yet.
  frame->target.value().CopyToWindow();
  window.Swap();
}

Bitmap Renderer::Screenshot() {
  window.MakeCurrent();
  return frame->target.value().Read();
}

void Renderer::WaitUntilDrawn() {
  window.MakeCurrent();
  glFinish();
}

Bitmap Renderer::PixelsOf(const Image& image) {
  window.MakeCurrent();
  // An image without pixels of its own is photographed to get them, so this call may have to
  // render.
  return image.Pixels() ? *image.Pixels() : frame->painter.Photograph(*image.ToPhotograph());
}

}  // namespace pg
