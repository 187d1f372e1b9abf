# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The pages as the tests expect them, in tab order: each page's caption
and its units in list order, and the line `welmiar-cli --list` prints for it.

The units come from the reference model (tests/reference/model.py), which is
written apart from the program's tables; so a new unit is added there and
every test that names a page's line follows.  The captions are the tab
names, which a new unit does not change.

A test imports it after putting this folder on its path:
    sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "reference"))

import model  # noqa: E402

CAPTIONS = ["Długość", "Masa", "Energia", "Moc", "Czas", "Prędkość", "Powierzchnia",
            "Komputerowe", "Ciśnienie", "Objętość"]
assert len(CAPTIONS) == len(model.PAGES), "a caption for each page of the model"

# caption -> the units of its lists, in list order
UNITS = {caption: list(units) for caption, (units, _) in zip(CAPTIONS, model.PAGES)}

# The most entries a page's open unit list shows at once; a page with more
# units shows this many and scrolls.
OPEN_LIST_ENTRIES = 8


def line(caption):
    """The page's line as `welmiar-cli --list` prints it (no indent, no newline)."""
    return "%s: %s" % (caption, ", ".join(UNITS[caption]))


LINES = [line(caption) for caption in CAPTIONS]
