#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web page in Debian's Chromium, headless, driven by Selenium: one
browser session for every check, the page's folder served on 127.0.0.1.

  page_test.py FOLDER NATIVE_CLI SCREENSHOTS

FOLDER is the page's folder (the build's web/), NATIVE_CLI the native
welmiar-cli, whose results the page must give digit for digit, SCREENSHOTS
the folder for the screenshots (wide and 360 pixels).  The browser's
language is Polish (pl-PL) unless a check says otherwise; the native
command line runs under LC_ALL=pl_PL.UTF-8 or C to match.  Exits 77 when
Chromium, chromedriver or Selenium is missing.
"""

import os
import subprocess
import sys
import time
import traceback

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))

import browser  # noqa: E402
import pages  # noqa: E402

# The lists' start selections, as the window opens every page.
START = {caption: (units[0], units[0]) for caption, units in pages.UNITS.items()}
START.update({"Długość": ("metr", "metr"), "Komputerowe": ("bit", "bajt"),
              "Ciśnienie": ("pascal", "pascal")})
# Each page's controls, by designer name: tab, first list, second list, input,
# spinner, result, compute button.
CONTROLS = [
    ("TabSheet1", "Dlugosc1", "Dlugosc2", "Edit1", "UpDown1", "Edit2", "Button1"),
    ("TabSheet2", "Masa1", "Masa2", "Edit3", "UpDown2", "Edit4", "Button2"),
    ("TabSheet3", "Energia1", "Energia2", "Edit5", "UpDown3", "Edit6", "Button3"),
    ("TabSheet4", "Moc1", "Moc2", "Edit7", "UpDown4", "Edit8", "Button4"),
    ("TabSheet5", "Czas1", "Czas2", "Edit9", "UpDown5", "Edit10", "Button5"),
    ("TabSheet6", "Predkosc1", "Predkosc2", "Edit11", "UpDown6", "Edit12", "Button6"),
    ("TabSheet8", "Powierzchnia1", "Powierzchnia2", "Edit13", "UpDown7", "Edit14", "Button7"),
    ("TabSheet9", "Komputerowe1", "Komputerowe2", "Edit15", "UpDown8", "Edit16", "Button8"),
    ("TabSheet10", "Cisnienie1", "Cisnienie2", "Edit17", "UpDown9", "Edit18", "Button9"),
    ("TabSheet11", "Objetosc1", "Objetosc2", "Edit19", "UpDown10", "Edit20", "Button10"),
]
TABS = ["TabSheet7"] + [c[0] for c in CONTROLS]
HOMEPAGE = "https://welmiar.example.org"  # the build's default web address
NBSP = "\u00a0"
DEADLINE = 10  # seconds for anything the page does on its own


class Failed(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failed(message)


def equal(got, want, what):
    check(got == want, "%s: got %r, want %r" % (what, got, want))


def native(cli, value, source, target, locale="pl_PL.UTF-8"):
    """The native command line's result, or None when it gives none."""
    run = subprocess.run([cli, "--", value, source, target], capture_output=True,
                         env={"LC_ALL": locale, "PATH": os.environ.get("PATH", "")})
    return run.stdout.decode("utf-8").rstrip("\n") if run.returncode == 0 else None


