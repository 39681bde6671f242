#pragma once
// Weak handle to an engine object: reads null once the target has been destroyed.
#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace Engine {

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : life_(target ? target->GetLifeline() : nullptr) {}
  Ref(T& target) : life_(target.GetLifeline()) {}
  template <typename U>
  requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const {
    if (!life_ || !life_->target) return nullptr;
    return static_cast<T*>(life_->target);
  }
  T* operator->() const {
    T* p = Get();
    assert(p && "Ref dereferenced after its target was destroyed; check it first");
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  void Reset() { life_.reset(); }

 private:
  std::shared_ptr<Lifeline> life_;
};

// A Ref to a derived type, or null when the target is gone or of another type.
template <typename To, typename From>
Ref<To> RefCast(const Ref<From>& from) {
  return Ref<To>(dynamic_cast<To*>(from.Get()));
}

}  // namespace Engine
