// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The JavaScript side of web_locale.cpp, linked into the module as a library.
mergeInto(LibraryManager.library, {
  // One part of the number format of the user's language, as UTF-8 into
  // `out` (room for `room` bytes): 0 the language tag itself, 1 the decimal
  // separator, 2 the thousands separator, as Intl writes them between the
  // integer and fraction digits and between the groups of 1234567.5.
  // Returns the length in bytes, or -1 when the part is missing or does not
  // fit.  The language is the browser's; under node the POSIX locale of the
  // environment stands for it ("pl_PL.UTF-8" is "pl-PL", "C" is "en-US").
  welmiar_number_format_part: function (part, out, room) {
    var language;
    if (typeof process === "object" && process.versions && process.versions.node) {
      var posix = process.env.LC_ALL || process.env.LC_NUMERIC || process.env.LANG || "C";
      posix = posix.split(".")[0].split("@")[0];
      language = posix === "C" || posix === "POSIX" ? "en-US" : posix.split("_").join("-");
    } else {
      language = navigator.language || "en-US";
    }
    var text;
    try {
      var format = new Intl.NumberFormat(language);
      if (part === 0) {
        text = format.resolvedOptions().locale;
      } else {
        var wanted = part === 1 ? "decimal" : "group";
        var found = format.formatToParts(1234567.5).find(function (p) {
          return p.type === wanted;
        });
        text = found ? found.value : undefined;
      }
    } catch (e) {
      // A language Intl does not know: the defaults.
      text = undefined;
    }
    if (text === undefined || lengthBytesUTF8(text) + 1 > room) return -1;
    return stringToUTF8(text, out, room);
  },
});