class Page:
    """The page in the browser, by the controls' names."""

    def __init__(self, driver, server, folder):
        self.d = driver
        self.d.set_script_timeout(DEADLINE)
        self.server = server
        self.folder = folder

    def js(self, script, *args):
        return self.d.execute_script(script, *args)

    def wait(self, script, what, *args):
        end = time.monotonic() + DEADLINE
        while time.monotonic() < end:
            value = self.js(script, *args)
            if value:
                return value
            time.sleep(0.05)
        raise Failed("no %s within %d s" % (what, DEADLINE))

    def open(self, address=""):
        self.d.get(self.server.url + address)
        self.wait("return document.documentElement.hasAttribute('data-ready')", "ready page")

    def el(self, name):
        from selenium.webdriver.common.by import By
        return self.d.find_element(By.ID, name)

    def expect_value(self, name, want, what):
        """The control's text, once it is `want` or the deadline has passed:
        for what the page does after a box has closed."""
        end = time.monotonic() + DEADLINE
        while self.value(name) != want and time.monotonic() < end:
            time.sleep(0.02)
        equal(self.value(name), want, what)

    def value(self, name):
        return self.js("return document.getElementById(arguments[0]).value", name)

    def shown_tab(self):
        return self.js("return document.querySelector('[role=tab][aria-selected=true]').id")

    def selection(self, name):
        return self.js("var s = document.getElementById(arguments[0]);"
                       "return s.options[s.selectedIndex].text", name)

    def select(self, name, unit):
        from selenium.webdriver.support.ui import Select
        Select(self.el(name)).select_by_visible_text(unit)

    def on_length(self, first, second, value):
        """The Length page shown with these units and this input."""
        self.el("TabSheet1").click()
        self.select("Dlugosc1", first)
        self.select("Dlugosc2", second)
        self.type_into("Edit1", value)

    def type_into(self, name, text):
        self.js("var e = document.getElementById(arguments[0]); e.value = arguments[1];"
                "e.dispatchEvent(new Event('input', {bubbles: true}))", name, text)

    def open_box(self):
        """The id of the open box, or None."""
        return self.js("var d = document.querySelector('dialog[open]'); return d ? d.id : null")

    def box_text(self, box):
        return self.js("return document.getElementById(arguments[0]).querySelector('p')"
                       ".textContent", box)

    def close_box(self, box):
        """Presses the box's one "OK" button."""
        buttons = self.js("return Array.from(document.getElementById(arguments[0])"
                          ".querySelectorAll('button')).map(b => b.textContent)", box)
        equal(buttons, ["OK"], box + "'s buttons")
        self.js("document.getElementById(arguments[0]).querySelector('button').click()", box)
        self.wait("return !document.getElementById(arguments[0]).open", "closed box", box)
        self.settle()  # its close event, which the page answers

    def settle(self):
        """Lets the page finish what a click or key started: a conversion runs
        in the click's own handler, but the events of a key come one by one."""
        self.js("return new Promise(r => setTimeout(r, 0))")

    def shot(self, folder, name):
        os.makedirs(folder, exist_ok=True)
        self.d.save_screenshot(os.path.join(folder, name + ".png"))


# ---- the checks, in the order they run ----------------------------------------

def start_states(p, cli, shots):
    """Every page as it opens: the About tab shown, the tab row focused, the
    start selections, "1" and an empty result; the tabs in order."""
    p.open()
    equal(p.shown_tab(), "TabSheet7", "tab shown at start")
    equal(p.js("return document.activeElement.id"), "TabSheet7", "focus at start")
    captions = p.js("return Array.from(document.querySelectorAll('[role=tab]'))"
                    ".map(t => t.id + ' ' + t.textContent)")
    equal(captions, ["%s %s" % (t, c) for t, c in zip(TABS, ["O programie"] + pages.CAPTIONS)],
          "tabs")
    p.shot(shots, "wide-about")
    for caption, (tab, first, second, edit, _, result, _) in zip(pages.CAPTIONS, CONTROLS):
        p.el(tab).click()
        equal(p.shown_tab(), tab, "tab after a click")
        for name in (first, second):
            entries = p.js("return Array.from(document.getElementById(arguments[0]).options)"
                           ".map(o => o.text)", name)
            equal(entries, pages.UNITS[caption], name + "'s entries")
        equal((p.selection(first), p.selection(second)), START[caption], caption + " start units")
        equal((p.value(edit), p.value(result)), ("1", ""), caption + " start texts")
        check(p.js("return document.getElementById(arguments[0]).readOnly", result),
              result + " is read-only")
    p.el("TabSheet1").click()
    p.shot(shots, "wide-length")


def conversions(p, cli, shots):
    """A conversion on every page, from its first unit to its last, as the
    native build gives it; the page keeps its state while others are shown."""
    p.open()
    for caption, (tab, first, second, edit, _, result, button) in zip(pages.CAPTIONS, CONTROLS):
        units = pages.UNITS[caption]
        p.el(tab).click()
        p.select(first, units[0])
        p.select(second, units[-1])
        p.type_into(edit, "2,5")
        p.el(button).click()
        p.settle()
        want = native(cli, "2,5", units[0], units[-1])
        check(want, "the native build converts 2,5 %s to %s" % (units[0], units[-1]))
        equal(p.value(result), want, "%s: 2,5 %s in %s" % (caption, units[0], units[-1]))
    # Each page kept its result while the others converted.
    for caption, (tab, _, _, _, _, result, _) in zip(pages.CAPTIONS, CONTROLS):
        units = pages.UNITS[caption]
        p.el(tab).click()
        equal(p.value(result), native(cli, "2,5", units[0], units[-1]), caption + " kept")


