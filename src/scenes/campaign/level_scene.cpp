/*
 * Gives each campaign level a scene builder under the level's name, and builds the scene when that
 * builder runs. `BuildLevelScene` creates the surroundings loader, then the `MatchScene` with its
 * manager, result overlay, live stars and failure screen. The manager holds the current points and
 * `BigManager` the star thresholds, which the stars compare as they update.
 */
#include <fmt/core.h>

#include "engine/core/scenes.h"
#include "game/play/courses/campaign_env_loader.h"
#include "game/play/game_manager_campaign.h"
#include "game/play/swing_aids.h"
#include "game/profile/big_manager.h"
#include "game/shell/screen_manager.h"
#include "game/shell/ui_effects.h"
#include "scenes/campaign/campaign.h"
#include "scenes/catalogue/catalogue.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/look_sync.h"
#include "scenes/play/match_scene.h"

namespace pg {
namespace {

constexpr int kFailureOrder = 50;

// The stars that the run is still worth, on the lower edge of the points.
void AddLiveStars(const Hud& hud, GameManagerCampaign& match) {
  const Widget pill = hud.controls.Row().Named("Stars").Size(190, 60).At(Anchor::kTop, {0, -186}).Untouchable();
  const StarRow stars(pill.Background(style::kPill), 50, Rgb(0x4a629c));
  pill.Add<LookSync>([filled = stars.filled, match = Ref<GameManagerCampaign>(match)] {
    const std::vector<int>& needed = BigManager::singleton->starsScoreNeeded;
    // A star's place among its siblings picks its threshold, so star 0 reads the first entry. `at`
    // throws if the list holds fewer than the three stars of the row.
    for (Object* star : filled.Owner().Children())
      star->SetActive(match->currentLevelPoints > needed.at(star->SiblingIndex()));
  });
  Widget(*hud.swingDisplay.hint->Owner().Parent()).At(Anchor::kTop, {0, -262});
}

// Returns the root box still hidden, for the caller to store in `gameFailedScreen`. The canvas
// around it stays active.
Widget AddFailureScreen(GameManager& match, ScreenManager& screens) {
  const Widget canvas = NewCanvas("Failure Canvas", kFailureOrder);
  // A landscape window is as tall as the canvas is wide, which holds the card whole with its buttons in sight.
  SpanInLandscape(
      canvas, [] { return ui::kCanvasWidth; }, [](float) {});
  const Widget root = canvas.Box("Game Failed Screen");
  const CardFrame card(root, "Level failed", style::kAlert);
  card.card.Owner().Parent()->Add<UiEffectScaleUp>();
  StarRow(card, 150, Rgb(0xc3d1ec));
  card.Label("Out of points!", style::kHeading);
  card.Label("Every extra stroke and every\nsecond costs points.");
  card.Button("RETRY", style::kGo, "replay").OnTap(match, &GameManager::Restart);
  // Through the start-up scene, which leads on to the menu.
  card.Button("MENU", style::kNavy, "home").OnTap(screens, &ScreenManager::OpenMainMenu);
  return root.Hidden();
}

void BuildLevelScene(const Course& course) {
  auto& loader = NewObject(CampaignEnvLoader::kObjectName).Add<CampaignEnvLoader>();
  // The lambda copies `course`, since the reference ends with the builder's call.
  loader.campaignEnviornment = {"Surroundings", [course](Object& root) { BuildSurroundings(root, course); }};

  MatchScene scene(course, {BuildHoles(course)});
  auto& match = scene.AddManager<GameManagerCampaign>();
  const int number = BigManager::GetCampaignLevelNr(course.name);
  match.matchEventsOverlay = CampaignResultTemplate(fmt::format("{}. {}", number, course.title));
  scene.hud.counterTitle.Get<ui::Text>().text = "Points";
  AddLiveStars(scene.hud, match);
  scene.screens.gameFailedScreen = AddFailureScreen(match, scene.screens);
}

}  // namespace

void RegisterCampaignScenes() {
  for (const LevelCampaign& level : Service<Catalogue>().campaignLevels) {
    // Only the name is captured, and `LoadCourse` is called inside the builder, so this loop loads
    // no course itself.
    Service<Scenes>().Register(level.name, [name = level.name] { BuildLevelScene(LoadCourse(name)); });
  }
}

}  // namespace pg
