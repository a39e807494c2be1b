#pragma once

namespace numeryx {

// n nCr r and n nPr r for whole n, r >= 0, computed exactly and rounded once, so that they hold
// for every n a double can hold (200 nCr 2 is 19900, 10^15 nCr 3 is 1.6666666666666617e44). A
// choice of more than n is 0 ways. Throws EvalError: "Fakultaet nur fuer ganze Zahlen >= 0" for
// other arguments, "Wert zu gross" when the count exceeds the double range.
double combinations(double n, double r);
double permutations(double n, double r);

}  // namespace numeryx
