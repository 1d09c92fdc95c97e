#pragma once
// The about box's fade: the alpha goes up by kStep each tick until it is opaque, or down until it is
// clear and the box is hidden; each ends the ticks.

namespace vandrel {

class FadeState {
 public:
  static constexpr int kStep = 5;
  enum class Fade { Idle = 0, Out = 1, In = 2 };  // the tag of the box's timer

  // What one tick asks of the window.
  struct Tick {
    bool alphaChanged = false;
    bool stopTimer = false;
    bool hide = false;
    bool operator==(const Tick&) const = default;
  };

  void start(Fade direction) { fade_ = direction; }
  // The box was closed: no fade goes on.
  void stop() { fade_ = Fade::Idle; }
  Tick tick();

  Fade fade() const { return fade_; }
  int alpha() const { return alpha_; }

 private:
  Fade fade_ = Fade::Idle;
  int alpha_ = 0;  // 0 (clear) to 255 (opaque), in steps of kStep
};

}  // namespace vandrel