def enter_and_notice(p, cli, shots):
    """Enter clicks "Oblicz" (not with Shift or Ctrl, not on the About tab),
    and the result is announced in the window's words."""
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.common.action_chains import ActionChains
    p.open()
    p.on_length("cal", "centymetr", "2,5")
    for modifier in (Keys.SHIFT, Keys.CONTROL):
        p.el("Edit1").click()
        ActionChains(p.d).key_down(modifier).send_keys(Keys.ENTER).key_up(modifier).perform()
        p.settle()
        equal(p.value("Edit2"), "", "after Enter with a modifier")
    p.el("Edit1").send_keys(Keys.ENTER)
    p.settle()
    equal(p.value("Edit2"), "6,35", "after Enter in the input")
    p.wait("return document.getElementById('Announcement').textContent", "announcement")
    equal(p.js("return document.getElementById('Announcement').textContent"),
          "Wynik: 6,35 centymetra", "the announcement")
    # Enter on the tab row converts the page shown, with the input changed.
    p.type_into("Edit1", "1")
    p.el("TabSheet1").send_keys(Keys.ENTER)
    p.settle()
    equal(p.value("Edit2"), "2,54", "after Enter on the tab row")
    # On the About tab, Enter does nothing.
    p.el("TabSheet7").click()
    p.type_into("Edit1", "2")
    p.el("TabSheet7").send_keys(Keys.ENTER)
    p.settle()
    equal(p.value("Edit2"), "2,54", "after Enter on the About tab")
    equal(p.shown_tab(), "TabSheet7", "tab after Enter on the About tab")


def spinner(p, cli, shots):
    """The arrows step 0 to 32767 by 1 and rewrite the whole input, grouping
    from 1000 with the thousands separator; Up and Down in the input work
    them; a grouped text is no number for the table step."""
    from selenium.webdriver.common.keys import Keys
    p.open()
    p.el("TabSheet1").click()
    up, down = ("#UpDown1 button[data-step='%s']" % s for s in ("1", "-1"))
    p.js("document.querySelector(arguments[0]).click()", up)
    p.settle()
    equal(p.value("Edit1"), "2", "up from 1")
    # A real press of the arrow, as a mouse gives it.
    from selenium.webdriver.common.by import By
    p.d.find_element(By.CSS_SELECTOR, down).click()
    p.settle()
    equal(p.value("Edit1"), "1", "down from 2")
    # A text the spinner does not write leaves it where it was (999 here).
    cases = [("0", down, "0"), ("32767", up, "32767"), ("999", up, "1" + NBSP + "000"),
             ("1" + NBSP + "000", down, "999"), ("2,5", up, "1" + NBSP + "000")]
    for start, arrow, want in cases:
        p.type_into("Edit1", start)
        p.js("document.querySelector(arguments[0]).click()", arrow)
        p.settle()
        equal(p.value("Edit1"), want, "arrow from %r" % start)
    p.type_into("Edit1", "41")
    p.el("Edit1").send_keys(Keys.ARROW_UP)
    p.el("Edit1").send_keys(Keys.ARROW_UP)
    p.settle()
    equal(p.value("Edit1"), "43", "Up twice in the input")
    p.el("Edit1").send_keys(Keys.ARROW_DOWN)
    p.settle()
    equal(p.value("Edit1"), "42", "Down in the input")
    # 1 000 metres in inches: no number for the table step, the result stays.
    p.select("Dlugosc2", "cal")
    p.type_into("Edit1", "999")
    p.el("Button1").click()
    p.settle()
    before = p.value("Edit2")
    p.js("document.querySelector(arguments[0]).click()", up)
    p.el("Button1").click()
    p.settle()
    equal(p.value("Edit2"), before, "result after converting a grouped number")


