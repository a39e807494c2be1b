#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace numeryx {

// A persistent store of texts, integers, doubles and booleans by key. A key holding a value of
// another type reads as absent, so a damaged or hand-edited entry never breaks a reader.
class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  virtual std::optional<std::u16string> getText(std::string_view key) const = 0;
  virtual std::optional<std::int64_t> getInteger(std::string_view key) const = 0;
  virtual std::optional<double> getDouble(std::string_view key) const = 0;
  virtual std::optional<bool> getBool(std::string_view key) const = 0;

  virtual void setText(std::string_view key, std::u16string_view value) = 0;
  virtual void setInteger(std::string_view key, std::int64_t value) = 0;
  virtual void setDouble(std::string_view key, double value) = 0;
  virtual void setBool(std::string_view key, bool value) = 0;
  virtual void remove(std::string_view key) = 0;

  // Makes the writes so far permanent, all at once; false when that failed.
  virtual bool sync() = 0;
};

}  // namespace numeryx
