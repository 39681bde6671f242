#pragma once
// Named group volumes in decibels ("BGM", "SFX", "VOICE"...). Every player belongs to one group
// and is heard at its own volume times its group's. A group never set is at 0 dB.
#include <functional>
#include <string>
#include <unordered_map>

namespace Engine {

class AudioMixer {
 public:
  // False, with a warning, for a value that is not a number (the level is kept).
  bool SetDecibels(const std::string& group, float decibels);
  float Decibels(const std::string& group) const;
  // The group's factor on its players' volumes, 0..1.
  float Linear(const std::string& group) const;
  // Called after a group's level changed, so playing sounds follow it.
  void SetChanged(std::function<void(const std::string&)> changed) {
    changed_ = std::move(changed);
  }

 private:
  std::unordered_map<std::string, float> decibels_;
  std::function<void(const std::string&)> changed_;
};

}  // namespace Engine
