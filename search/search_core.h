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

// One result for the desktop: "2,5 cal = 6,35 centymetr", the page's caption
// (and a note when the value's separator was replaced) and the result text.
struct Result {
  QString id;           // the query itself
  QString name;         // "2,5 cal = 6,35 centymetr"
  QString description;  // "Długość", or "Długość; wartość 2.5 odczytana jako 2,5"
  QString resultText;   // "6,35"
};

// The result of a query, or false for anything that is not a conversion with
// a result (an unknown unit, a value the window cannot read, plain words).
bool Answer(const QString& query, Result& result);

// The search terms the shell sends, as one query ("2,5" "cal" "cm").
QString JoinTerms(const QStringList& terms);

// org.gnome.Shell.SearchProvider2: the ids of the results for the terms (none
// or one), and the metas of ids (id, name, description, gicon,
// clipboardText); ids that give no result are left out.
QStringList ResultIds(const QStringList& terms);
QList<QVariantMap> ResultMetas(const QStringList& ids);

}  // namespace welmiar::search
