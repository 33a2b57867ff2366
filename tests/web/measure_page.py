#!/usr/bin/python3
"""Measures the page in headless Chromium from a local server: the time
from the start of navigation until the form takes input, one "Bereken
kans" (from the Enter key to the answer in the page), the "Verdeling"
and "Toetsen" windows opened on their widest contents, and the slowest
plan design. Not a test: bench/RESULTS.md keeps
the figures.

    measure_page.py WEB_FOLDER [RUNS]"""

import statistics
import sys
import tempfile

RUNS_ARG = sys.argv[2:3]
sys.argv[2:] = ["/dev/null"]
import page_test  # noqa: E402  (the server and the browser set-up)

from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

RUNS = int(RUNS_ARG[0]) if RUNS_ARG else 10
QUIET = 500
# The widest "Verdeling" contents: name, method, relation, (n, N, k, p).
VERDELING = [
    ("Verdeling, Poisson normaal, n = 99999, p = 1", "Poisson verdeling, normaal benaderd",
     "P(x < k)", ("99999", "0", "0", "1")),
    ("Verdeling, binomiaal normaal, k = n = 99999", "Binomiale verdeling, normaal benaderd",
     "P(x < k)", ("99999", "0", "99999", "0.00001")),
    ("Verdeling, binomiaal formule, n = 99999", "Binomiale verdeling, formule",
     "P(x < k)", ("99999", "0", "50000", "0.5")),
    ("Verdeling, hypergeometrisch, n = N = 99999", "Hypergeometrische verdeling",
     "P(x < k)", ("99999", "99999", "29999", "0.3")),
]

# Times a user action in the page: from the key or click (captured before
# the page sees it) to the next change of the answer or of the window.
WATCH = """
window.kvtT = {};
document.addEventListener('keydown', () => { kvtT.start = performance.now(); }, true);
document.addEventListener('click', () => { kvtT.start = performance.now(); }, true);
new MutationObserver(() => { kvtT.end = performance.now(); })
  .observe(document.getElementById('kvt-app'), {subtree: true, childList: true, characterData: true});
"""


