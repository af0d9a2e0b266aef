#pragma once

#include <memory>
#include <unordered_map>

namespace pg::render {

// Something derived from a shared, immutable source, kept for as long as the source lives.
template <class Source, class Derived>
class SharedCache {
 public:
  Derived* Find(const std::shared_ptr<const Source>& source) {
    // A new source may have been given the address of a dead one.
    const auto found = entries.find(source.get());
    return found != entries.end() && !found->second.source.expired() ? &found->second.derived : nullptr;
  }

  template <class Make>
  Derived& Get(const std::shared_ptr<const Source>& source, Make make) {
    if (Derived* known = Find(source)) return *known;
    return entries.insert_or_assign(source.get(), Entry{source, make()}).first->second.derived;
  }

  Derived& Get(const std::shared_ptr<const Source>& source) {
    return Get(source, [&] { return Derived(*source); });
  }

  void DropUnused() {
    std::erase_if(entries, [](const auto& entry) { return entry.second.source.expired(); });
  }

 private:
  struct Entry {
    std::weak_ptr<const Source> source;
    Derived derived;
  };

  std::unordered_map<const Source*, Entry> entries;
};

}  // namespace pg::render
