#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/utf8.h"
#include "state/controller/key_table.h"
#include "state/persistence/calc_persistence.h"
#include "state/persistence/key_value_store.h"

namespace numeryx::fuzz {

// The evaluation budget: a key or a line that takes longer is a finding, as a crash is.
inline constexpr std::chrono::milliseconds kSlowLimit{500};

// The processor time of this thread: on a machine shared with other work, the wall clock also
// counts the time the fuzzer waited for a core.
class CpuClock {
 public:
  CpuClock() : start_(now()) {}
  std::chrono::nanoseconds elapsed() const { return now() - start_; }

 private:
  static std::chrono::nanoseconds now() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
  }
  std::chrono::nanoseconds start_;
};

inline void abortIfSlow(std::chrono::nanoseconds elapsed, std::string_view what) {
  if (elapsed <= kSlowLimit) return;
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
  std::fprintf(stderr, "slow: %lld ms for %.*s\n", static_cast<long long>(ms),
               static_cast<int>(what.size()), what.data());
  std::abort();
}

// Every key the keypad sends, by construction from the key table, so that a view added behind
// a key is reached without touching the fuzzers; then the literal keys and junk that no keypad
// sends but a caller might.
inline const std::vector<std::u16string>& fuzzKeys() {
  static const std::vector<std::u16string> keys = [] {
    std::vector<std::u16string> all;
    const auto add = [&all](std::u16string_view key) {
      if (std::ranges::find(all, key) == all.end()) all.emplace_back(key);
    };
    for (const MainKeyEntry& entry : kMainKeys) add(entry.id);
    for (const auto& map : {std::span<const KeyPair>(kSecondaryKeys),
                            std::span<const KeyPair>(kCursorSecondaryKeys)}) {
      for (const KeyPair& pair : map) {
        add(pair.key);
        add(pair.value);
      }
    }
    for (std::u16string_view extra : {u"lit:", u"", u"bogus", u"LEFT", u"lit:frac(",
                                      u"lit:Σ(x=▯,▯,▯)", u"lit:^▯", u"lit:\xD800", u"lit:9999"}) {
      add(extra);
    }
    return all;
  }();
  return keys;
}

// A key is one byte: the low seven bits pick it from fuzzKeys, the high bit sends it raw (a
// long press, which leaves 2nd armed).
inline constexpr std::uint8_t kRawBit = 0x80;

inline std::u16string_view keyOfByte(std::uint8_t byte) {
  const auto& keys = fuzzKeys();
  return keys[(byte & 0x7F) % keys.size()];
}

inline std::optional<std::uint8_t> byteOfKey(std::u16string_view key) {
  bool raw = key.starts_with(u"raw:");
  if (raw) key.remove_prefix(4);
  const auto& keys = fuzzKeys();
  const auto it = std::ranges::find(keys, key);
  if (it == keys.end()) return std::nullopt;
  return static_cast<std::uint8_t>((it - keys.begin()) | (raw ? kRawBit : 0));
}

// A store of texts only, as an INI file holds them: the typed reads parse the text.
class TextStore : public KeyValueStore {
 public:
  std::optional<std::u16string> getText(std::string_view key) const override {
    const auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
  }
  std::optional<std::int64_t> getInteger(std::string_view key) const override {
    const auto text = utf8(key);
    if (!text || text->empty()) return std::nullopt;
    char* end = nullptr;
    const long long value = std::strtoll(text->c_str(), &end, 10);
    if (*end != '\0') return std::nullopt;
    return value;
  }
  std::optional<double> getDouble(std::string_view key) const override {
    const auto text = utf8(key);
    if (!text || text->empty()) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text->c_str(), &end);
    if (*end != '\0') return std::nullopt;
    return value;
  }
  std::optional<bool> getBool(std::string_view key) const override {
    const auto text = utf8(key);
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
  }

  void setText(std::string_view key, std::u16string_view value) override {
    values[std::string(key)] = std::u16string(value);
  }
  void setInteger(std::string_view key, std::int64_t value) override {
    setText(key, fromUtf8(std::to_string(value)));
  }
  void setDouble(std::string_view key, double value) override {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    setText(key, fromUtf8(text));
  }
  void setBool(std::string_view key, bool value) override {
    setText(key, value ? u"true" : u"false");
  }
  void remove(std::string_view key) override {
    if (const auto it = values.find(key); it != values.end()) values.erase(it);
  }
  bool sync() override { return true; }

  // One line per key of the store (CalcPersistence::keys), in UTF-8; an absent key is an empty
  // line.
  static TextStore fromLines(std::string_view bytes) {
    TextStore store;
    for (std::string_view key : CalcPersistence::keys()) {
      const std::size_t end = std::min(bytes.find('\n'), bytes.size());
      if (end > 0) store.setText(key, fromUtf8(bytes.substr(0, end)));
      bytes.remove_prefix(std::min(end + 1, bytes.size()));
      if (bytes.empty()) break;
    }
    return store;
  }
  std::string toLines() const {
    std::string lines;
    for (std::string_view key : CalcPersistence::keys()) lines += utf8(key).value_or("") + '\n';
    return lines;
  }

  std::map<std::string, std::u16string, std::less<>> values;

 private:
  std::optional<std::string> utf8(std::string_view key) const {
    const auto text = getText(key);
    if (!text) return std::nullopt;
    return toUtf8(*text);
  }
};

}  // namespace numeryx::fuzz
