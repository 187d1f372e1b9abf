// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's script: it brings the window that index.html already shows to
// life.  Every number is read, converted and written by the core (the
// WebAssembly module, welmiar.js); this script only moves texts between the
// controls and the core, and opens the boxes.  The names in @…@ are filled
// in when the folder is assembled.
"use strict";

(function () {
  var MODULE_WASM = "@MODULE_WASM@";
  var WORKER = "@WORKER@";

  // What welmiar_convert asks the page to do besides leaving the result as
  // it is (0).
  var RESULT_WRITTEN = 1;
  var ERROR_BOX = 2;

  // ---- the core ------------------------------------------------------------

  // The module's C functions, with texts handed over as UTF-8 on its heap.
  function Core(module) {
    this.m = module;
    this.useRegionalSettings();
  }

  // Calls f(pointer, length) with `text` copied onto the module's heap, or
  // f(0, -1) when there is no room for it.
  Core.prototype.withText = function (text, f) {
    var m = this.m;
    var size = m.lengthBytesUTF8(text) + 1;
    var pointer = m._malloc(size);
    if (!pointer) return f(0, -1);
    try {
      m.stringToUTF8(text, pointer, size);
      return f(pointer, size - 1);
    } finally {
      m._free(pointer);
    }
  };

  Core.prototype.useRegionalSettings = function () {
    this.m._welmiar_use_regional_settings();
  };

  Core.prototype.commaNoticeDue = function (input) {
    var m = this.m;
    return this.withText(input, function (p, n) {
      return n >= 0 && m._welmiar_comma_notice_due(p, n) !== 0;
    });
  };

  // Steps 2 and 3 of the procedure: {shown, text, notice}.
  Core.prototype.convert = function (page, first, second, input) {
    var m = this.m;
    var shown = this.withText(input, function (p, n) {
      return n >= 0 ? m._welmiar_convert(page, first, second, p, n) : m._welmiar_no_memory();
    });
    return {
      shown: shown,
      text: m.UTF8ToString(m._welmiar_text()),
      notice: m.UTF8ToString(m._welmiar_notice()),
    };
  };

  // One press of a spinner arrow on page `page` with the input's text:
  // the input's new text, or null when the spinner stays where it is.
  Core.prototype.spinnerStep = function (page, input, delta) {
    var m = this.m;
    var changed = this.withText(input, function (p, n) {
      return n >= 0 && m._welmiar_spinner_step(page, p, n, delta) !== 0;
    });
    return changed ? m.UTF8ToString(m._welmiar_text()) : null;
  };

  // The conversion a text from the address opens: {page, first, second,
  // value}, or null.
  Core.prototype.windowQuery = function (text) {
    var m = this.m;
    var found = this.withText(text, function (p, n) {
      return n >= 0 && m._welmiar_window_query(p, n) !== 0;
    });
    if (!found) return null;
    return {
      page: m._welmiar_query_page(),
      first: m._welmiar_query_first(),
      second: m._welmiar_query_second(),
      value: m.UTF8ToString(m._welmiar_text()),
    };
  };

  // The core once it is loaded (`ready`), and the promise of it until then.
  var ready = null;
  var core = new Promise(function (resolve, reject) {
    /* global WelmiarCore */
    if (typeof WelmiarCore !== "function") {
      reject(new Error("WebAssembly module not loaded"));
      return;
    }
    WelmiarCore({
      locateFile: function () {
        return MODULE_WASM;
      },
    }).then(function (module) {
      ready = new Core(module);
      resolve(ready);
    }, reject);
  });

  // Runs f with the core: at once when it is loaded, else once it is; a core
  // that cannot load shows why in the error box.
  function withCore(f) {
    if (ready) return f(ready);
    core.then(f, function (error) {
      showErrorBox(String((error && error.message) || error));
    });
  }

  // ---- the window ------------------------------------------------------------

  var tabs = Array.prototype.slice.call(document.querySelectorAll('[role="tab"]'));
  var tabList = document.querySelector('[role="tablist"]');
  var panels = tabs.map(function (tab) {
    return document.getElementById(tab.getAttribute("aria-controls"));
  });
  // The converter pages, in the order of the core's pages (tab i + 1).
  var pages = panels.slice(1).map(function (form) {
    var controls = form.querySelectorAll("select, input");
    return {
      form: form,
      first: controls[0],
      second: controls[1],
      input: controls[2],
      result: controls[3],
      spinner: form.querySelector(".updown"),
      noticeOpen: false,
    };
  });
  var announcement = document.getElementById("Announcement");
  var commaNotice = document.getElementById("CommaNotice");
  var errorBox = document.getElementById("ErrorBox");

  function shownTab() {
    for (var i = 0; i < tabs.length; ++i) {
      if (tabs[i].getAttribute("aria-selected") === "true") return i;
    }
    return 0;
  }

  // Shows tab `index`; the pages keep their state while hidden.
  function showTab(index, focus) {
    tabs.forEach(function (tab, i) {
      var selected = i === index;
      tab.setAttribute("aria-selected", selected ? "true" : "false");
      tab.tabIndex = selected ? 0 : -1;
      panels[i].hidden = !selected;
    });
    if (focus) tabs[index].focus();
  }

  tabs.forEach(function (tab, i) {
    tab.addEventListener("click", function () {
      showTab(i, true);
    });
  });

  // The tab row as the tabs pattern has it: the arrows go to the previous and
  // next tab, wrapping around, Home and End to the first and last.
  tabList.addEventListener("keydown", function (event) {
    if (event.altKey || event.ctrlKey || event.metaKey) return;
    var index = shownTab();
    var next = null;
    if (event.key === "ArrowRight") next = (index + 1) % tabs.length;
    else if (event.key === "ArrowLeft") next = (index + tabs.length - 1) % tabs.length;
    else if (event.key === "Home") next = 0;
    else if (event.key === "End") next = tabs.length - 1;
    if (next === null) return;
    event.preventDefault();
    showTab(next, true);
  });

  // ---- the window font ---------------------------------------------------------

  // A font standing in for the window font that is wider than it is narrowed
  // to its average letter width (--letter-width), so that every text fits
  // where the layout puts it: the letters move closer together.
  (function narrowWindowFont() {
    var windowElement = document.getElementById("MainForm");
    var probe = document.createElement("span");
    probe.textContent = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    probe.style.cssText =
      "position:absolute;visibility:hidden;white-space:nowrap;letter-spacing:normal";
    windowElement.appendChild(probe);
    var style = window.getComputedStyle(windowElement);
    var size = parseFloat(style.fontSize);
    var wanted = parseFloat(style.getPropertyValue("--letter-width"));
    var actual = probe.getBoundingClientRect().width / probe.textContent.length / size;
    windowElement.removeChild(probe);
    if (actual > wanted) windowElement.style.setProperty("--tighten", wanted - actual + "em");
  })();

  // ---- the boxes -----------------------------------------------------------

  // Shows a box and resolves once it is closed, however it was closed; the
  // focus goes back where it was.
  function showBox(box, modal) {
    var focused = document.activeElement;
    var wasOpen = box.open;
    return new Promise(function (resolve) {
      box.addEventListener(
        "close",
        function () {
          if (!wasOpen && focused && document.contains(focused)) focused.focus();
          resolve();
        },
        { once: true }
      );
      if (wasOpen) return; // already shown: its closing answers this one too
      if (modal) box.showModal();
      else box.show();
      box.querySelector("button").focus();
    });
  }

  // Escape closes a box, the notice too, as it closes a message box.
  commaNotice.addEventListener("keydown", function (event) {
    if (event.key === "Escape") commaNotice.close();
  });

  // The comma notice leaves the window usable: the lists and the input can
  // change while it is open, and the conversion takes them as they are once
  // it is closed.  One notice at a time serves every page that asks.
  var noticeClosed = null;
  function showCommaNotice() {
    if (!noticeClosed) {
      noticeClosed = showBox(commaNotice, false).then(function () {
        noticeClosed = null;
      });
    }
    return noticeClosed;
  }

  // The standard error box: modal, the window takes no input while it is open.
  function showErrorBox(text) {
    document.getElementById("ErrorBoxText").textContent = text;
    return showBox(errorBox, true);
  }

  // A screen reader speaks the notice when it appears, even when its words
  // are the same as the last one's.
  function announce(text) {
    announcement.textContent = "";
    window.setTimeout(function () {
      announcement.textContent = text;
    }, 50);
  }

  // ---- a conversion ----------------------------------------------------------

  // The page's click handler: the procedure's steps 2 and 3 run in the core
  // right away, or once the comma notice is closed.
  function compute(index) {
    var page = pages[index];
    // Its comma notice is still open: that click is still being handled.
    if (page.noticeOpen) return;
    withCore(function (c) {
      if (!c.commaNoticeDue(page.input.value)) {
        convert(c, index);
        return;
      }
      page.noticeOpen = true;
      showCommaNotice().then(function () {
        page.noticeOpen = false;
        convert(c, index);
      });
    });
  }

  function convert(c, index) {
    var page = pages[index];
    var done = c.convert(index, page.first.selectedIndex, page.second.selectedIndex,
      page.input.value);
    if (done.shown === RESULT_WRITTEN) {
      page.result.value = done.text;
      announce(done.notice);
    } else if (done.shown === ERROR_BOX) {
      showErrorBox(done.text);
    }
  }

  pages.forEach(function (page, index) {
    // "Oblicz", the form's default action, clicked or by Enter.
    page.form.addEventListener("submit", function (event) {
      event.preventDefault();
      compute(index);
    });
  });

  // Enter without Shift, Ctrl or Alt anywhere on a converter page or on the
  // tab row above it clicks "Oblicz"; with them, and on the About tab, it
  // does nothing.  An open list takes its Enter itself.
  document.addEventListener("keydown", function (event) {
    if (event.key !== "Enter" || event.isComposing) return;
    var target = event.target;
    var tab = shownTab();
    if (!tabList.contains(target) && !panels[tab].contains(target)) return;
    if (target.tagName === "A") return; // the web link opens
    event.preventDefault();
    if (tab === 0 || event.shiftKey || event.ctrlKey || event.altKey || event.metaKey) return;
    compute(tab - 1);
  });

  // ---- the spinners ------------------------------------------------------------

  function step(index, delta) {
    var page = pages[index];
    withCore(function (c) {
      var text = c.spinnerStep(index, page.input.value, delta);
      if (text !== null) page.input.value = text;
    });
  }

  pages.forEach(function (page, index) {
    // Held down, an arrow repeats its step at a steady pace.
    var timer = null;
    function stop() {
      window.clearTimeout(timer);
      window.clearInterval(timer);
      timer = null;
    }
    page.spinner.querySelectorAll("button").forEach(function (arrow) {
      var delta = Number(arrow.getAttribute("data-step"));
      arrow.addEventListener("pointerdown", function (event) {
        if (event.button !== 0) return;
        event.preventDefault();
        stop();
        step(index, delta);
        timer = window.setTimeout(function () {
          timer = window.setInterval(function () {
            step(index, delta);
          }, 60);
        }, 400);
      });
      ["pointerup", "pointerleave", "pointercancel"].forEach(function (name) {
        arrow.addEventListener(name, stop);
      });
      // A click without a pointer press (a screen reader's): one step.
      arrow.addEventListener("click", function (event) {
        if (event.detail === 0) step(index, delta);
      });
    });
    // Up and Down in the input edit work the arrows.
    page.input.addEventListener("keydown", function (event) {
      if (event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
      if (event.key !== "ArrowUp" && event.key !== "ArrowDown") return;
      event.preventDefault();
      step(index, event.key === "ArrowUp" ? 1 : -1);
    });
  });

  // ---- a conversion in the address -------------------------------------------

  // "?q=2,5+cal+na+cm" or "#q=…" opens the page on that conversion, as a
  // window opens on its argument; anything else leaves the page as it is.
  function queryInAddress() {
    var fromHash = new URLSearchParams(window.location.hash.replace(/^#/, "")).get("q");
    if (fromHash !== null) return fromHash;
    return new URLSearchParams(window.location.search).get("q");
  }

  function openQuery(text) {
    if (text === null) return;
    var found = ready.windowQuery(text);
    if (!found) return;
    var page = pages[found.page];
    showTab(found.page + 1, false);
    page.first.selectedIndex = found.first;
    page.second.selectedIndex = found.second;
    page.input.value = found.value;
    compute(found.page);
  }

  window.addEventListener("hashchange", function () {
    withCore(function () {
      openQuery(queryInAddress());
    });
  });

  // ---- start -------------------------------------------------------------

  // The browser's language plays the part of the regional settings.
  window.addEventListener("languagechange", function () {
    if (ready) ready.useRegionalSettings();
  });

  // Once the core is there and the address's conversion open, the page says
  // so, for tests from outside.
  core.then(
    function () {
      openQuery(queryInAddress());
      document.documentElement.setAttribute("data-ready", "");
    },
    function () {}
  );

  // The worker keeps every file, so that the page works offline after the
  // first visit.
  if ("serviceWorker" in navigator && WORKER) {
    window.addEventListener("load", function () {
      navigator.serviceWorker.register(WORKER).catch(function () {});
    });
  }
})();
