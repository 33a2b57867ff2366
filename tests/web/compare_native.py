#!/usr/bin/python3
"""The node module against the native kvt-calc: the same --batch output,
byte for byte (P, P_precies, the method used, the messages), on random
forms and on the forms where a method choice or a tail turns.

    compare_native.py NATIVE_KVT_CALC NODE_KVT_CALC [FORMS]"""

import random
import subprocess
import sys

NATIVE, NODE = sys.argv[1], sys.argv[2]
FORMS = int(sys.argv[3]) if len(sys.argv) > 3 else 10000
HEADER = "n,N,k,p,relatie,methode,onafhankelijk,zoek"
RELATIES = ["lt", "le", "eq", "ge", "gt"]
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


def main():
    rows = random_forms(random.Random(20261225), FORMS) + turning_forms()
    native_status, native = run(NATIVE, rows)
    node_status, node = run(NODE, rows)
    differ = [(i, a, b) for i, (a, b) in enumerate(zip(native, node)) if a != b]
    if len(native) != len(node):
        print("native %d lines, node %d" % (len(native), len(node)))
    for i, a, b in differ[:20]:
        print("form %s\n  native %s\n  node   %s" % (rows[i - 1] if i else "header", a, b))
    print("%d forms, %d differ; exit status native %d, node %d" % (
        len(rows), len(differ), native_status, node_status))
    return 0 if not differ and len(native) == len(node) and native_status == node_status else 1


if __name__ == "__main__":
    sys.exit(main())
