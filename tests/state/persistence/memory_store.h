/*
 * Keeps keyed values of four types in a sorted map held in memory. A setter replaces whatever its
 * key held, type included, and the typed getters share one lookup template that yields a value
 * just when the stored type is the one asked for. Writes are visible to the getters at once, so
 * sync has nothing to move: it counts its calls and reports success.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "state/persistence/key_value_store.h"

namespace numeryx {

// An in-memory store that keeps each value's type, as a typed platform store does.
class MemoryStore : public KeyValueStore {
 public:
  using Value = std::variant<std::u16string, std::int64_t, double, bool>;

  std::optional<std::u16string> getText(std::string_view key) const override {
    return get<std::u16string>(key);
  }
  std::optional<std::int64_t> getInteger(std::string_view key) const override {
    return get<std::int64_t>(key);
  }
  std::optional<double> getDouble(std::string_view key) const override { return get<double>(key); }
  std::optional<bool> getBool(std::string_view key) const override { return get<bool>(key); }

  void setText(std::string_view key, std::u16string_view value) override {
    values[std::string(key)] = std::u16string(value);
  }
  void setInteger(std::string_view key, std::int64_t value) override {
    values[std::string(key)] = value;
  }
  void setDouble(std::string_view key, double value) override { values[std::string(key)] = value; }
  void setBool(std::string_view key, bool value) override { values[std::string(key)] = value; }
  void remove(std::string_view key) override { values.erase(std::string(key)); }

  bool sync() override {
    ++syncs;
    return true;
  }

  // The transparent comparator lets find take a string_view without building a std::string.
  std::map<std::string, Value, std::less<>> values;
  int syncs = 0;

 private:
  template <class T>
  std::optional<T> get(std::string_view key) const {
    const auto it = values.find(key);
    // A missing key and a value of another type both read as nullopt, with no conversion: after
    // setInteger(k, 2), getDouble(k) is empty.
    if (it == values.end() || !std::holds_alternative<T>(it->second)) return std::nullopt;
    return std::get<T>(it->second);
  }
};

}  // namespace numeryx
