/*
 * Adds the administrator's tools to screens that are built elsewhere: a tap target on the home
 * screen for the access-code popup, a test panel in the settings and a start-slot panel on the
 * race's entry screen. Both panels work through a ScreenAdminHoleSelection, which is given the
 * panel and the number fields and whose setters run on each edit. The other test buttons mostly
 * call the BackendManager and BigManager singletons, which are looked up at the tap and so must
 * exist by then.
 */
#include "game/menus/developer_tools.h"

#include "base/files.h"
#include "base/log.h"
#include "engine/core/assets.h"
#include "engine/core/save_store.h"
#include "game/online/backend_manager.h"
#include "game/play/ghosts/ghost_file.h"
#include "game/profile/big_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/look_sync.h"
#include "scenes/menu/main_menu.h"
#include "scenes/settings/settings.h"

namespace pg {
namespace {

void BuildAdminPopup(Object& root) {
  const CardFrame card = PopupCard(root, "Administrator", Closing::kByPlayer, style::kSpecial);
  auto& popup = root.Add<PopupAdmin>();
  popup.logViewer = LogViewerTemplate();
  popup.usernameInputfield = card.Password("Access code");
  // Submitting the field and tapping the button below run the same check.
  popup.usernameInputfield->onSubmit.Listen(popup, &PopupAdmin::CheckPasswort);
  const Widget granted = card.Label("Administrator mode is on. The test panel is in the settings.").Hidden();
  // The note follows the stored admin flag and not the outcome of a check, so someone who already
  // is an administrator sees it as soon as the popup opens.
  card.Add<LookSync>([granted] { granted.Hidden(!BigManager::singleton->admin); });
  card.Button("Check").OnTap(popup, &PopupAdmin::CheckPasswort);
}

void AddHiddenEntry(const Widget& home) {
  const Widget entry = home.Box("Admin Entry").Size(520, 80).At(Anchor::kTop, {0, -style::kTopBarHeight - 14});
  // The opener holds the popup's template, while the tap goes to OpenAdmin of the component beside
  // it on the same object.
  entry.Add<ui::PopupOpener>(Template{"PopupAdmin", BuildAdminPopup});
  entry.OnTap(entry.Add<ScreenMainMenuAdminButton>(), &ScreenMainMenuAdminButton::OpenAdmin);
  entry.Get<ui::Button>().sound.clear();
}

Widget AddPanel(const Widget& parent, ScreenAdminHoleSelection& selection, std::string note) {
  const Widget panel = parent.Card(style::kDarkCard).Named("Test Panel").Spacing(16);
  panel.Label("Test panel", style::kHeading).Tint(style::color::kGold);
  panel.Label(std::move(note), style::kNote);
  // Here `parent` is the panel itself. The selection component lives one level up, on the widget
  // that was passed in.
  selection.parent = panel;
  return panel;
}

// The callback gets no text, so its receiver has to read the field through the selection's inputs.
// Three characters limit a number to 999.
Ref<ui::InputField> AddNumberField(const Widget& parent, std::string name, std::function<void()> edited) {
  ui::InputField& field = parent.Input(std::move(name)).Grow().Get<ui::InputField>();
  field.maxLength = 3;
  field.onChanged.Listen(std::move(edited));
  return field;
}

// The trial's map does not exist, so a house player's round stands in for the player's best on it.
void TryUpload() {
  const auto run = ReadFile(ContentFolder() / "house" / "ghosts" / "FriendlyForest" / "botace.ghost");
  // The order of the two tests matters: without a run, the write is skipped and *run is not
  // touched. If either step fails, the log gets a line and no request is sent.
  if (!run || WriteFileAtomically(Service<SaveStore>().FullPath(ghost_path::UploadCopy("firstMap", 0)), *run)) {
    return LogError("There is no run to upload");
  }
  BackendManager::singleton->TestFileTransfer(true);
}

void AddProfileTools(const Widget& panel) {
  panel.Label("The profile on this device", style::kNote);
  const Widget tools = panel.Row(16);
  tools.Button("Add chest", style::kNavy).OnTap([] {
    // at(0) checks its bounds, so a catalogue without a chest under this label raises an exception
    // instead of reading past an empty list.
    BigManager::singleton->AddTestChest(Service<Assets>().FindAll<const Chest>(kChestLabel).at(0));
  });
  tools.Button("Export rewards", style::kNavy).OnTap([] { BigManager::singleton->SaveLevelUnlocks(); });
  panel.Button("Reset level and coins", style::kAlert).OnTap([] { BigManager::singleton->ResetProgress(); });
}

}  // namespace

void BuildDeveloperTools(MainMenu& menu, const Widget& settingsList) {
  AddHiddenEntry(menu.header);

  auto& selection = settingsList.Add<ScreenAdminHoleSelection>();
  const Widget panel = AddPanel(settingsList, selection, "The holes of quick play, counted from 0");
  const Widget fields = panel.Row();
  // The fields are numbered from 1 and the holes from 0, so Input1 belongs to hole 0 and Input3 to
  // hole 2. The callbacks keep a reference to the selection, which must live as long as the fields
  // do.
  selection.Input1 = AddNumberField(fields, "First", [&selection] { selection.SetHole(0); });
  selection.Input2 = AddNumberField(fields, "Second", [&selection] { selection.SetHole(1); });
  selection.Input3 = AddNumberField(fields, "Third", [&selection] { selection.SetHole(2); });
  panel.Label("Trial requests to the backend; see the log", style::kNote);
  const Widget trials = panel.Row(16);
  trials.Button("Upload", style::kNavy).OnTap(TryUpload);
  trials.Button("Download", style::kNavy).OnTap([] { BackendManager::singleton->TestFileTransfer(false); });
  trials.Button("Score", style::kNavy).OnTap([] { BackendManager::singleton->TestSetData(); });
  AddProfileTools(panel);
  // The recording screen is built right here, together with the settings, and not at the tap; GoTo
  // receives the finished screen.
  panel.Button("Recording aid", style::kInfo, "videocam").OnTap(GoTo(AddRecordingScreen(menu)));
}

void AddStartSlotPanel(const Widget& screen) {
  auto& selection = screen.Add<ScreenAdminHoleSelection>();
  const Widget panel = AddPanel(screen, selection, "Your start slot, counted from 0");
  // The race needs a single number, so Input2 and Input3 keep their defaults here, and the edit
  // calls SetStartPosition instead of SetHole.
  selection.Input1 = AddNumberField(panel.Row(), "Start slot", [&selection] { selection.SetStartPosition(); });
}

}  // namespace pg
