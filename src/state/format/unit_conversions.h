#pragma once

#include <array>
#include <string_view>

namespace numeryx {

// A conversion the conversions menu appends to the line (a blank, then the key), with the
// operation that turns the value into the new unit; tried in this order.
//
// Each pair multiplies by the unit's exact definition one way and divides by it the other, so
// that 3.6 km/hr is 1 m/s and a value converted there and back is the value again: 1 in = 2.54
// cm, 1 ft = 0.3048 m, 1 yd = 0.9144 m, 1 mile = 1.609344 km, 1 acre = 4046.8564224 m², the US
// gallon 3.785411784 L, the imperial gallon 4.54609 L, 1 oz = 28.349523125 g, 1 lb = 0.45359237
// kg, the Julian light-year 9460730472580800 m, the parsec 648000/π au with 1 au =
// 149597870700 m (its nearest double), 1 Å = 1E-10 m, 1 atm = 101325 Pa, the conventional mmHg
// 133.322387415 Pa, 1 kWh = 3.6E6 J, the thermochemical calorie 4.184 J and the mechanical
// horsepower 745.69987158227022 W (550 ft·lbf/s).
struct UnitConversion {
  std::u16string_view key;
  std::u16string_view operation;
};

inline constexpr std::array<UnitConversion, 36> kUnitConversions{{
    {u"in►cm", u"*2.54"},
    {u"cm►in", u"/2.54"},
    {u"ft►m", u"*0.3048"},
    {u"m►ft", u"/0.3048"},
    {u"yd►m", u"*0.9144"},
    {u"m►yd", u"/0.9144"},
    {u"mile►km", u"*1.609344"},
    {u"km►mile", u"/1.609344"},
    {u"acre►m²", u"*4046.8564224"},
    {u"m²►acre", u"/4046.8564224"},
    {u"galUS►L", u"*3.785411784"},
    {u"L►galUS", u"/3.785411784"},
    {u"galUK►L", u"*4.54609"},
    {u"L►galUK", u"/4.54609"},
    {u"oz►gm", u"*28.349523125"},
    {u"gm►oz", u"/28.349523125"},
    {u"lb►kg", u"*0.45359237"},
    {u"kg►lb", u"/0.45359237"},
    {u"km/hr►m/s", u"/3.6"},
    {u"m/s►km/hr", u"*3.6"},
    {u"LtYr►m", u"*9460730472580800"},
    {u"m►LtYr", u"/9460730472580800"},
    {u"pc►m", u"*3.0856775814913673E16"},
    {u"m►pc", u"/3.0856775814913673E16"},
    {u"Ang►m", u"/1E10"},
    {u"m►Ang", u"*1E10"},
    {u"atm►Pa", u"*101325"},
    {u"Pa►atm", u"/101325"},
    {u"mmHg►Pa", u"*133.322387415"},
    {u"Pa►mmHg", u"/133.322387415"},
    {u"J►kWh", u"/3600000"},
    {u"kWh►J", u"*3600000"},
    {u"J►cal", u"/4.184"},
    {u"cal►J", u"*4.184"},
    {u"hp►kW", u"*0.74569987158227022"},
    {u"kW►hp", u"/0.74569987158227022"},
}};

// A temperature conversion: the value X becomes prefix X suffix.
struct TemperatureConversion {
  std::u16string_view key;
  std::u16string_view prefix;
  std::u16string_view suffix;
};

inline constexpr std::array<TemperatureConversion, 4> kTemperatureConversions{{
    {u"°F►°C", u"((", u")-32)*5/9"},
    {u"°C►°F", u"(", u")*9/5+32"},
    {u"°C►K", u"(", u")+273.15"},
    {u"K►°C", u"(", u")-273.15"},
}};

}  // namespace numeryx
