#!/usr/bin/env python3
"""Writes exact_lines.tsv: input lines with the result line and exact form the calculator must
show, and their value, computed by SymPy from an expression written independently of the line.

A value is exact when SymPy finds it to be a rational, a rational multiple of pi or of the
square root of a whole number; every other value is shown as a decimal. The line asks for a kind
of form by what it holds: a fraction template for fractions, pi for multiples of pi, a root or
sin/cos/tan for roots. A form wider than 15 cells stays behind the decimal.

Run: python3 gen_exact_lines.py > exact_lines.tsv
"""
import sympy
from sympy import Rational as R, pi, sqrt, sin, cos, tan, log, E, factorial, binomial, ff

RESULT_LINE_CELLS = 15
DEG = pi / 180
GRAD = pi / 200

# (angle mode, input line, SymPy value)
CASES = [
    # fractions, decimals typed in the line, mixed numbers
    ("deg", "frac(1,1009)+frac(1,1013)", R(1, 1009) + R(1, 1013)),
    ("deg", "frac(1,3)+frac(1,4)", R(1, 3) + R(1, 4)),
    ("deg", "frac(2,3)+1", R(2, 3) + 1),
    ("deg", "mfrac(1,1,2)+frac(1,3)", R(3, 2) + R(1, 3)),
    ("deg", "mfrac(-2,3,4)×2", R(-11, 4) * 2),
    ("deg", "frac(0.05,3)", R(5, 100) / 3),
    ("deg", "frac(1,3)×0.05", R(1, 3) * R(1, 20)),
    ("deg", "frac(1,3)+1.5E-2", R(1, 3) + R(15, 1000)),
    ("deg", "frac(2,3)^(-2)", R(2, 3) ** -2),
    ("deg", "frac(1,2)^10", R(1, 2) ** 10),
    ("deg", "frac(5!,7)", factorial(5) / R(7)),
    ("deg", "frac(5 nCr 2,3)", binomial(5, 2) / R(3)),
    ("deg", "frac(10 nPr 3,7)", ff(10, 3) / R(7)),
    ("deg", "frac(50%,3)", R(50, 100) / 3),
    ("deg", "frac(1,3)-frac(1,3)", R(0)),
    ("deg", "frac(6,3)", R(6, 3)),
    ("deg", "frac(-1,3)-frac(1,6)", R(-1, 3) - R(1, 6)),
    ("deg", "frac(1,7)+0.5", R(1, 7) + R(1, 2)),
    ("deg", "frac(1,123456789)+frac(1,987654321)", R(1, 123456789) + R(1, 987654321)),
    ("deg", "frac(20!,3)", factorial(20) / R(3)),
    ("deg", "frac(abs(-3),4)", R(3, 4)),
    # inexact lines: the result is a decimal whatever template they hold
    ("deg", "frac(ln(0.05),ln(frac(5,6)))", log(R(1, 20)) / log(R(5, 6))),
    ("deg", "frac(1,2)ln(31)", R(1, 2) * log(31)),
    ("deg", "frac(1,7)+e", R(1, 7) + E),
    ("deg", "frac(1,3)+√(2)", R(1, 3) + sqrt(2)),
    ("deg", "frac(1,π)", 1 / pi),
    ("deg", "π^2", pi ** 2),
    ("deg", "π+1", pi + 1),
    ("deg", "√(2)+1", sqrt(2) + 1),
    ("deg", "ⁿ√(3,2)", sympy.root(2, 3)),
    # multiples of π
    ("deg", "π÷2", pi / 2),
    ("deg", "2π", 2 * pi),
    ("deg", "frac(π,2)×3", pi / 2 * 3),
    ("deg", "frac(π,3)+frac(π,6)", pi / 3 + pi / 6),
    ("deg", "frac(3π,4)", 3 * pi / 4),
    ("deg", "-frac(π,6)", -pi / 6),
    ("deg", "π-π", R(0)),
    ("deg", "frac(π,π)+frac(1,3)", R(4, 3)),
    ("deg", "frac(1000π,7)", 1000 * pi / 7),
    # roots and their rational multiples
    ("deg", "√(8)", sqrt(8)),
    ("deg", "√(330)", sqrt(330)),
    ("deg", "frac(1,√(2))", 1 / sqrt(2)),
    ("deg", "1÷(2√(2))", 1 / (2 * sqrt(2))),
    ("deg", "√(12)×√(3)", sqrt(12) * sqrt(3)),
    ("deg", "√(2)+√(8)", sqrt(2) + sqrt(8)),
    ("deg", "√(frac(1,3))", sqrt(R(1, 3))),
    ("deg", "√(0.5)", sqrt(R(1, 2))),
    ("deg", "√(2)^3", sqrt(2) ** 3),
    ("deg", "frac(√(3),√(2))", sqrt(3) / sqrt(2)),
    ("deg", "frac(1,4)^0.5", R(1, 4) ** R(1, 2)),
    ("deg", "ⁿ√(3,8)", R(2)),
    ("deg", "ⁿ√(3,frac(8,27))", R(2, 3)),
    ("deg", "√(frac(2022,1022117))", sqrt(R(2022, 1022117))),
    # sin, cos and tan at the angles of a school table
    ("deg", "sin(45)", sin(45 * DEG)),
    ("deg", "cos(30)", cos(30 * DEG)),
    ("deg", "tan(60)", tan(60 * DEG)),
    ("deg", "tan(30)", tan(30 * DEG)),
    ("deg", "sin(30)", sin(30 * DEG)),
    ("deg", "frac(sin(30),3)", sin(30 * DEG) / 3),
    ("deg", "sin(135)", sin(135 * DEG)),
    ("deg", "cos(150)", cos(150 * DEG)),
    ("deg", "sin(-45)", sin(-45 * DEG)),
    ("deg", "tan(225)", tan(225 * DEG)),
    ("deg", "sin(20)", sin(20 * DEG)),
    ("deg", "sin(15)", sin(15 * DEG)),
    ("deg", "√(2)sin(45)", sqrt(2) * sin(45 * DEG)),
    ("deg", "sin(45)cos(45)", sin(45 * DEG) * cos(45 * DEG)),
    ("rad", "sin(frac(π,4))", sin(pi / 4)),
    ("rad", "cos(frac(π,6))", cos(pi / 6)),
    ("rad", "tan(frac(π,3))", tan(pi / 3)),
    ("rad", "cos(frac(2π,3))", cos(2 * pi / 3)),
    ("rad", "sin(1)", sin(1)),
    ("rad", "sin(30°)", sin(30 * DEG)),
    ("grad", "sin(50)", sin(50 * GRAD)),
    ("grad", "cos(frac(100,3))", cos(R(100, 3) * GRAD)),
    ("grad", "tan(150)", tan(150 * GRAD)),
]


