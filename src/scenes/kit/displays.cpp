// Widgets that only show something.

#include "engine/render/interface_pass.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/parts.h"

namespace pg {

Widget Widget::Label(std::string text, const ui::TextStyle& look) const {
  // In a row a label is as wide as its text, so that others fit beside it. Elsewhere it fills the
  // width, which leaves room for lines to wrap and align.
  const bool inRow = kit::LinesUpAs(content, ui::Layout::Kind::kRow);
  const Widget label = kit::AddChild(*this, "Label", {inRow ? kFit : kFill, kFit});
  label.Add<ui::Text>(std::move(text), kit::OnBackground(look, *content));
  return label;
}

Widget Widget::Icon(std::string_view name, float size) const {
  // These two names give the drawn currency symbols instead of a glyph, so any caller that passes
  // an icon name can ask for them. They keep their own colours, whereas a glyph is coloured to
  // suit the background.
  if (name == "coin") return Coin(size);
  if (name == "diamond") return Diamond(size);
  const Widget icon = kit::AddChild(*this, "Icon", Vec2(size));
  icon.Add<ui::Glyph>(name).color = kit::OnBackground({}, *content).color;
  return icon;
}

Widget Widget::Coin(float size) const {
  const Widget coin = kit::AddChild(*this, "Coin", Vec2(size));
  coin.Add<kit::CurrencyGlyph>(/*diamond=*/false);
  return coin;
}

Widget Widget::Diamond(float size) const {
  const Widget diamond = kit::AddChild(*this, "Diamond", Vec2(size));
  diamond.Add<kit::CurrencyGlyph>(/*diamond=*/true);
  return diamond;
}

Widget Widget::Amount(std::string_view icon, std::string text, const ui::TextStyle& look) const {
  // Gap and icon follow the font size of the look: a size of 40 gives a gap of 10 and an icon of
  // 50. A font size set on the label afterwards does not change them.
  const Widget amount = Row(look.size * 0.25f).Named("Amount").Width(kFit);
  amount.Icon(icon, look.size * 1.25f);
  amount.Label(std::move(text), look).OneLine();
  return amount;
}

Widget Widget::Picture(std::shared_ptr<const Image> image) const {
  const Widget picture = Box("Picture");
  picture.Add<ui::Picture>(std::move(image));
  return picture;
}

Widget Widget::Cover(std::shared_ptr<const Image> image, float radius) const {
  const Widget cover = Box("Cover");
  cover.Add<ui::Picture>(std::move(image), ui::Picture::Fit::kCover).radius = radius;
  return cover;
}

Widget Widget::Panel(const ui::PanelStyle& look) const { return Box("Panel").Background(look); }

Widget Widget::Backdrop(const ui::PanelStyle& look) const {
  // Measured by the window and not by the parent, so it also covers what lies beside the column of
  // a screen.
  return Panel(look).Named("Backdrop").Size(ui::kWindow).At(Anchor::kCenter);
}

Widget Widget::Ribbon(std::string title, const ui::PanelStyle& look) const {
  // The bottom padding equals the lip, which centres the title on the face above it.
  const Widget ribbon = Row().Named("Ribbon").Size(kFit, 136).Background(look).Padding({80, 0, 80, look.lip});
  ribbon.Label(std::move(title), style::kTitle).FontSize(62);
  return ribbon;
}

Widget Widget::Pill(std::string text, std::string_view icon, const ui::PanelStyle& look) const {
  const Widget pill = Row(12).Named("Pill").Size(kFit, 76).Background(style::Rounded(look));
  // The left side is tighter with an icon, 14 instead of 30. Half the lip at the bottom moves the
  // content up a little.
  pill.Padding({icon.empty() ? 30.f : 14.f, 0, 30, look.lip / 2});
  if (!icon.empty()) pill.Icon(icon, 54);
  pill.Label(std::move(text), look.lip > 0 ? style::kCaption : style::kBody).FontSize(40).OneLine();
  return pill;
}

Widget Widget::Badge(std::string text) const {
  constexpr ui::PanelStyle kLook{Rgb(0xff5f66), style::color::kAlert, ui::kRound, 4, style::color::kWhite};
  // Made on the outer object, so the badge of a scroller would not move with its content. The
  // offset lets it stick out over the corner.
  const Widget badge = Widget(*outer).Row().Named("Badge").Size(kFit, 60).At(Anchor::kTopRight, {16, 16});
  // The least width equals the height of 60, so a single digit sits in a circle and longer text
  // stretches it into a pill.
  badge.Background(kLook).Padding({16, 0}).Get<ui::Rect>().minSize.x = 60;
  badge.Label(std::move(text)).FontSize(36).OneLine();
  return badge;
}

Widget Widget::Bar(const ui::PanelStyle& fill) const {
  const Widget bar = Panel(style::Flat(Rgb(0x0f1b3a), ui::kRound)).Named("Bar").Height(44);
  auto& slider = bar.Add<ui::Slider>();
  // A bar only shows a value; Slider builds on it and turns this on again.
  slider.interactable = false;
  slider.inset = 5;
  // Takes just the two colours of the given look. Its lip, outline and shadow are dropped, and the
  // ends are round like the track.
  slider.fillStyle = {fill.top, fill.bottom, ui::kRound};
  return bar;
}

Widget Widget::Spinner(float size) const {
  const Widget spinner = Box("Spinner").Size(size);
  spinner.Add<kit::SpinnerDots>().color = kit::IsOnLight(*content) ? style::color::kInfo : style::color::kWhite;
  return spinner;
}

Widget Widget::Model(float size) const {
  const Widget view = Box("Model").Size(size);
  view.Add<ui::ModelView>().tilt = 14;
  // The scale grows with the view, so a model takes up the same share at any size: a view of 500
  // gives a scale of 36.
  Object& stand = view.Owner().AddChild("Stand").SetLocalScale(size * 0.072f);
  stand.layer = kInterfaceLayer;
  // The stand is the content of the widget, so what is added later goes onto it, while the view
  // stays the outer object.
  return {view, stand};
}

}  // namespace pg
