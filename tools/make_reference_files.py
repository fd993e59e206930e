#!/usr/bin/env python3
"""Writes the delivered reference files data/cg.txt, data/rr.txt and data/te.txt.

    python3 tools/make_reference_files.py            writes the three files
    python3 tools/make_reference_files.py --check    compares them, writes nothing
    python3 tools/make_reference_files.py --table    also prints every girder's values

An optional folder argument replaces the repository's data/ folder.

The files are code page 932 ("×" is 81 7E), CR LF after every line, no
byte-order mark, the way the program writes them itself. Standard library only.

Girder sections (cg.txt)
------------------------
Rolled H-shapes of JIS G 3192 (熱間圧延形鋼の形状, 寸法, 質量及びその許容差),
table of the standard sectional dimensions of H-sections, in the current
edition. All properties are computed here from the nominal dimensions
H×B×t1×t2 and the fillet radius r of the section's series, which comes from
src/core/calc/filletradii.txt, the one table of r by series that the program
itself compiles in (13 mm up to the 600 series, 18 mm for the 700, 800 and
900 series). The fillets are the four spandrels between the web, the flanges
and a quarter circle of radius r.

  A  = 2·B·t2 + (H − 2·t2)·t1 + (4 − π)·r²
  w  = A · 7850 kg/m³                          (kg/m)
  Ix, Iy: flanges, web and the four fillets, each fillet with its own second
     moment plus area × distance², its centroid (10 − 3π)/(12 − 3π)·r from
     the web face and from the flange's inner face
  Zx = Ix / (H/2),  Zy = Iy / (B/2)

  ib: the radius of gyration about the web axis of the T-section formed by
     the compression flange, the web from the flange down to H/6 from the
     outer face, and the two root fillets of that flange:
        ib = sqrt(I_T / A_T),  A_T = B·t2 + t1·(H/6 − t2) + 2·a_fillet
     This is the reading of the makers' catalogues: it gives their printed ib
     and η for the sections in PUBLISHED below to the last digit, and it is
     the i of the program's lateral buckling check by the notification
     (告示第1024号). The reading used before (the fillets and one sixth of
     the flat web H − 2·t2 − 2·r) came out 0.3 to 1 % low.
  η  = ib · H / Af,  Af = B·t2 (the compression flange alone), from the
     unrounded ib.

w, Ix, Zx, Zy, ib and η are written with three significant figures, as the
tables give them.

  maxlb: the largest lateral buckling length lb (m, two decimals, rounded
     down) at which the program's own allowable bending stress still reaches
     ft for F = 235 N/mm² and E = 20500 kN/cm², computed from the ib and η
     as written in the file and with the program's arithmetic (64-bit
     mantissa for every operation, each result stored as a double and
     rounded half-up):
        ft       = R3(235 / 1.5 / 10)                      = 15.667
        LambdaSq = R2(π² · E / 0.9 / ft)
        lambdaBa = R2(lb · 100 / ib)
        fba      = R3((1 − 0.4 · lambdaBa² / LambdaSq) · ft)
        lambdaBb = R2(lb / ib · η · 10)
        fbb      = R3(90 / lambdaBb · 9.80665)
     fb reaches ft when max(fba, fbb) ≥ ft. fba is below ft for every lb the
     table reaches, so maxlb is where fbb falls below ft: at lb = maxlb the
     buckling formulas still give fb = ft, at maxlb + 0.01 they give less.
     lambdaBb = lb·η/ib·10 is lb·H/Af·10 in exact numbers, but maxlb is
     found with the three-figure ib and η, so a change of the ib reading
     moves it by a centimetre or two where those figures round differently.

Rails (rr.txt)
--------------
name, w (kg/m), H height (mm), B base width (mm), T head width (mm), the
nominal values of the standards' dimension tables:
  22kg              JIS E 1103 (軽レール), table of shapes and dimensions
  30kgA, 37kgA,
  50kgN, 60kg       JIS E 1101 (普通レール及び分岐器類用特殊レール), table of
                    shapes and dimensions of the ordinary rails
  CR73, CR100       JIS E 1101, the crane rails of the same standard
The names have no blanks or commas: a blank would split the name field.

Coefficients (te.txt)
---------------------
Impact 1.2, braking 0.1, perpendicular horizontal force 0.15, deflection
limit L/1200, base strength F = 235 N/mm² (SS400, SM400 up to 40 mm) and
Young's modulus E = 20500 kN/cm². They are start values for the engineer to
set for the crane and the standard at hand.
"""

