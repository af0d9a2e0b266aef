#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/service.h"

namespace pg {

// A load that finishes at the start of the next frame, in request order. Awaiting it gives the result.
template <class Result>
class AssetLoad {
 public:
  bool IsCompleted() const { return state->completed; }
  Result AwaitResult() const { return state->result; }

  // Calls back on completion, unless `owner` has gone by then. Must be asked before the load completes.
  void Then(Entity& owner, std::function<void(Result)> callback) const {
    state->owner = owner;
    state->callback = std::move(callback);
  }

 private:
  friend class Assets;

  struct State {
    bool completed = false;
    Result result;
    Ref<Entity> owner;
    std::function<void(Result)> callback;
  };

  std::shared_ptr<State> state = std::make_shared<State>();
};

// Shared data, templates and images by address and label. An asset is made on first use and kept for the run. An
// address belongs to its type, so a template and a record may share one; `const` does not count.
class Assets {
 public:
  template <class T>
  void Add(std::string address, std::shared_ptr<T> asset, std::string label = "") {
    AddLazy<T>(
        std::move(address), [asset] { return asset; }, std::move(label));
  }

  template <class T>
  void AddLazy(std::string address, std::function<std::shared_ptr<T>()> make, std::string label = "") {
    Insert(typeid(T), std::move(address), std::move(label),
           [make = std::move(make)] { return std::const_pointer_cast<std::remove_const_t<T>>(make()); });
  }

  // An unknown address gives null.
  template <class T>
  AssetLoad<std::shared_ptr<T>> Load(std::string address) {
    return Request<std::shared_ptr<T>>([this, address = std::move(address)] { return Find<T>(address); });
  }

  template <class T>
  AssetLoad<std::vector<std::shared_ptr<T>>> LoadAll(std::string label) {
    return Request<std::vector<std::shared_ptr<T>>>([this, label = std::move(label)] { return FindAll<T>(label); });
  }

  // The same without the wait, for building scenes and for checks.
  template <class T>
  std::shared_ptr<T> Find(std::string_view address) {
    return std::static_pointer_cast<T>(Resolve(typeid(T), address));
  }

  template <class T>
  std::vector<std::shared_ptr<T>> FindAll(std::string_view label) {
    std::vector<std::shared_ptr<T>> found;
    for (const std::string& address : Addresses<T>(label)) found.push_back(Find<T>(address));
    return found;
  }

  // In the order in which they were added.
  template <class T>
  std::vector<std::string> Addresses(std::string_view label) const {
    return AddressesOf(typeid(T), label);
  }

  void FinishLoads();

 private:
  struct Entry {
    std::function<std::shared_ptr<void>()> make;
    std::shared_ptr<void> asset;
  };
  using Key = std::pair<std::type_index, std::string>;

  template <class Result>
  AssetLoad<Result> Request(std::function<Result()> fetch) {
    AssetLoad<Result> load;
    requests.emplace_back([state = load.state, fetch = std::move(fetch)] {
      state->result = fetch();
      state->completed = true;
      if (const auto callback = std::move(state->callback); state->owner) callback(state->result);
    });
    return load;
  }

  void Insert(std::type_index type, std::string address, std::string label,
              std::function<std::shared_ptr<void>()> make);
  std::shared_ptr<void> Resolve(std::type_index type, std::string_view address);
  std::vector<std::string> AddressesOf(std::type_index type, std::string_view label) const;

  std::map<Key, Entry> entries;
  std::map<Key, std::vector<std::string>> labels;
  std::vector<std::function<void()>> requests;
};

template <class T>
AssetLoad<std::shared_ptr<T>> LoadAsset(std::string address) {
  return Service<Assets>().Load<T>(std::move(address));
}

}  // namespace pg
