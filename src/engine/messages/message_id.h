#pragma once

#include <cstddef>
#include <cstdint>

namespace numeryx {

// Every failure the calculator reports, named for what went wrong; message_catalog.h holds the
// text each one shows.
enum class MessageId : std::uint8_t {
  // Reading and compiling a line
  syntax,
  syntaxError,
  emptyInput,
  expectedClosingParenthesis,
  nestingTooDeep,
  unknownFunction,
  unknownOperator,
  expectsOneArgument,
  expectsArguments,
  expectsOneOrTwoArguments,
  wrongArgumentCount,
  complexArgumentsUnsupported,
  loopBoundsNotWhole,
  loopRangeTooLarge,
  loopVariableExpected,
  // User functions
  recursionTooDeep,
  functionUndefined,
  syntaxErrorIn,
  // Evaluation
  tooManySteps,
  mathError,
  overflow,
  domain,
  divisionByZero,
  complexDivisionByZero,
  factorialNeedsWholeNumber,
  factorialNeedsRealNumber,
  valueTooLarge,
  angleNeedsRealArguments,
  randintNeedsIntegers,
  randintBoundsReversed,
  // Predictions from the last regression
  coefficientMissing,
  predictYNeedsPositiveX,
  predictYNeedsRegression,
  predictXZeroA,
  predictXZeroB,
  predictXZeroAOrB,
  predictXInvalidParameters,
  predictXUnsupportedModel,
  // Statistics and regressions
  emptyList,
  needTwoLists,
  noWeight,
  negativeFrequency,
  singularSystem,
  quadraticTooFewPoints,
  cubicTooFewPoints,
  lnRegNeedsPositiveX,
  pwrRegNeedsPositive,
  expRegNeedsPositiveY,
  expERegNeedsPositiveY,
  recipRegZeroX,
  recipRegZeroSum,
  propRegZeroSum,
  // Distributions
  sigmaNotPositive,
  invNormProbability,
  trialsNegative,
  probabilityOutOfRange,
  meanNegative,
  boundsNotWhole,
  boundsReversed,
  invBinomArea,
  // Results and the views' own checks
  complexResultInRealMode,
  complexStoreInRealMode,
  failedResult,
  invalidNumber,
  listFull,
  listChoiceInvalid,
  allTrialsOutOfRange,
  noStatistics,
  randSeedInvalid,
  dmsDegreesTooLarge,
  pfactorOutOfRange,
  commandFailed,
  keyNotHere,
  lineFull,
  errorScreenTitle,
};

// One past the last identifier above; the catalog refuses to compile when it falls behind.
inline constexpr std::size_t kMessageIdCount =
    static_cast<std::size_t>(MessageId::errorScreenTitle) + 1;

}  // namespace numeryx
