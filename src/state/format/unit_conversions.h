#pragma once

#include <array>
#include <string_view>

namespace numeryx {

// A conversion the conversions menu appends to the line (a blank, then the key), with the factor
// text that multiplies the value; tried in this order.
struct UnitConversion {
  std::u16string_view key;
  std::u16string_view factor;
};

inline constexpr std::array<UnitConversion, 36> kUnitConversions{{
    {u"in►cm", u"2.54"},         {u"cm►in", u"0.393701"},   {u"ft►m", u"0.3048"},
    {u"m►ft", u"3.28084"},       {u"yd►m", u"0.9144"},      {u"m►yd", u"1.09361"},
    {u"mile►km", u"1.60934"},    {u"km►mile", u"0.621371"}, {u"acre►m²", u"4046.86"},
    {u"m²►acre", u"2.47105E-4"}, {u"galUS►L", u"3.78541"},  {u"L►galUS", u"0.264172"},
    {u"galUK►L", u"4.54609"},    {u"L►galUK", u"0.219969"}, {u"oz►gm", u"28.3495"},
    {u"gm►oz", u"0.035274"},     {u"lb►kg", u"0.453592"},   {u"kg►lb", u"2.20462"},
    {u"km/hr►m/s", u"0.277778"}, {u"m/s►km/hr", u"3.6"},    {u"LtYr►m", u"9.461E15"},
    {u"m►LtYr", u"1.057E-16"},   {u"pc►m", u"3.0857E16"},   {u"m►pc", u"3.2408E-17"},
    {u"Ang►m", u"1E-10"},        {u"m►Ang", u"1E10"},       {u"atm►Pa", u"101325"},
    {u"Pa►atm", u"9.8692E-6"},   {u"mmHg►Pa", u"133.322"},  {u"Pa►mmHg", u"7.5006E-3"},
    {u"J►kWh", u"2.7778E-7"},    {u"kWh►J", u"3600000"},    {u"J►cal", u"0.239006"},
    {u"cal►J", u"4.184"},        {u"hp►kWh", u"0.7457"},    {u"kWh►hp", u"1.34102"},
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
