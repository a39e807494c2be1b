// Key entry: the 2nd shift, the store shortcut, the main view's dispatch and the keys that
// switch the whole calculator (all clear, off, theme).
#include "state/controller/calculator_controller.h"

namespace numeryx {

// Settles a key in a fixed order: off, theme, other views, shift, store shortcut, then the main
// view's dispatch. Each path ends with one notification, except that a key other than "on" changes
// no view and notifies nobody while the calculator is off.
void CalculatorController::handleKey(std::u16string_view key, bool raw) {
  state_.errorMessage.reset();
  if (state_.view == CalcView::off) {
    if (key == u"on") {
      state_.view = CalcView::main;
      notifyListeners();
    }
    return;
  }
  // This stands before the view check, so the theme toggles in every view but off, and before
  // secondaryFor, so the key is not translated first.
  if (!raw && state_.shift && key == u"-") {
    state_.shift = false;
    cycleTheme();
    notifyListeners();
    return;
  }
  // Views without a key handler of their own ignore keys.
  if (state_.view != CalcView::main) {
    notifyListeners();
    return;
  }
  std::u16string_view effective = key;
  if (!raw) {
    if (key == u"2nd") {
      state_.shift = !state_.shift;
      notifyListeners();
      return;
    }
    // The key is translated while 2nd is still armed, and the next line spends it, so one 2nd
    // alters one key. A raw key skips this whole block and keeps 2nd armed.
    if (state_.shift) effective = secondaryFor(key);
    state_.shift = false;
    if (applyStoreShortcut(key, effective)) {
      notifyListeners();
      return;
    }
  }
  dispatch(effective);
  // This gets the translated key, the same one that dispatch saw, so a cycle reached through 2nd
  // is recognised as continuing.
  forgetCycleStates(effective);
  notifyListeners();
}

// Handles the key after a store was requested, outside STO mode. The key as pressed selects the
// variable, since translation could turn it into something else, while the translated key decides
// whether the request survives. True means the key was used up and must not be dispatched.
bool CalculatorController::applyStoreShortcut(std::u16string_view rawKey, std::u16string_view key) {
  if (!state_.stoPending || state_.stoActive) return false;
  if (const auto name = storeShortcutFor(rawKey)) {
    storeAns(*name);
    state_.stoPending = false;
    return true;
  }
  // Any key that names no variable drops the request and is still dispatched; "random" alone
  // leaves it pending.
  if (key != u"random") state_.stoPending = false;
  return false;
}

void CalculatorController::dispatch(std::u16string_view key) {
  // STO mode sees the key first. When it declines, the same key goes on below, so typing a digit
  // there both leaves the mode and enters the digit.
  if (state_.stoActive && dispatchInStoMode(key)) return;
  if (key.starts_with(kLiteralPrefix)) {
    const std::u16string_view text = key.substr(kLiteralPrefix.size());
    // A prefix with nothing after it inserts nothing.
    if (!text.empty()) insert(text);
    return;
  }
  // A key that the table does not know is ignored without an error.
  if (const MainKeyEntry* entry = findMainKey(key)) dispatchMainKey(*entry);
}

// True when STO mode consumed the key; any other key leaves STO mode first.
bool CalculatorController::dispatchInStoMode(std::u16string_view key) {
  // In STO mode this key moves the store target and does not reach cycleVariable.
  if (key == u"varcycle") {
    cycleStoTarget();
  } else if (key == u"enter") {
    commitStoMode();
  } else if (key == u"clear" || key == u"on") {
    // The key counts as consumed, so leaving STO mode with "clear" does not go on to clearEntry.
    abortStoMode();
  } else if (key == u"sto") {
    // Already storing.
  } else if (key == u"random") {
    // The random menu's seed item stores into the generator.
    abortStoMode();
    state_.stoPending = true;
  } else if (key == u"2nd") {
    // A raw "2nd" arrives here, because handleKey takes the ordinary one before dispatch.
    state_.shift = !state_.shift;
  } else {
    abortStoMode();
    return false;
  }
  return true;
}

// Carries out one table entry. Its text matters only to insertText, binaryOperator and trigCycle;
// the other actions ignore it.
void CalculatorController::dispatchMainKey(const MainKeyEntry& entry) {
  switch (entry.action) {
    case MainKey::toggleShift:
      state_.shift = !state_.shift;
      break;
    case MainKey::toggleTheme:
      cycleTheme();
      break;
    case MainKey::insertText:
      insert(entry.text);
      break;
    case MainKey::binaryOperator:
      insertBinaryOp(entry.text);
      break;
    case MainKey::piCycle:
      cyclePiEI();
      break;
    case MainKey::squareRoot:
      insertSqrt();
      break;
    case MainKey::square:
      insertSquare();
      break;
    case MainKey::power:
      insertPower();
      break;
    case MainKey::nthRoot:
      insertNthRoot();
      break;
    case MainKey::trigCycle:
      cycleTrig(entry.text);
      break;
    case MainKey::lnLogCycle:
      cycleLnLog();
      break;
    case MainKey::expCycle:
      cycleExpTen();
      break;
    case MainKey::fraction:
      insertFrac();
      break;
    case MainKey::mixedFraction:
      insertMixedFrac();
      break;
    case MainKey::reciprocal:
      insertReciprocal();
      break;
    case MainKey::factCycle:
      cycleFact();
      break;
    case MainKey::left:
      moveCursor(-1);
      break;
    case MainKey::right:
      moveCursor(1);
      break;
    case MainKey::up:
      handleMainUp();
      break;
    case MainKey::down:
      handleMainDown();
      break;
    case MainKey::backspace:
      backspace();
      break;
    case MainKey::clear:
      clearEntry();
      break;
    case MainKey::allClear:
      allClear();
      break;
    case MainKey::off:
      enterOff();
      break;
    case MainKey::enter:
      evaluateAndPush();
      break;
    case MainKey::toggleApprox:
      // With a blank line the key switches the form of the result; otherwise the conversion sign
      // is typed into the line. The fraction key below follows the same rule.
      if (inputIsBlank()) {
        toggleExactDecimal();
      } else {
        insert(u"◄►");
      }
      break;
    case MainKey::fracDecSwap:
      if (inputIsBlank()) {
        toggleFracDec();
      } else {
        insert(u"►f◄►d");
      }
      break;
    case MainKey::sto:
      enterStoMode();
      break;
    case MainKey::toggleInsertMode:
      state_.insertMode = !state_.insertMode;
      break;
    case MainKey::varCycle:
      cycleVariable();
      break;
    case MainKey::otherView:
      break;
  }
}

// Ends every cycle that this key does not continue, so that a later press starts afresh. The three
// trigonometric keys share one text: sin followed by cos keeps trigCycleText, while sin followed
// by pi resets it and keeps only piCycleText.
void CalculatorController::forgetCycleStates(std::u16string_view key) {
  if (key != u"expcycle") state_.expCycleText.reset();
  if (key != u"pi") state_.piCycleText.reset();
  if (key != u"sin" && key != u"cos" && key != u"tan") state_.trigCycleText.reset();
  if (key != u"factcycle") state_.factCycleText.reset();
  if (key != u"lnlogcycle") state_.lnLogCycleText.reset();
  if (key != u"varcycle") state_.varCycleText.reset();
}

// Returns to an empty main view and gives up a pending store, STO mode and an armed 2nd. History,
// variables, mode settings and the stored operation are left as they are.
void CalculatorController::allClear() {
  state_.recallIndex = 0;
  state_.input.clear();
  state_.cursor = 0;
  state_.result.clear();
  state_.exactForm.reset();
  state_.shift = false;
  state_.stoPending = false;
  state_.stoActive = false;
  state_.stoTarget.reset();
  state_.exitedExp = false;
  state_.insertMode = false;
  state_.hiddenHistory = 0;
  state_.opCount = 0;
  state_.view = CalcView::main;
}

// The line and the result are not cleared, so "on", which only sets the view back to main, brings
// them up again.
void CalculatorController::enterOff() {
  state_.shift = false;
  state_.stoPending = false;
  state_.view = CalcView::off;
}

void CalculatorController::cycleTheme() {
  state_.theme = state_.theme == CalcTheme::original ? CalcTheme::ql : CalcTheme::original;
}

}  // namespace numeryx