import argparse
import math
import sys
from decimal import ROUND_FLOOR, ROUND_HALF_UP, Decimal
from fractions import Fraction
from pathlib import Path

# H, B, t1, t2 in mm: JIS G 3192, narrow, medium and wide flange series
# from the 300 to the 900 series, the sizes a crane runway girder is made of.
# Their fillet radius r comes from FILLET_RADII_FILE.
GIRDERS = [
    (300, 150, 6.5, 9),
    (294, 200, 8, 12),
    (294, 302, 12, 12),
    (300, 300, 10, 15),
    (300, 305, 15, 15),
    (346, 174, 6, 9),
    (350, 175, 7, 11),
    (340, 250, 9, 14),
    (344, 348, 10, 16),
    (350, 350, 12, 19),
    (396, 199, 7, 11),
    (400, 200, 8, 13),
    (390, 300, 10, 16),
    (446, 199, 8, 12),
    (450, 200, 9, 14),
    (440, 300, 11, 18),
    (496, 199, 9, 14),
    (500, 200, 10, 16),
    (482, 300, 11, 15),
    (488, 300, 11, 18),
    (596, 199, 10, 15),
    (600, 200, 11, 17),
    (582, 300, 12, 17),
    (588, 300, 12, 20),
    (594, 302, 14, 23),
    (692, 300, 13, 20),
    (700, 300, 13, 24),
    (792, 300, 14, 22),
    (800, 300, 14, 26),
    (890, 299, 15, 23),
    (900, 300, 16, 28),
]

# Published table values (w kg/m, Ix cm4, Zx cm3, Zy cm3, ib cm, η) that the
# written ones must equal to their printed digits.
PUBLISHED = {
    (300, 150, 6.5, 9): ("36.7", "7210", "481", "67.7", "3.87", "8.61"),
    (400, 200, 8, 13): ("65.4", "23500", "1170", "174", "5.29", "8.13"),
    (600, 200, 11, 17): ("103", "75600", "2520", "227", "5.09", "8.98"),
}

# name, w (kg/m), H (mm), B (mm), T (mm)
RAILS = [
    ("22kg", "22.3", "93.66", "93.66", "50.8"),  # JIS E 1103
    ("30kgA", "30.1", "107.95", "107.95", "60.33"),  # JIS E 1101
    ("37kgA", "37.2", "122.24", "122.24", "62.71"),  # JIS E 1101
    ("50kgN", "50.4", "153", "127", "65"),  # JIS E 1101
    ("60kg", "60.8", "174", "145", "65"),  # JIS E 1101
    ("CR73", "73.3", "135", "140", "100"),  # JIS E 1101, crane rail
    ("CR100", "100.2", "150", "155", "120"),  # JIS E 1101, crane rail
]

COEFFICIENTS = ["1.2", "0.1", "0.15", "1200", "235", "20500"]

FILLET_RADII_FILE = Path(__file__).resolve().parent.parent / "src" / "core" / "calc" / "filletradii.txt"

TIMES = "\u00d7"
DENSITY = 7850.0  # kg/m³
F_BASE = 235  # N/mm²
E_YOUNG = "20500"  # kN/cm²


# --- section properties (mm, then cm) -------------------------------------


def fillet(r):
    """Area, centroid distance from both straight edges and own second moment
    (about the centroidal axis parallel to an edge) of one fillet: the square
    of side r at the corner minus the quarter disc centred r from both edges."""
    area = (1 - math.pi / 4) * r * r
    e = (10 - 3 * math.pi) / (12 - 3 * math.pi) * r
    disc_area = math.pi * r * r / 4
    disc_centroid = r - 4 * r / (3 * math.pi)  # from the edge
    disc_about_edge = math.pi * r**4 / 16 - disc_area * (4 * r / (3 * math.pi)) ** 2 + disc_area * disc_centroid**2
    about_edge = r**4 / 3 - disc_about_edge
    return area, e, about_edge - area * e * e


