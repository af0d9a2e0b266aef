/*
 * Takes quads in drawing order, back to front, and sorts them into batches whose indices point
 * into one shared vertex list.
 */
#include "engine/ui/gl/batches.h"

#include <algorithm>

namespace pg::ui {

void Batches::Clear(Area newWindow) {
  window = newWindow;
  batches.clear();
  vertices.clear();
}

void Batches::Add(BatchKey key, std::span<const Quad> quads) {
  if (quads.empty()) return;
  Area bounds{quads[0][0].position, quads[0][0].position};
  for (const Quad& quad : quads) {
    for (const Vertex& vertex : quad) {
      bounds = {glm::min(bounds.min, Vec2(vertex.position)), glm::max(bounds.max, Vec2(vertex.position))};
    }
  }
  const Area seen = bounds.Within(key.clip);
  if (seen.Empty()) return;
  // A clip that cuts nothing is widened to the window, so that quads from different clips can
  // share a key.
  if (seen == bounds) key.clip = window;
  const Area pixels = window.Inset(0.5f);
  // Half a pixel in are the centres of the corner pixels; an opaque area reaching them makes
  // everything gathered earlier needless.
  if (key.kind == BatchKey::Kind::kOpaque && seen.Contains(pixels.min) && seen.Contains(pixels.max)) Clear(window);

  Batch& batch = BatchFor(key, seen);
  batch.covered.push_back(seen);
  for (const Quad& quad : quads) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), quad.begin(), quad.end());
    for (const std::uint32_t corner : {0, 1, 2, 2, 1, 3}) batch.indices.push_back(first + corner);
  }
}

void Batches::AddModels(BatchKey key, Area viewport, const View& view) {
  if (viewport.Overlaps(key.clip)) batches.push_back({.key = std::move(key), .covered = {viewport}, .view = view});
}

Batch& Batches::BatchFor(const BatchKey& key, const Area& bounds) {
  Batch* earliest = nullptr;
  // Goes from the newest batch back and stops at the first that overlaps, since joining an older
  // one would draw beneath it. The overlapping batch itself may still be joined.
  for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
    if (batch->key == key) earliest = &*batch;
    const auto overlaps = [&](const Area& covered) { return covered.Overlaps(bounds); };
    if (std::any_of(batch->covered.begin(), batch->covered.end(), overlaps)) break;
  }
  return earliest ? *earliest : batches.emplace_back(Batch{key});
}

}  // namespace pg::ui
