// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The answers in Qt's types, from query::AnswerQuery, and the bounds on the
// work of every call.
#include "search/search_core.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "query/query.h"
#include "query/window_query.h"
#include "tables/polish_forms.h"

namespace welmiar::search {
namespace {

// Turns search text into a result ready for the desktop. Terms are measured and joined into one
// query, the query goes to the reader as UTF-8, and the answer comes back as Qt strings. Answer is
// the centre: ResultIds uses it to decide whether there is a result, and ResultMetas calls it
// again for each id, since an id is simply the query. Length is checked before the costly steps,
// which bounds the work of a call.
QString FromUtf8(const std::string& s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The view points into `s` without copying, so it must not outlive that string.
std::u16string_view Utf16(const QString& s) {
  return {QStringView(s).utf16(), static_cast<std::size_t>(s.size())};
}

}  // namespace

bool FitsQueryLength(const QString& text) {
  return query::FitsQueryLength(Utf16(text));
}

bool Answer(const QString& query, Result& result) {
  if (!FitsQueryLength(query)) return false;
  const QByteArray bytes = query.toUtf8();
  const std::string_view text(bytes.data(), static_cast<std::size_t>(bytes.size()));
  // A result only for what the window opens when the result is activated: a
  // text the window takes (query/window_query.h), and a conversion with a
  // result, whose value the window's conversion therefore reads.
  if (!query::IsWindowQueryText(text)) return false;
  const query::Answer answer = query::AnswerQuery(text);
  if (!answer.converted) return false;
  const query::Query& read = answer.query;
  result.id = query;
  // Each side agrees with its own number: "1 metr = 100 centymetrów".
  result.name = FromUtf8(AmountText(read.valueRead, answer.from->forms) + " = " +
                         AmountText(answer.result, answer.to->forms));
  result.description = QString::fromUtf8(answer.page->quantity->caption);
  if (read.separatorReplaced) {
    result.description += QStringLiteral("; wartość %1 odczytana jako %2")
                              .arg(FromUtf8(read.value), FromUtf8(read.valueRead));
  }
  result.resultText = FromUtf8(answer.result);
  return true;
}

// The length starts with the spaces that joining will add, one fewer than the terms: "2,5", "cal"
// and "cm" give 2 + 3 + 3 + 2 = 10. On false `query` is not written.
bool JoinTerms(const QStringList& terms, QString& query) {
  // Measured before joining: a call with a million terms costs no more than
  // one with a few.
  std::size_t length = terms.isEmpty() ? 0 : static_cast<std::size_t>(terms.size() - 1);
  for (const QString& term : terms) {
    // Stops before measuring another term once the limit is passed. With very many terms the
    // spaces alone exceed it, so no term is looked at.
    if (length > query::kLongestQuery) break;
    length += query::QueryCharacters(Utf16(term));
  }
  if (length > query::kLongestQuery) return false;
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
  // The cut comes before the loop, so ids that give no result also use up places among the first
  // kMaxIdentifiers. A shorter list is taken whole.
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
