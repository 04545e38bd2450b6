#!/usr/bin/env python3
"""Writes airy_table.inc: Ai and Ai' at complex points, and roots of the residue series, computed
with mpmath at 40 digits, as an independent reference for the double-precision Airy function and
the root finder of the ground-wave model.

The points lie where the model takes Ai: on rays just below the negative real axis, where the
roots of w'(t) = q w(t), w(t) = Ai(t exp(-2 pi i / 3)) put the argument (arg z from pi to about
pi + 0.38 over the model's whole domain, |z| from 1 to 100), and on the rays either side of the
switch between the expansions at |arg z| = 2 pi / 3, each ray at moduli through the switch
between the Maclaurin series and the expansions at |z| = 6.

The roots are traced from q = 0, where the s-th root is the s-th zero of w', along the straight
path to q by dt/dq = 1 / (t - q^2) (classical Runge-Kutta in many small steps), then polished by
Newton's method on the 40-digit functions.

Run it from this folder: python3 airy_table.py > airy_table.inc
"""
import mpmath as mp

mp.mp.dps = 40

# Rays in arg z: the residue roots' band below the negative axis (pi + delta, written as
# -(pi - delta)), the positive axis, and the expansions' switch at 2 pi / 3 from either side.
RAYS = [
    mp.pi,
    -(mp.pi - mp.mpf("0.05")),
    -(mp.pi - mp.mpf("0.15")),
    -(mp.pi - mp.mpf("0.25")),
    -(mp.pi - mp.mpf("0.38")),
    mp.mpf(0),
    mp.pi / 3,
    2 * mp.pi / 3 - mp.mpf("0.01"),
    2 * mp.pi / 3 + mp.mpf("0.01"),
    -(2 * mp.pi / 3 - mp.mpf("0.01")),
    -(2 * mp.pi / 3 + mp.mpf("0.01")),
]
MODULI = ["0.5", "1", "2", "3.5", "5", "5.9", "5.99", "5.999999", "6.000001", "6.01", "6.1",
          "8", "12", "20", "35", "60", "100"]

# Impedance terms q of grounds across the domain (frequency MHz, conductivity mS/m,
# permittivity), as the model computes them: small (sea), between, and large (poor ground).
Q_VALUES = [
    ("0.54 MHz, sea", mp.mpc("0.063002214366846346", "-0.063032883313039412")),
    ("1 MHz, 100 mS/m", mp.mpc("0.74131325199232689", "-0.74794120075319692")),
    ("1 MHz, 5 mS/m", mp.mpc("3.0008902127957433", "-3.5824450418892142")),
    ("1.7 MHz, 2 mS/m", mp.mpc("4.6028120164413551", "-9.2706040265529488")),
    ("1.7 MHz, 0.1 mS/m", mp.mpc("0.43388676402204163", "-13.270911744467949")),
]
MODES = [1, 2, 3, 4, 5, 6, 8, 12, 20, 50, 100, 200]

TO_AIRY = mp.expj(-2 * mp.pi / 3)
ROOT_DIRECTION = mp.expj(-mp.pi / 3)


def w_and_prime(t):
    z = TO_AIRY * t
    return mp.airyai(z), TO_AIRY * mp.airyai(z, derivative=1)


def residue_root(q, s, steps=400):
    t = -mp.airyaizero(s, derivative=1) * ROOT_DIRECTION
    h = q / steps
    slope = lambda q0, t0: 1 / (t0 - q0 * q0)
    for i in range(steps):
        q0 = h * i
        k1 = slope(q0, t)
        k2 = slope(q0 + h / 2, t + h / 2 * k1)
        k3 = slope(q0 + h / 2, t + h / 2 * k2)
        k4 = slope(q0 + h, t + h * k3)
        t += h / 6 * (k1 + 2 * k2 + 2 * k3 + k4)
    for _ in range(60):
        w, wp = w_and_prime(t)
        # g = w' - q w, g' = t w - q w' by Airy's equation.
        step = (wp - q * w) / (t * w - q * wp)
        t -= step
        if abs(step) < mp.mpf(10) ** -35 * abs(t):
            break
    w, wp = w_and_prime(t)
    assert abs(wp - q * w) < mp.mpf(10) ** -30 * (abs(wp) + abs(q * w)), (q, s)
    return t


def number(x):
    # 17 significant digits name a double exactly; repr gives the shortest that does.
    return repr(float(x))


def cplx(z):
    return "{%s, %s}" % (number(mp.re(z)), number(mp.im(z)))


def main():
    print("// Written by airy_table.py beside it (mpmath, 40 digits); do not edit by hand.")
    print("// Ai and Ai' at complex points: {z, Ai(z), Ai'(z)}.")
    print("const airy_reference airy_references[] = {")
    for arg in RAYS:
        for r in MODULI:
            z = mp.mpf(r) * mp.expj(arg)
            if arg == mp.pi:
                z = mp.mpc(-mp.mpf(r), 0)  # on the axis itself, not a rounding off it
            # The values at the point the test's doubles hold, not at the ray's exact point.
            z = mp.mpc(float(mp.re(z)), float(mp.im(z)))
            print("    {%s, %s, %s}," % (cplx(z), cplx(mp.airyai(z)), cplx(mp.airyai(z, derivative=1))))
    print("};")
    print()
    print("// Roots t_s of w'(t) = q w(t): {ground, q, mode s, t_s}.")
    print("const residue_root_reference residue_root_references[] = {")
    for name, q in Q_VALUES:
        for s in MODES:
            print('    {"%s", %s, %d, %s},' % (name, cplx(q), s, cplx(residue_root(q, s))))
    print("};")


if __name__ == "__main__":
    main()
