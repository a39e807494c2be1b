#include "state/controller/evaluation_service.h"

#include <exception>

#include "engine/calc_error.h"
#include "engine/expression_engine.h"
#include "engine/utf8.h"
#include "state/text/normalize/normalize.h"
#include "state/text/white_space.h"

namespace numeryx {
namespace {

template <typename Evaluate>
std::optional<double> reportingFailure(CalculatorState& state, Evaluate evaluate) {
  try {
    return evaluate();
  } catch (const CalcError& error) {
    state.errorMessage = error.message();
  } catch (const std::exception& error) {
    state.errorMessage = fromUtf8(error.what());
  }
  return std::nullopt;
}

double evaluateWithEngine(KeyContext& context, std::u16string_view engineText) {
  const CalculatorState& state = context.state;
  const ExpressionEngine engine(state.modes.angleMode, state.vars, context.random,
                                userFunctions(state),
                                state.modes.displayMode == DisplayMode::classic);
  return engine.evaluate(engineText);
}

std::optional<double> evaluateInBase(KeyContext& context, std::u16string_view text,
                                     NumberBase base) {
  const ModeSettings& modes = context.state.modes;
  return reportingFailure(context.state, [&] {
    return evaluateWithEngine(
        context, normalize(text, base, modes.angleMode, modes.displayMode == DisplayMode::classic));
  });
}

}  // namespace

std::optional<double> evaluateValue(KeyContext& context, std::u16string_view text) {
  return evaluateInBase(context, text, context.state.modes.numberBase);
}

std::optional<double> evaluateDecimalValue(KeyContext& context, std::u16string_view text) {
  return evaluateInBase(context, text, NumberBase::dec);
}

std::optional<double> evaluateEngineText(KeyContext& context, std::u16string_view engineText) {
  return reportingFailure(context.state, [&] { return evaluateWithEngine(context, engineText); });
}

UserFunctionMap userFunctions(const CalculatorState& state) {
  UserFunctionMap functions;
  if (!isBlankText(state.funcF)) {
    functions.emplace(u"f", normalize(state.funcF, NumberBase::dec, state.modes.angleMode,
                                      state.modes.displayMode == DisplayMode::classic));
  }
  if (!isBlankText(state.funcG)) {
    functions.emplace(u"g", normalize(state.funcG, NumberBase::dec, state.modes.angleMode,
                                      state.modes.displayMode == DisplayMode::classic));
  }
  return functions;
}

}  // namespace numeryx
