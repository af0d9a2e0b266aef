/*
 * Answers what can be read and touched at this moment. Each query lays the interface out afresh
 * and takes a Snapshot, whose items run from back to front, so whatever follows an item lies over
 * it. Targets looks for a pixel at which a touch reaches each control, or else for a scroll view
 * that has it out of sight; FindTarget and HittableTargets choose from its result. The text
 * queries start from drawn texts and drop those that something in front hides.
 */
#include "engine/ui/query.h"

#include <algorithm>

#include "base/text.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/interface.h"
#include "engine/ui/popup.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/snapshot.h"
#include "engine/ui/text.h"

namespace pg::ui {
namespace {

// Items with a lower alpha count as neither readable nor touchable.
constexpr float kFaint = 0.05f;

Snapshot FreshSnapshot() {
  Service<Interface>().Refresh();
  return Snapshot();
}

// A point of the item that passes the test: its middle, or else one nearer to an edge.
template <class Test>
std::optional<Vec2> PointOn(const Item& item, Test passes) {
  // Tries up to nine points, the middle row first, then the upper and the lower one.
  for (const float y : {0.5f, 0.8f, 0.2f}) {
    for (const float x : {0.5f, 0.2f, 0.8f}) {
      if (const Vec2 pixel = item.state.projection.ToScreen(item.area.At({x, y})); passes(pixel)) return pixel;
    }
  }
  return std::nullopt;
}

void CollectLabels(const Object& object, std::vector<std::string>& labels) {
  if (Text* text = object.Get<Text>(); text && !text->PlainText().empty()) labels.push_back(text->PlainText());
  if (const InputField* field = object.Get<InputField>()) labels.push_back(field->placeholder);
  for (const Object* child : object.Children()) {
    const Control* inner = child->Get<Control>();
    // An inner control that blocks touches keeps its texts to itself, as it is a target of its
    // own.
    if (child->IsActiveSelf() && !(inner && inner->BlocksTouches())) CollectLabels(*child, labels);
  }
}

// Walks up from the control and takes the nearest scroll view that can be reached by touch. When
// none is found the target is left as it was, and Targets drops it.
void FindScrollView(const Snapshot& snapshot, Target& target) {
  for (Object* above = target.control->Owner().Parent(); above; above = above->Parent()) {
    ScrollView* view = above->Get<ScrollView>();
    const Item* item = view ? snapshot.Find(*view) : nullptr;
    // A view that isn't in the snapshot is passed over, and so is one that covers the target's
    // point but takes no press there, since it isn't what keeps the control away.
    if (!item || (item->Covers(target.point) && !view->TakesPress(item->state.projection.ToLocal(target.point))))
      continue;
    // Anything inside the view's object will do, not just the view itself.
    const auto reachesView = [&](Vec2 pixel) {
      const Item* blocker = snapshot.BlockerAt(pixel);
      return blocker && blocker->element->Owner().IsWithin(*above);
    };
    if (const auto point = PointOn(*item, reachesView)) {
      target.scrolledAwayIn = view;
      target.scrollPoint = *point;
      return;
    }
  }
}

bool Hides(const Item& item, Vec2 pixel) {
  // An open popup hides whatever is behind it, wherever the pixel is; one that is closing hides
  // nothing.
  if (const auto* popup = dynamic_cast<const Popup*>(item.element))
    return popup->BlocksTouches() && !popup->IsClosing();
  return item.IsOpaque() && item.Covers(pixel);
}

// The texts and input fields that a player can read.
std::vector<Element*> Readable() {
  const Snapshot snapshot = FreshSnapshot();
  std::vector<Element*> readable;
  for (Text* text : FindAll<Text>()) {
    const Canvas* canvas = text->Owner().GetInParents<Canvas>();
    // Texts on world canvases are added without the tests below for clip, alpha and cover.
    if (canvas && canvas->space == Canvas::Space::kWorld) readable.push_back(text);
  }
  const std::vector<Item>& items = snapshot.Items();
  for (auto item = items.begin(); item != items.end(); ++item) {
    if (!dynamic_cast<Text*>(item->element) && !dynamic_cast<InputField*>(item->element)) continue;
    const Area seen = item->ScreenArea().Within(item->state.clip);
    if (seen.Empty() || item->state.tint.a < kFaint) continue;
    // Only the middle of the visible part is tested, so a text covered at one end still counts as
    // readable.
    if (std::none_of(item + 1, items.end(), [&](const Item& over) { return Hides(over, seen.Center()); })) {
      readable.push_back(item->element);
    }
  }
  return readable;
}

}  // namespace

std::vector<Target> Targets() {
  const Snapshot snapshot = FreshSnapshot();
  std::vector<Target> targets;
  if (Service<Interface>().IsTransitioning()) return targets;
  // Backwards through the items, to give the targets front to back.
  for (auto item = snapshot.Items().rbegin(); item != snapshot.Items().rend(); ++item) {
    auto* control = dynamic_cast<Control*>(item->element);
    // Both the control's own flag and the one in its snapshot item must be set.
    if (!control || !control->interactable || !item->interactable || item->state.tint.a < kFaint) continue;
    if (dynamic_cast<Popup*>(control) || dynamic_cast<ScrollView*>(control)) continue;

    Target target{.control = control, .name = control->Owner().name, .point = item->ScreenArea().Center()};
    const auto reachesControl = [&](Vec2 pixel) { return snapshot.ControlAt(pixel) == control; };
    // The middle must lie inside the clip before any point is tried, so a control that is more
    // than half cut off is treated as scrolled away.
    if (const auto point = item->state.clip.Contains(target.point) ? PointOn(*item, reachesControl) : std::nullopt) {
      target.point = *point;
      target.hittable = true;
    } else {
      FindScrollView(snapshot, target);
    }
    CollectLabels(control->Owner(), target.labels);
    // A control that is merely covered by something else ends up with neither and is left out.
    if (target.hittable || target.scrolledAwayIn) targets.push_back(std::move(target));
  }
  return targets;
}

std::vector<Target> HittableTargets() {
  std::vector<Target> targets = Targets();
  std::erase_if(targets, [](const Target& target) { return !target.hittable; });
  return targets;
}

std::optional<Target> FindTarget(std::string_view labelOrName) {
  std::optional<Target> best;
  // Ranks run from 1 to 4: 1 for a match in any case, 1 more for exact case and 2 more if
  // hittable. So a hittable "PLAY" (3) beats an exact "Play" out of reach (2).
  int bestRank = 0;
  for (const Target& target : Targets()) {
    std::vector<std::string> names = target.labels;
    names.push_back(target.name);
    for (const std::string& name : names) {
      if (ToLower(name) != ToLower(labelOrName)) continue;
      // Of equals the later wins, which is the first in reading order.
      if (const int rank = 1 + (name == labelOrName) + 2 * target.hittable; rank >= bestRank) {
        bestRank = rank;
        best = target;
      }
    }
  }
  return best;
}

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (Element* element : Readable()) {
    auto* text = dynamic_cast<Text*>(element);
    // Readable returns only texts and input fields, so what isn't a Text must be an InputField.
    std::string shown = text ? text->PlainText() : static_cast<InputField*>(element)->ShownText();
    if (!shown.empty()) texts.push_back(std::move(shown));
  }
  return texts;
}

