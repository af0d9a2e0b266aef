/*
 * Builds the tiles from which a player picks a course, and the carousel that lists them. Tile lays
 * out what all kinds share and gives its labels and pictures to a level container, which fills
 * them in for its course. The classic, quick-play and async tiles then add their own figures and
 * buttons. TileShape rearranges a finished tile when the canvas starts or stops spanning a
 * landscape window. A container must be on the root before its Tile is made.
 */
#include "scenes/boards/course_tiles.h"

#include "game/play/courses/level_container.h"
#include "game/play/courses/level_container_start_game.h"
#include "game/play/courses/level_list.h"
#include "scenes/kit/kit.h"

namespace pg {
namespace {

constexpr float kTileWidth = 840;
constexpr float kPictureHeight = 790;
constexpr float kButtonHeight = 170;
// Where a landscape window has the menu span it, the tile is as low as the window leaves it: the picture stands
// beside the figures and buttons.
constexpr Vec2 kPictureBeside{720, 500};
constexpr float kSideWidth = 800;
constexpr ui::PanelStyle kShade = style::Flat(WithAlpha(style::color::kWhite, 0.82f), ui::kRound);

// Fills in the par, which the tile's own rules do not show.
class ParLabel : public Component {
  // Waits for the start because the level is set on the container when a tile is instantiated,
  // after this label has been described. The label must stand somewhere below the container, and
  // the level must be set by then.
  void OnStart() override {
    Get<ui::Text>()->text = std::to_string(Owner().GetInParents<LevelContainer>()->level->parAmount);
  }
};

// A card with the course's picture, a row for figures and a row of buttons.
struct Tile {
  Tile(Object& root, LevelContainerQuickPlay& container, std::string startLabel);

  // A column with a title, for the caller to put a value in.
  Widget AddFigure(std::string title) const {
    // The name takes the title first, since the next line moves the string away.
    const Widget figure = figures.Column(0).Named(title);
    figure.Label(std::move(title), style::kNote).FontSize(38).OneLine();
    return figure;
  }
  // Returns the value label and not the column, so a caller can store it or add a component to it.
  // The dash stands there until a value is written.
  Widget AddNumber(std::string title) const {
    return AddFigure(std::move(title)).Label("-", style::kHeading).FontSize(68);
  }

  // The constructor fills these in the order in which they are declared. The card has to come
  // first, as the other three are made inside it, and their order is also their order on the card.
  Widget card, picture, figures, buttons;
};

// Moves what stands under the picture beside it while the canvas spans a landscape window, and back.
class TileShape : public Component {
 public:
  // Both are set by the Tile constructor. The side column is a child of the card and stays empty
  // while the tile is a plain column.
  Ref<Object> picture, side;

 private:
  // Checks the canvas each frame but does work only on a change. The tile is built as a column and
  // besideNow starts as false, so a tile in a portrait window is never rearranged. Without a
  // canvas above it, a tile counts as portrait too.
  void OnLateUpdate() override {
    const ui::Canvas* canvas = Owner().GetInParents<ui::Canvas>();
    const bool beside = canvas && canvas->keepsSizeInLandscape;
    if (beside == besideNow) return;
    besideNow = beside;
    Object& card = Owner();
    if (beside) {
      // The loop runs over a copy, because SetParent takes parts out of the very list that is
      // being walked. The picture and the side column remain on the card.
      for (Object* part : std::vector(card.Children())) {
        if (part != picture.Get() && part != side.Get()) part->SetParent(side.Get(), false);
      }
    } else {
      for (Object* part : std::vector(side->Children())) {
        part->SetParent(&card, false);
        // Sending each part to the end in turn keeps their order: figures, ranks and buttons come
        // back as figures, ranks and buttons. The side column is then put last, where it was
        // built.
        part->SetSiblingIndex(card.ChildCount() - 1);
      }
      side->SetSiblingIndex(card.ChildCount() - 1);
    }
    // Beside, the card is a row that fits its content, with a picture of 720 by 500. Otherwise it
    // is a column 840 wide, and the picture fills that width at a height of 790.
    card.Get<ui::Layout>()->kind = beside ? ui::Layout::Kind::kRow : ui::Layout::Kind::kColumn;
    Widget(card).Width(beside ? kFit : kTileWidth);
    Widget(*picture).Size(beside ? kPictureBeside.x : kFill, beside ? kPictureBeside.y : kPictureHeight);
    side->SetActive(beside);
  }

