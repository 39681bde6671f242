/*
 * Keeps one decibel level per group name, stored as given; the limits apply only when Linear
 * converts it to a factor.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

#include "engine/audio/Decibels.h"
#include "engine/log/Log.h"

namespace Engine {

bool AudioMixer::SetDecibels(const std::string& group, float decibels) {
  if (std::isnan(decibels)) {
    Log::Warning("Mixer group '{}' was given a level that is not a number; kept at {} dB", group,
                 Decibels(group));
    return false;
  }
  decibels_[group] = decibels;
  // Runs after the level is stored, so a listener reading the group back gets the new one.
  if (changed_) changed_(group);
  return true;
}

float AudioMixer::Decibels(const std::string& group) const {
  auto it = decibels_.find(group);
  return it == decibels_.end() ? 0.f : it->second;
}

float AudioMixer::Linear(const std::string& group) const {
  return DecibelsToLinear(Decibels(group));
}

}  // namespace Engine