std::vector<std::string> PartlyCoveredTexts() {
  const Snapshot snapshot = FreshSnapshot();
  std::vector<std::string> texts;
  const std::vector<Item>& items = snapshot.Items();
  for (auto item = items.begin(); item != items.end(); ++item) {
    auto* text = dynamic_cast<Text*>(item->element);
    const Area seen = item->ScreenArea().Within(item->state.clip);
    if (!text || text->PlainText().empty() || seen.Empty() || item->state.tint.a < kFaint) continue;
    // The piece of the visible text that the other item overlaps, with both cut to their clips.
    const auto covered = [&](const Item& over) { return over.ScreenArea().Within(over.state.clip).Within(seen); };
    // A popup is judged by Hides, any other item by whether it alone covers the whole visible
    // part.
    const auto hidesAll = [&](const Item& over) {
      return dynamic_cast<const Popup*>(over.element) ? Hides(over, seen.Center())
                                                      : over.IsOpaque() && covered(over) == seen;
    };
    const auto hidesSome = [&](const Item& over) { return over.IsOpaque() && !covered(over).Empty(); };
    // With 100 units of text visible, an opaque panel over the last 30 gets it listed; one over
    // all 100 doesn't, as nothing of the text shows.
    if (std::none_of(item + 1, items.end(), hidesAll) && std::any_of(item + 1, items.end(), hidesSome)) {
      texts.push_back(text->PlainText());
    }
  }
  return texts;
}

std::vector<std::string> CutTexts() {
  std::vector<std::string> texts;
  for (Element* element : Readable()) {
    // Starts from the readable texts, so one that doesn't fit but is hidden isn't listed.
    if (auto* text = dynamic_cast<Text*>(element); text && !text->Fits()) texts.push_back(text->PlainText());
  }
  return texts;
}

}  // namespace pg::ui
