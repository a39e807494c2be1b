#pragma once

#include <QVariantAnimation>
#include <QWidget>
#include <vector>

namespace numeryx {

// One dot per document; the current one is wider and opaque. A change of the current document
// blends colour and width over 220 ms.
class DocumentDots : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kAnimationMs = 220;

  DocumentDots(int count, QWidget* parent = nullptr);
  void setCurrent(int index);
  int current() const { return current_; }
  // 1 for the current dot once the animation has ended, 0 for the others.
  qreal emphasis(int index) const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int current_ = 0;
  std::vector<qreal> from_;
  std::vector<qreal> to_;
  qreal t_ = 1;
  QVariantAnimation anim_;
};

}  // namespace numeryx
