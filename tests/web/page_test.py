#!/usr/bin/python3
"""The page in a real browser: headless Chromium, driven by Selenium, on
the web build's folder served from a local port.

    page_test.py WEB_FOLDER SCREENSHOT_FOLDER [--exact] [--native KVT_CALC]

With --exact (a build whose Extended is the 80-bit format, as on the
desktop) the computed P is checked to its five decimals as well, against
the native KVT_CALC where it is given."""

import contextlib
import fractions
import functools
import math
import http.server
import os
import socket
import sys
import tempfile
import threading
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

from chromium import browser
from steekproefplan_page import SteekproefplanTests
from interval_page import IntervalTests
from uitwerking_page import UitwerkingTests
from aql_page import AqlTests
from robust_page import RobustPageTests
from voortgang_page import VoortgangTests

WEB, SHOTS = sys.argv[1], sys.argv[2]
EXACT = "--exact" in sys.argv
NATIVE = sys.argv[sys.argv.index("--native") + 1] if "--native" in sys.argv else None
del sys.argv[1:]


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class Server:
    """python3's http.server on 127.0.0.1, in a thread; stop() cuts the
    network to the page."""

    def __init__(self, folder):
        handler = functools.partial(QuietHandler, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = "http://127.0.0.1:%d/" % self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class PageTest(SteekproefplanTests, IntervalTests, UitwerkingTests, AqlTests, RobustPageTests,
               VoortgangTests, unittest.TestCase):
    shots, exact, native = SHOTS, EXACT, NATIVE

    @classmethod
    def setUpClass(cls):
        cls.profile = tempfile.TemporaryDirectory()
        cls.server = Server(WEB)
        cls.driver = browser(cls.profile.name)
        cls.driver.set_window_size(1000, 900)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        with contextlib.suppress(Exception):
            cls.server.stop()
        cls.profile.cleanup()

    # Helpers: the page as a user finds it, by its labels and texts.
    def load(self):
        self.driver.get(self.server.url)
        self.wait_for("document.documentElement.dataset.kvtReady === '1'")

    def wait_for(self, script, timeout=20):
        WebDriverWait(self.driver, timeout).until(lambda d: d.execute_script("return " + script))

    def labelled(self, text):
        label = self.driver.find_element(By.XPATH, "//label[normalize-space()='%s']" % text)
        return self.driver.find_element(By.ID, label.get_attribute("for"))

    def type_into(self, label, text):
        field = self.labelled(label)
        field.clear()
        field.send_keys(text)
        return field

    def open_box(self):
        self.wait_for("document.querySelector('dialog.kvt-box[open]') !== null")
        return self.driver.find_element(By.CSS_SELECTOR, "dialog.kvt-box[open]")

    def tab(self, window, title):
        """Shows a tab of a window: its charts come in the size it gives."""
        self.driver.find_element(
            By.XPATH, "//section[h1[text()='%s']]//div[contains(@class,'kvt-tabs')]"
            "/button[normalize-space()='%s']" % (window, title)).click()
        self.wait_for("[...document.querySelectorAll('.kvt-tabblad')].some(t => !t.hidden &&"
                      " t.getAttribute('aria-label') === '%s')" % title)

    def menu(self, popup, item):
        self.driver.find_element(By.XPATH, "//nav//summary[normalize-space()='%s']" % popup).click()
        self.driver.find_element(By.XPATH, "//nav//button[normalize-space()='%s']" % item).click()

    def compute(self, n, k, p):
        self.type_into("n =", n)
        self.type_into("k =", k)
        field = self.type_into("p =", p)
        field.send_keys(Keys.ENTER)
        self.wait_for("document.querySelector('output').textContent.trim() !== ''")
        return self.labelled("P =").text.strip()

    # The tests run in name order: the offline one needs the earlier visits.
    def test_1_form_computes_on_enter(self):
        self.load()
        self.assertEqual(self.driver.title, "Kansberekening")
        for label in ("n =", "N =", "k =", "p ="):
            self.assertEqual(self.labelled(label).tag_name, "input", label)
        self.assertEqual(self.labelled("P =").tag_name, "output")
        answer = self.compute("20", "10", "0.5")
        if EXACT:
            self.assertEqual(answer, "0.17620")
        else:
            self.assertRegex(answer, r"^0\.\d{5}$")
        os.makedirs(SHOTS, exist_ok=True)
        self.driver.save_screenshot(os.path.join(SHOTS, "hoofdvenster.png"))

    def test_2_refused_form_shows_message_and_keeps_text(self):
        self.load()
        self.type_into("k =", "10")
        self.type_into("p =", "0.5")
        # A letter, and a sign outside Latin-1, which the form reads as "?".
        for text in ("1x", "2€"):
            with self.subTest(text=text):
                field = self.type_into("n =", text)
                field.send_keys(Keys.ENTER)
                box = self.open_box()
                self.assertEqual(box.find_element(By.TAG_NAME, "h2").text, "fout")
                self.assertEqual(box.find_element(By.TAG_NAME, "p").text.strip(), "n ongeldig")
                self.driver.save_screenshot(os.path.join(SHOTS, "foutmelding.png"))
                box.find_element(By.XPATH, ".//button[normalize-space()='OK']").send_keys(Keys.ENTER)
                self.wait_for("document.querySelector('dialog.kvt-box') === null")
                field = self.labelled("n =")
                self.assertEqual(field.get_attribute("value"), text)
                self.assertEqual(self.driver.switch_to.active_element.get_attribute("id"),
                                 field.get_attribute("id"), "the focus is back on the field")

    def test_3_help_and_boundary_search_dialogs(self):
        self.load()
        self.menu("Help", "Info")
        box = self.open_box()
        self.assertEqual(box.find_element(By.TAG_NAME, "h2").text, "Informatie")
        self.assertIn("Kansberekening bij steekproef", box.text)
        box.send_keys(Keys.ESCAPE)
        self.wait_for("document.querySelector('dialog.kvt-box') === null")

        self.menu("Help", "Uitleg")
        self.wait_for("document.querySelector('dialog.kvt-modal[open]') !== null")
        dialog = self.driver.find_element(By.CSS_SELECTOR, "dialog.kvt-modal[open]")
        self.assertEqual(dialog.find_element(By.TAG_NAME, "h2").text, "uitleg")
        # The paragraphs read from the top, as the dialog places them.
        text = dialog.text
        self.assertLess(text.index("Berekend wordt de kans"), text.index("N (omvang"))
        self.assertLess(text.index("N (omvang"), text.index("De methoden volgen"))
        self.driver.save_screenshot(os.path.join(SHOTS, "uitleg.png"))
        dialog.find_element(By.XPATH, ".//button[normalize-space()='OK']").click()
        self.wait_for("document.querySelector('dialog.kvt-modal') === null")

        self.menu("Verdeling", "Grens zoeken…")
        self.wait_for("document.querySelector('dialog.kvt-modal[open]') !== null")
        dialog = self.driver.find_element(By.CSS_SELECTOR, "dialog.kvt-modal[open]")
        self.assertEqual(dialog.find_element(By.TAG_NAME, "h2").text, "Grens zoeken")
        # A refused search: the message box over the modal dialog, which stays
        # with its text.
        alfa = self.labelled("α =")
        alfa.clear()
        alfa.send_keys("x", Keys.ENTER)
        box = self.open_box()
        self.assertEqual(box.find_element(By.TAG_NAME, "h2").text, "fout")
        box.find_element(By.XPATH, ".//button[normalize-space()='OK']").click()
        self.wait_for("document.querySelector('dialog.kvt-box') === null")
        self.assertEqual(self.labelled("α =").get_attribute("value"), "x")
        alfa = self.labelled("α =")
        alfa.clear()
        alfa.send_keys("0.05", Keys.ENTER)
        self.wait_for("document.querySelector('dialog.kvt-modal[open] output').textContent.trim() !== ''")
        self.driver.save_screenshot(os.path.join(SHOTS, "grens-zoeken.png"))
        dialog.find_element(By.XPATH, ".//button[normalize-space()='Sluiten']").click()
        self.wait_for("document.querySelector('dialog.kvt-modal') === null")

    def test_3a_verdeling_window_follows_the_form(self):
        self.load()
        self.compute("20", "10", "0.5")
        self.menu("Verdeling", "Grafiek en tabel")
        self.tab("Verdeling", "Tabel")
        self.wait_for("document.querySelector('[data-part=tabel] table') !== null")
        table = self.driver.find_element(By.CSS_SELECTOR, "[data-part=tabel] table")
        heads = [th.text for th in table.find_elements(By.CSS_SELECTOR, "thead th")]
        self.assertEqual(heads, ["i", "P(x = i)", "P(x <= i)", "P(x >= i)"])
        marked = table.find_element(By.CSS_SELECTOR, "tr.kvt-mark")
        cells = [c.text for c in marked.find_elements(By.CSS_SELECTOR, "th, td")]
        self.assertEqual(cells[0], "10")
        self.assertEqual(cells[1], self.labelled("P =").text.strip(),
                         "the row of k holds the form's P(x = k)")
        methods = self.driver.find_element(By.CSS_SELECTOR, "[data-part=methoden] table")
        self.assertEqual(len(methods.find_elements(By.CSS_SELECTOR, "tbody tr")), 5)
        self.driver.save_screenshot(os.path.join(SHOTS, "verdeling.png"))
        self.tab("Verdeling", "Methoden")
        self.driver.save_screenshot(os.path.join(SHOTS, "verdeling-methoden.png"))
        self.tab("Verdeling", "Tabel")
        # A new computation shows at once in the open window.
        self.compute("20", "3", "0.5")
        self.wait_for("document.querySelector('[data-part=tabel] tr.kvt-mark th').textContent === '3'")
        # The widest table, 100 000 counts, holds only the rows in view; its
        # first and last rows are there when scrolled to.
        self.driver.find_element(
            By.XPATH, "//label[normalize-space(span)='Poisson verdeling, normaal benaderd']/input").click()
        self.driver.find_element(By.XPATH, "//label[normalize-space(span)='P(x < k)']/input").click()
        self.compute("99999", "0", "1")
        first = "document.querySelector('[data-part=tabel] tbody tr:not([aria-hidden]) th')"
        self.wait_for(first + ".textContent === '0'")
        self.driver.execute_script(
            "const b = document.querySelector('[data-part=tabel] .kvt-part'); b.scrollTop = b.scrollHeight;")
        self.wait_for("[...document.querySelectorAll('[data-part=tabel] tbody th')].pop().textContent"
                      " === '99999'")
        self.assertLess(len(self.driver.find_elements(By.CSS_SELECTOR, "[data-part=tabel] tbody tr")), 400)
        # The approximation's columns come with the rows in view: the marked
        # row's "benaderd P(x <= i)" is the form's P for P(x <= k).
        self.driver.find_element(By.XPATH, "//label[normalize-space(span)='P(x <= k)']/input").click()
        answer = self.compute("99999", "50000", "0.5")
        heads = [th.text for th in self.driver.find_elements(By.CSS_SELECTOR, "[data-part=tabel] thead th")]
        self.assertEqual(heads[4:], ["benaderd P(x = i)", "benaderd P(x <= i)", "benaderd P(x >= i)"])
        mark = "document.querySelector('[data-part=tabel] tr.kvt-mark')"
        self.wait_for("%s !== null && %s.cells[0].textContent === '50000' && %s.cells[5].textContent !== ''"
                      % (mark, mark, mark))
        self.assertEqual(self.driver.execute_script("return %s.cells[5].textContent" % mark), answer)
        self.driver.execute_script(
            "const b = document.querySelector('[data-part=tabel] .kvt-part'); b.scrollTop = b.scrollHeight;")
        # The table's last row, with no spacer after it.
        last = "document.querySelector('[data-part=tabel] tbody').lastElementChild"
        self.wait_for("%s.cells.length === 7 && %s.cells[6].textContent !== ''" % (last, last))
        # Escape closes the window only; "Sluiten" does the same.
        close = self.driver.find_element(By.XPATH, "//section[.//h1[text()='Verdeling']]"
                                         "/button[normalize-space()='Sluiten']")
        close.send_keys(Keys.ESCAPE)
        self.wait_for("document.querySelector('[data-part=tabel]') === null")
        self.assertTrue(self.labelled("n =").is_displayed())
        self.menu("Verdeling", "Grafiek en tabel")
        self.driver.find_element(By.XPATH, "//section[.//h1[text()='Verdeling']]"
                                 "/button[normalize-space()='Sluiten']").click()
        self.wait_for("document.querySelector('[data-part=tabel]') === null")

    def chart_width(self):
        return self.driver.execute_script(
            "const s = document.querySelector('[data-part=grafiek] svg');"
            "return s ? Number(s.getAttribute('width')) : 0;")

    def test_3b_verdeling_chart_is_drawn_in_its_box(self):
        self.load()
        self.compute("20", "10", "0.5")
        self.menu("Verdeling", "Grafiek en tabel")
        self.wait_for("document.querySelector('[data-part=grafiek] svg') !== null")
        box = "document.querySelector('[data-part=grafiek] .kvt-part')"
        # Drawn for the box it is in, not scaled from another size.
        self.wait_for("%s.clientWidth === %s" % (box, "Number(document.querySelector("
                      "'[data-part=grafiek] svg').getAttribute('width'))"))
        svg = self.driver.find_element(By.CSS_SELECTOR, "[data-part=grafiek] svg")
        self.assertEqual(svg.get_attribute("role"), "img")
        # One bar a count 0..20, P(x = 10) in red and the others grey, and a
        # key of each colour in the legend.
        red = svg.find_elements(By.CSS_SELECTOR, "rect[fill='#ff0000']")
        grey = svg.find_elements(By.CSS_SELECTOR, "rect[fill='#a8a8a8']")
        self.assertEqual((len(red), len(grey)), (1 + 1, 20 + 1))
        self.assertIn("P = 0.17620" if EXACT else "P = ", svg.text)
        chart = self.driver.find_element(By.CSS_SELECTOR, "[data-part=grafiek]")
        self.driver.execute_script("arguments[0].scrollIntoView()", chart)
        chart.screenshot(os.path.join(SHOTS, "verdeling-grafiek.png"))
        # A narrower window: the chart is drawn anew in the smaller box.
        wide = self.chart_width()
        self.driver.set_window_size(480, 900)
        try:
            self.wait_for("%s.clientWidth < %d && %s.clientWidth === %s" % (
                box, wide, box, "Number(document.querySelector("
                "'[data-part=grafiek] svg').getAttribute('width'))"))
            self.assertEqual(len(self.driver.find_elements(
                By.CSS_SELECTOR, "[data-part=grafiek] svg rect[fill='#ff0000']")), 2)
            chart.screenshot(os.path.join(SHOTS, "verdeling-grafiek-smal.png"))
        finally:
            self.driver.set_window_size(1000, 900)
        # A normal approximation over 100 000 counts: the bars join into one
        # outline per colour, with the density curve.
        self.driver.find_element(
            By.XPATH, "//label[normalize-space(span)='Poisson verdeling, normaal benaderd']/input").click()
        self.compute("99999", "50000", "0.5")
        self.wait_for("document.querySelector('[data-part=grafiek] svg polyline') !== null")
        self.assertGreaterEqual(len(self.driver.find_elements(
            By.CSS_SELECTOR, "[data-part=grafiek] svg polygon[fill='#a8a8a8']")), 1)
        self.driver.find_element(By.XPATH, "//section[.//h1[text()='Verdeling']]"
                                 "/button[normalize-space()='Sluiten']").click()
        self.wait_for("document.querySelector('[data-part=grafiek]') === null")

    def test_3c_keyboard_reaches_the_menu_and_stop_ends_the_program(self):
        self.load()
        self.labelled("n =").send_keys(Keys.F10)
        self.assertEqual(self.driver.switch_to.active_element.text, "Verdeling")
        self.driver.find_element(By.XPATH, "//button[normalize-space()='Stop']").click()
        self.wait_for("document.documentElement.dataset.kvtExit !== undefined")
        self.assertTrue(self.driver.find_element(By.ID, "kvt-gestopt").is_displayed())
        self.assertEqual(self.driver.find_elements(By.XPATH, "//label[normalize-space()='n =']"), [])

    def toetsen_window(self):
        return self.driver.find_element(By.XPATH, "//section[h1[text()='Toetsen']]")

    def toets_tab(self, title):
        self.tab("Toetsen", title)

    def toets_answer(self):
        return self.driver.execute_script(
            "const p = document.querySelector('[data-part=antwoord] p');"
            "return p ? p.textContent : '';")

    def test_3d_toetsen_window_tests_the_form(self):
        self.load()
        self.compute("40", "26", "0.5")
        self.menu("Toetsen", "Hypothese toetsen…")
        self.wait_for("document.querySelector('[data-part=antwoord] p') !== null")
        window = self.toetsen_window()
        self.assertEqual(self.driver.switch_to.active_element.get_attribute("id"),
                         self.labelled("significantieniveau α =").get_attribute("id"),
                         "the window opens with the focus on α")
        for label in ("significantieniveau α =", "ware p₁ (facultatief) =",
                      "gewenst vermogen 1 − β ="):
            self.assertEqual(self.labelled(label).tag_name, "input", label)
        # P(X >= 26) and P(X >= 25) for n = 40 at p0 = 0.5, exactly.
        def upper(g):
            return fractions.Fraction(sum(math.comb(40, i) for i in range(g, 41)), 2 ** 40)
        self.assertTrue(upper(26) <= fractions.Fraction(5, 100) < upper(25))
        window.find_element(By.XPATH, ".//label[normalize-space(span)='H₁: p > p₀ (rechtszijdig)']"
                            "/input").click()
        alfa = self.type_into("significantieniveau α =", "0.05")
        alfa.send_keys(Keys.ENTER)
        self.wait_for("document.querySelector('[data-part=antwoord] p').textContent"
                      ".includes('α = 0.05000')")
        answer = self.toets_answer()
        self.assertIn("Kritiek gebied: X ≥ 26", answer)
        self.assertIn("H₀ verwerpen", answer.split("\n"))
        if EXACT:
            self.assertEqual("%.5f" % upper(26), "0.04035")
            self.assertIn("Overschrijdingskans: P(X ≥ 26) = 0.04035 ≤ α = 0.05000", answer)
            self.assertIn("Werkelijke kans op een fout van de eerste soort: 0.04035", answer)
        # The chart "Toets": the bars of the region 26..40 in red (those too
        # low to see are left out), the others grey, alpha in the title.
        self.wait_for("document.querySelector('[data-part=toets] svg rect') !== null")
        svg = self.driver.find_element(By.CSS_SELECTOR, "[data-part=toets] svg")
        self.assertEqual(svg.get_attribute("role"), "img")
        def xs(fill):
            return [float(r.get_attribute("x")) for r in
                    svg.find_elements(By.CSS_SELECTOR, "rect[fill='%s']" % fill)]
        red, grey = xs("#ff0000"), xs("#a8a8a8")
        self.assertGreaterEqual(len(red), 10)
        self.assertGreaterEqual(len(grey), 20)
        self.assertIn("α", svg.text)
        # The power curve against p1, the methods on their own tabs.
        self.assertGreaterEqual(len(self.driver.find_elements(
            By.CSS_SELECTOR, "[data-part=vermogen] svg polyline")), 1)
        self.toets_tab("Methoden")
        methods = self.driver.find_element(By.CSS_SELECTOR, "[data-part=methoden] table")
        rows = methods.find_elements(By.CSS_SELECTOR, "tbody tr")
        self.assertEqual(len(rows), 5)
        marked = methods.find_element(By.CSS_SELECTOR, "tr.kvt-mark")
        self.assertTrue(marked.find_element(By.TAG_NAME, "th").text.startswith("▶ "))
        self.assertEqual(marked.find_elements(By.TAG_NAME, "td")[0].text, "X ≥ 26")
        self.driver.execute_script("arguments[0].scrollIntoView()", window)
        window.screenshot(os.path.join(SHOTS, "toetsen.png"))
        for part, tab in (("toets", "Toets"), ("methoden", "Methoden")):
            self.toets_tab(tab)
            element = self.driver.find_element(By.CSS_SELECTOR, "[data-part=%s]" % part)
            self.driver.execute_script("arguments[0].scrollIntoView()", element)
            element.screenshot(os.path.join(SHOTS, "toetsen-%s.png" % part))

        # A refused alpha: the message, then the focus back on the field with
        # its text; the test shown stays.
        for text, message in (("x", "α ongeldig: α is geen getal"),
                              ("1.5", "α ongeldig: α moet groter dan 0 en kleiner dan 1 zijn")):
            with self.subTest(alfa=text):
                alfa = self.type_into("significantieniveau α =", text)
                alfa.send_keys(Keys.ENTER)
                box = self.open_box()
                self.assertEqual(box.find_element(By.TAG_NAME, "p").text.strip(), message)
                box.find_element(By.XPATH, ".//button[normalize-space()='OK']").send_keys(Keys.ENTER)
                self.wait_for("document.querySelector('dialog.kvt-box') === null")
                alfa = self.labelled("significantieniveau α =")
                self.assertEqual(alfa.get_attribute("value"), text)
                self.assertEqual(self.driver.switch_to.active_element.get_attribute("id"),
                                 alfa.get_attribute("id"))
                self.assertIn("H₀ verwerpen", self.toets_answer().split("\n"))
        self.type_into("significantieniveau α =", "0.05")

        # Each "Bereken kans" is tested at once: 20 of 40 is no evidence.
        self.compute("40", "20", "0.5")
        self.wait_for("document.querySelector('[data-part=antwoord] p').textContent"
                      ".includes('P(X ≥ 20)')")
        self.assertIn("H₀ niet verwerpen", self.toets_answer().split("\n"))

        # A sample size: "Overnemen" puts the n from which the power stays
        # reached into the form and computes it.
        self.type_into("ware p₁ (facultatief) =", "0.7")
        self.type_into("gewenst vermogen 1 − β =", "0.9").send_keys(Keys.ENTER)
        self.wait_for("document.querySelector('[data-part=antwoord] p').textContent"
                      ".includes('blijft gehaald vanaf n = ')")
        n = self.toets_answer().split("blijft gehaald vanaf n = ")[1].split()[0]
        # The power against n as a second chart.
        self.wait_for("document.querySelectorAll('[data-part=vermogen] svg polyline').length >= 2")
        # Each chart clips to its own plot area, though all are in one page.
        self.assertTrue(self.driver.execute_script(
            "const c = [...document.querySelectorAll('svg [clip-path]')];"
            "return c.length > 0 && c.every(e => {"
            "  const t = document.getElementById(e.getAttribute('clip-path').slice(5, -1));"
            "  return t !== null && t.closest('svg') === e.closest('svg'); });"))
        self.toets_tab("Onderscheidend vermogen")
        chart = self.driver.find_element(By.CSS_SELECTOR, "[data-part=vermogen]")
        self.driver.execute_script("arguments[0].scrollIntoView()", chart)
        chart.screenshot(os.path.join(SHOTS, "toetsen-vermogen.png"))
        # The button says which n it takes.
        self.toetsen_window().find_element(
            By.XPATH, ".//button[normalize-space()='Overnemen: n = %s']" % n).click()
        self.wait_for("document.querySelector('[data-part=antwoord] p').textContent"
                      ".includes('H₀: p = p₀') && %s" % (
                          "[...document.querySelectorAll('label')].find(l => l.textContent === 'n =')"
                          ".control.value === '%s'" % n))
        self.assertIn("Onderscheidend vermogen bij p₁ = 0.70000", self.toets_answer())

        # On a phone's width the window fits without sideways scrolling.
        self.driver.set_window_size(360, 800)
        try:
            self.wait_for("document.documentElement.scrollWidth <= document.documentElement.clientWidth")
            self.driver.execute_script("arguments[0].scrollIntoView()", self.toetsen_window())
            self.driver.save_screenshot(os.path.join(SHOTS, "toetsen-360.png"))
        finally:
            self.driver.set_window_size(1000, 900)
        # Escape closes only this window.
        self.labelled("significantieniveau α =").send_keys(Keys.ESCAPE)
        self.wait_for("document.querySelector('[data-part=antwoord]') === null")
        self.assertTrue(self.labelled("n =").is_displayed())

    def test_3e_manual_opens_with_f1(self):
        self.load()
        self.labelled("n =").send_keys(Keys.F1)
        self.wait_for("document.querySelector('[data-part=tekst] .kvt-html') !== null")
        manual = self.driver.find_element(By.XPATH, "//section[h1[text()='Handleiding']]")
        text = manual.find_element(By.CSS_SELECTOR, ".kvt-html")
        self.assertIn("Handleiding Kansberekening", text.text)
        self.assertIn("Het venster \"Toetsen\"", text.text)
        # The text has the focus: the keyboard scrolls it.
        self.assertEqual(self.driver.execute_script(
            "return document.activeElement.classList.contains('kvt-html')"), True)
        scrolled = self.driver.execute_script("return arguments[0].scrollTop", text)
        text.send_keys(Keys.PAGE_DOWN)
        self.wait_for("document.activeElement.scrollTop > %d" % scrolled)
        self.driver.save_screenshot(os.path.join(SHOTS, "handleiding.png"))
        # F1 again leaves one manual; the menu shows its key.
        self.labelled("n =").send_keys(Keys.F1)
        self.assertEqual(len(self.driver.find_elements(By.XPATH, "//section[h1[text()='Handleiding']]")), 1)
        item = self.driver.find_element(By.XPATH, "//nav//button[normalize-space()='Handleiding F1']")
        self.assertEqual(item.get_attribute("aria-keyshortcuts"), "F1")
        text.send_keys(Keys.ESCAPE)
        self.wait_for("document.querySelector('[data-part=tekst]') === null")

    def test_4_narrow_screen_has_no_sideways_scrolling(self):
        self.driver.set_window_size(360, 800)
        try:
            self.load()
            width = self.driver.execute_script(
                "return document.documentElement.scrollWidth - document.documentElement.clientWidth")
            self.assertLessEqual(width, 0)
            self.driver.save_screenshot(os.path.join(SHOTS, "smal-360.png"))
        finally:
            self.driver.set_window_size(1000, 900)

    def test_5_installable_and_works_offline_after_first_visit(self):
        self.load()
        self.driver.execute_async_script(
            "const done = arguments[0]; navigator.serviceWorker.ready.then(() => done(true));")
        # Once the worker controls the page, every file has been cached.
        self.driver.get(self.server.url)
        self.wait_for("navigator.serviceWorker.controller !== null")
        # Chromium would offer to install it as an app.
        errors = self.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
        self.assertEqual(errors.get("installabilityErrors"), [])
        self.server.stop()
        self.load()
        self.assertRegex(self.compute("20", "10", "0.5"), r"^0\.\d{5}$")


if __name__ == "__main__":
    unittest.main(verbosity=2)
