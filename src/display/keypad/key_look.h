#pragma once

namespace numeryx {

// The colour class of a key; the key log colours its entries the same way.
enum class ButtonStyleKind { shift, function, digit, enter, darkGray };

// Drawn key faces that a plain label cannot express.
enum class KeyFace {
  label,         // the key's label text
  stacked,       // the label above a smaller text ("sin" over "sin⁻¹")
  expTen,        // e□ 10□
  factNcrNpr,    // ! beside nCr over nPr
  piEI,          // π beside e over i
  variable,      // x beside y z t over a b c d
  toggleApprox,  // ◄► ≈
  power,         // x with a raised □
  fraction,      // □ over a bar over □
};

// Drawings shown in the 2nd-label strip instead of text.
enum class SecondFace { none, moon, document, acute };

}  // namespace numeryx
