#pragma once
// Base of everything a weak handle can point at. The lifeline outlives the object and reads null
// once the object is gone, so a Ref never dangles.
#include <memory>

namespace Engine {

class Object;

struct Lifeline {
  Object* target;
};

class Object {
 public:
  Object() : lifeline_(std::make_shared<Lifeline>(Lifeline{this})) {}
  virtual ~Object() { lifeline_->target = nullptr; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::shared_ptr<Lifeline>& GetLifeline() const { return lifeline_; }

 private:
  std::shared_ptr<Lifeline> lifeline_;
};

}  // namespace Engine