def main():
    server = page_test.Server(page_test.WEB)
    with tempfile.TemporaryDirectory() as profile:
        driver = page_test.browser(profile)
        t = page_test.PageTest()
        t.driver, t.server = driver, server
        loads, computes, worst, verdeling = [], [], [], {}
        try:
            for _ in range(RUNS):
                t.load()
                loads.append(float(driver.execute_script(
                    "return document.documentElement.dataset.kvtReadyMs")))
            t.load()
            driver.execute_script(WATCH)

            def timed(action):
                driver.execute_script("kvtT.start = kvtT.end = undefined;")
                action()
                # A long search's progress dialog changes no text while it
                # runs: the action ends when it has closed.
                t.wait_for("kvtT.end !== undefined && kvtT.start !== undefined &&"
                           " !document.querySelector('dialog.kvt-voortgang[open]')", 120)
                # Until the page has been still for QUIET ms: the last change
                # of the same action (a chart drawn anew for its box) counts.
                t.wait_for("performance.now() - kvtT.end > %d" % QUIET)
                return driver.execute_script("return kvtT.end - kvtT.start")

            def bereken(n, N, k, p):
                for label, value in (("n =", n), ("N =", N), ("k =", k), ("p =", p)):
                    t.type_into(label, value)
                return timed(lambda: t.labelled("p =").send_keys(Keys.ENTER))

            for _ in range(RUNS):
                computes.append(bereken("20", "0", "10", "0.5"))
            # The slowest form of kvtcalc_worst_case: the binomial formula's
            # centre sum at n = 99999.
            driver.find_element(By.XPATH, "//label[normalize-space(span)='P(x < k)']/input").click()
            for _ in range(RUNS):
                worst.append(bereken("99999", "99999", "29999", "0.3"))
            # The "Verdeling" window on its widest contents (100 000 counts
            # shown, or the hypergeometric and binomial sums at n = 99999):
            # from the click to the last change of the window.
            for name, method, relation, form in VERDELING:
                driver.find_element(By.XPATH, "//label[normalize-space(span)='%s']/input" % method).click()
                driver.find_element(By.XPATH, "//label[normalize-space(span)='%s']/input" % relation).click()
                bereken(*form)
                boxes = driver.find_elements(By.CSS_SELECTOR, "dialog.kvt-box[open]")
                if boxes:
                    raise SystemExit("%s: %s" % (name, boxes[0].text))
                for _ in range(RUNS):
                    verdeling.setdefault(name, []).append(
                        timed(lambda: t.menu("Verdeling", "Grafiek en tabel")))
                    driver.find_element(By.XPATH, "//section[.//h1[text()='Verdeling']]"
                                        "/button[normalize-space()='Sluiten']").click()
            # The "Toetsen" window on the same contents: the test, its two
            # charts and the test under the five methods.
            for name, method, relation, form in VERDELING:
                driver.find_element(By.XPATH, "//label[normalize-space(span)='%s']/input" % method).click()
                driver.find_element(By.XPATH, "//label[normalize-space(span)='%s']/input" % relation).click()
                bereken(*form)
                for _ in range(RUNS):
                    verdeling.setdefault(name.replace("Verdeling", "Toetsen"), []).append(
                        timed(lambda: t.menu("Toetsen", "Hypothese toetsen…")))
                    driver.find_element(By.XPATH, "//section[.//h1[text()='Toetsen']]"
                                        "/button[normalize-space()='Sluiten']").click()
            # A sample size that is not reached up to n = 99999 (p1 close to
            # p0): every n is searched, and the power against n drawn, when
            # "Toetsen" is pressed.
            driver.find_element(By.XPATH, "//label[normalize-space(span)='Binomiale verdeling, formule']"
                                "/input").click()
            bereken("99999", "0", "50000", "0.5")
            t.menu("Toetsen", "Hypothese toetsen…")
            t.type_into("ware p₁ (facultatief) =", "0.501")
            t.type_into("gewenst vermogen 1 − β =", "0.99")
            for _ in range(RUNS):
                verdeling.setdefault("Toetsen, sample size not reached, n = 99999", []).append(
                    timed(lambda: t.labelled("gewenst vermogen 1 − β =").send_keys(Keys.ENTER)))
            # The slowest sample-size search natively: the Poisson formula's
            # pass over every n near p0 = 1 (n 10, k 5, p0 0.97, two-sided,
            # alpha 0.6, p1 0.9745, power 0.8).
            driver.find_element(By.XPATH, "//label[normalize-space(span)='Poisson verdeling, formule']"
                                "/input").click()
            bereken("10", "0", "5", "0.97")
            t.type_into("significantieniveau α =", "0.6")
            t.type_into("ware p₁ (facultatief) =", "0.9745")
            t.type_into("gewenst vermogen 1 − β =", "0.8")
            driver.find_element(By.XPATH, "//section[.//h1[text()='Toetsen']]//label[contains("
                                "normalize-space(span), 'tweezijdig')]/input").click()
            for _ in range(RUNS):
                verdeling.setdefault("Toetsen, Poisson formula near p0 = 1", []).append(
                    timed(lambda: t.labelled("gewenst vermogen 1 − β =").send_keys(Keys.ENTER)))
            # The slowest plan design (Poisson, N = 99999, AQL 0.98 at
            # alpha 1e-10, LTPD 0.99775 at beta 0.7: no plan), with its
            # progress dialog on the page, until the answer.
            plan = "//section[.//h1[text()='Steekproefplan']]"
            t.menu("Keuring", "Steekproefplan…")
            driver.find_element(By.XPATH, plan + "//label[normalize-space(span)="
                                "'Poisson (defecten per eenheid)']/input").click()
            for label, value in (("partijgrootte N =", "99999"), ("AQL =", "0.98"),
                                 ("producentenrisico α =", "1e-10"), ("LTPD (RQL) =", "0.99775"),
                                 ("consumentenrisico β =", "0.7")):
                t.type_into(label, value)
            driver.find_element(By.XPATH, plan + "//button[normalize-space()='Plan ontwerpen']").click()
            for _ in range(RUNS):
                verdeling.setdefault("Steekproefplan, slowest design, N = 99999", []).append(
                    timed(lambda: driver.find_element(
                        By.XPATH, plan + "//button[normalize-space()='Ontwerpen']").click()))
        finally:
            driver.quit()
            server.stop()
    for name, values in [("load to interactive", loads), ("Bereken kans, n = 20", computes),
                         ("Bereken kans, slowest form", worst)] + list(verdeling.items()):
        print("%-44s median %7.1f ms  min %7.1f  max %7.1f  (%d runs)" % (
            name, statistics.median(values), min(values), max(values), len(values)))


if __name__ == "__main__":
    main()
