#!/usr/bin/python3
"""The node module against the native kvt-calc: the same --batch output
(P with five decimals, the method used, the messages) byte for byte, on
random forms and on the forms where a method choice or a tail turns, and
the "Verdeling" window's chart (SVG) and table for some forms.
P_precies agrees to PRECIES_DIGITS significant digits: beyond them the
x87 C library's exp and log (off by up to 2.3 units in the last place)
and the web build's correctly rounded ones may differ.

    compare_native.py NATIVE_KVT_CALC NODE_KVT_CALC [FORMS]"""

import os
import random
import subprocess
import sys
import tempfile

NATIVE, NODE = sys.argv[1], sys.argv[2]
FORMS = int(sys.argv[3]) if len(sys.argv) > 3 else 10000
HEADER = "n,N,k,p,relatie,methode,onafhankelijk,zoek"
RELATIES = ["lt", "le", "eq", "ge", "gt"]
PRECIES_COLUMN = 9
PRECIES_DIGITS = 12
METHODEN = ["binomiaal-formule", "binomiaal-normaal", "poisson-formule", "poisson-normaal",
            "hypergeometrisch"]


def random_forms(rng, count):
    rows = []
    for _ in range(count):
        n = rng.choice([rng.randint(0, 30), rng.randint(0, 1000), rng.randint(0, 99999)])
        N = rng.choice([0, rng.randint(n, 99999) if n <= 99999 else 0, rng.randint(0, 99999)])
        k = rng.choice([rng.randint(0, max(n, 1)), int(n * rng.random()), n, 0])
        p = rng.choice(["%.5f" % rng.random(), "%.3f" % rng.random(), "%.1e" % rng.random(),
                        "0", "1", "0.5", "%.7f" % (rng.random() / 100)])[:7]
        rows.append("%d,%d,%d,%s,%s,%s,%d,%d" % (
            n, N, k, p, rng.choice(RELATIES), rng.choice(METHODEN), rng.randint(0, 1),
            rng.randint(0, 1)))
    return rows


def turning_forms():
    # The method choice of "Zoek methode" next to its limits, and far tails.
    rows = ["81,46545,80,0.9,ge,binomiaal-formule,0,1"]
    for n in (1, 2, 9, 10, 50, 81, 90, 91, 100, 1000, 99999):
        for p in ("0.0999999", "0.1", "0.1000001", "0.9", "0.5", "0.05", "0.01", "1e-5"):
            for zoek_afh in ("0,1", "1,1"):
                for rel in RELATIES:
                    rows.append("%d,%d,%d,%s,%s,binomiaal-formule,%s" % (
                        n, n * 10, n // 3, p, rel, zoek_afh))
    for n in (1000, 99999):
        for k in (0, 1, n // 2, n - 1, n):
            for m in METHODEN:
                rows.append("%d,%d,%d,0.5,lt,%s,1,0" % (n, 99999, k, m))
    return rows


def run(program, rows):
    text = HEADER + "\n" + "\n".join(rows) + "\n"
    done = subprocess.run([program, "--batch"], input=text.encode(), capture_output=True,
                          timeout=1800)
    return done.returncode, done.stdout.decode(errors="replace").splitlines()


def same(native, node):
    if native == node:
        return True
    a, b = native.split(","), node.split(",")
    if len(a) != len(b) or len(a) <= PRECIES_COLUMN:
        return False
    if a[:PRECIES_COLUMN] + a[PRECIES_COLUMN + 1:] != b[:PRECIES_COLUMN] + b[PRECIES_COLUMN + 1:]:
        return False
    try:
        x, y = float(a[PRECIES_COLUMN]), float(b[PRECIES_COLUMN])
    except ValueError:
        return False
    return abs(x - y) <= 10.0 ** -PRECIES_DIGITS * max(abs(x), abs(y))


# Charts and tables of the "Verdeling" window: bars one by one, touching,
# joined per pixel column, the normal curve, tiny P.
VERDELING_FORMS = [
    ["-n", "20", "-k", "10", "-p", "0.5"],
    ["-n", "300", "-k", "100", "-p", "0.3", "--relatie", "le"],
    ["-n", "99999", "-k", "0", "-p", "1", "--methode", "poisson-normaal", "--relatie", "lt"],
    ["-n", "5000", "-k", "2400", "-p", "0.5", "--methode", "binomiaal-normaal", "--relatie", "ge"],
    ["-n", "2000", "-N", "5000", "-k", "10", "-p", "0.3", "--methode", "hypergeometrisch"],
    ["-n", "99999", "-k", "99999", "-p", "0.5", "--relatie", "eq"],
]


def same_verdeling():
    """The chart's SVG and the table of both, byte for byte."""
    differ = 0
    with tempfile.TemporaryDirectory() as folder:
        for form in VERDELING_FORMS:
            out = {}
            for name, program in (("native", NATIVE), ("node", NODE)):
                svg = os.path.join(folder, name + ".svg")
                subprocess.run([program] + form + ["--grafiek", svg], check=True,
                               capture_output=True, timeout=600)
                tabel = subprocess.run([program] + form + ["--tabel"], check=True,
                                       capture_output=True, timeout=600).stdout
                with open(svg, "rb") as f:
                    out[name] = (f.read(), tabel)
            if out["native"] != out["node"]:
                differ += 1
                print("chart or table differs: %s" % " ".join(form))
    return differ


def main():
    verdeling_differ = same_verdeling()
    rows = random_forms(random.Random(20261225), FORMS) + turning_forms()
    native_status, native = run(NATIVE, rows)
    node_status, node = run(NODE, rows)
    differ = [(i, a, b) for i, (a, b) in enumerate(zip(native, node)) if not same(a, b)]
    if len(native) != len(node):
        print("native %d lines, node %d" % (len(native), len(node)))
    for i, a, b in differ[:20]:
        print("form %s\n  native %s\n  node   %s" % (rows[i - 1] if i else "header", a, b))
    print("%d forms, %d differ; exit status native %d, node %d" % (
        len(rows), len(differ), native_status, node_status))
    print("%d charts and tables, %d differ" % (len(VERDELING_FORMS), verdeling_differ))
    return 0 if (not differ and not verdeling_differ and len(native) == len(node)
                 and native_status == node_status) else 1


if __name__ == "__main__":
    sys.exit(main())
