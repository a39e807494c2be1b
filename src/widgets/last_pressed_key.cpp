/*
 * Stores the new key before announcing it, so that a slot calling value() already sees it.
 */
#include "widgets/last_pressed_key.h"

namespace numeryx {

void LastPressedKey::setValue(const QString& keyId) {
  if (keyId == value_) return;
  value_ = keyId;
  emit changed(value_);
}

}  // namespace numeryx
