/*
 * Lays out the input forms of the distribution functions as lists of labelled fields. A menu item
 * is looked up in one table, which gives the kind that decides everything after it. The state is
 * reset, then either the form opens at once or, for a kind with modes, the mode choice comes first
 * and the fields are built from the chosen mode. The order of the fields is also the order in
 * which the form's keys step through them.
 */
#include "state/views/distr/distr_forms.h"

#include <algorithm>
#include <array>
#include <string>

namespace numeryx {
namespace {

// The item is what the menu sends and the kind is what the rest of the flow compares with; they
// can differ, as normpdf and normalpdf do.
struct DistrItem {
  std::u16string_view item;
  std::u16string_view kind;
  std::u16string_view title;
};

constexpr auto kDistrItems = std::to_array<DistrItem>({
    {u"normpdf", u"normalpdf", u"Normalpdf"},
    {u"normcdf", u"normalcdf", u"Normalcdf"},
    {u"invnorm", u"invnorm", u"invNormal"},
    {u"binompdf", u"binompdf", u"Binomialpdf"},
    {u"binomcdf", u"binomcdf", u"Binomialcdf"},
    {u"poissonpdf", u"poissonpdf", u"Poissonpdf"},
    {u"poissoncdf", u"poissoncdf", u"Poissoncdf"},
    {u"invbinom", u"invbinom", u"invBinomial"},
});

constexpr auto kBinomialModes = std::to_array<std::u16string_view>({u"SINGLE", u"LIST", u"ALL"});
constexpr auto kPoissonModes = std::to_array<std::u16string_view>({u"SINGLE", u"LIST"});
constexpr auto kListOptions = std::to_array<std::u16string_view>({u"L1", u"L2", u"L3"});

// The kind invbinom does not count as binomial here, so it has no modes and its form opens
// directly.
bool isBinomial(std::u16string_view kind) { return kind == u"binompdf" || kind == u"binomcdf"; }
bool isPoisson(std::u16string_view kind) { return kind == u"poissonpdf" || kind == u"poissoncdf"; }

// Leaves type and readOnly at their defaults, which makes the field numeric and editable.
DistrField numeric(std::u16string_view label, std::u16string_view value) {
  return {std::u16string(label), std::u16string(value)};
}

DistrField list(std::u16string_view label, std::u16string_view value) {
  return {std::u16string(label), std::u16string(value), DistrFieldType::list};
}

// A cumulative form in SINGLE mode asks for P(LOWERbnd <= X <= x); the bound comes before x, as
// the call takes it.
bool hasLowerBound(std::u16string_view kind, std::u16string_view mode) {
  return (kind == u"binomcdf" || kind == u"poissoncdf") && mode == u"SINGLE";
}

// SINGLE gives three fields for binompdf and four for binomcdf, which adds the lower bound; LIST
// and ALL give four for both.
std::vector<DistrField> binomialFields(std::u16string_view kind, std::u16string_view mode) {
  std::vector<DistrField> fields{numeric(kTrialsLabel, u"1"), numeric(kSuccessLabel, u"1")};
  if (mode == u"LIST") {
    fields.push_back(list(kXListLabel, u"L1"));
    // A default other than that of xLIST keeps the results from overwriting the x values.
    fields.push_back(list(kSaveToLabel, u"L2"));
  } else if (mode == u"ALL") {
    // With no label and the read-only flag set this line is a caption, which confirm passes over
    // on the way to SAVE TO.
    fields.push_back({u"", u"SAVE FOR 0≤x≤n", DistrFieldType::numeric, true});
    fields.push_back(list(kSaveToLabel, u"L1"));
  } else {
    if (hasLowerBound(kind, mode)) fields.push_back(numeric(kLowerBoundLabel, u"0"));
    fields.push_back(numeric(u"x", u"0"));
  }
  return fields;
}

// A Poisson variable has no largest x, so there is no counterpart to the binomial ALL.
std::vector<DistrField> poissonFields(std::u16string_view kind, std::u16string_view mode) {
  std::vector<DistrField> fields{numeric(u"mean=mu", u"1")};
  if (mode == u"LIST") {
    fields.push_back(list(kXListLabel, u"L1"));
    fields.push_back(list(kSaveToLabel, u"L2"));
  } else {
    if (hasLowerBound(kind, mode)) fields.push_back(numeric(kLowerBoundLabel, u"0"));
    fields.push_back(numeric(u"x", u"0"));
  }
  return fields;
}

void resetForm(DistrState& distr, const DistrItem& item) {
  // Replacing the whole state drops the typed text, mode and result of the previous function.
  distr = DistrState{};
  distr.kind = item.kind;
  distr.title = item.title;
}

}  // namespace

bool applyDistrAction(KeyContext& context, std::u16string_view item) {
  const auto* found = std::ranges::find(kDistrItems, item, &DistrItem::item);
  if (found == kDistrItems.end()) return true;
  CalculatorState& state = context.state;
  DistrState& distr = state.distr;
  resetForm(distr, *found);
  if (offeredDistrModes(found->kind).empty()) {
    // The mode is still empty after the reset; the kinds that come here do not look at it.
    distr.fields = defaultDistrFields(distr.kind, distr.mode);
    state.view = CalcView::distrForm;
  } else {
    state.view = CalcView::distrModeSelect;
  }
  return false;
}

// The spans refer to constants that live as long as the program, so callers may hold on to them.
std::span<const std::u16string_view> offeredDistrModes(std::u16string_view kind) {
  if (isBinomial(kind)) return kBinomialModes;
  if (isPoisson(kind)) return kPoissonModes;
  return {};
}

std::vector<DistrField> defaultDistrFields(std::u16string_view kind, std::u16string_view mode) {
  if (kind == u"normalpdf") {
    return {numeric(u"x", u"0"), numeric(u"mean=mu", u"0"), numeric(u"sigma", u"1")};
  }
  if (kind == u"normalcdf") {
    // These bounds stand in for infinity: with mean 0 and sigma 1 practically all the probability
    // lies between them.
    return {numeric(kLowerBoundLabel, u"-1E99"), numeric(u"UPPERbnd", u"1E99"),
            numeric(u"mean=mu", u"0"), numeric(u"sigma", u"1")};
  }
  if (kind == u"invnorm") {
    return {numeric(u"area", u"1"), numeric(u"mean=mu", u"0"), numeric(u"sigma", u"1")};
  }
  if (kind == u"invbinom") {
    return {numeric(u"area", u"1"), numeric(kTrialsLabel, u"1"), numeric(kSuccessLabel, u"1")};
  }
  if (isBinomial(kind)) return binomialFields(kind, mode);
  if (isPoisson(kind)) return poissonFields(kind, mode);
  // An unknown kind yields no fields, on which handleDistrFormKey returns to the main view.
  return {};
}

int listOptionIndex(std::u16string_view value) {
  const auto* found = std::ranges::find(kListOptions, value);
  return found == kListOptions.end() ? -1 : static_cast<int>(found - kListOptions.begin());
}

std::u16string_view nextListOption(std::u16string_view value) {
  const int index = listOptionIndex(value);
  // From L3, index 2, (2 + 1) % 3 gives 0, which is L1. The 3 must match the size of kListOptions.
  return index < 0 ? kListOptions[0] : kListOptions[static_cast<std::size_t>((index + 1) % 3)];
}

std::u16string_view previousListOption(std::u16string_view value) {
  const int index = listOptionIndex(value);
  // Adding 2 is one step back modulo 3 without a negative index: L1, index 0, gives 2, which is
  // L3.
  return index < 0 ? kListOptions[0] : kListOptions[static_cast<std::size_t>((index + 2) % 3)];
}

}  // namespace numeryx