def asks_for(line):
    roots = "√" in line or any(f + "(" in line for f in ("sin", "cos", "tan"))
    return {"one": "frac(" in line, "pi": "π" in line, "root": roots}


def form_of(value):
    """(kind, text, cells) of an exact value that is no whole number, or None."""
    value = sympy.nsimplify(value) if value.is_Float else sympy.simplify(value)
    if value.is_Rational:
        if value.q == 1:
            return None
        n, d = str(value.p), str(value.q)
        return "one", f"frac({n},{d})", max(len(n), len(d))
    multiple = sympy.simplify(value / pi)
    if multiple.is_Rational:
        n = multiple.p
        top = "π" if n == 1 else "-π" if n == -1 else f"{n}π"
        return "pi", over(top, len(top), multiple.q)
    square = sympy.simplify(value ** 2)
    if square.is_Rational and not value.is_Rational:
        factor, root = value.as_coeff_Mul()
        radicand = root ** 2
        assert radicand.is_Integer and factor.is_Rational, value
        k = factor.p
        head = "" if k == 1 else "-" if k == -1 else str(k)
        top = f"{head}√({radicand})"
        return "root", over(top, len(head) + 1 + len(str(radicand)), factor.q)
    return None


def over(top, top_cells, d):
    if d == 1:
        return top, top_cells
    return f"frac({top},{d})", max(top_cells, len(str(d)))


def decimal(value):
    """Ten significant digits as the result line writes them: 1.5E-9, 8.1E17."""
    mantissa, _, exponent = ("%.10g" % float(value)).partition("e")
    return mantissa + ("E" + str(int(exponent)) if exponent else "")


def main():
    print("# angle\tline\tresult\texact form\tvalue")
    for angle, line, value in CASES:
        found = form_of(value)
        shown = decimal(value)
        exact_form = "-"
        if found:
            kind, (text, cells) = found[0], found[1:] if len(found) == 3 else found[1]
            if asks_for(line)[kind]:
                exact_form = text
                if cells <= RESULT_LINE_CELLS:
                    shown = text
        print(f"{angle}\t{line}\t{shown}\t{exact_form}\t{sympy.N(value, 17)}")


if __name__ == "__main__":
    main()
