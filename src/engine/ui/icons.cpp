/*
 * Finds icons by name in a fixed table of code points and shows them as letters of text. Icon
 * gives the letter as a string for the text around it, while Glyph keeps the code and draws it
 * alone, sized to its rectangle. Both go through CodeOf, so an unknown name is treated alike in
 * both.
 */
#include "engine/ui/icons.h"

#include <algorithm>

#include "base/log.h"
#include "engine/ui/painter.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/utf8.h"

namespace pg::ui {
namespace {

// One row of the table. The table is constexpr, so it costs nothing to set up at startup and can
// be searched from any static initialiser.
struct NamedIcon {
  // Views a string literal, which lives as long as the program.
  std::string_view name;
  // In the private use area, so it cannot clash with a letter that a player types on a usual
  // keyboard.
  char32_t code;
};

// Names and code points are those of the icon font.
constexpr NamedIcon kIcons[] = {
    {"account_circle", 0xe853},
    {"add", 0xe145},
    {"add_circle", 0xe147},
    {"admin_panel_settings", 0xef3d},
    {"alarm", 0xe855},
    {"arrow_back", 0xe5c4},
    {"arrow_downward", 0xe5db},
    {"arrow_forward", 0xe5c8},
    {"arrow_upward", 0xe5d8},
    {"auto_awesome", 0xe65f},
    {"block", 0xe14b},
    {"bolt", 0xea0b},
    {"bug_report", 0xe868},
    {"cancel", 0xe5c9},
    {"card_giftcard", 0xe8f6},
    {"casino", 0xeb40},
    {"celebration", 0xea65},
    {"center_focus_strong", 0xe3b4},
    {"check", 0xe5ca},
    {"check_circle", 0xe86c},
    {"checkroom", 0xf19e},
    {"chevron_left", 0xe5cb},
    {"chevron_right", 0xe5cc},
    {"close", 0xe5cd},
    {"cloud_off", 0xe2c1},
    {"content_copy", 0xe14d},
    {"delete", 0xe872},
    {"diamond", 0xead5},
    {"directions_boat", 0xe532},
    {"done_all", 0xe877},
    {"download", 0xf090},
    {"edit", 0xe3c9},
    {"emoji_events", 0xea23},
    {"error", 0xe000},
    {"expand_less", 0xe5ce},
    {"expand_more", 0xe5cf},
    {"explore", 0xe87a},
    {"fast_forward", 0xe01f},
    {"favorite", 0xe87d},
    {"fitness_center", 0xeb43},
    {"flag", 0xe153},
    {"golf_course", 0xeb45},
    {"gps_fixed", 0xe1b3},
    {"group", 0xe7ef},
    {"groups", 0xf233},
    {"help", 0xe887},
    {"history", 0xe889},
    {"home", 0xe88a},
    {"hourglass_empty", 0xe88b},
    {"hourglass_top", 0xea5b},
    {"info", 0xe88e},
    {"inventory_2", 0xe1a1},
    {"key", 0xe73c},
    {"leaderboard", 0xf20c},
    {"local_fire_department", 0xef55},
    {"local_offer", 0xe54e},
    {"lock", 0xe897},
    {"lock_open", 0xe898},
    {"login", 0xea77},
    {"logout", 0xe9ba},
    {"mail", 0xe158},
    {"map", 0xe55b},
    {"menu", 0xe5d2},
    {"military_tech", 0xea3f},
    {"mouse", 0xe323},
    {"movie", 0xe02c},
    {"music_note", 0xe405},
    {"music_off", 0xe440},
    {"navigation", 0xe55d},
    {"new_releases", 0xe031},
    {"notifications", 0xe7f4},
    {"ondemand_video", 0xe63a},
    {"open_in_new", 0xe89e},
    {"paid", 0xf041},
    {"pan_tool", 0xe925},
    {"pan_tool_alt", 0xebb9},
    {"pause", 0xe034},
    {"people", 0xe7fb},
    {"person", 0xe7fd},
    {"person_add", 0xe7fe},
    {"person_remove", 0xef66},
    {"person_search", 0xf106},
    {"play_arrow", 0xe037},
    {"play_circle", 0xe1c4},
    {"policy", 0xea17},
    {"public", 0xe80b},
    {"radio_button_checked", 0xe837},
    {"radio_button_unchecked", 0xe836},
    {"redeem", 0xe8b1},
    {"refresh", 0xe5d5},
    {"remove", 0xe15b},
    {"replay", 0xe042},
    {"restart_alt", 0xf053},
    {"rotate_left", 0xe419},
    {"rotate_right", 0xe41a},
    {"schedule", 0xe8b5},
    {"school", 0xe80c},
    {"screen_rotation", 0xe1c1},
    {"search", 0xe8b6},
    {"send", 0xe163},
    {"settings", 0xe8b8},
    {"shield", 0xe9e0},
    {"shopping_cart", 0xe8cc},
    {"shuffle", 0xe043},
    {"skip_next", 0xe044},
    {"smart_toy", 0xf06c},
    {"smartphone", 0xe32c},
    {"speed", 0xe9e4},
    {"sports_esports", 0xea28},
    {"sports_golf", 0xea2a},
    {"sports_score", 0xf06e},
    {"star", 0xe838},
    {"star_border", 0xe83a},
    {"stars", 0xe8d0},
    {"storefront", 0xea12},
    {"swap_horiz", 0xe8d4},
    {"swipe", 0xe9ec},
    {"sync", 0xe627},
    {"thumb_down", 0xe8db},
    {"thumb_up", 0xe8dc},
    {"timer", 0xe425},
    {"touch_app", 0xe913},
    {"trending_up", 0xe8e5},
    {"tune", 0xe429},
    {"undo", 0xe166},
    {"upload", 0xf09b},
    {"verified", 0xef76},
    {"videocam", 0xe04b},
    {"visibility", 0xe8f4},
    {"visibility_off", 0xe8f5},
    {"volume_off", 0xe04f},
    {"volume_up", 0xe050},
    {"warning", 0xe002},
    {"wb_sunny", 0xe430},
    {"wifi_off", 0xe648},
    {"workspace_premium", 0xe7af},
};

// Goes through the table from the start and takes the first exact match, with case and underscores
// counting: "Add" does not find "add". The order of the rows therefore does not matter for the
// result, and of two rows with the same name the second would never be found.
char32_t CodeOf(std::string_view name) {
  // The last code point of the private use area, returned so that a wrong name still gives a
  // visible letter and the caller needs no error path.
  constexpr char32_t kNoIcon = 0xf8ff;
  const auto* icon = std::find_if(std::begin(kIcons), std::end(kIcons), [&](auto& each) { return each.name == name; });
  if (icon != std::end(kIcons)) return icon->code;
  LogError("Unknown icon: {}", name);
  return kNoIcon;
}

}  // namespace

// The result holds one character but several bytes: each code in the table takes three in UTF-8,
// so "check", 0xe5ca, becomes ee 97 8a.
std::string Icon(std::string_view name) { return EncodeUtf8(std::u32string(1, CodeOf(name))); }

// The search happens here and not in Draw, so a wrong name is logged once for each call rather
// than once a frame.
void Glyph::SetIcon(std::string_view name) { code = CodeOf(name); }

void Glyph::Draw(Painter& painter, const DrawState& state) {
  const Area area = GetRect().LocalArea();
  // A single letter with an advance of one em in a line one em wide. The font is not asked for its
  // measure, so icons are all spaced as squares.
  const TextLine line{{Letter{code, 1}}, 1};
  // The shorter side sets the size of an em, so the icon fits both ways: a rectangle of 80 by 50
  // gives an icon of 50.
  painter.DrawText(state, area, {{line}, std::min(area.Size().x, area.Size().y)}, {.color = color, .outline = outline});
}

}  // namespace pg::ui
