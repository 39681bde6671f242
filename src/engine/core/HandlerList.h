#pragma once
// A notification: handlers run in subscription order. A handler added during an invocation
// waits for the next one; a handler removed during an invocation is not called if not yet reached.
// A handler may be tied to an owner object and is dropped once that owner is destroyed.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

using HandlerId = std::uint64_t;

template <typename... Args>
class HandlerList {
 public:
  using Handler = std::function<void(Args...)>;

  HandlerId Add(Handler handler, const Object* owner = nullptr) {
    HandlerId id = ++lastId_;
    entries_.push_back(
        {id, std::move(handler), owner ? owner->GetLifeline() : nullptr, owner != nullptr});
    return id;
  }

  bool Remove(HandlerId id) {
    for (auto& e : entries_) {
      if (e.id == id && e.handler) {
        e.handler = nullptr;
        dirty_ = true;
        return true;
      }
    }
    return false;
  }

  void Invoke(Args... args) {
    ++depth_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (!entries_[i].handler) continue;
      if (entries_[i].owned && !entries_[i].owner->target) {
        entries_[i].handler = nullptr;
        dirty_ = true;
        continue;
      }
      // Copy: the handler may remove itself while it runs.
      Handler h = entries_[i].handler;
      h(args...);
    }
    if (--depth_ == 0 && dirty_) Compact();
  }

  void Clear() {
    for (auto& e : entries_) e.handler = nullptr;
    dirty_ = true;
    if (depth_ == 0) Compact();
  }

  std::size_t Count() const {
    std::size_t n = 0;
    for (const auto& e : entries_)
      if (e.handler && (!e.owned || e.owner->target)) ++n;
    return n;
  }

 private:
  struct Entry {
    HandlerId id;
    Handler handler;
    std::shared_ptr<Lifeline> owner;
    bool owned;
  };

  void Compact() {
    std::erase_if(entries_, [](const Entry& e) { return !e.handler; });
    dirty_ = false;
  }

  std::vector<Entry> entries_;
  HandlerId lastId_ = 0;
  int depth_ = 0;
  bool dirty_ = false;
};

}  // namespace Engine