def boxes(p, cli, shots):
    """The comma notice leaves the page usable and the conversion takes what
    the controls show once it is closed; the standard error box is modal and
    shows the message with the full-stop rule."""
    p.open()
    p.on_length("cal", "centymetr", "2.5")
    p.el("Button1").click()
    p.wait("return document.getElementById('CommaNotice').open", "comma notice")
    box = p.open_box()
    equal(box, "CommaNotice", "the box after '2.5'")
    equal(p.js("return document.getElementById('CommaNotice').matches(':modal')"), False,
          "the notice is not modal")
    equal(p.js("return document.getElementById('CommaNoticeCaption').textContent"), "Welmiar",
          "the notice's caption")
    equal(p.box_text(box), "Proszę używać przecinka zamiast kropki :)", "the notice's text")
    p.shot(shots, "wide-comma-notice")
    # Usable while open: the input changes, and the conversion takes it.
    p.el("Edit1").clear()
    p.el("Edit1").send_keys("3")
    equal(p.value("Edit2"), "", "result while the notice is open")
    p.close_box(box)
    p.expect_value("Edit2", native(cli, "3", "cal", "centymetr"), "result once the notice closed")
    # "2.5" itself is no number with the comma: the notice, then nothing.
    p.type_into("Edit1", "2.5")
    p.el("Button1").click()
    p.wait("return document.getElementById('CommaNotice').open", "comma notice")
    p.close_box("CommaNotice")
    p.settle()
    equal(p.value("Edit2"), native(cli, "3", "cal", "centymetr"), "result after '2.5'")

    # The same unit twice: the locale conversion's and the overflow's message.
    p.select("Dlugosc2", "cal")
    for value, message in [("abc", "Could not convert variant of type (String) into type (Double)"),
                           ("1e400", "Floating point overflow.")]:
        p.type_into("Edit1", value)
        p.el("Button1").click()
        p.wait("return document.getElementById('ErrorBox').open", "error box")
        equal(p.open_box(), "ErrorBox", "the box for %r" % value)
        check(p.js("return document.getElementById('ErrorBox').matches(':modal')"),
              "the error box is modal")
        equal(p.js("return document.getElementById('ErrorBoxCaption').textContent"), "Welmiar",
              "the error box's caption")
        equal(p.box_text("ErrorBox"), message, "the error box's text for %r" % value)
        if value == "abc":
            p.shot(shots, "wide-error-box")
        p.close_box("ErrorBox")
        equal(p.value("Edit2"), native(cli, "3", "cal", "centymetr"), "result after %r" % value)


def link_and_address(p, cli, shots):
    """The About tab's link opens the homepage in a new browsing context
    without a way back; "?q=" and "#q=" open a conversion."""
    p.open()
    link = p.el("Label29")
    equal(link.get_attribute("href").rstrip("/"), HOMEPAGE, "the link's address")
    equal((link.get_attribute("target"), link.get_attribute("rel")), ("_blank", "noopener"),
          "the link's browsing context")
    equal(link.text, HOMEPAGE.split("//")[1], "the link's text")
    handles = set(p.d.window_handles)
    link.click()
    end = time.monotonic() + DEADLINE
    while set(p.d.window_handles) == handles and time.monotonic() < end:
        time.sleep(0.05)
    opened = set(p.d.window_handles) - handles
    equal(len(opened), 1, "browsing contexts opened by the link")
    main = p.d.current_window_handle
    p.d.switch_to.window(opened.pop())
    equal(p.d.current_url.rstrip("/"), HOMEPAGE, "the address opened")
    p.d.close()
    p.d.switch_to.window(main)
    equal(p.shown_tab(), "TabSheet7", "tab after the link")

    for address in ["?q=2,5+cal+na+cm", "#q=2%2C5%20cal%20na%20cm"]:
        p.open(address)
        equal(p.shown_tab(), "TabSheet1", "tab for " + address)
        equal((p.selection("Dlugosc1"), p.selection("Dlugosc2"), p.value("Edit1"),
               p.value("Edit2")), ("cal", "centymetr", "2,5", "6,35"), "page for " + address)
    # A link followed on the open page: the address's new conversion.
    p.js("location.hash = 'q=' + encodeURIComponent('3 kg na funt')")
    p.wait("return document.getElementById('TabSheet2').getAttribute('aria-selected') == 'true'",
           "mass page")
    p.settle()
    equal(p.value("Edit4"), native(cli, "3", "kilogram", "funt"), "result for a new #q=")
    for address in ["?q=firefox", "?q=abc+cal+na+cm"]:
        p.open(address)
        equal(p.shown_tab(), "TabSheet7", "tab for " + address)
        equal(p.value("Edit2"), "", "result for " + address)


