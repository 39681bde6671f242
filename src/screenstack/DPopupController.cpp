#include "screenstack/DPopupController.h"

#include "screenstack/SceneDefaultAnimation.h"

namespace Ovix::View {

void DPopupController::OnActive(const std::any& data) {
  DemoController::OnActive(data);
  // Read before the first frame, when the animation takes its start pose.
  const int* type = std::any_cast<int>(&data);
  auto* animation = dynamic_cast<SceneDefaultAnimation*>(Animation.Get());
  if (!type || !animation) return;
  if (*type < 0) {
    FullScreen = true;
    animation->m_AnimationType = SceneDefaultAnimation::AnimationType::SlideFromBottom;
  } else {
    animation->m_AnimationType = static_cast<SceneDefaultAnimation::AnimationType>(*type);
  }
}

}  // namespace Ovix::View
