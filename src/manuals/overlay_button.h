#pragma once

#include <QAbstractButton>

namespace numeryx {

// A round dark button of the manual overlay with a white glyph.
class OverlayButton : public QAbstractButton {
  Q_OBJECT

 public:
  enum class Glyph { back, forward, close };
  static constexpr int kDiameter = 28;

  OverlayButton(Glyph glyph, QWidget* parent = nullptr);
  QSize sizeHint() const override { return {kDiameter, kDiameter}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& pos) const override;

 private:
  Glyph glyph_;
};

}  // namespace numeryx