def keyboard(p, cli, shots):
    """From the keyboard alone: the arrows on the tab row, Tab through the
    page's controls in order, a unit chosen, a value typed, Enter."""
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.keys import Keys
    p.open()

    def keys(*sequence):
        ActionChains(p.d).send_keys(*sequence).perform()

    def focused():
        return p.js("return document.activeElement.id")

    keys(Keys.ARROW_RIGHT)
    equal((p.shown_tab(), focused()), ("TabSheet1", "TabSheet1"), "after Right on the tab row")
    keys(Keys.ARROW_LEFT, Keys.ARROW_LEFT)
    equal(p.shown_tab(), "TabSheet11", "after Left twice (wrapping)")
    keys(Keys.HOME, Keys.ARROW_RIGHT)
    order = []
    for _ in range(5):
        keys(Keys.TAB)
        order.append(focused())
    equal(order, ["Dlugosc1", "Dlugosc2", "Edit1", "Edit2", "Button1"], "tab order")
    def back(times):
        chain = ActionChains(p.d).key_down(Keys.SHIFT)
        for _ in range(times):
            chain.send_keys(Keys.TAB)
        chain.key_up(Keys.SHIFT).perform()

    back(4)
    equal(focused(), "Dlugosc1", "back to the first list")
    keys(Keys.HOME)  # "cal", the first entry
    keys(Keys.TAB, Keys.END)  # "stopa", the last
    equal((p.selection("Dlugosc1"), p.selection("Dlugosc2")), ("cal", "stopa"), "units by keys")
    keys(Keys.TAB)
    equal(p.js("var e = document.activeElement; return [e.selectionStart, e.selectionEnd]"),
          [0, 1], "the input's text selected on entry")
    keys("2,5", Keys.ENTER)
    p.settle()
    equal(p.value("Edit2"), native(cli, "2,5", "cal", "stopa"), "result by keys")
    # The boxes are closed with the keyboard too.
    equal(focused(), "Edit1", "focus after Enter")
    ActionChains(p.d).key_down(Keys.CONTROL).send_keys("a").key_up(Keys.CONTROL).perform()
    keys("1.5", Keys.ENTER)
    p.wait("return document.getElementById('CommaNotice').open", "comma notice")
    equal(p.js("var e = document.activeElement; return e.closest('dialog') && e.textContent"),
          "OK", "focus on the notice's button")
    for close in (Keys.ENTER, Keys.ESCAPE):
        keys(close)
        p.wait("return !document.getElementById('CommaNotice').open", "closed notice")
        p.settle()  # the box's close event
        equal(focused(), "Edit1", "focus back in the input")
        if close == Keys.ENTER:
            keys(Keys.ENTER)
            p.wait("return document.getElementById('CommaNotice').open", "comma notice")


def english(p, cli, shots):
    """An English browser language: the full stop reads and writes numbers,
    the comma groups the spinner's thousands."""
    user_agent = p.js("return navigator.userAgent")
    p.d.execute_cdp_cmd("Network.setUserAgentOverride",
                        {"userAgent": user_agent, "acceptLanguage": "en-US"})
    try:
        p.open()
        equal(p.js("return navigator.language"), "en-US", "the browser's language")
        p.on_length("cal", "centymetr", "2,5")
        p.el("Button1").click()
        p.settle()
        equal(p.value("Edit2"), "", "'2,5' in English")
        p.type_into("Edit1", "2.5")
        p.el("Button1").click()
        p.wait("return document.getElementById('CommaNotice').open", "comma notice")
        p.close_box("CommaNotice")
        p.expect_value("Edit2", native(cli, "2.5", "cal", "centymetr", "C"), "'2.5' in English")
        p.type_into("Edit1", "999")
        p.js("document.querySelector('#UpDown1 button[data-step=\"1\"]').click()")
        p.settle()
        equal(p.value("Edit1"), "1,000", "the spinner at 1000 in English")
    finally:
        p.d.execute_cdp_cmd("Network.setUserAgentOverride",
                            {"userAgent": user_agent, "acceptLanguage": "pl-PL"})


