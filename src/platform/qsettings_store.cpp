#include "platform/qsettings_store.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaType>
#include <QThread>
#include <QVariant>

namespace numeryx {
namespace {

QString keyName(std::string_view key) {
  return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

bool isText(const QVariant& value) { return value.typeId() == QMetaType::QString; }

bool isInteger(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
      return true;
    default:
      return false;
  }
}

// A process killed between creating the lock file of a save and writing its process id into it
// leaves an empty lock, which QSettings honours for 30 s: every save, and so the next start,
// would wait that long. A live writer fills its lock at once, so a lock still empty after a
// moment is abandoned.
void removeAbandonedLock(const QString& fileName) {
  const QString lockName = fileName + QStringLiteral(".lock");
  for (int wait = 0; wait < 20; ++wait) {
    const QFileInfo lock(lockName);
    if (!lock.exists() || lock.size() > 0) return;
    QThread::msleep(10);
  }
  QFile::remove(lockName);
}

}  // namespace

QSettingsStore::QSettingsStore() : settings_(QStringLiteral("Numeryx"), QStringLiteral("Numeryx")) {
  settings_.setAtomicSyncRequired(true);
}

QSettingsStore::QSettingsStore(const QString& path) : settings_(path, QSettings::IniFormat) {
  settings_.setAtomicSyncRequired(true);
}

std::optional<std::u16string> QSettingsStore::getText(std::string_view key) const {
  const QVariant value = settings_.value(keyName(key));
  if (!isText(value)) return std::nullopt;
  return value.toString().toStdU16String();
}

std::optional<std::int64_t> QSettingsStore::getInteger(std::string_view key) const {
  const QVariant value = settings_.value(keyName(key));
  if (isInteger(value)) return value.toLongLong();
  if (!isText(value)) return std::nullopt;
  bool ok = false;
  const qlonglong number = value.toString().trimmed().toLongLong(&ok);
  if (!ok) return std::nullopt;
  return number;
}

std::optional<double> QSettingsStore::getDouble(std::string_view key) const {
  const QVariant value = settings_.value(keyName(key));
  if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float ||
      isInteger(value)) {
    return value.toDouble();
  }
  if (!isText(value)) return std::nullopt;
  bool ok = false;
  const double number = value.toString().trimmed().toDouble(&ok);
  if (!ok) return std::nullopt;
  return number;
}

std::optional<bool> QSettingsStore::getBool(std::string_view key) const {
  const QVariant value = settings_.value(keyName(key));
  if (value.typeId() == QMetaType::Bool) return value.toBool();
  if (!isText(value)) return std::nullopt;
  const QString text = value.toString().trimmed();
  if (text == QLatin1String("true")) return true;
  if (text == QLatin1String("false")) return false;
  return std::nullopt;
}

void QSettingsStore::setText(std::string_view key, std::u16string_view value) {
  settings_.setValue(keyName(key),
                     QString::fromUtf16(value.data(), static_cast<qsizetype>(value.size())));
}

void QSettingsStore::setInteger(std::string_view key, std::int64_t value) {
  settings_.setValue(keyName(key), static_cast<qlonglong>(value));
}

void QSettingsStore::setDouble(std::string_view key, double value) {
  settings_.setValue(keyName(key), value);
}

void QSettingsStore::setBool(std::string_view key, bool value) {
  settings_.setValue(keyName(key), value);
}

void QSettingsStore::remove(std::string_view key) { settings_.remove(keyName(key)); }

bool QSettingsStore::sync() {
  removeAbandonedLock(settings_.fileName());
  settings_.sync();
  // A format error only says that a damaged file was read; the write itself succeeded.
  return settings_.status() != QSettings::AccessError;
}

}  // namespace numeryx
