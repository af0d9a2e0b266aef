/*
 * Keeps the children last seen and turns each packet into the events that lead from them to the
 * new state.
 */
#include "backend/client/child_listener.h"

#include <set>

namespace pg::backend {

void ChildListener::Apply(const Packet& children) {
  const Snapshot node(children.text, children.entries);
  // A packet with a text is about that one child. Without one it lists the whole node: after a and
  // b, a list of b and c removes a and adds c.
  if (!children.text.empty()) return Update(node);

  std::set<std::string> gone;
  for (const auto& [key, child] : seen) gone.insert(key);
  for (const Snapshot& child : node.Children()) gone.erase(child.Key());
  for (const std::string& key : gone) Update(Snapshot(key, {}));
  for (const Snapshot& child : node.Children()) Update(child);
}

void ChildListener::Fail(const Error& error) {
  Raise(&ChildHandlers::added, {.error = error});
  Cancel();
}

void ChildListener::Update(const Snapshot& child) {
  const auto before = seen.find(child.Key());
  if (before == seen.end()) {
    if (!child.Exists()) return;
    seen.emplace(child.Key(), child);
    Raise(&ChildHandlers::added, {child});
  } else if (!child.Exists()) {
    Raise(&ChildHandlers::removed, {seen.extract(before).mapped()});
  } else if (before->second != child) {
    before->second = child;
    Raise(&ChildHandlers::changed, {child});
  }
}

void ChildListener::Raise(ChildHandler ChildHandlers::*which, const ChildEvent& event) const {
  // The lock keeps the handlers alive until the call returns, even if it ends its own
  // subscription.
  const auto alive = handlers.lock();
  if (alive && *alive.*which) (*alive.*which)(event);
}

}  // namespace pg::backend