def phone(p, cli, shots):
    """At 360 CSS pixels: no sideways scrolling on any tab, all text at least
    16 pixels, every tab, list, edit, button and the link at least 44 x 44."""
    p.d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                        {"width": 360, "height": 740, "deviceScaleFactor": 2, "mobile": True})
    try:
        p.open()
        for tab in TABS:
            p.el(tab).click()
            p.settle()
            width = p.js("return [document.documentElement.scrollWidth,"
                         " document.documentElement.clientWidth]")
            check(width[0] <= width[1], "%s: %d pixels wide in %d" % (tab, width[0], width[1]))
            small = p.js("""
                var small = [];
                var walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
                while (walker.nextNode()) {
                  var node = walker.currentNode, e = node.parentElement;
                  if (!node.textContent.trim() || !e.getClientRects().length) continue;
                  var size = parseFloat(getComputedStyle(e).fontSize);
                  if (size < 16) small.push(e.id + ' ' + size);
                }
                document.querySelectorAll('select, input, option').forEach(function (e) {
                  if (e.getClientRects().length && parseFloat(getComputedStyle(e).fontSize) < 16)
                    small.push(e.id);
                });
                return small;""")
            equal(small, [], tab + ": text smaller than 16 pixels")
            tiny = p.js("""
                return Array.from(document.querySelectorAll(
                    '[role=tab], select, input, button, a')).filter(function (e) {
                  var r = e.getBoundingClientRect();
                  return e.getClientRects().length && !e.closest('dialog') &&
                         (r.width < 44 || r.height < 44);
                }).map(function (e) {
                  var r = e.getBoundingClientRect();
                  return (e.id || e.getAttribute('aria-label')) + ' ' +
                         Math.round(r.width) + 'x' + Math.round(r.height);
                });""")
            equal(tiny, [], tab + ": touch targets under 44 x 44")
            if tab in ("TabSheet7", "TabSheet1"):
                p.shot(shots, "phone-" + ("about" if tab == "TabSheet7" else "length"))
        # It converts there as anywhere.
        p.el("TabSheet1").click()
        p.select("Dlugosc2", "cal")
        p.el("Button1").click()
        p.settle()
        equal(p.value("Edit2"), native(cli, "1", "metr", "cal"), "a conversion on a phone")
    finally:
        p.d.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


def wide_layout(p, cli, shots):
    """On a wide screen the layout stays as described: the window, the page
    control and each control at its place and size, every label's text
    within its room, all eleven tabs in one row."""
    p.open()
    got = p.js("""
        function box(e, origin) {
          var r = e.getBoundingClientRect();
          return [Math.round(r.left - origin.left), Math.round(r.top - origin.top),
                  Math.round(r.width), Math.round(r.height)];
        }
        document.getElementById('TabSheet1').click();
        var win = document.getElementById('MainForm');
        var panel = document.getElementById('Panel1').getBoundingClientRect();
        var out = {window: box(win, win.getBoundingClientRect())};
        ['Dlugosc1', 'Dlugosc2', 'Edit1', 'UpDown1', 'Edit2', 'Button1'].forEach(function (id) {
          out[id] = box(document.getElementById(id), panel);
        });
        out.panel = [Math.round(panel.width), Math.round(panel.height)];
        var tabs = document.querySelector('[role=tablist]').getBoundingClientRect();
        var last = document.getElementById('TabSheet11').getBoundingClientRect();
        out.tabsFit = last.right <= tabs.right && last.top - tabs.top < 10;
        out.overflowing = Array.from(document.querySelectorAll('.panel:not([hidden]) .label,'
            + ' #Panel7 .label')).filter(function (l) {
          return l.scrollWidth > parseFloat(getComputedStyle(l).maxWidth || 'Infinity') + 0.5;
        }).map(function (l) { return l.id; });
        return out;""")
    equal(got["window"], [0, 0, 622, 222], "the window with its border")
    equal(got["panel"], [609, 189], "the page area")
    for name, want in [("Dlugosc1", [8, 24, 145, 21]), ("Dlugosc2", [192, 24, 145, 21]),
                       ("Edit1", [8, 88, 129, 21]), ("UpDown1", [137, 88, 16, 21]),
                       ("Edit2", [8, 152, 145, 21]), ("Button1", [192, 76, 145, 97])]:
        # The panel's border is the page area's edge.
        equal([v - (1 if i < 2 else 0) for i, v in enumerate(got[name])], want, name)
    check(got["tabsFit"], "the eleven tabs in one row within the page control")
    equal(got["overflowing"], [], "labels wider than their room")


