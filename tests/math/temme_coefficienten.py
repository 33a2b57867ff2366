#!/usr/bin/env python3
# Prints the coefficient table of math/Temme.cpp: the power series in eta of
# Temme's c_k(eta) for the incomplete gamma function, from
#   c_0 = 1 / (lambda - 1) - 1 / eta,
#   c_k = (c_{k-1}'(eta) + (-1)^k g_k eta / (lambda - 1)) / eta,
# with lambda(eta) the inverse of eta^2 / 2 = lambda - 1 - log lambda near 1
# and g_k the coefficients of Stirling's series for the gamma function, all
# in exact rationals. Each row ends where its terms stay below 1e-21 for
# |eta| <= 0.48 and a >= 20.   Usage: temme_coefficienten.py > table
from decimal import Decimal, getcontext
from fractions import Fraction as F

from sympy import bernoulli

ORDE, RIJEN, ETA, A, GRENS = 70, 20, 0.48, 20, 1e-21


def mul(a, b):
    r = [F(0)] * ORDE
    for i, x in enumerate(a):
        if x:
            for j in range(ORDE - i):
                r[i + j] += x * b[j]
    return r


def inv(a):
    r = [F(0)] * ORDE
    r[0] = 1 / a[0]
    for n in range(1, ORDE):
        r[n] = -sum(a[j] * r[n - j] for j in range(1, n + 1)) / a[0]
    return r


# mu = lambda - 1 as a series in eta: mu - log(1 + mu) = eta^2 / 2, one
# coefficient fixed per round from the lowest wrong one.
mu = [F(0)] * ORDE
mu[1] = F(1)
while True:
    f, macht, j = [F(0)] * ORDE, mul(mu, mu), 2
    while j < ORDE and any(macht):
        f = [x + F((-1) ** j, j) * y for x, y in zip(f, macht)]
        macht, j = mul(macht, mu), j + 1
    f[2] -= F(1, 2)
    i = next((i for i, x in enumerate(f) if x), None)
    if i is None:
        break
    mu[i - 1] -= f[i]
assert mu[:5] == [0, 1, F(1, 3), F(1, 36), F(-1, 270)]
S = inv(mu[1:] + [F(0)])  # eta / mu

# Stirling's series: Gamma(z) ~ e^-z z^z sqrt(2 pi / z) sum g_k z^-k.
e = [F(0)] * (RIJEN + 2)
for m in range(1, (RIJEN + 3) // 2 + 1):
    if 2 * m - 1 < len(e):
        e[2 * m - 1] = F(bernoulli(2 * m)) / (2 * m * (2 * m - 1))
g = [F(1)] + [F(0)] * (len(e) - 1)
for n in range(1, len(e)):
    g[n] = sum(k * e[k] * g[n - k] for k in range(1, n + 1)) / n
assert g[1:4] == [F(1, 12), F(1, 288), F(-139, 51840)]

c = [S[1:] + [F(0)]]
for k in range(1, RIJEN):
    d = [(i + 1) * c[-1][i + 1] for i in range(ORDE - 1)] + [F(0)]
    teller = [x + (-1) ** k * g[k] * s for x, s in zip(d, S)]
    assert teller[0] == 0
    c.append(teller[1:] + [F(0)])
assert c[0][:3] == [F(-1, 3), F(1, 12), F(-2, 135)] and c[1][0] == F(-1, 540)

getcontext().prec = 30
rijen = []
for k in range(RIJEN):
    if k and abs(float(c[k][0])) * A**-k < GRENS:
        break
    bruikbaar = ORDE - 2 * k - 2
    laatste = max(n for n in range(bruikbaar) if abs(float(c[k][n])) * ETA**n * A**-k >= GRENS)
    rijen.append(c[k][: laatste + 1])
for k, r in enumerate(rijen):
    lit = (format(Decimal(x.numerator) / Decimal(x.denominator), ".24e") + "L" for x in r)
    print("constexpr Extended C%d[] = {%s};" % (k, ", ".join(lit)))
# The terms a call needs: for a >= A_i and |eta| <= E_j, the length of each
# row that keeps every term at or above 1e-21.
AS, ES = [20, 200, 2000, 20000], [0.48 / 2**j for j in range(7, -1, -1)]
print("constexpr Extended AGrens[] = {%s};" % ", ".join("%gL" % x for x in AS))
print("constexpr Extended EtaGrens[] = {%s};" % ", ".join("%gL" % x for x in ES))
print("constexpr unsigned char Lengte[%d][%d][%d] = {" % (len(AS), len(ES), len(rijen)))
for a in AS:
    print("  {")
    for eta in ES:
        lengte = []
        for k, r in enumerate(rijen):
            groot = [n for n, x in enumerate(r) if abs(float(x)) * eta**n * a**-k >= GRENS]
            lengte.append(max(groot) + 1 if groot else 0)
        print("    {%s}," % ", ".join(map(str, lengte)))
    print("  },")
print("};")
