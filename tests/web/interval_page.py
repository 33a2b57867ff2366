"""The "Betrouwbaarheidsinterval" window on the page, as page_test.py's
PageTest runs it in the same browser: the intervals of the form, following
"Bereken kans", a refused level, the chart, a phone's width. The expected
bounds are roots of exact binomial sums, found here by bisection."""

import os
from fractions import Fraction
from math import comb

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

WINDOW = "//section[.//h1[text()='Betrouwbaarheidsinterval']]"


def binomial_tail(n, x, p, upper):
    """P(X >= x) (upper) or P(X <= x) for X ~ Bin(n, p), exactly."""
    p = Fraction(p)
    ks = range(x, n + 1) if upper else range(0, x + 1)
    return sum(comb(n, k) * p**k * (1 - p) ** (n - k) for k in ks)


def root(f, target, increasing):
    """The p in (0, 1) where the monotone f reaches target, to 1e-12."""
    lo, hi = 0.0, 1.0
    while hi - lo > 1e-12:
        mid = (lo + hi) / 2
        if (f(mid) < target) == increasing:
            lo = mid
        else:
            hi = mid
    return (lo + hi) / 2


def clopper_pearson(n, x, alpha=Fraction(1, 20)):
    lower = root(lambda p: binomial_tail(n, x, p, True), alpha / 2, True) if x > 0 else 0.0
    upper = root(lambda p: binomial_tail(n, x, p, False), alpha / 2, False) if x < n else 1.0
    return lower, upper


def wilson_upper(n, x, z):
    phat = x / n
    centre = phat + z * z / (2 * n)
    spread = z * ((phat * (1 - phat) + z * z / (4 * n)) / n) ** 0.5
    return (centre + spread) / (1 + z * z / n)


class IntervalTests:
    """Mixed into PageTest: self.driver, its helpers, the screenshot folder
    self.shots come from it."""

    def open_interval_window(self):
        self.menu("Toetsen", "Betrouwbaarheidsinterval…")
        self.wait_for("document.querySelector('[data-part=grafiek] svg rect') !== null || "
                      "document.querySelector('[data-part=intervallen] td') !== null")
        return self.driver.find_element(By.XPATH, WINDOW)

    def interval_rows(self):
        """The table's rows: the interval's name to its cells and whether
        the row is marked."""
        rows = {}
        for tr in self.driver.find_elements(
                By.CSS_SELECTOR, "[data-part=intervallen] tbody tr"):
            name = tr.find_element(By.TAG_NAME, "th").text.strip()
            cells = [td.text.strip() for td in tr.find_elements(By.TAG_NAME, "td")]
            rows[name.removeprefix("▶ ")] = (cells, "kvt-mark" in tr.get_attribute("class"))
        return rows

    def test_3h_interval_window_shows_the_forms_intervals_and_follows_it(self):
        self.load()
        # x = 7 of n = 50, the form's method the binomial formula.
        self.compute("50", "7", "0.5")
        window = self.open_interval_window()
        self.assertEqual(self.labelled("betrouwbaarheid =").get_attribute("value"), "0.95")
        self.assertEqual(self.driver.switch_to.active_element,
                         self.labelled("betrouwbaarheid ="))
        lower, upper = clopper_pearson(50, 7)
        # The textbook values.
        self.assertAlmostEqual(lower, 0.0581917, delta=5e-8)
        self.assertAlmostEqual(upper, 0.267396, delta=5e-7)
        rows = self.interval_rows()
        cells, marked = rows["Clopper-Pearson (binomiaal, exact)"]
        self.assertEqual(cells[:2], ["%.5f" % lower, "%.5f" % upper])
        self.assertTrue(marked)
        self.assertEqual([name for name, (_, m) in rows.items() if m],
                         ["Clopper-Pearson (binomiaal, exact)"])
        self.assertIn("x = 7 van n = 50",
                      self.driver.find_element(By.CSS_SELECTOR, "[data-part=kop]").text)
        # A bar for each interval, on the page as inline SVG.
        chart = self.driver.find_element(By.CSS_SELECTOR, "[data-part=grafiek] svg")
        self.assertGreaterEqual(len(chart.find_elements(By.CSS_SELECTOR, "rect")), len(rows))
        self.driver.execute_script("arguments[0].scrollIntoView()", chart)
        chart.screenshot(os.path.join(self.shots, "interval-grafiek.png"))
        window.screenshot(os.path.join(self.shots, "interval.png"))

        # "Bereken kans" on the form: the window shows the new form's
        # intervals; Wilson at x = 0 of n = 10 reaches 0.277533.
        self.compute("10", "0", "0.5")
        self.wait_for("document.querySelector('[data-part=kop]').textContent"
                      ".includes('x = 0 van n = 10')")
        z = 1.959963984540054
        self.assertAlmostEqual(wilson_upper(10, 0, z), 0.277533, delta=5e-7)
        cells, _ = self.interval_rows()["Wilson"]
        self.assertEqual(cells[1], "%.5f" % wilson_upper(10, 0, z))

    def test_3i_interval_window_refuses_a_level_and_keeps_its_text(self):
        self.load()
        self.compute("50", "7", "0.5")
        self.open_interval_window()
        before = self.interval_rows()
        for text in ("1.5", "0", "abc"):
            field = self.type_into("betrouwbaarheid =", text)
            field.send_keys(Keys.ENTER)
            box = self.open_box()
            self.assertIn("betrouwbaarheid ongeldig", box.text)
            box.find_element(By.TAG_NAME, "button").click()
            self.wait_for("document.querySelector('dialog.kvt-box[open]') === null")
            self.assertEqual(self.driver.switch_to.active_element, field, text)
            self.assertEqual(field.get_attribute("value"), text)
            # The intervals shown stay.
            self.assertEqual(self.interval_rows(), before, text)
        # A one-sided 99 % bound from "Bereken".
        self.type_into("betrouwbaarheid =", "0.99")
        self.driver.find_element(
            By.XPATH, WINDOW + "//label[normalize-space(span)='alleen een bovengrens']/input").click()
        self.driver.find_element(By.XPATH, WINDOW + "//button[normalize-space()='Bereken']").click()
        self.wait_for("document.querySelector('[data-part=kop]').textContent.includes('bovengrens')")
        cells, _ = self.interval_rows()["Clopper-Pearson (binomiaal, exact)"]
        self.assertEqual(cells[1], "%.5f" % root(
            lambda p: binomial_tail(50, 7, p, False), Fraction(1, 100), False))

    def test_3j_interval_window_fits_a_phone(self):
        self.driver.set_window_size(360, 800)
        try:
            self.load()
            self.compute("50", "7", "0.5")
            self.open_interval_window()
            self.wait_for("document.querySelector('[data-part=grafiek] .kvt-part').clientWidth === "
                          "Number(document.querySelector('[data-part=grafiek] svg').getAttribute('width'))")
            width = self.driver.execute_script(
                "return document.documentElement.scrollWidth - document.documentElement.clientWidth")
            self.assertLessEqual(width, 0)
            chart = self.driver.find_element(By.CSS_SELECTOR, "[data-part=grafiek]")
            self.driver.execute_script("arguments[0].scrollIntoView()", chart)
            self.driver.save_screenshot(os.path.join(self.shots, "interval-smal-360.png"))
        finally:
            self.driver.set_window_size(1000, 900)
