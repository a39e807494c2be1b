#include "constants.h"

#include <algorithm>

namespace numeryx {

namespace {

// The constants of the SI that fix its units since 2019: exact by definition.
constexpr double kSpeedOfLight = 299792458;
constexpr double kPlanck = 6.62607015e-34;
constexpr double kElementaryCharge = 1.602176634e-19;
constexpr double kAvogadro = 6.02214076e23;
constexpr double kBoltzmann = 1.380649e-23;

constexpr double kVacuumPermeability = 1.25663706127e-6;
constexpr double kPi = 3.141592653589793;

}  // namespace

// CODATA 2022, the recommended values of the fundamental physical constants (NIST, 2024; Mohr,
// Newell, Taylor, Tiesinga, Rev. Mod. Phys. 97, 025002, 2025). The defining constants of the SI
// are exact and the ones that follow from them alone (R, F) are computed from them; g and atm are
// exact by convention; the rest are the measured values as CODATA rounds them.
const std::array<PhysConst, 20> kPhysConsts = {{
    {u"c", u"c   Speed Light", u"c   m/s", kSpeedOfLight},
    {u"g", u"g   GravityAccel", u"g   m/s²", 9.80665},
    {u"h", u"h   Planck Const", u"h   J·s", kPlanck},
    {u"NA", u"NA  AvogadroNum", u"NA  /mol", kAvogadro},
    {u"R", u"R   IdealGasCnst", u"R   J/mol·K", kAvogadro* kBoltzmann},
    {u"me", u"me  ElectrnMass", u"me  kg", 9.1093837139e-31},
    {u"mp", u"mp  ProtonMass", u"mp  kg", 1.67262192595e-27},
    {u"mn", u"mn  NeutronMass", u"mn  kg", 1.67492750056e-27},
    {u"mµ", u"mµ  MuonMass", u"mµ  kg", 1.883531627e-28},
    {u"G", u"G   UnvrslGravty", u"G   m³/kg·s²", 6.67430e-11},
    {u"F", u"F   FaradayConst", u"F   C/mol", kAvogadro* kElementaryCharge},
    {u"a0", u"a0  Bohr Radius", u"a0  m", 5.29177210544e-11},
    {u"re", u"re  ElectronRad", u"re  m", 2.8179403205e-15},
    {u"k", u"k   Boltzmann", u"k   J/K", kBoltzmann},
    {u"e", u"e   ElectronChrg", u"e   C", kElementaryCharge},
    {u"u", u"u   AtomicMassU", u"u   kg", 1.66053906892e-27},
    {u"atm", u"atm StdAtmsphr", u"atm Pa", 101325},
    {u"ε0", u"ε0  PrmttvtyVac", u"ε0  F/m", 8.8541878188e-12},
    {u"µ0", u"µ0  PrmbltyVac", u"µ0  N/A²", kVacuumPermeability},
    // 1/(4π ε0), written with µ0 = 1/(ε0 c²), of which ε0 is CODATA's rounding.
    {u"Cc", u"Cc  CoulombCnst", u"Cc  m/F",
     kSpeedOfLight* kSpeedOfLight* kVacuumPermeability / (4 * kPi)},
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
