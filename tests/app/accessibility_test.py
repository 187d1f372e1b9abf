#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Walks the window's accessibility tree over AT-SPI, as a screen reader does.

Run by accessibility_test.sh with the window program already running on a
private session bus.  Checks the role, name and value of every control on
the About tab, the Length page and the Data-size page; moves through the
Length page with the keyboard (xdotool) and checks what a screen reader
is told: the focused unit list with its unit, the new unit after Down, the
result with its unit after Enter.
    accessibility_test.py <app-name> <web-address>
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import pages  # noqa: E402

APP, HOST = sys.argv[1], sys.argv[2]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL: " + what, file=sys.stderr)


def pump(seconds):
    """Lets AT-SPI events arrive for a while."""
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(predicate, seconds=10):
    end = time.time() + seconds
    while time.time() < end:
        pump(0.1)
        try:
            if predicate():
                return True
        except Exception:
            pass
    return False


def find_app():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == APP:
            return app
    return None


def descendants(acc, keep=lambda a: True):
    out = []
    for child in acc:
        if child is None:
            continue
        if keep(child):
            out.append(child)
        out.extend(descendants(child, keep))
    return out


def text_of(acc):
    text = acc.queryText()
    return text.getText(0, text.characterCount)


def states(acc):
    return acc.getState()


def showing(acc):
    return states(acc).contains(pyatspi.STATE_SHOWING)


def focused():
    """Every object that reports the focus (a control and its containers)."""
    return [a for a in descendants(frame) if states(a).contains(pyatspi.STATE_FOCUSED)]


# The forms of the units a notice names here: 1, 2, 5 and 2,5 of them.
FORMS = {"metr": ("metr", "metry", "metrów", "metra")}


def unit_form(number, unit):
    """The unit in the form a number written with the decimal comma asks for:
    "1 metr", "2 metry", "12 metrów", "1609,344 metra", "1E-5 metra", and
    "1E20 metrów" (a positive exponent that leaves a whole number)."""
    one, few, many, fraction = FORMS[unit]
    mantissa, _, exponent = number.strip().lstrip("+-").upper().partition("E")
    whole, _, decimals = mantissa.partition(",")
    decimals = decimals.rstrip("0")
    shift = int(exponent) if exponent.lstrip("+-").isdigit() else 0
    if ("," in mantissa or exponent) and shift < max(len(decimals), 1):
        return fraction
    if shift > len(decimals):
        return many
    digits = (whole + decimals).lstrip("0")
    if digits == "1":
        return one
    if digits[-1:] in ("2", "3", "4") and digits[-2:-1] != "1":
        return few
    return many


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "150", *keys], check=True)


def page_controls(frame):
    """The controls of the page shown: every showing descendant of a panel."""
    return [a for a in descendants(frame, showing)
            if a.getRoleName() in ("combo box", "text", "push button", "label", "link",
                                   "image", "notification")
            and a.parent is not None and a.parent.getRoleName() != "list"]


if not wait_for(lambda: find_app() is not None, 20):
    print("FAIL: no application named %s on the accessibility bus" % APP, file=sys.stderr)
    sys.exit(1)
app = find_app()
check(app.childCount == 1, "one top-level window")
frame = app[0]
check(frame.getRoleName() == "frame", "window role is frame, not %s" % frame.getRoleName())
check(frame.name == "Welmiar", "window name %r" % frame.name)

# The tab row.
tab_lists = descendants(frame, lambda a: a.getRoleName() == "page tab list")
check(len(tab_lists) == 1, "one page tab list")
tabs = [t.name for t in tab_lists[0] if t.getRoleName() == "page tab"]
check(tabs == ["O programie"] + pages.CAPTIONS, "tab names %r" % tabs)
check(tab_lists[0] in focused(), "the tab row has the focus at start")

# The About tab.
about = {(a.getRoleName(), a.name): a for a in page_controls(frame)}
for role, name in [("label", "Welmiar"), ("label", "wersja 0.9.5"), ("image", "Welmiar"),
                   ("label", "Najnowsza wersja zawsze na"), ("link", HOST)]:
    check((role, name) in about, "About tab shows %s %r" % (role, name))
check(any(r == "label" and n.startswith("Program ten służy") for r, n in about),
      "About tab shows the description")
link = about.get(("link", HOST))
if link is not None:
    check(link.description == "https://" + HOST, "link address %r" % link.description)
    check(not states(link).contains(pyatspi.STATE_FOCUSABLE), "the link takes no focus")
    action = link.queryAction()
    check(action.nActions >= 1, "the link can be activated")
