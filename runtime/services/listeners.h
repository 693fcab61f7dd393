#pragma once
// A keyed list of callbacks for a service event (a dialog was hidden, the app came back to
// the front, a key was pressed). Subscribing a key that is already present has no further
// effect; unsubscribing is by key.
//
// Emitting is safe against the list changing under it: it walks a snapshot, and before each
// call checks that this very subscription is still present, so a callback may unsubscribe
// itself or others (they are then not called), and callbacks subscribed during an emit wait
// for the next one.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace sb {

template <class Signature>
class Listeners;

template <class R, class... Args>
class Listeners<R(Args...)> {
  static_assert(std::is_void_v<R> || std::is_same_v<R, bool>,
                "listeners return nothing, or bool for \"handled\"");

 public:
  using Callback = std::function<R(Args...)>;

  // False, and no change, when the key is already subscribed.
  bool subscribe(const std::string& key, Callback fn) {
    if (has(key)) return false;
    entries_.push_back({key, std::make_shared<Callback>(std::move(fn))});
    return true;
  }

  // False when the key was not subscribed.
  bool unsubscribe(const std::string& key) {
    return std::erase_if(entries_, [&](const Entry& e) { return e.key == key; }) > 0;
  }

  bool has(const std::string& key) const {
    for (const auto& e : entries_)
      if (e.key == key) return true;
    return false;
  }
  std::size_t size() const { return entries_.size(); }
  void clear() { entries_.clear(); }

  // Calls every subscriber in subscription order. For bool callbacks all are called, and the
  // result says whether any of them handled the event.
  std::conditional_t<std::is_void_v<R>, void, bool> emit(Args... args) {
    auto snapshot = entries_;
    bool handled = false;
    for (const auto& e : snapshot) {
      if (!stillSubscribed(e)) continue;
      if constexpr (std::is_void_v<R>) {
        (*e.fn)(args...);
      } else {
        handled = (*e.fn)(args...) || handled;
      }
    }
    if constexpr (!std::is_void_v<R>) return handled;
  }

 private:
  struct Entry {
    std::string key;
    std::shared_ptr<Callback> fn;  // shared so a callback survives unsubscribing itself
  };

  // The same subscription, not merely the same key subscribed again since the snapshot.
  bool stillSubscribed(const Entry& e) const {
    for (const auto& mine : entries_)
      if (mine.key == e.key) return mine.fn == e.fn;
    return false;
  }

  std::vector<Entry> entries_;
};

}  // namespace sb