def fillet_radii(path=FILLET_RADII_FILE):
    """{(H, B): r} in mm from the table by series: one series a line, its name,
    r and the sizes "HxB" that belong to it; "#" starts a comment."""
    radii = {}
    for line in path.read_text(encoding="utf-8").splitlines():
        fields = line.split("#", 1)[0].split()
        if len(fields) < 3:
            continue
        r = Decimal(fields[1])
        for size in fields[2:]:
            H, B = size.split("x")
            radii[(Decimal(H), Decimal(B))] = r
    return radii


def fillet_radius(radii, H, B):
    key = (Decimal(repr(H)), Decimal(repr(B)))
    if key not in radii:
        sys.exit(f"{FILLET_RADII_FILE} lists no series for {H}x{B}")
    return float(radii[key])


def properties(H, B, t1, t2, r):
    """w (kg/m), Ix (cm4), Zx (cm3), Zy (cm3), ib (cm), η of an H-shape."""
    hw = H - 2 * t2
    a, e, i_own = fillet(r)
    area = 2 * B * t2 + hw * t1 + 4 * a
    ix = (
        2 * (B * t2**3 / 12 + B * t2 * ((H - t2) / 2) ** 2)
        + t1 * hw**3 / 12
        + 4 * (i_own + a * (hw / 2 - e) ** 2)
    )
    iy = 2 * t2 * B**3 / 12 + hw * t1**3 / 12 + 4 * (i_own + a * (t1 / 2 + e) ** 2)
    depth = H / 6 - t2
    t_area = B * t2 + 2 * a + t1 * depth
    t_inertia = t2 * B**3 / 12 + depth * t1**3 / 12 + 2 * (i_own + a * (t1 / 2 + e) ** 2)
    ib = math.sqrt(t_inertia / t_area)
    eta = ib * H / (B * t2)
    return (
        area * 1e-6 * DENSITY,
        ix / 1e4,
        ix / (H / 2) / 1e3,
        iy / (B / 2) / 1e3,
        ib / 10,
        eta,
    )


def significant(x, figures=3):
    """x with `figures` significant figures, half up, without exponent."""
    d = Decimal(repr(x))
    exponent = d.adjusted() - figures + 1
    rounded = d.quantize(Decimal(1).scaleb(exponent), rounding=ROUND_HALF_UP)
    return format(rounded, "f")


def mm(x):
    return format(Decimal(repr(x)).normalize(), "f")


def girder_name(H, B, t1, t2):
    return "H-" + TIMES.join(mm(v) for v in (H, B, t1, t2))


# --- the program's arithmetic ----------------------------------------------
# Every operation is rounded to the 64-bit mantissa of the x87 extended
# format; stored results are rounded to a double.


def round_bits(x, bits):
    x = Fraction(x)
    if x == 0:
        return x
    sign = -1 if x < 0 else 1
    x = abs(x)
    exponent = x.numerator.bit_length() - x.denominator.bit_length()
    if Fraction(2) ** exponent > x:
        exponent -= 1
    scale = Fraction(2) ** (bits - 1 - exponent)
    scaled = x * scale
    kept = scaled.numerator // scaled.denominator
    rest = scaled - kept
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and kept % 2 == 1):
        kept += 1
    return sign * kept / scale


def ext(x):
    return round_bits(x, 64)


def dbl(x):
    return round_bits(x, 53)


def parse(text):
    """parseNumber: the double nearest to the text."""
    return dbl(Fraction(text))


def round_half_up(stored, decimals):
    """roundHalfUp on a stored double (values here are all positive)."""
    scale = 10**decimals
    s = stored * scale
    k = s.numerator // s.denominator
    kept = k + 1 if s - k >= Fraction(1, 2) else k
    return dbl(Fraction(kept, scale))


PI = ext(Fraction("3.14159265358979323846264338327950288419716939937510582097494459"))
PI_SQUARED = ext(PI * PI)
GRAVITY = ext(Fraction("9.80665"))
POINT_NINE = ext(Fraction("0.9"))
POINT_FOUR = ext(Fraction("0.4"))
FT = round_half_up(dbl(ext(ext(Fraction(F_BASE) / Fraction(3, 2)) / 10)), 3)
LAMBDA_SQ = round_half_up(dbl(ext(ext(ext(PI_SQUARED * parse(E_YOUNG)) / POINT_NINE) / FT)), 2)


