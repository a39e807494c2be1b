#include "constants.h"

#include <algorithm>

namespace numeryx {

const std::array<PhysConst, 20> kPhysConsts = {{
    {u"c", u"c   Speed Light", u"c   m/s", 299792458},
    {u"g", u"g   GravityAccel", u"g   m/s²", 9.80665},
    {u"h", u"h   Planck Const", u"h   J·s", 6.62606896e-34},
    {u"NA", u"NA  AvogadroNum", u"NA  /mol", 6.02214179e23},
    {u"R", u"R   IdealGasCnst", u"R   J/mol·K", 8.314472},
    {u"me", u"me  ElectrnMass", u"me  kg", 9.109381215e-31},
    {u"mp", u"mp  ProtonMass", u"mp  kg", 1.672621637e-27},
    {u"mn", u"mn  NeutronMass", u"mn  kg", 1.674927211e-27},
    {u"mµ", u"mµ  MuonMass", u"mµ  kg", 1.8835313e-28},
    {u"G", u"G   UnvrslGravty", u"G   m³/kg·s²", 6.67428e-11},
    {u"F", u"F   FaradayConst", u"F   C/mol", 96485.3399},
    {u"a0", u"a0  Bohr Radius", u"a0  m", 5.2917720859e-11},
    {u"re", u"re  ElectronRad", u"re  m", 2.8179402894e-15},
    {u"k", u"k   Boltzmann", u"k   J/K", 1.3806504e-23},
    {u"e", u"e   ElectronChrg", u"e   C", 1.602176487e-19},
    {u"u", u"u   AtomicMassU", u"u   kg", 1.660538782e-27},
    {u"atm", u"atm StdAtmsphr", u"atm Pa", 101325},
    {u"ε0", u"ε0  PrmttvtyVac", u"ε0  F/m", 8.85418781762e-12},
    {u"µ0", u"µ0  PrmbltyVac", u"µ0  N/A²", 0.000001256637061436},
    {u"Cc", u"Cc  CoulombCnst", u"Cc  m/F", 8987551787.346},
}};

std::optional<double> lookupConstant(std::u16string_view name) {
  if (name.empty() || name.front() != kConstTokenMark) return std::nullopt;
  const std::u16string_view symbol = name.substr(1);
  const auto it = std::find_if(kPhysConsts.begin(), kPhysConsts.end(),
                               [symbol](const PhysConst& c) { return c.symbol == symbol; });
  if (it == kPhysConsts.end()) return std::nullopt;
  return it->value;
}

std::u16string constToken(std::u16string_view symbol) {
  std::u16string token(1, kConstTokenMark);
  token += symbol;
  return token;
}

}  // namespace numeryx
