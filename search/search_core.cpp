// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/search_core.h"

#include <string>

#include "query/query.h"
#include "tables/pages.h"
#include "tables/polish_forms.h"

namespace welmiar::search {
namespace {

QString FromUtf8(const std::string& s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The forms of the unit at `index` on the page at `page`; null when the
// positions name none.
const UnitForms* FormsAt(int page, int index) {
  const auto pages = ConverterPages();
  if (page < 0 || static_cast<std::size_t>(page) >= pages.size()) return nullptr;
  const auto units = pages[page].quantity->units;
  if (index < 0 || static_cast<std::size_t>(index) >= units.size()) return nullptr;
  return &units[index].forms;
}

// "2,5 cala": the number and the unit in the form the number asks for, or
// the list entry where the unit's forms cannot be found.
std::string Amount(const std::string& number, const UnitForms* forms, const std::string& entry) {
  if (forms == nullptr) return number + ' ' + entry;
  return AmountText(number, *forms);
}

}  // namespace

bool Answer(const QString& query, Result& result) {
  if (query.size() > kMaxQueryLength) return false;
  const QByteArray text = query.toUtf8();
  const query::Answer answer = query::AnswerQuery(std::string_view(text.data(), text.size()));
  if (!answer.converted) return false;
  const query::Query& read = answer.query;
  result.id = query;
  // Each side agrees with its own number: "1 metr = 100 centymetrów".
  result.name = FromUtf8(Amount(read.valueRead, FormsAt(read.pair.page, read.pair.first), answer.from) +
                         " = " + Amount(answer.result, FormsAt(read.pair.page, read.pair.second), answer.to));
  result.description = FromUtf8(answer.caption);
  if (read.separatorReplaced) {
    result.description += QStringLiteral("; wartość %1 odczytana jako %2")
                              .arg(FromUtf8(read.value), FromUtf8(read.valueRead));
  }
  result.resultText = FromUtf8(answer.result);
  return true;
}

bool JoinTerms(const QStringList& terms, QString& query) {
  // Measured before joining: a call with a million terms costs no more than
  // one with a few.
  qsizetype length = terms.isEmpty() ? 0 : terms.size() - 1;
  for (const QString& term : terms) {
    if (length > kMaxQueryLength) break;
    length += term.size();
  }
  if (length > kMaxQueryLength) return false;
  query = terms.join(QLatin1Char(' '));
  return true;
}

QStringList ResultIds(const QStringList& terms) {
  QString query;
  Result result;
  if (!JoinTerms(terms, query) || !Answer(query, result)) return {};
  return {result.id};
}

QList<QVariantMap> ResultMetas(const QStringList& ids) {
  QList<QVariantMap> metas;
  for (const QString& id : ids.mid(0, kMaxIdentifiers)) {
    Result result;
    if (!Answer(id, result)) continue;
    metas.append(QVariantMap{
        {QStringLiteral("id"), id},
        {QStringLiteral("name"), result.name},
        {QStringLiteral("description"), result.description},
        {QStringLiteral("gicon"), QString::fromLatin1(kIconName)},
        // The shell puts this on the clipboard when the result is activated.
        {QStringLiteral("clipboardText"), result.resultText},
    });
  }
  return metas;
}

}  // namespace welmiar::search
