"""The progress dialog of a long search on the page, as page_test.py's
PageTest runs it: none for a fast design; for a slow one the dialog with
its bar rising while the search runs (the page paints and answers), the
focus on "Stop", Escape stopping it with the answer saying where, and the
form computing afterwards."""

import os

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

WINDOW = "//section[.//h1[text()='Steekproefplan']]"
DIALOG = "document.querySelector('dialog.kvt-voortgang[open]')"


class VoortgangTests:
    """Mixed into PageTest: self.driver, its helpers and the screenshot
    folder self.shots come from it."""

    def design(self, values, slower=1):
        window = self.open_plan_window()
        self.driver.find_element(
            By.XPATH, WINDOW + "//label[normalize-space(span)='Poisson (defecten per eenheid)']"
            "/input").click()
        self.fill(values)
        window.find_element(By.XPATH, ".//button[normalize-space()='Plan ontwerpen']").click()
        # the CPU slowed this many times for the design, as on a slow machine
        self.driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": slower})
        window.find_element(By.XPATH, ".//button[normalize-space()='Ontwerpen']").click()
        return window

    def test_3v_progress_dialog_stops_a_slow_design(self):
        self.load()
        # A plan found at once: no dialog.
        self.design([("partijgrootte N =", "1000"), ("AQL =", "0.01"),
                     ("producentenrisico α =", "0.05"), ("LTPD (RQL) =", "0.06"),
                     ("consumentenrisico β =", "0.10")])
        self.wait_for("document.querySelector('[data-part=ontwerp]').textContent.includes('n = ')")
        self.assertTrue(self.driver.execute_script(
            "return document.querySelector('dialog.kvt-voortgang') === null"))

        # A tiny producer's risk at an AQL near 1, on a CPU slowed sixty
        # times: seconds on the page. A timer of the page notes the bar
        # meanwhile: the page runs its scripts and paints while the search
        # goes on.
        slow = [("partijgrootte N =", "99999"), ("AQL =", "0.98"),
                ("producentenrisico α =", "1e-10"), ("LTPD (RQL) =", "0.99775"),
                ("consumentenrisico β =", "0.7")]
        for width, key in ((360, Keys.ESCAPE), (800, Keys.ENTER)):
            with self.subTest(width=width):
                self.driver.set_window_size(width, 600)
                self.driver.execute_script(
                    "window.kvtBar = [];"
                    "window.kvtBarTimer = setInterval(() => { const d = %s;"
                    " if (d) kvtBar.push(d.querySelector('progress').value); }, 20);" % DIALOG)
                self.addCleanup(self.driver.execute_cdp_cmd, "Emulation.setCPUThrottlingRate",
                                {"rate": 1})
                self.design(slow, slower=60)
                self.wait_for("kvtBar.length > 1 && kvtBar[kvtBar.length - 1] > kvtBar[0]")
                dialog = self.driver.find_element(By.CSS_SELECTOR, "dialog.kvt-voortgang[open]")
                self.assertEqual(dialog.find_element(By.TAG_NAME, "p").text,
                                 "Steekproefplan ontwerpen …")
                stop = dialog.find_element(By.TAG_NAME, "button")
                self.assertEqual(stop.text, "Stop")
                self.assertEqual(self.driver.switch_to.active_element, stop)
                self.assertTrue(self.driver.execute_script(
                    "const r = %s.getBoundingClientRect();"
                    "return r.left >= 0 && r.right <= innerWidth;" % DIALOG))
                dialog.screenshot(os.path.join(self.shots, "voortgang-%d.png" % width))
                # Escape, or Enter on the focused "Stop".
                self.driver.switch_to.active_element.send_keys(key)
                self.wait_for("document.querySelector('dialog.kvt-voortgang[open]') === null")
                self.driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 1})
                self.driver.execute_script("clearInterval(kvtBarTimer)")
                answer = self.plan_part("ontwerp").text
                self.assertRegex(answer, r"Zoeken gestopt bij n = \d+ van 99999: tot daar haalt"
                                         r" geen n beide risico's")
                self.assertNotIn("geen plan", answer)
                # The focus is back on the button that started it.
                self.assertEqual(self.driver.switch_to.active_element.text, "Ontwerpen")
        self.driver.set_window_size(1000, 900)
        # The form still computes.
        self.assertRegex(self.compute("20", "10", "0.5"), r"^0\.\d{5}$")
