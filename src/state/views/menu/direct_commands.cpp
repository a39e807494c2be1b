/*
 * Runs a command on the line's value in three steps: evaluate, check the range, show. A command
 * returns before touching the line when valueOfLine gives nothing or the range check fails. Only a
 * finished text reaches showCommandResult, which records it and resets the line for the next
 * entry.
 */
#include "state/views/menu/direct_commands.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "engine/dms.h"
#include "engine/messages/message_catalog.h"
#include "engine/prime_factors.h"
#include "engine/utf8.h"
#include "state/controller/evaluation_service.h"
#include "state/text/text_concat.h"

namespace numeryx {
namespace {

// The text the command works on, or nothing (the message headed by the command) when it has no
// value.
std::optional<double> valueOfLine(KeyContext& context, std::u16string_view command) {
  CalculatorState& state = context.state;
  const std::optional<double> value =
      evaluateValue(context, state.input.empty() ? std::u16string_view(u"ans") : state.input);
  // The test on errorMessage guards the dereference below; a failure without a message is passed
  // on as it is.
  if (!value && state.errorMessage) {
    state.errorMessage = messageText(MessageId::commandFailed, command, *state.errorMessage);
  }
  return value;
}

void showCommandResult(CalculatorState& state, std::u16string_view command, std::u16string text) {
  const std::u16string_view source =
      state.input.empty() ? std::u16string_view(u"ans") : std::u16string_view(state.input);
  // The text is copied here and moved only afterwards. The source may view the input itself, so it
  // has to be used before the input is cleared.
  state.history.push_front({concat({source, u" ", command}), text, std::nullopt});
  state.result = std::move(text);
  // The result is a text of its own; an older exact form would make the toggles show another.
  state.exactForm.reset();
  state.showMixed = false;
  state.input.clear();
  state.cursor = 0;
  state.main.recallIndex = 0;
  state.main.line.exitedExp = false;
}

std::u16string dmsText(const Dms& dms) {
  char text[64];
  // The sign comes from its own field because a degree count of 0 could not carry it: minus half a
  // degree reads -0°30'0.00".
  std::snprintf(text, sizeof text, "%s%lld°%d'%.2f\"", dms.negative ? "-" : "",
                static_cast<long long>(dms.degrees), dms.minutes, dms.seconds);
  return fromUtf8(text);
}

}  // namespace

void runDmsConvert(KeyContext& context) {
  CalculatorState& state = context.state;
  const std::optional<double> value = valueOfLine(context, u"DMS");
  if (!value) return;
  const std::optional<Dms> dms = toDms(*value);
  if (!dms) {
    state.errorMessage = messageText(MessageId::dmsDegreesTooLarge);
    return;
  }
  showCommandResult(state, u"►DMS", dmsText(*dms));
}

void runPfactor(KeyContext& context) {
  CalculatorState& state = context.state;
  const std::optional<double> value = valueOfLine(context, u"Pfactor");
  if (!value) return;
  // The first test refuses fractions such as 2.5 and also NaN, which differs from itself; the
  // second refuses infinities. The cast below therefore meets only whole numbers within the bound.
  if (std::trunc(*value) != *value || std::fabs(*value) > 1e9) {
    state.errorMessage = messageText(MessageId::pfactorOutOfRange);
    return;
  }
  std::string text;
  for (std::int64_t factor : primeFactors(static_cast<std::int64_t>(*value))) {
    if (!text.empty()) text += '*';
    text += std::to_string(factor);
  }
  showCommandResult(state, u"►Pfactor", fromUtf8(text));
}

}  // namespace numeryx
