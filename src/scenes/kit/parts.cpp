/*
 * Holds the components behind the kit's widgets and the helpers they are built with. AddChild and
 * LineUp put children into a widget's content and set their layout; IsOnLight and OnBackground
 * choose colours by what lies behind. The components then work while the game runs: some draw dots
 * or currency symbols straight through the painter, others adjust the objects they were given,
 * such as a button's icon, a tab's look or an overlay's dimming.
 */
#include "scenes/kit/parts.h"

#include "engine/ui/painter.h"
#include "scenes/kit/kit.h"

namespace pg::kit {

void ButtonFace::Resize(float height) {
  // A height of zero or less keeps the sizes as they are, where the shares would make icon and
  // text vanish.
  if (height <= 0) return;
  if (label) Widget(*label).FontSize(std::round(height * labelShare));
  if (icon) Widget(*icon).Size(std::round(height * iconShare));
}

void TabStrip::Light(int index) {
  // Replaces the whole style of each tab that has a panel. An index that matches no tab leaves
  // them all clear.
  for (Object* tab : Owner().Children()) {
    if (auto* panel = tab->Get<ui::Panel>())
      panel->style = tab->SiblingIndex() == index ? style::kInfo : style::Flat(ui::kClear);
  }
}

void PageDots::Draw(ui::Painter& painter, const ui::DrawState& state) {
  constexpr float kDot = 26, kPitch = 42;
  // Used without a check, so the dots must stand somewhere below a Carousel.
  const auto* carousel = Owner().GetInParents<ui::Carousel>();
  const int count = carousel->PanelCount();
  // A single page gets no dots.
  for (int page = 0; count > 1 && page < count; ++page) {
    const Color color = WithAlpha(style::color::kWhite, page == carousel->CurrentPanel() ? 1 : 0.35f);
    // Centres the row on the middle of the rect: three pages lie at -42, 0 and 42. StepToTheRight
    // can turn the order around through its sign.
    const Vec2 center{(page - (count - 1) / 2.f) * kPitch * carousel->StepToTheRight(), 0};
    painter.DrawPanel(state, ui::Area::Around(center, Vec2(kDot)), style::Flat(color, ui::kRound));
  }
}

void EmptyNote::OnLateUpdate() {
  if (!container || !note) return;
  const auto& children = container->Children();
  // The note itself is left out of the search, because where it is a child of the container it
  // would otherwise hide itself as soon as it showed. Inactive children do not count as content
  // either.
  note->SetActive(std::none_of(children.begin(), children.end(),
                               [&](const Object* child) { return child != note && child->IsActiveSelf(); }));
}

void SpinnerDots::Draw(ui::Painter& painter, const ui::DrawState& state) {
  constexpr int kDots = 8;
  const float size = GetRect().Size().y;
  for (int dot = 0; dot < kDots; ++dot) {
    const float turn = static_cast<float>(dot) / kDots;
    // Runs from 1 down to 0 within a second and then starts again, an eighth of a second later for
    // each next dot, so the bright spot travels round. Unscaled time keeps it turning when game
    // time is slowed or stopped.
    const float fresh = 1 - static_cast<float>(glm::fract(Service<Time>().unscaledNow - turn));
    const float angle = turn * glm::two_pi<float>();
    const auto area =
        ui::Area::Around(Vec2(std::sin(angle), std::cos(angle)) * size * 0.38f, Vec2(size * Lerp(0.12f, 0.24f, fresh)));
    painter.DrawPanel(state, area, style::Flat(WithAlpha(color, Lerp(0.3f, 1, fresh)), ui::kRound));
  }
}

void CurrencyGlyph::Draw(ui::Painter& painter, const ui::DrawState& state) {
  const ui::Area area = GetRect().LocalArea();
  const float size = std::min(area.Size().x, area.Size().y);
  const auto square = [&](float share, Vec2 shift = {}) { return ui::Area::Around(shift * size, Vec2(size * share)); };
  const ui::PanelStyle gleam = style::Flat(Rgb(0xffffff, 0.65f), diamond ? size * 0.03f : ui::kRound);
  ui::DrawState placed = state;
  // Moves the origin to the middle of the area and, for a diamond, turns it by 45 degrees, so both
  // symbols are drawn from centred squares. The turned square of 0.76 is about 1.07 across its
  // corners, and the rounding brings that down to about 0.98, within the size.
  placed.projection =
      state.projection.Then(ComposeMatrix({area.Center(), 0}, FromEuler(0, 0, diamond ? 45 : 0), Vec3(1)));
  if (diamond) {
    painter.DrawPanel(placed, square(0.76f), {Rgb(0x6fe9ff), Rgb(0x17a3ee), size * 0.12f, size * 0.06f, Rgb(0x0c5aa6)});
    painter.DrawPanel(placed, square(0.26f, {0.12f, 0.12f}), gleam);
  } else {
    painter.DrawPanel(placed, square(0.96f), {Rgb(0xffe566), Rgb(0xffa81e), ui::kRound, size * 0.065f, Rgb(0xa85f0a)});
    painter.DrawPanel(placed, square(0.56f), {Rgb(0xffbb2b), Rgb(0xffd84d), ui::kRound, size * 0.04f, Rgb(0xe8920f)});
    painter.DrawPanel(placed, square(0.14f, {-0.21f, 0.24f}), gleam);
  }
}

void OverlayDim::OnLateUpdate() {
  const float slid = Owner().Parent()->LocalPosition().y;
  // Undoes the parent's slide: at a y of 300 the backdrop goes to -300 and so stays where it was.
  // The dimming is full at 0 and gone one canvas height away, in either direction.
  Owner().SetLocalPosition({0, -slid, 0});
  Get<ui::Panel>()->color.a = 1 - Clamp01(std::abs(slid) / ui::kCanvasHeight);
}

Widget AddChild(const Widget& parent, std::string name, Vec2 size) {
  Object& child = parent.Content().AddChild(std::move(name));
  child.Add<ui::Rect>().size = size;
  return child;
}

Widget LineUp(const Widget& widget, ui::Layout::Kind kind, float spacing) {
  // Reuses a layout that is already there, so calling this again changes the kind and does not add
  // a second layout.
  auto& layout = widget.Content().GetOrAdd<ui::Layout>();
  layout.kind = kind;
  layout.spacing = spacing;
  return widget;
}

bool LinesUpAs(const Object* object, ui::Layout::Kind kind) {
  const ui::Layout* layout = object ? object->Get<ui::Layout>() : nullptr;
  return layout && layout->kind == kind;
}

bool IsOnLight(const Object& object) {
  for (const Object* behind = &object; behind; behind = behind->Parent()) {
    const auto* panel = behind->Get<ui::Panel>();
    // Looks through panels whose lower colour is mostly transparent to the next one behind. The
    // first solid panel decides, starting with the object's own; with none the background counts
    // as dark.
    if (!panel || panel->style.bottom.a < 0.5f) continue;
    // Green weighs most in the brightness: pure yellow gives 0.9 and is light, pure cyan gives 0.7
    // and is dark.
    return glm::dot(Vec3(panel->style.bottom), Vec3(0.3f, 0.6f, 0.1f)) > 0.72f;
  }
  return false;
}

ui::TextStyle OnBackground(ui::TextStyle look, const Object& object) {
  // Text with a colour or an outline of its own is left alone. The choice is made once, when a
  // widget is built, so a background that changes later does not recolour it.
  const bool plainWhite = Vec3(look.color) == Vec3(1) && look.outline.a == 0;
  if (plainWhite && IsOnLight(object)) look.color = WithAlpha(style::color::kInk, look.color.a);
  return look;
}

}  // namespace pg::kit
