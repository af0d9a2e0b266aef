// Widgets that take touches.

#include "scenes/kit/kit.h"
#include "scenes/kit/parts.h"

namespace pg {
namespace {

constexpr ui::PanelStyle kField{Rgb(0xe6eefc), style::color::kWhite, 30, 5, Rgb(0x9db2dc)};
constexpr ui::PanelStyle kKnob{style::color::kWhite, Rgb(0xdfe9fb), ui::kRound, 5, style::color::kInk, 0, 6};
constexpr float kFieldHeight = 120;

// Gives a row or column the body of a button, with an icon and a label where they are not empty.
kit::ButtonFace& MakeButton(const Widget& button, const std::string& label, std::string_view icon,
                            const ui::PanelStyle& look, float sidePadding) {
  // The name is the label, or the icon where the label is empty, so a button without text can
  // still be told apart.
  button.Named(label.empty() ? std::string(icon) : label).Background(look).Padding({sidePadding, 0, sidePadding, 8});
  button.Add<ui::Button>();
  auto& face = button.Add<kit::ButtonFace>();
  if (!icon.empty()) face.icon = button.Icon(icon);
  // Even an empty label is there when there is no icon, for the game to fill.
  if (!label.empty() || icon.empty()) face.label = button.Label(label, style::kTitle);
  // Handed back so that a caller can set the shares of the height that its icon and label take.
  return face;
}

void BuildOptions(Object& root, const std::string& title, ui::Dropdown& dropdown) {
  const CardFrame card = PopupCard(root, title);
  // The ui::Popup is there because PopupCard has just put it on the root; this line cannot come
  // earlier.
  root.Get<ui::Popup>()->closeOnOutsideTap = true;
  const Widget list = card.Scroll(16);
  for (int index = 0; index < std::ssize(dropdown.options); ++index) {
    list.Button(dropdown.options[index], index == dropdown.value ? style::kInfo : style::kNavy)
        .Height(116)
        .OnTap(dropdown, [&dropdown, index] { dropdown.Choose(index); });
  }
}

}  // namespace

Widget Widget::Button(std::string label, const ui::PanelStyle& look, std::string_view icon) const {
  const Widget button = Row(16);
  MakeButton(button, label, icon, look, 28);
  // Under a parent with a layout the button fills the width it is given; elsewhere there is
  // nothing to share, and it is 560 wide.
  return button.Size(content->Get<ui::Layout>() ? kFill : 560, style::kButtonHeight);
}

Widget Widget::IconButton(std::string_view icon, const ui::PanelStyle& look, float size) const {
  const Widget button = Row();
  // ButtonFace::Resize turns the share into units: at a height of 136 the icon gets 136 * 0.52,
  // rounded to 71.
  MakeButton(button, "", icon, look, 0).iconShare = 0.52f;
  return button.Size(size);
}

Widget Widget::RoundButton(std::string_view icon, const ui::PanelStyle& look, float size) const {
  return IconButton(icon, style::Rounded(look), size);
}

Widget Widget::TileButton(std::string label, std::string_view icon, const ui::PanelStyle& look) const {
  const Widget button = Column(0);
  kit::ButtonFace& face = MakeButton(button, label, icon, look, 14);
  // At the height of 176 set below, the icon comes to 76 units and the font to 38.
  face.iconShare = 0.43f;
  face.labelShare = 0.215f;
  return button.Size(content->Get<ui::Layout>() ? kFill : 200, 176);
}

Widget Widget::Link(std::string label) const {
  const Widget link = Label(label).Named(label).Height(76).FontSize(38).OneLine();
  // The explicit tint replaces the colour that Label chose: a link is blue on both backgrounds,
  // lighter on a dark one.
  link.Tint(kit::IsOnLight(*content) ? style::color::kInfo : Rgb(0x8fd3ff)).Add<ui::Button>();
  return link;
}

Widget Widget::Toggle(bool on) const {
  const Widget widget = Box("Toggle").Size(160, 88);
  const auto addLook = [&](const char* name, ui::PanelStyle track, Vec2 side) {
    // Without lip and shadow the track is as plain as its 88 units of height, the same as the
    // knob's.
    track.lip = track.shadow = 0;
    const Widget look = widget.Panel(style::Rounded(track)).Named(name);
    look.Panel(kKnob).Size(88).At(side);
    return look;
  };
  auto& toggle = widget.Add<ui::Toggle>();
  toggle.on = on;
  // Both looks exist from the start, each with its own knob, at the right for on and at the left
  // for off. The opposite Hidden conditions show exactly one of them, in step with toggle.on.
  toggle.onLook = addLook("On", style::kGo, Anchor::kRight).Hidden(!on);
  toggle.offLook = addLook("Off", style::Chunky(Rgb(0x7788ad), Rgb(0x9db2dc)), Anchor::kLeft).Hidden(on);
  return widget;
}

Widget Widget::Slider(float value) const {
  const Widget bar = Bar().Named("Slider").Height(48).Margin({30, 16});
  // Bar has already added a ui::Slider that takes no touches; this one is switched on and given a
  // handle. The handle of 76 on a bar of 48 reaches 14 units past it above and below, which the
  // vertical margin of 16 takes up.
  auto& slider = bar.Get<ui::Slider>();
  slider.interactable = true;
  slider.value = value;
  slider.handleSize = 76;
  slider.handleStyle = kKnob;
  return bar;
}

Widget Widget::Input(std::string placeholder) const {
  // The name is copied from the placeholder here, before the string is moved into the field below.
  const Widget input = Panel(kField).Named(placeholder).Height(kFieldHeight);
  auto& field = input.Add<ui::InputField>();
  field.placeholder = std::move(placeholder);
  field.style = {.size = 44, .color = style::color::kInk};
  return input;
}

Widget Widget::Password(std::string placeholder) const {
  const Widget input = Input(std::move(placeholder));
  input.Get<ui::InputField>().password = true;
  return input;
}

Widget Widget::Dropdown(std::string title, std::vector<std::string> options) const {
  const Widget widget = Row().Named(title).Height(kFieldHeight).Background(kField).Padding({28, 0});
  auto& dropdown = widget.Add<ui::Dropdown>();
  dropdown.options = std::move(options);
  // The label grows, which pushes the arrow to the right end. It starts out empty, and the
  // dropdown holds on to it.
  dropdown.label = widget.Label().Grow().Left().OneLine();
  widget.Icon("expand_more");
  // The title is captured by value because the list is built when the dropdown opens, long after
  // this call.
  dropdown.buildList = [title](Object& root, ui::Dropdown& opened) { BuildOptions(root, title, opened); };
  return widget;
}

Widget Widget::Tabs() const {
  const Widget strip = Row(0).Named("Tabs").Background(style::Flat(Rgb(0x111e40), 46)).Padding(8);
  strip.Add<kit::TabStrip>();
  return strip;
}

Widget Widget::Tab(std::string label, std::string_view icon) const {
  // Works on the widget that Tabs returned, as the TabStrip is looked up there.
  auto& strip = Get<kit::TabStrip>();
  const Widget tab = Button(std::move(label), style::kInfo, icon).Height(104);
  // Run after every added tab: the first one stays lit and the new one loses the filled look that
  // Button gave it. With one tab in place, the second has index 1 and turns clear.
  strip.Light(0);
  // The index is read at the tap and not stored, so it is right for the order the tabs have then.
  return tab.OnTap(strip, [&strip, tab] { strip.Light(tab.Owner().SiblingIndex()); });
}

}  // namespace pg