def installable(p, cli, shots):
    """The manifest names the program, in Polish, in a window of its own, with
    the program icon, and Chromium finds nothing that keeps it from being
    installed."""
    import json
    p.open()
    manifest = p.d.execute_cdp_cmd("Page.getAppManifest", {})
    equal(manifest["errors"], [], "the manifest's errors")
    data = json.loads(manifest["data"])
    equal((data["name"], data["lang"], data["display"]), ("Welmiar", "pl", "standalone"),
          "the manifest")
    icons = sorted((icon["type"], icon["sizes"]) for icon in data["icons"])
    equal(icons, [("image/png", "192x192"), ("image/svg+xml", "any")], "the manifest's icons")
    for icon in data["icons"]:
        check(os.path.isfile(os.path.join(p.folder, icon["src"])), icon["src"] + " is in the folder")
    p.wait("return navigator.serviceWorker.controller !== null", "page under the worker")
    errors = p.d.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"]
    equal(errors, [], "what keeps the page from being installed")


def offline(p, cli, shots):
    """The worker keeps every file of the folder but itself; the second visit
    with the network cut off gets them all from it, and the page converts."""
    p.open()
    kept = p.d.execute_async_script("""
        var done = arguments[arguments.length - 1];
        navigator.serviceWorker.ready
          .then(() => caches.keys())
          .then(names => names.length == 1 ? caches.open(names[0]).then(c => c.keys()) : [])
          .then(requests => done(requests.map(r => new URL(r.url).pathname)));""")
    files = ["/"] + ["/" + n for n in os.listdir(p.folder) if n not in ("index.html", "sw.js")]
    equal(sorted(kept), sorted(files), "the files the worker keeps")
    p.open()
    p.wait("return navigator.serviceWorker.controller !== null", "page under the worker")
    p.server.stop()
    p.open("?q=2,5+cal+na+cm")
    equal(p.value("Edit2"), "6,35", "a conversion offline")
    p.el("TabSheet2").click()
    p.select("Masa2", "funt")
    p.el("Button2").click()
    equal(p.value("Edit4"), native(cli, "1", "gram", "funt"), "a click offline")


CHECKS = [start_states, conversions, enter_and_notice, spinner, boxes, link_and_address,
          keyboard, english, phone, wide_layout, installable, offline]


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    folder, cli, shots = sys.argv[1:]
    reason = browser.missing()
    if reason:
        print("skipped: " + reason)
        sys.exit(77)
    server = browser.FolderServer(folder)
    chromium = browser.Browser("pl-PL")
    passed = failed = 0
    try:
        page = Page(chromium.driver, server, folder)
        for group in CHECKS:
            start = time.monotonic()
            try:
                group(page, cli, shots)
                errors = [e["message"] for e in chromium.driver.get_log("browser")
                          if e["level"] == "SEVERE"]
                check(not errors, "the browser's console: %s" % errors)
                passed += 1
                print("ok %s (%.1f s)" % (group.__name__, time.monotonic() - start))
            except Exception as error:  # a failed check or a broken page: report, go on
                failed += 1
                print("FAIL %s: %s" % (group.__name__, error))
                if not isinstance(error, Failed):
                    traceback.print_exc()
                page.shot(shots, "failed-" + group.__name__)
    finally:
        chromium.quit()
        try:
            server.stop()
        except Exception:
            pass
    print("%d passed, %d failed" % (passed, failed))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
