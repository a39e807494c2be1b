/*
 * Holds the fixed contents of the conversion sub-menus and hands out the page that belongs to a
 * menu. The tables are constants of static lifetime, so a returned page, which is just views into
 * them, can be kept or copied freely. The key handler walks a page by position and writes the
 * chosen label into the line as it stands here.
 */
#include "state/views/convert/conversion_menus.h"

#include <array>

namespace numeryx {
namespace {

// Order matters in these tables: a conversion stands at an even index with its inverse right
// behind it, because index / 2 is the row and index % 2 the column.
constexpr auto kEnglishMetric = std::to_array<std::u16string_view>({
    u"in►cm",
    u"cm►in",
    u"ft►m",
    u"m►ft",
    u"yd►m",
    u"m►yd",
    u"mile►km",
    u"km►mile",
    u"acre►m²",
    u"m²►acre",
    u"galUS►L",
    u"L►galUS",
    u"galUK►L",
    u"L►galUK",
    u"oz►gm",
    u"gm►oz",
    u"lb►kg",
    u"kg►lb",
});
constexpr auto kTemperature = std::to_array<std::u16string_view>({
    u"°F►°C",
    u"°C►°F",
    u"°C►K",
    u"K►°C",
});
constexpr auto kSpeedLength = std::to_array<std::u16string_view>({
    u"km/hr►m/s",
    u"m/s►km/hr",
    u"LtYr►m",
    u"m►LtYr",
    u"pc►m",
    u"m►pc",
    u"Ang►m",
    u"m►Ang",
});
constexpr auto kPressure = std::to_array<std::u16string_view>({
    u"atm►Pa",
    u"Pa►atm",
    u"mmHg►Pa",
    u"Pa►mmHg",
});
constexpr auto kPowerEnergy = std::to_array<std::u16string_view>({
    u"J►kWh",
    u"kWh►J",
    u"J►cal",
    u"cal►J",
    u"hp►kW",
    u"kW►hp",
});

}  // namespace

ConversionPage conversionPage(ConversionMenu menu) {
  switch (menu) {
    case ConversionMenu::englishMetric:
      return {u"English-Metric", kEnglishMetric};
    case ConversionMenu::temperature:
      return {u"Temperature", kTemperature};
    case ConversionMenu::speedLength:
      return {u"Speed, Length", kSpeedLength};
    case ConversionMenu::pressure:
      return {u"Pressure", kPressure};
    case ConversionMenu::powerEnergy:
      return {u"Power, Energy", kPowerEnergy};
  }
  // Reached when the value is none of the enumerators; the page then has no title and no items.
  return {};
}

}  // namespace numeryx
