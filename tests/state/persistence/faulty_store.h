#pragma once

#include <optional>

#include "tests/state/persistence/memory_store.h"

namespace numeryx {

// A store that writes as a file store does: writes collect in memory and sync replaces the
// permanent contents all at once, or not at all. A fault can be set on the n-th write (the
// write is lost and the next sync fails) or on the next sync (nothing becomes permanent); the
// writes that were not made permanent are kept for the next sync, as a file store keeps them.
class FaultyStore : public KeyValueStore {
 public:
  std::optional<std::u16string> getText(std::string_view key) const override {
    return pending_.getText(key);
  }
  std::optional<std::int64_t> getInteger(std::string_view key) const override {
    return pending_.getInteger(key);
  }
  std::optional<double> getDouble(std::string_view key) const override {
    return pending_.getDouble(key);
  }
  std::optional<bool> getBool(std::string_view key) const override { return pending_.getBool(key); }

  void setText(std::string_view key, std::u16string_view value) override {
    if (write()) pending_.setText(key, value);
  }
  void setInteger(std::string_view key, std::int64_t value) override {
    if (write()) pending_.setInteger(key, value);
  }
  void setDouble(std::string_view key, double value) override {
    if (write()) pending_.setDouble(key, value);
  }
  void setBool(std::string_view key, bool value) override {
    if (write()) pending_.setBool(key, value);
  }
  void remove(std::string_view key) override {
    if (write()) pending_.remove(key);
  }

  bool sync() override {
    const bool failing = failSync || writeFailed_;
    failSync = false;
    writeFailed_ = false;
    if (failing) return false;
    permanent = pending_;
    return true;
  }

  // A fresh start of the program: what was not made permanent is gone.
  void restart() { pending_ = permanent; }

  // Counts down the writes to the failing one; negative: no write fails.
  int writesBeforeFault = -1;
  bool failSync = false;
  int writes = 0;
  MemoryStore permanent;

 private:
  bool write() {
    ++writes;
    if (writesBeforeFault < 0 || writesBeforeFault-- > 0) return true;
    writeFailed_ = true;
    return false;
  }

  MemoryStore pending_;
  bool writeFailed_ = false;
};

}  // namespace numeryx
