#include "state/controller/evaluation_service.h"

#include "state/text/normalize/normalize.h"

namespace numeryx {
namespace {

bool isBlank(std::u16string_view text) {
  return text.find_first_not_of(u" \t\n\r\f\v") == std::u16string_view::npos;
}

}  // namespace

UserFunctionMap userFunctions(const CalculatorState& state) {
  UserFunctionMap functions;
  if (!isBlank(state.funcF)) {
    functions.emplace(u"f", normalize(state.funcF, state.modes.numberBase, state.modes.angleMode));
  }
  if (!isBlank(state.funcG)) {
    functions.emplace(u"g", normalize(state.funcG, state.modes.numberBase, state.modes.angleMode));
  }
  return functions;
}

}  // namespace numeryx
