/*
 * Drives a CalculatorController from text: a sequence of keys, one input line, or a stream of
 * lines. The key run ends by printing the whole state as JSON, while the two line runs print only
 * what enter left behind. The controller is passed in and never reset here, so each line of a
 * stream starts from the state the lines before it left.
 */
#include "cli/cli_runs.h"

#include <istream>
#include <ostream>
#include <string>

#include "cli/state_json.h"
#include "engine/utf8.h"

namespace numeryx {
namespace {

constexpr std::string_view kSpace = " \t\n\r\f\v";
constexpr std::string_view kRawPrefix = "raw:";
constexpr std::string_view kPastePrefix = "paste:";

// Messages break lines on the display; one output line keeps them as "\n".
std::string escapedLineBreaks(const std::u16string& message) {
  std::string text = toUtf8(message);
  // The search resumes two characters on, past the backslash and the n just written in place of
  // one line break.
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2)) {
    text.replace(at, 1, "\\n");
  }
  return text;
}

// Prints what enter left behind: the new result, the error, or an empty line when enter
// produced no value (a blank line).
bool printOutcome(const CalculatorController& controller, const KeyOutcome& outcome,
                  std::ostream& out) {
  const CalculatorState& state = controller.state();
  if (state.errorMessage) {
    out << "Error: " << escapedLineBreaks(*state.errorMessage) << '\n';
    return false;
  }
  if (outcome.valueProduced) out << toUtf8(state.result);
  out << '\n';
  return true;
}

}  // namespace

int runKeys(CalculatorController& controller, std::string_view keys, std::ostream& out) {
  for (std::size_t start = keys.find_first_not_of(kSpace); start != std::string_view::npos;) {
    // The last key may have no blank after it, so npos is cut to the size; the next search then
    // finds nothing and ends the loop. In "2 +" the tokens span 0 to 1 and 2 to 3.
    const std::size_t end = std::min(keys.find_first_of(kSpace, start), keys.size());
    const std::string_view token = keys.substr(start, end - start);
    if (token.starts_with(kRawPrefix)) {
      controller.pressRaw(fromUtf8(token.substr(kRawPrefix.size())));
    } else if (token.starts_with(kPastePrefix)) {
      controller.pasteData(fromUtf8(token.substr(kPastePrefix.size())));
    } else {
      controller.press(fromUtf8(token));
    }
    start = keys.find_first_not_of(kSpace, end);
  }
  out << stateToJson(controller) << '\n';
  return 0;
}

int runEval(CalculatorController& controller, std::string_view line, std::ostream& out) {
  std::u16string text = fromUtf8(line);
  // Taken before the text is moved away; it puts the cursor after the last UTF-16 unit.
  const int end = static_cast<int>(text.size());
  controller.setInputLine(std::move(text), end);
  const KeyOutcome outcome = controller.press(u"enter");
  return printOutcome(controller, outcome, out) ? 0 : 1;
}

int runRepl(CalculatorController& controller, std::istream& in, std::ostream& out, bool prompt) {
  std::string line;
  // The comma operator discards the prompt's value, so getline alone decides whether the loop goes
  // on.
  while ((prompt && out << "> " << std::flush), std::getline(in, line)) {
    runEval(controller, line, out);
  }
  return 0;
}

}  // namespace numeryx