check(not any(r in ("combo box", "text", "push button") for r, _ in about),
      "no controls on the About tab")


def converter_page(first, second):
    controls = page_controls(frame)
    by_role = {}
    for c in controls:
        by_role.setdefault(c.getRoleName(), []).append(c)
    lists = by_role.get("combo box", [])
    check([c.name for c in lists] == ["Pierwsza jednostka", "Druga jednostka"],
          "unit lists %r" % [c.name for c in lists])
    check([text_of(c) for c in lists] == [first, second],
          "units shown %r" % [text_of(c) for c in lists])
    for c in lists:
        check(states(c).contains(pyatspi.STATE_FOCUSABLE), "%s focusable" % c.name)
    edits = by_role.get("text", [])
    check([(e.name, text_of(e)) for e in edits] == [("Wartość do przeliczenia", "1"), ("Wynik", "")],
          "edits %r" % [(e.name, text_of(e)) for e in edits])
    if len(edits) == 2:
        check(states(edits[0]).contains(pyatspi.STATE_EDITABLE), "input edit editable")
        check(states(edits[1]).contains(pyatspi.STATE_READ_ONLY)
              or not states(edits[1]).contains(pyatspi.STATE_EDITABLE), "result edit read-only")
    buttons = [b.name for b in by_role.get("push button", [])]
    check(buttons == ["Zwiększ", "Zmniejsz", "Oblicz"], "buttons %r" % buttons)
    labels = [l.name for l in by_role.get("label", [])]
    check(labels == ["Pierwsza jednostka", "Druga jednostka", "Wartość do przeliczenia", "Wynik"],
          "labels %r" % labels)
    return lists, edits


# The Length page, reached with Ctrl+Tab as a user would.
key("ctrl+Tab")
check(wait_for(lambda: any(a.getRoleName() == "combo box" for a in page_controls(frame))),
      "Ctrl+Tab shows the Length page")
lists, edits = converter_page("metr", "metr")
first = lists[0] if lists else None
if first is not None:
    units = [item.name for item in first[0]]
    check(units == pages.UNITS["Długość"], "entries of the first list %r" % units)

events = []
pyatspi.Registry.registerEventListener(
    lambda e: events.append((e.type, e.source.name, e.source.getRoleName(), e.any_data)),
    "object:text-changed:insert", "object:state-changed:showing",
    "object:state-changed:focused", "object:property-change:accessible-value",
    "object:property-change:accessible-name", "object:selection-changed")

key("Tab")
check(wait_for(lambda: first in focused()), "Tab puts the focus on the first unit list")
key("Down")
after_metre = pages.UNITS["Długość"][pages.UNITS["Długość"].index("metr") + 1]
check(wait_for(lambda: text_of(first) == after_metre), "Down selects the next unit")
pump(0.5)
check(("object:text-changed:insert", "Pierwsza jednostka", "combo box", after_metre)
      in [e[:4] for e in events], "the new unit is announced as inserted text")
selection = first.queryText().getSelection(0)
check(tuple(selection) == (0, len(after_metre)), "the shown unit is the list's selection")

key("Tab", "Tab")
check(wait_for(lambda: edits[0] in focused()), "Tab Tab reach the input edit")
events.clear()
key("Return")
check(wait_for(lambda: text_of(edits[1]) != ""), "Enter converts")
result = text_of(edits[1])
check(result.startswith("1609"), "result %r" % result)
pump(0.5)
notices = [e for e in events if e[0] == "object:state-changed:showing" and e[2] == "notification"]
check(any(e[1] == "Wynik: %s %s" % (result, unit_form(result, "metr")) for e in notices),
      "the result is announced by a notice with its unit: %r" % notices)
check(edits[0] in focused(), "the focus stays in the input edit")

# The Data-size page: its two lists start on different units.
key("ctrl+Tab", "ctrl+Tab", "ctrl+Tab", "ctrl+Tab", "ctrl+Tab", "ctrl+Tab", "ctrl+Tab")
check(wait_for(lambda: [text_of(c) for c in page_controls(frame)
                        if c.getRoleName() == "combo box"] == ["bit", "bajt"]),
      "the Data-size page shows bit and bajt")
converter_page("bit", "bajt")

if failures:
    print("%d check(s) failed" % len(failures), file=sys.stderr)
    sys.exit(1)
print("accessibility: every check passed")
