/*
 * Sets up canvases and the frames that screens, popups and overlays start from. A frame's
 * constructor first points its widgets at the root, then replaces them as the parts are built. Its
 * last step makes the frame itself a widget with the root outside and the body or card inside, so
 * children that a caller adds land in the padded column. PopupCard and OverlayCard both start from
 * a CardFrame and decide whether its hidden cross appears.
 */
#include "engine/input/input.h"
#include "engine/ui/snapshot.h"
#include "scenes/kit/back_button.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/look_sync.h"
#include "scenes/kit/parts.h"

namespace pg {

Widget NewCanvas(std::string name, int sortOrder) { return MakeCanvas(NewObject(std::move(name)), sortOrder); }

Widget MakeCanvas(Object& root, int sortOrder) {
  root.Add<ui::Canvas>(sortOrder);
  return root;
}

void SpanInLandscape(const Widget& canvas, std::function<float()> leastWidth,
                     std::function<void(float width)> arrange) {
  // Copied into the mutable lambda, where it lives on between frames as the width last arranged
  // for. It starts at 0, the upright column, so arrange is not called until the canvas first
  // spans. With a least width of 1800, a window of 2000 calls arrange(2000) once, and shrinking to
  // 1700 calls arrange(0) once.
  float arrangedFor = 0;
  canvas.Add<LookSync>([canvas = Ref<ui::Canvas>(canvas.Get<ui::Canvas>()), leastWidth = std::move(leastWidth),
                        arrange = std::move(arrange), arrangedFor]() mutable {
    const float width = ui::LandscapeWidth(Service<Input>().ScreenSize());
    const float spanned = width > 0 && width >= leastWidth() ? width : 0;
    if (spanned == arrangedFor) return;
    arrangedFor = spanned;
    // Set before arrange runs, so the canvas is already in the right mode when its content is laid
    // out.
    canvas->keepsSizeInLandscape = spanned > 0;
    arrange(spanned);
  });
}

Widget MakeWorldCanvas(Object& root, Vec2 size, float worldWidth) {
  // Scales canvas units to the world: 800 units shown 2 wide give a scale of 0.0025.
  root.SetLocalScale(worldWidth / size.x).Add<ui::Canvas>(0, ui::Canvas::Space::kWorld);
  return Widget(root).Size(size.x, size.y);
}

ScreenFrame::ScreenFrame(Object& root, std::string heading, std::function<void()> onBack)
    : Widget(root), backdrop(Backdrop()), title(root), footer(root), back(root) {
  const Widget page = Column().Named("Page").Height(kFill);
  page.Padding({style::kEdge, style::kTopBarHeight, style::kEdge, style::kEdge});
  title = page.Label(std::move(heading), style::kTitle).Named("Title").Height(100);
  const Widget body = page.Column().Named("Body").Grow().AlignChildren(Anchor::kTop);
  footer = page.Row().Named("Footer");
  // The button is made even without onBack and merely hidden, so `back` is a real button in both
  // cases. onBack must be tested here, before the next line moves it away.
  back = AddBackButton(footer).Width(156).Hidden(!onBack);
  if (onBack) back.OnTap(std::move(onBack));
  // Pushes fixed widths away from the way back, and leaves the room to buttons that fill.
  footer.Space().Grow(0.001f).Hidden(!back.Owner().IsActiveSelf());
  Widget::operator=({root, body});
}

CardFrame::CardFrame(Object& root, std::string heading, const ui::PanelStyle& ribbon)
    : Widget(root), card(root), title(root), close(root), below(root) {
  // The ribbon is 136 high and starts 72 above the card, so it covers the card's top 64 units. The
  // card's top padding of 104 leaves 40 free below it.
  constexpr float kRibbonRise = 72;
  Backdrop(style::kDim);
  const Widget stack = Column(48).Named("Stack").Width(940).Padding({0, kRibbonRise, 0, 0});
  card = stack.Card().Padding({48, 104, 48, 48}).MaxHeight(1560);
  below = stack.Column().Named("Below").Width(620);
  // The ribbon and the cross stand apart from the card's children, so those are only what the caller adds.
  const Widget top = stack.Row().Named("Top").Height(136).At(Anchor::kTop).Padding({100, 0});
  title = top.Ribbon(std::move(heading), ribbon);
  title.Get<ui::Rect>().minSize.x = 560;
  close =
      WithBackKey(top.RoundButton("close", style::kAlert, 108)).Named("Close").At(Anchor::kRight, {20, -16}).Hidden();
  Widget::operator=({root, card});
}

CardFrame PopupCard(Object& root, std::string title, Closing closing, const ui::PanelStyle& ribbon) {
  CardFrame frame(root, std::move(title), ribbon);
  // The card's parent is the stack, so ribbon, cross and the column below count as part of the
  // popup's card too.
  root.GetOrAdd<ui::Popup>().card = frame.card.Owner().Parent()->Get<ui::Rect>();
  // The cross is wired up in both cases; Closing only decides whether it is hidden.
  frame.close.ClosesPopup().Hidden(closing == Closing::kByGame);
  return frame;
}

CardFrame OverlayCard(Object& root, std::string title, std::function<void()> onClose, const ui::PanelStyle& ribbon) {
  CardFrame frame(root, std::move(title), ribbon);
  // Found by the name that Widget::Backdrop gives, so the two have to agree.
  root.FindChild("Backdrop")->Add<kit::OverlayDim>();
  if (onClose) frame.close.OnTap(std::move(onClose)).Hidden(false);
  return frame;
}

}  // namespace pg
