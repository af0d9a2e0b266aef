// A button at the edge of every scene that opens the log.

#include "game/menus/log_viewer.h"

#include "scenes/kit/kit.h"
#include "scenes/settings/settings.h"

namespace pg {
namespace {

constexpr int kViewerOrder = 300;
constexpr float kLineHeight = 84;

// Whatever is neither info nor warning turns red, so a level added later would look like an error
// until it gets a case here.
Color ColorOf(LogLevel level) {
  if (level == LogLevel::info) return style::color::kWhite;
  return level == LogLevel::warning ? style::color::kGold : Rgb(0xff8674);
}

void ShowLines(ui::VirtualList& list, const LogViewer& viewer) {
  const std::vector<LogViewer::Line> lines = viewer.NewestFirst();
  // The row builder keeps its own copy of the lines, since the list may ask for a row long after
  // this function has returned. The copy also keeps index and line together while new messages are
  // logged; those show up at the next refresh.
  list.SetRows(static_cast<int>(lines.size()), [lines](Object& parent, int index) -> Object& {
    const Widget row = Widget(parent).Row().Height(kLineHeight).Background(style::Flat(Rgb(0x314e92), 16));
    row.Padding({20, 0})
        .Label(lines[index].text)
        .FontSize(30)
        .Grow()
        .Height(kFill)
        .Left()
        .Tint(ColorOf(lines[index].level));
    return row;
  });
}

void BuildViewer(Object& root) {
  const Widget canvas = MakeCanvas(root, kViewerOrder);
  auto& viewer = root.Add<LogViewer>();
  const Widget opener = canvas.RoundButton("bug_report", style::kSpecial, 104).Named("Log").At(Anchor::kLeft, {16, 60});

  const Widget window = canvas.Box("Log Window").Hidden();
  const ScreenFrame frame(window, "Log, newest first", [window] { window.Hidden(); });
  const Widget list = frame.List(kLineHeight, 8).WhenEmpty("Nothing has been logged yet.");
  const auto refresh = [list, &viewer] { ShowLines(list.Get<ui::VirtualList>(), viewer); };
  frame.footer.Button("Refresh", style::kInfo, "refresh").Width(400).OnTap(refresh);
  // One handler shows the window and the other fills it, so the list is up to date at each
  // opening. Nothing is loaded when the viewer is built.
  opener.OnTap([window] { window.Hidden(false); }).OnTap(refresh);
}

}  // namespace

Template LogViewerTemplate() { return {"LogViewer", BuildViewer}; }

}  // namespace pg
