#include "popups/FadeState.h"

namespace vandrel {

FadeState::Tick FadeState::tick() {
  switch (fade_) {
    case Fade::In:
      if (alpha_ < 255) {
        alpha_ += kStep;
        return {.alphaChanged = true};
      }
      fade_ = Fade::Idle;
      return {.stopTimer = true};
    case Fade::Out:
      if (alpha_ > 0) {
        alpha_ -= kStep;
        return {.alphaChanged = true};
      }
      fade_ = Fade::Idle;
      return {.stopTimer = true, .hide = true};
    case Fade::Idle:
      break;
  }
  return {};
}

}  // namespace vandrel
