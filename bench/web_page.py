#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web page's figures, in Debian's Chromium, headless, the page's folder
served on 127.0.0.1 (see tests/support/browser.py):

  * start-up: from navigation to the window painted (the first contentful
    paint), against the same page as text alone (no script, no module, no
    manifest) in the same browser, each run a first visit without the HTTP
    cache or the service worker; and from navigation to the core ready;
  * a click on "Oblicz" to the result in its field, converting on the page
    as a user does, values alternating;
  * the bytes a first visit transfers, gzipped as a web server sends them:
    everything the page, its worker and the browser ask for until the worker
    has kept every file.

  web_page.py --build DIR [--runs N] [--clicks N]

DIR is a build with the target `web` built (DIR/web) and the page generator
(DIR/web-page/welmiar_page_generator).
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(ROOT, "tests", "support"))

import browser  # noqa: E402

GOAL_STARTUP = 1.20
GOAL_CLICK_MS = 1.0
GOAL_BYTES = 150 * 1024

PAINT = """
var done = arguments[arguments.length - 1];
(function look() {
  var paint = performance.getEntriesByName('first-contentful-paint')[0];
  if (paint) done(paint.startTime);
  else setTimeout(look, 5);
})();
"""

READY = """
var done = arguments[arguments.length - 1];
(function look() {
  if (document.documentElement.hasAttribute('data-ready')) done(performance.now());
  else setTimeout(look, 5);
})();
"""

# Clicks in batches: the browser's clock counts in steps of 0.1 ms, a click
# takes less, so each figure is a batch's time over its clicks.
CLICKS = """
var batches = arguments[0], size = arguments[1], done = arguments[arguments.length - 1];
document.getElementById('TabSheet1').click();
document.getElementById('Dlugosc1').selectedIndex = 0;
document.getElementById('Dlugosc2').selectedIndex = 1;
var input = document.getElementById('Edit1'), result = document.getElementById('Edit2');
var button = document.getElementById('Button1');
(async function () {
  var times = [];
  for (var b = 0; b < batches; ++b) {
    var start = performance.now();
    for (var i = 0; i < size; ++i) {
      input.value = (i % 2 ? '2,5' : '1');
      var before = result.value;
      button.click();
      for (var spins = 0; result.value === before && spins < 100000; ++spins) await null;
      if (result.value === before) { done(null); return; }
    }
    times.push((performance.now() - start) / size);
  }
  done(times);
})();
"""


def static_page(build, folder):
    """Writes the page as text alone into `folder` (static.html): the same
    text, places and icon, no script and no manifest."""
    generator = os.path.join(build, "web-page", "welmiar_page_generator")
    plain = os.path.join(folder, "static.html")
    subprocess.run([generator, os.path.join(ROOT, "web", "page.css"),
                    os.path.join(ROOT, "web", "phone.css"), plain], check=True)
    icon = next(n for n in os.listdir(folder) if n.startswith("icon-") and n.endswith(".svg"))
    with open(plain, encoding="utf-8") as f:
        text = f.read().replace("@ICON_SVG@", icon)
    with open(plain, "w", encoding="utf-8") as f:
        f.write(text)


def first_visit(driver):
    """Every later navigation as a first visit: no HTTP cache, no worker."""
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
    driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})


def typical(values):
    """The mean of the middle 80 %: the browser gives paint times in steps of
    a few milliseconds, which a median would keep and a mean smooths out."""
    ordered = sorted(values)
    cut = len(ordered) // 10
    middle = ordered[cut:len(ordered) - cut]
    return sum(middle) / len(middle)


def startup(driver, url, runs):
    """Over `runs`, the typical time of the page painted and, for the real
    page, of the core ready (ms from navigation)."""
    painted = {"index.html": [], "static.html": []}
    ready = []
    for _ in range(runs):
        for page in ("static.html", "index.html"):
            driver.get("about:blank")
            driver.get(url + page)
            painted[page].append(driver.execute_async_script(PAINT))
            if page == "index.html":
                ready.append(driver.execute_async_script(READY))
    return typical(painted["index.html"]), typical(painted["static.html"]), typical(ready)


def transferred(folder):
    """Bytes of every response of a first visit, gzipped, until the worker has
    kept the files; and the number of requests."""
    server = browser.FolderServer(folder, compress=True)
    chromium = browser.Browser()
    try:
        d = chromium.driver
        d.get(server.url)
        d.execute_async_script(READY)
        d.execute_async_script("""
            var done = arguments[arguments.length - 1];
            navigator.serviceWorker.ready.then(function () {
              (function look() {
                caches.keys().then(function (names) {
                  if (!names.length) return setTimeout(look, 20);
                  caches.open(names[0]).then(c => c.keys()).then(function (kept) {
                    if (kept.length) done(kept.length); else setTimeout(look, 20);
                  });
                });
              })();
            });""")
        time.sleep(0.5)  # the icons the browser asks for by itself
        return server.sent, len(server.paths)
    finally:
        chromium.quit()
        server.stop()


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", required=True)
    parser.add_argument("--runs", type=int, default=40)
    parser.add_argument("--clicks", type=int, default=2000, help="a multiple of 20")
    args = parser.parse_args()
    reason = browser.missing()
    if reason:
        print("web page: skipped, " + reason)
        return
    built = os.path.join(args.build, "web")
    if not os.path.isfile(os.path.join(built, "index.html")):
        sys.exit("web_page.py: %s has no page; build the target web first" % built)
    folder = tempfile.mkdtemp(prefix="welmiar-web-bench-")
    try:
        for name in os.listdir(built):
            shutil.copy(os.path.join(built, name), folder)
        static_page(args.build, folder)

        server = browser.FolderServer(folder)
        chromium = browser.Browser()
        try:
            d = chromium.driver
            d.set_script_timeout(120)
            first_visit(d)
            page, plain, ready = startup(d, server.url, args.runs)
            d.get(server.url)
            d.execute_async_script(READY)
            clicks = d.execute_async_script(CLICKS, max(1, args.clicks // 20), 20)
            if clicks is None:
                sys.exit("web_page.py: a click on Oblicz gave no result")
        finally:
            chromium.quit()
            server.stop()
        # The module and the worker are what the page adds to the text alone.
        os.remove(os.path.join(folder, "static.html"))
        sent, requests = transferred(folder)
    finally:
        shutil.rmtree(folder, ignore_errors=True)

    ratio = page / plain
    click = statistics.median(clicks)
    print("start-up, first visit, mean of the middle 80 %% of %d runs (ms from navigation):"
          % args.runs)
    print("  text alone painted   %7.1f" % plain)
    print("  window painted       %7.1f   %.2fx   goal <= %.2fx: %s" % (
        page, ratio, GOAL_STARTUP, "met" if ratio <= GOAL_STARTUP else "missed"))
    print("  core ready           %7.1f" % ready)
    print("click -> result  median %.3f ms  max %.3f ms  (%d batches of 20)   goal median < %.0f ms: %s"
          % (click, max(clicks), len(clicks), GOAL_CLICK_MS,
             "met" if click < GOAL_CLICK_MS else "missed"))
    print("first visit: %d requests, %.1f KiB gzipped   goal < %d KiB: %s" % (
        requests, sent / 1024, GOAL_BYTES // 1024, "met" if sent < GOAL_BYTES else "missed"))


if __name__ == "__main__":
    main()
