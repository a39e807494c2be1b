#pragma once

#include <string>
#include <vector>

#include "state/editor/field_edit.h"

namespace numeryx {

enum class DistrFieldType { numeric, list };

// One line of a distribution form. The label is shown before the value and names the field;
// a numeric value is the expression as typed, a list value "L1".."L3", a read-only line's
// value its caption.
struct DistrField {
  std::u16string label;
  std::u16string value;
  DistrFieldType type = DistrFieldType::numeric;
  bool readOnly = false;
};

// The distribution flow: the function, the mode chosen for it, the form's fields and the
// single result with its STORE and action rows. The fields live until the next opening.
struct DistrState {
  std::u16string kind;   // the engine's function: "normalpdf", ... "poissoncdf", "invbinom"
  std::u16string title;  // "Normalpdf", "invNormal", "Binomialpdf", ..., "invBinomial"
  std::u16string mode;   // "", "SINGLE", "LIST" or "ALL"
  int modeIndex = 0;     // the option selected among the offered modes
  std::vector<DistrField> fields;
  int fieldIndex = 0;
  FieldEdit edit;                     // typed into the selected field, not yet committed
  std::u16string resultText;          // the single value as shown, or "Fehler"
  std::optional<double> resultValue;  // the single value itself, which STORE stores
  int storeIndex = 0;                 // 0..8 over "No", "x", "y", "z", "t", "a", "b", "c", "d"
  int storedIndex = 0;                // the STORE option last applied
  int resultRow = 0;                  // 0: the STORE row, 1: the action row
  int resultAction = 0;               // 0: "SOLVE AGAIN", 1: "QUIT"
};

}  // namespace numeryx