  bool besideNow = false;
};

// The word and the number are separate labels, so the container writes only the number.
void AddLock(const Widget& picture, LevelContainerQuickPlay& container) {
  const Widget lock = picture.Row(14).Named("Lock").Size(kFit, 140).Background(style::Rounded(style::kPill));
  lock.Padding({40, 0, 52, 0}).Icon("lock", 84).Tint(style::color::kGold);
  lock.Label("Level", style::kHeading).FontSize(64).OneLine();
  container.levelToUnlockText = lock.Label("", style::kHeading).FontSize(64).OneLine();
}

Tile::Tile(Object& root, LevelContainerQuickPlay& container, std::string startLabel)
    : card(Widget(root).AsCard().Width(kTileWidth).Padding({22, 22, 22, 36})),
      picture(card.Box("Course").Height(kPictureHeight)),
      figures(card.Row(8).Named("Figures")),
      buttons(card.Row(18).Named("Buttons").Padding({14, 0})) {
  root.Add<ui::SceneTransition>();
  root.Add<LevelContainerStartGame>();
  // The pictures start empty and belong to the container, which knows the course. The background
  // is set in by 10 units on each side, so that a rim of the frame stays visible around it.
  container.frame = picture.Panel(style::Flat(style::color::kWhite, 36));
  container.frameImage = picture.Cover(nullptr, 36);
  container.backgroundImage = picture.Cover(nullptr, 28).Margin(10);
  container.backgroundImageCutout = picture.Picture();

  const Widget plate = picture.Box("Title").Size(660, 116).At(Anchor::kTop, {0, -32});
  // The shade joins a list and not a single field, so a container can treat several of them alike.
  container.shadows.push_back(plate.Panel(kShade));
  container.titleText = plate.Label("", style::kTitle).FontSize(70).Margin({28, 0});
  AddLock(picture, container);

  const Widget start = buttons.Button(std::move(startLabel)).Height(kButtonHeight);
  container.startButton = start.OnTap(container, &LevelContainer::StartMatch);

  auto& shape = root.Add<TileShape>();
  shape.picture = picture;
  // Made last and hidden, because the tile starts as a column. TileShape shows it once it holds
  // the parts.
  shape.side = card.Column().Named("Side").Width(kSideWidth).Hidden();
}

void AddBoardButton(const Tile& tile, LevelContainer& container) {
  const Widget button = tile.buttons.IconButton("leaderboard", style::kInfo, kButtonHeight).Named("Highscores");
  button.OnTap(container, &LevelContainer::OpenHighscore);
}

// A round is free, but only for a player who holds the course's fee.
void AddCoinCondition(const Tile& tile, LevelContainerQuickPlay& container) {
  const Widget pill = tile.picture.Pill("Needs").At(Anchor::kBottom, {0, 30}).Spacing(10);
  pill.Coin(50);
  container.feePriceText = pill.Label().FontSize(40).OneLine();
  pill.Label("in your purse. No fee!").FontSize(40).OneLine();
}

// The rank shows dots and the total nothing until the container writes them. The total grows and
// is set to the right, so the two stand at opposite ends of the strip.
void AddRank(const Widget& row, std::string_view icon, Ref<ui::Text>& rank, Ref<ui::Text>& total) {
  const Widget strip = row.Row(12).Height(84).Background(style::kLightRow).Padding({20, 0});
  strip.Icon(icon, 52).Tint(style::color::kInfo);
  rank = strip.Label("...").FontSize(46).OneLine();
  total = strip.Label("", style::kNote).Grow().Right().OneLine();
}

void BuildClassicTile(Object& root) {
  auto& container = root.Add<LevelContainerClassic>();
  const Tile tile(root, container, "PLAY");
  AddCoinCondition(tile, container);
  // ParLabel needs no field in the container: it looks upwards for the container by itself.
  tile.AddNumber("Par").Add<ParLabel>();
  container.myRecordText = tile.AddNumber("Your best");
  container.globalRecordText = tile.AddNumber("Record");

  const Widget ranks = tile.card.Row(18).Named("Ranks").Padding({14, 0});
  // The ranks are made after the buttons but belong above them, so they take over the buttons'
  // place. With the picture at 0, the figures at 1 and the buttons at 2, the ranks move to 2 and
  // the buttons to 3.
  ranks.Owner().SetSiblingIndex(tile.buttons.Owner().SiblingIndex());
  AddRank(ranks, "public", container.globalRankText, container.globalRankTotalText);
  AddRank(ranks, "group", container.friendRankText, container.friendRankTotalText);

  const Widget info = tile.buttons.IconButton("info", style::kSpecial, kButtonHeight).Named("Map Info");
  container.mapInfoButton = info.OnTap(container, &LevelContainer::OpenMapInfo);
  AddBoardButton(tile, container);
}

// Shared by the quick-play and async tiles, which differ in their container and in the text of the
// start button. The tile is returned so that a caller can add more to it, as quick play does with
// its highscore button.
Tile BuildStakeTile(Object& root, LevelContainerQuickPlay& container, std::string startLabel) {
  const Tile tile(root, container, std::move(startLabel));
  const Widget fee = tile.picture.Pill("Entry fee").At(Anchor::kBottom, {0, 30}).Height(96).Spacing(14);
  fee.Coin(60);
  container.feePriceText = fee.Label("", style::kHeading).OneLine();

  const Widget prize = tile.AddFigure("The winner takes").Row(16).Width(kFit);
  prize.Coin(96);
  container.winPriceText = prize.Label("", style::kHeading).FontSize(96).OneLine();
  // Set for the tiles with a stake only; the classic tile leaves the container's own value.
  container.invertList = true;
  return tile;
}

}  // namespace

Template ClassicTile() { return {"Classic Tile", BuildClassicTile}; }

Template QuickPlayTile() {
  return {"Quick Play Tile", [](Object& root) {
            auto& container = root.Add<LevelContainerQuickPlay>();
            AddBoardButton(BuildStakeTile(root, container, "PLAY"), container);
          }};
}

// Unlike quick play, this tile has no highscore button, so the returned Tile is dropped.
Template AsyncTile() {
  return {"Async Tile", [](Object& root) { BuildStakeTile(root, root.Add<LevelContainerAsync>(), "CHOOSE"); }};
}

Widget AddCourseList(const Widget& parent, Template tile) {
  const Widget carousel = parent.Carousel().Grow();
  // The first course is the list's last child, and belongs on the left.
  carousel.Content().Get<ui::Layout>()->reversed = true;
  // The list component sits on the carousel's content, where the tiles belong, and gets the
  // carousel separately for its snapping.
  auto& list = carousel.Content().Add<LevelList>();
  list.levelContainer = std::move(tile);
  list.scrollSnap = carousel;
  return carousel;
}

}  // namespace pg
