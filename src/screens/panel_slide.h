#pragma once

#include <QVariantAnimation>
#include <QWidget>
#include <functional>

namespace numeryx {

// The key-log panel's slide beside the calculator: whether it is open, how far its animation
// stands, its width, and the window's growth while it opens. A window with the screen's room
// for it grows by the panel as it opens, so that the calculator keeps its width, and shrinks
// back as it closes. Whatever moves the panel calls `relayout`.
class PanelSlide {
 public:
  static constexpr int kAnimationMs = 320;

  PanelSlide(QWidget& window, std::function<void()> relayout);

  bool isOpen() const { return open_; }
  // The animation value: 0 closed, 1 open.
  qreal progress() const { return t_; }
  qreal width() const { return width_; }

  // Animates the panel open or closed.
  void toggle();
  // Opens or closes the panel without animating and without resizing the window: for a
  // window whose saved geometry already has room for it.
  void setOpenAtOnce(bool open);
  // Jumps the animation to its end, for rendering a settled frame.
  void finish();
  void resizeBy(qreal dx);

 private:
  void planWindowGrowth();

  QWidget& window_;
  std::function<void()> relayout_;
  bool open_ = false;
  qreal t_ = 0;
  qreal width_;
  QVariantAnimation animation_;
  // The window's width with the panel closed and what it grows by when fully open.
  int growBase_ = 0;
  int growBy_ = 0;
};

}  // namespace numeryx
