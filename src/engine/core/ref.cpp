/*
 * Gives each entity a slot in a shared table and raises the slot's generation on every reuse, so
 * that handles to a destroyed entity fail `Lookup` even when a new one takes its place.
 */
#include "engine/core/ref.h"

#include "base/log.h"

namespace pg {

std::vector<Entity::Slot> Entity::slots;
std::vector<uint32_t> Entity::freeSlots;

Entity::Entity() {
  if (freeSlots.empty()) {
    id.index = static_cast<uint32_t>(slots.size());
    slots.emplace_back();
  } else {
    id.index = freeSlots.back();
    freeSlots.pop_back();
  }
  Slot& slot = slots[id.index];
  slot.entity = this;
  id.generation = ++slot.generation;
}

Entity::~Entity() {
  Retire();
  freeSlots.push_back(id.index);
}

void Entity::FailNullReference(const std::type_info& reference) {
  Fatal(fmt::format("used an empty reference ({})", reference.name()));
}

}  // namespace pg