def allowable_bending_reaches_ft(lb_text, ib_text, eta_text):
    """Whether max(fba, fbb) reaches ft at this lb with the file's ib and η."""
    lb, ib, eta = parse(lb_text), parse(ib_text), parse(eta_text)
    lambda_ba = round_half_up(dbl(ext(ext(lb * 100) / ib)), 2)
    fba = round_half_up(
        dbl(ext((1 - ext(ext(ext(POINT_FOUR * lambda_ba) * lambda_ba) / LAMBDA_SQ)) * FT)), 3
    )
    lambda_bb = round_half_up(dbl(ext(ext(ext(lb / ib) * eta) * 10)), 2)
    fbb = round_half_up(dbl(ext(ext(90 / lambda_bb) * GRAVITY)), 3)
    return max(fba, fbb) >= FT


def maxlb(ib_text, eta_text):
    """The largest lb in centimetre steps at which fb still reaches ft."""
    # A first guess from fbb alone, then the exact formulas on both sides.
    guess = float(90 * 9.80665 / 15.667) * float(ib_text) / float(eta_text) / 10
    cents = int(Decimal(repr(guess)).scaleb(2).to_integral_value(rounding=ROUND_FLOOR))

    def text(c):
        return format(Decimal(c).scaleb(-2), "f")

    while not allowable_bending_reaches_ft(text(cents), ib_text, eta_text):
        cents -= 1
    while allowable_bending_reaches_ft(text(cents + 1), ib_text, eta_text):
        cents += 1
    # fbb falls with lb: nothing further out reaches ft again.
    for later in range(cents + 1, cents + 300):
        assert not allowable_bending_reaches_ft(text(later), ib_text, eta_text), (ib_text, later)
    return text(cents)


# --- the files ---------------------------------------------------------------


def girder_rows():
    radii = fillet_radii()
    rows = []
    for H, B, t1, t2 in GIRDERS:
        w, ix, zx, zy, ib, eta = properties(H, B, t1, t2, fillet_radius(radii, H, B))
        values = [significant(v) for v in (w, ix, zx, zy, ib, eta)]
        rows.append([girder_name(H, B, t1, t2)] + values + [maxlb(values[4], values[5])])
    return rows


def check_published(rows):
    by_name = {row[0]: row for row in rows}
    failures = []
    for (H, B, t1, t2), published in PUBLISHED.items():
        row = by_name[girder_name(H, B, t1, t2)]
        for heading, mine, theirs in zip(("w", "Ix", "Zx", "Zy", "ib", "η"), row[1:7], published):
            if mine != theirs:
                failures.append(f"{row[0]} {heading}: {mine} against {theirs}")
    return failures


def encoded(lines):
    return "".join(line + "\r\n" for line in lines).encode("cp932")


def files():
    rows = girder_rows()
    failures = check_published(rows)
    if failures:
        sys.exit("published values missed:\n" + "\n".join(failures))
    return rows, {
        "cg.txt": encoded(",".join(row) for row in rows),
        "rr.txt": encoded(",".join(rail) for rail in RAILS),
        "te.txt": encoded(COEFFICIENTS),
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", nargs="?", type=Path, default=Path(__file__).resolve().parent.parent / "data")
    parser.add_argument("--check", action="store_true", help="compare the files, write nothing")
    parser.add_argument("--table", action="store_true", help="print the girder values")
    args = parser.parse_args()

    rows, contents = files()
    if args.table:
        print(f"ft = {float(FT)}, LambdaSq = {float(LAMBDA_SQ)}")
        for row in rows:
            print("  ".join(row))
    stale = []
    for name, content in contents.items():
        path = args.folder / name
        if args.check:
            if not path.is_file() or path.read_bytes() != content:
                stale.append(str(path))
        else:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(content)
    if stale:
        sys.exit("not as generated: " + ", ".join(stale))


if __name__ == "__main__":
    main()
