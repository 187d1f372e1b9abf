// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop's search boxes are answered with, in Qt's types: the
// query reader and the conversion procedure behind both bus interfaces.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace welmiar::search {

// The icon of every result: the program's icon, by its theme name.
inline constexpr char kIconName[] = WELMIAR_ICON_NAME;

// Any process in the session may call the service, so the work of one call
// is bounded: a query (or the terms joined into one) longer than
// query::kLongestQuery characters is answered at once with no result, and of
// the identifiers handed to GetResultMetas only the first kMaxIdentifiers are
// looked at.
inline constexpr qsizetype kMaxIdentifiers = 64;

// One result for the desktop: "2,5 cala = 6,35 centymetra", the page's
// caption (and a note when the value's separator was replaced) and the
// result text.
struct Result {
  QString id;           // the query itself
  QString name;         // "2,5 cala = 6,35 centymetra"
  QString description;  // "Długość", or "Długość; wartość 2.5 odczytana jako 2,5"
  QString resultText;   // "6,35", as the window's result edit shows it
};

// True when the text holds at most query::kLongestQuery characters.
bool FitsQueryLength(const QString& text);

// The result of a query, or false for anything that is not a conversion with
// a result that the window opens (an unknown unit, a value the window cannot
// read, plain words, a control character other than the tab) and for a
// query longer than query::kLongestQuery characters.
bool Answer(const QString& query, Result& result);

// The search terms the shell sends, as one query ("2,5" "cal" "cm"); false,
// without joining them, when that query would be longer than
// query::kLongestQuery characters.
bool JoinTerms(const QStringList& terms, QString& query);

// org.gnome.Shell.SearchProvider2: the ids of the results for the terms (none
// or one), and the metas of ids (id, name, description, gicon,
// clipboardText); ids that give no result are left out, and so is every id
// after the first kMaxIdentifiers.
QStringList ResultIds(const QStringList& terms);
QList<QVariantMap> ResultMetas(const QStringList& ids);

}  // namespace welmiar::search
