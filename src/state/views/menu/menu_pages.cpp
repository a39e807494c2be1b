/*
 * Holds the contents of the list menus and hands them out as spans of pages. Fixed menus are
 * constexpr tables; the constants menu is built once from kPhysConsts, and the statistics entries
 * are rebuilt from the state on each request. Key handling goes through openMenuPages, which sends
 * the statistics entries to their own builder and the other menus to menuPages. Items are views,
 * so the text behind them has to outlive the page. menuItemLabel adds the current values for the
 * recall items when they are shown.
 */
#include "state/views/menu/menu_pages.h"

#include <array>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/constants.h"
#include "state/controller/variable_values.h"
#include "state/format/number_format.h"
#include "state/text/text_concat.h"
#include "state/views/menu/menu_actions.h"

namespace numeryx {
namespace {

// An item's place is its number: digit 2 on this page takes lcm(. Inserting or moving an entry
// changes which digit chooses the ones after it.
constexpr auto kMathItems = std::to_array<MenuItem>({
    {u"n/d<>Un/d", u"frac_mixed_toggle"},
    {u"lcm(", u"lcm("},
    {u"gcd(", u"gcd("},
    {u"►Pfactor", u"►Pfactor"},
    {u"sum(", u"tmpl:sigma"},
    {u"prod(", u"tmpl:pi"},
});
// "int(" and "iPart(" show the names a user knows and insert the engine's.
constexpr auto kNumItems = std::to_array<MenuItem>({
    {u"abs(", u"tmpl:abs"},
    {u"round(", u"round("},
    {u"iPart(", u"ipart("},
    {u"fPart(", u"fpart("},
    {u"int(", u"intf("},
    {u"min(", u"min("},
    {u"max(", u"max("},
    {u"mod(", u"mod("},
});
// r and g insert their marks, so that the letters stay free for variables.
constexpr auto kDmsItems = std::to_array<MenuItem>({
    {u"°", u"°"},
    {u"'", u"'"},
    {u"\"", u"\""},
    {u"r", u"\u02B3"},
    {u"g", u"\u1D4D"},
    {u"►DMS", u"►DMS"},
});
// What is shown and what is carried out differ in these four: choosing R►Pr( passes on r2p_r(, so
// a label can be reworded without touching its action.
constexpr auto kRectPolarItems = std::to_array<MenuItem>({
    {u"R►Pr(", u"r2p_r("},
    {u"R►Ptheta(", u"r2p_t("},
    {u"P►Rx(", u"p2r_x("},
    {u"P►Ry(", u"p2r_y("},
});
// A page holds a span of its items, not a copy. The item arrays therefore need static storage,
// which constexpr arrays at namespace scope have.
constexpr auto kMathPages = std::to_array<MenuPage>({
    {u"MATH", kMathItems},
    {u"NUM", kNumItems},
    {u"DMS", kDmsItems},
    {u"R<>P", kRectPolarItems},
});

constexpr auto kComplexItems = std::to_array<MenuItem>({
    {u"∠", u"cx:angle_sym"},
    {u"polar angle", u"cx:angle_fn"},
    {u"magnitude", u"cx:abs_fn"},
    {u"►r∠θ", u"cx:to_polar"},
    {u"►a+bi", u"cx:to_rect"},
    {u"conjugate", u"cx:conj"},
    {u"real", u"cx:real"},
    {u"imaginary", u"cx:imag"},
});
constexpr auto kComplexPages = std::to_array<MenuPage>({{u"Complex", kComplexItems}});

constexpr auto kRandomItems = std::to_array<MenuItem>({
    {u"rand", u"rand:rand"},
    {u"randint(", u"rand:randint"},
});
constexpr auto kRandomPages = std::to_array<MenuPage>({{u"NEW FUNCTIONS", kRandomItems}});

constexpr auto kConvrItems = std::to_array<MenuItem>({
    {u"►Hex", u"basen:convr:hex"},
    {u"►Bin", u"basen:convr:bin"},
    {u"►Dec", u"basen:convr:dec"},
    {u"►Oct", u"basen:convr:oct"},
});
constexpr auto kTypeItems = std::to_array<MenuItem>({
    {u"h", u"basen:type:h"},
    {u"b", u"basen:type:b"},
    {u"d", u"basen:type:d"},
    {u"o", u"basen:type:o"},
});
constexpr auto kLogicItems = std::to_array<MenuItem>({
    {u"and", u"basen:logic:and"},
    {u"or", u"basen:logic:or"},
    {u"xor", u"basen:logic:xor"},
    {u"xnor", u"basen:logic:xnor"},
    {u"not(", u"basen:logic:not"},
    {u"2's(", u"basen:logic:2s"},
    {u"nand", u"basen:logic:nand"},
});
// The three pages share the basen: prefix; the second part of the action (convr, type, logic)
// tells them apart.
constexpr auto kBaseNPages = std::to_array<MenuPage>({
    {u"CONVR", kConvrItems},
    {u"TYPE", kTypeItems},
    {u"LOGIC", kLogicItems},
});

constexpr auto kConvertItems = std::to_array<MenuItem>({
    {u"English-Metric", u"convert:english_metric"},
    {u"Temperature", u"convert:temperature"},
    {u"Speed, Length", u"convert:speed_length"},
    {u"Pressure", u"convert:pressure"},
    {u"Power, Energy", u"convert:power_energy"},
});
constexpr auto kConvertPages = std::to_array<MenuPage>({{u"CONVERSIONS", kConvertItems}});

// The labels are the names alone; menuItemLabel adds the values.
constexpr auto kRecallItems = std::to_array<MenuItem>({
    {u"x", u"recall:x"},
    {u"y", u"recall:y"},
    {u"z", u"recall:z"},
    {u"t", u"recall:t"},
    {u"a", u"recall:a"},
    {u"b", u"recall:b"},
    {u"c", u"recall:c"},
    {u"d", u"recall:d"},
    {u"ans", u"recall:ans"},
});
// In these items the label and the text after recall: are the same name and must stay so: a typed
// letter is matched against the action, while menuItemLabel looks the value up by the label.
constexpr auto kRecallPages = std::to_array<MenuPage>({{u"Variablen", kRecallItems}});

constexpr auto kClearVarItems = std::to_array<MenuItem>({
    {u"Yes", u"clearvar:yes"},
    {u"No", u"clearvar:no"},
});
constexpr auto kClearVarPages = std::to_array<MenuPage>({{u"CLEAR VAR", kClearVarItems}});

// Built from the constants table on first use; its actions need storage of their own.
constexpr std::size_t kConstantCount = std::tuple_size_v<decltype(kPhysConsts)>;

// The items view the strings in actions, and the pages view the two item arrays, all inside one
// Tables object. It is built in place as a static and not copied or moved afterwards; a copy would
// still point into the object it came from.
std::span<const MenuPage> constantsPages() {
  struct Tables {
    std::array<std::u16string, kConstantCount> actions;
    std::array<MenuItem, kConstantCount> names;
    std::array<MenuItem, kConstantCount> units;
    std::array<MenuPage, 2> pages;

    Tables() {
      for (std::size_t i = 0; i < kConstantCount; ++i) {
        // The action string has to be complete before the two items below take views of it. A
        // symbol c would give const:c.
        actions[i] = concat({kConstActionPrefix, kPhysConsts[i].symbol});
        names[i] = {kPhysConsts[i].nameLabel, actions[i]};
        // Both pages use the same action, so a constant chosen by its unit does the same as one
        // chosen by its name.
        units[i] = {kPhysConsts[i].unitLabel, actions[i]};
      }
      pages = {MenuPage{u"NAMES", names}, MenuPage{u"UNITS", units}};
    }
  };
  // Initialised on the first call only; later calls return spans of the same tables.
  static const Tables tables;
  return tables.pages;
}

// With twelve items, the last three have no digit of their own and are reached with the highlight
// and enter.
constexpr auto kStatRegItems = std::to_array<MenuItem>({
    {u"StatVars", u"stat:vars"},
    {u"1-Var Stats", u"stat:1var"},
    {u"2-Var Stats", u"stat:2var"},
    {u"LinReg ax+b", u"stat:linreg"},
    {u"PropReg ax", u"stat:propreg"},
    {u"RecipReg a/x", u"stat:recipreg"},
    {u"QuadraticReg", u"stat:quadreg"},
    {u"CubicReg", u"stat:cubicreg"},
    {u"LnReg a+blnx", u"stat:lnreg"},
    {u"PwrReg ax^b", u"stat:pwrreg"},
    {u"ExpReg ab^x", u"stat:expreg"},
    {u"expReg ae^(bx)", u"stat:exprege"},
});
// openMenuForKey opens this menu from the main view only, because its key is marked as not writing
// into the line.
constexpr auto kTableItems = std::to_array<MenuItem>({
    {u"Add/Edit Func", u"tbl:edit"},
    {u"f(", u"f("},
    {u"g(", u"g("},
});
constexpr auto kTablePages = std::to_array<MenuPage>({{u"FUNCTION TABLE", kTableItems}});

// Lists the same eight distributions as kDistrFunctionItems, in the same order, but with distr:
// actions in place of call:, so the prefix decides how a choice is treated.
constexpr auto kDistrItems = std::to_array<MenuItem>({
    {u"Normalpdf", u"distr:normpdf"},
    {u"Normalcdf", u"distr:normcdf"},
    {u"invNorm", u"distr:invnorm"},
    {u"Binompdf", u"distr:binompdf"},
    {u"Binomcdf", u"distr:binomcdf"},
    {u"Poissonpdf", u"distr:poissonpdf"},
    {u"Poissoncdf", u"distr:poissoncdf"},
    {u"invBinom", u"distr:invbinom"},
});
// The calls written into the line being edited; their names are the engine's, read in any case.
constexpr auto kDistrFunctionItems = std::to_array<MenuItem>({
    {u"normalpdf(", u"call:normalpdf("},
    {u"normalcdf(", u"call:normalcdf("},
    {u"invNorm(", u"call:invNorm("},
    {u"binompdf(", u"call:binompdf("},
    {u"binomcdf(", u"call:binomcdf("},
    {u"poissonpdf(", u"call:poissonpdf("},
    {u"poissoncdf(", u"call:poissoncdf("},
    {u"invBinom(", u"call:invBinom("},
});
// Defined once because two menus show it: as the third page of the statistics menu and as the only
// page of the menu offered in editors.
constexpr MenuPage kDistrFunctionPage{u"FUNC", kDistrFunctionItems};
constexpr auto kStatRegPages = std::to_array<MenuPage>({
    {u"STAT-REG", kStatRegItems},
    {u"DISTR", kDistrItems},
    kDistrFunctionPage,
});
constexpr auto kDistrFunctionPages = std::to_array<MenuPage>({kDistrFunctionPage});

// The last run's entries, each inserting its key ("meanx" for x̄). The page points into the
// state's computation and is rebuilt on every call, so it is read before the state changes.
std::span<const MenuPage> statVarsPages(const CalculatorState& state) {
  // Both statics are shared by all calls, so a span from an earlier call shows the newest
  // contents, and its items may have been reallocated.
  static std::vector<MenuItem> items;
  static std::array<MenuPage, 1> pages;
  // Without a stored run there is no page, and handleMenuKey answers that by going back to the
  // main view.
  if (!state.stat.lastComputation) return {};
  items.clear();
  for (const StatVarEntry& entry : state.stat.lastComputation->entries) {
    // The entry is bound by reference, so the views lead to the text held in the state and not to
    // a copy that ends with the loop step.
    items.push_back({entry.label, entry.key});
  }
  // The span over items is taken after the loop, since push_back may move the vector's storage
  // while it grows.
  pages[0] = {state.stat.lastComputation->title, items};
  return pages;
}

}  // namespace

std::span<const MenuPage> menuPages(MenuId id) {
  switch (id) {
    case MenuId::math:
      return kMathPages;
    case MenuId::constants:
      return constantsPages();
    case MenuId::complex:
      return kComplexPages;
    case MenuId::random:
      return kRandomPages;
    case MenuId::baseN:
      return kBaseNPages;
    case MenuId::convert:
      return kConvertPages;
    case MenuId::recall:
      return kRecallPages;
    case MenuId::clearVar:
      return kClearVarPages;
    case MenuId::statReg:
      return kStatRegPages;
    case MenuId::statVars:
      // These entries depend on the state, which is not passed in here; openMenuPages supplies
      // them.
      return {};
    case MenuId::table:
      return kTablePages;
    case MenuId::distrFunctions:
      return kDistrFunctionPages;
  }
  return {};
}

std::span<const MenuPage> openMenuPages(const CalculatorState& state) {
  // An id that was never set compares unequal here and gets the empty span below.
  if (state.menu.id == MenuId::statVars) return statVarsPages(state);
  return state.menu.id ? menuPages(*state.menu.id) : std::span<const MenuPage>{};
}

// The action's prefix, not the open menu, decides whether a value is added, so other items come
// back with their label unchanged.
std::u16string menuItemLabel(const CalculatorState& state, const MenuItem& item) {
  if (!item.action.starts_with(kRecallActionPrefix)) return std::u16string(item.label);
  const Complex value = variableValue(state, item.label);
  const FormatOptions options{state.modes.notationMode, state.modes.fixDigits};
  // With no imaginary part only the real number is written: 0.5 in x reads x=0.5 in a floating
  // format, without +0i.
  if (value.im == 0) return concat({item.label, u"=", formatNumber(value.re, options)});
  // A complex value is listed whole, in a+bi in the real mode, which has no form of its own.
  const ComplexMode mode =
      state.modes.complexMode == ComplexMode::real ? ComplexMode::rect : state.modes.complexMode;
  return concat({item.label, u"=", formatComplex(value, mode, state.modes.angleMode, options)});
}

}  // namespace numeryx
