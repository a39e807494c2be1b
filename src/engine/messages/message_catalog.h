/*
 * Maps message ids to their display texts in one constexpr switch, so the same table serves
 * run-time lookups and the compile-time check in message_catalog.cpp. messageText fetches a
 * template and replaces its placeholders in one pass, and the overload for Message forwards its id
 * and two names to it. The returned views refer to string literals, so they stay valid for the
 * whole run. A new message needs an enumerator and a case here; the build fails if an enumerator
 * up to errorScreenTitle has no text.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/messages/message_id.h"

namespace numeryx {

// The German text of every message, shown exactly as written here. "{1}" and "{2}" stand for
// the names a message is about (a function, a variable, an argument count); "\n" breaks the
// line on the display.
constexpr std::u16string_view messageTemplate(MessageId id) {
  // There is no default label, which lets a compiler warn about an enumerator without a case. An
  // empty text counts as missing in the catalog check, so no message can be blank on purpose.
  switch (id) {
    case MessageId::syntax:
      return u"Syntax";
    case MessageId::syntaxError:
      return u"Syntax Error";
    case MessageId::emptyInput:
      return u"Leere Eingabe";
    case MessageId::expectedClosingParenthesis:
      return u"Erwarte )";
    case MessageId::nestingTooDeep:
      return u"Ausdruck zu verschachtelt";
    case MessageId::unknownFunction:
      return u"Unbekannte Funktion: {1}";
    case MessageId::unknownOperator:
      return u"Unbekannter Operator: {1}";
    case MessageId::expectsOneArgument:
      return u"{1} erwartet 1 Argument";
    // The count arrives as text in the second name: "max" and "2" give "max erwartet 2 Argumente".
    // The singular wording needs a separate id, since substitution cannot change the noun.
    case MessageId::expectsArguments:
      return u"{1} erwartet {2} Argumente";
    case MessageId::expectsOneOrTwoArguments:
      return u"{1} erwartet 1 oder 2 Argumente";
    case MessageId::wrongArgumentCount:
      return u"{1} erwartet {2} Argument(e)";
    case MessageId::complexArgumentsUnsupported:
      return u"{1}: komplexe Argumente nicht unterstuetzt";
    case MessageId::loopBoundsNotWhole:
      return u"{1}: Grenzen muessen ganzzahlig sein";
    case MessageId::loopRangeTooLarge:
      return u"{1}: Bereich zu gross";
    case MessageId::loopVariableExpected:
      return u"{1}: erstes Argument muss Variablenname sein";
    case MessageId::recursionTooDeep:
      return u"Rekursion in {1} zu tief";
    case MessageId::functionUndefined:
      return u"{1} ist nicht definiert";
    case MessageId::syntaxErrorIn:
      return u"Syntaxfehler in {1}";
    case MessageId::tooManySteps:
      return u"Berechnung zu aufwendig";
    case MessageId::mathError:
      return u"Mathematischer Fehler";
    case MessageId::overflow:
      return u"Overflow";
    case MessageId::domain:
      return u"Definitionsbereich";
    // The line break is part of the text, so code that puts this message on a single line has to
    // expect it.
    case MessageId::divisionByZero:
      return u"Division\nby 0";
    case MessageId::complexDivisionByZero:
      return u"Division durch Null";
    case MessageId::factorialNeedsWholeNumber:
      return u"Fakultaet nur fuer ganze Zahlen >= 0";
    case MessageId::factorialNeedsRealNumber:
      return u"Fakultaet nur fuer reelle Zahlen";
    case MessageId::valueTooLarge:
      return u"Wert zu gross";
    case MessageId::angleNeedsRealArguments:
      return u"\u2220 erwartet reelle Argumente";
    case MessageId::randintNeedsIntegers:
      return u"randint: ganzzahlige Argumente";
    case MessageId::randintBoundsReversed:
      return u"randint: B muss \u2265 A sein";
    // Needs both names: with the second left at its default, the quotes would enclose nothing.
    case MessageId::coefficientMissing:
      return u"{1}: Variable '{2}' fehlt - erst Regression";
    case MessageId::predictYNeedsPositiveX:
      return u"y'(): x > 0 erforderlich";
    case MessageId::predictYNeedsRegression:
      return u"y'() benoetigt vorherige Regression";
    case MessageId::predictXZeroA:
      return u"x'(): a = 0";
    case MessageId::predictXZeroB:
      return u"x'(): b = 0";
    case MessageId::predictXZeroAOrB:
      return u"x'(): a oder b = 0";
    case MessageId::predictXInvalidParameters:
      return u"x'(): ungueltige Parameter";
    case MessageId::predictXUnsupportedModel:
      return u"x'() nur fuer Linear/Ln/Pwr/ExpReg";
    case MessageId::emptyList:
      return u"Liste ist leer";
    case MessageId::needTwoLists:
      return u"L1 und L2 benoetigt";
    case MessageId::noWeight:
      return u"n = 0";
    case MessageId::negativeFrequency:
      return u"Haeufigkeit muss >= 0 sein";
    case MessageId::singularSystem:
      return u"Lineares System nicht eindeutig loesbar";
    case MessageId::quadraticTooFewPoints:
      return u"QuadraticReg: mindestens 3 Punkte";
    case MessageId::cubicTooFewPoints:
      return u"CubicReg: mindestens 4 Punkte";
    case MessageId::lnRegNeedsPositiveX:
      return u"LnReg: alle x > 0 erforderlich";
    case MessageId::pwrRegNeedsPositive:
      return u"PwrReg: alle x>0 und y>0 erforderlich";
    case MessageId::expRegNeedsPositiveY:
      return u"ExpReg: alle y > 0 erforderlich";
    // Differs from the text above only in the case of its first letter, so a comparison that
    // ignores case would confuse the two.
    case MessageId::expERegNeedsPositiveY:
      return u"expReg: alle y > 0 erforderlich";
    case MessageId::recipRegZeroX:
      return u"RecipReg: x = 0 nicht erlaubt";
    case MessageId::recipRegZeroSum:
      return u"RecipReg: \u03A3(1/x)\u00B2 = 0";
    case MessageId::propRegZeroSum:
      return u"PropReg: \u03A3x\u00B2 = 0";
    case MessageId::sigmaNotPositive:
      return u"sigma > 0 erforderlich";
    case MessageId::invNormProbability:
      return u"invNorm: p in (0,1)";
    case MessageId::trialsNegative:
      return u"n >= 0 erforderlich";
    case MessageId::probabilityOutOfRange:
      return u"p in [0,1] erforderlich";
    case MessageId::meanNegative:
      return u"mu >= 0 erforderlich";
    case MessageId::boundsNotWhole:
      return u"a, b ganzzahlig erforderlich";
    case MessageId::boundsReversed:
      return u"a <= b erforderlich";
    case MessageId::invBinomArea:
      return u"invBinom: alpha in [0,1]";
    case MessageId::complexResultInRealMode:
      return u"komplex \u2013 Modus auf a+bi setzen";
    case MessageId::complexStoreInRealMode:
      return u"Speichern komplex \u2013 Modus auf a+bi setzen";
    case MessageId::failedResult:
      return u"Fehler";
    case MessageId::invalidNumber:
      return u"Ungueltige Zahl";
    // The limit is spelled out in the text rather than filled in, so changing it elsewhere leaves
    // this wording behind.
    case MessageId::listFull:
      return u"Liste voll (max. 42)";
    case MessageId::listChoiceInvalid:
      return u"Listenwahl ungueltig";
    case MessageId::allTrialsOutOfRange:
      return u"n muss 0..49 sein";
    case MessageId::noStatistics:
      return u"Erst Statistik berechnen";
    case MessageId::randSeedInvalid:
      return u"rand-Seed: ganzzahlig \u2265 0";
    case MessageId::dmsDegreesTooLarge:
      return u"DMS: Grad zu gross (ueber 64 Bit)";
    case MessageId::pfactorOutOfRange:
      return u"Pfactor: ganze Zahl |n| <= 1e9";
    // Both parts come from the caller, so the second can be an already formatted message: "PwrReg"
    // and "Liste ist leer" give "PwrReg: Liste ist leer".
    case MessageId::commandFailed:
      return u"{1}: {2}";
    case MessageId::keyNotHere:
      return u"Taste hier nicht verfuegbar";
    case MessageId::lineFull:
      return u"Zeile voll";
    // kMessageIdCount is computed from this enumerator, so a new id belongs before it in the enum.
    case MessageId::errorScreenTitle:
      return u"Error";
  }
  // Reached for a value without a case, such as kMessageIdCount cast to MessageId. That cast is
  // well defined because the enum has a fixed underlying type, and the empty view is what
  // catalogMatchesIds expects one past the end.
  return {};
}

// The message's text with "{1}" and "{2}" filled in; a filled-in name is taken as it is, even
// when it holds a brace.
std::u16string messageText(MessageId id, std::u16string_view first = {},
                           std::u16string_view second = {});

}  // namespace numeryx
