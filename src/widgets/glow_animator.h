#pragma once

#include <QEasingCurve>
#include <QObject>
#include <QVariantAnimation>

namespace numeryx {

// A key's glow: lights up over 120 ms with an ease-out curve and fades over 700 ms with an
// ease-in curve, each time from where it stands. Lighting a lit glow leaves it as it is.
class GlowAnimator : public QObject {
  Q_OBJECT

 public:
  static constexpr int kInMs = 120;
  static constexpr int kOutMs = 700;

  explicit GlowAnimator(QObject* parent = nullptr);

  // The curved value in 0..1; 0 draws nothing.
  qreal value() const;
  void setLit(bool lit);

 signals:
  void changed();

 private:
  QVariantAnimation animation_;
  qreal raw_ = 0;
  bool lit_ = false;
};

}  // namespace numeryx
