#pragma once

#include <QObject>
#include <QString>

namespace numeryx {

// The keyId of the key used last, shared by every key and the cursor pad to decide which one
// glows. Setting the value it already holds notifies nobody.
class LastPressedKey : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  const QString& value() const { return value_; }
  void setValue(const QString& keyId);

 signals:
  void changed(const QString& keyId);

 private:
  QString value_;
};

}  // namespace numeryx
