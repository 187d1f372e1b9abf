// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/search_core.h"

#include "query/query.h"

namespace welmiar::search {

bool Answer(const QString& query, Result& result) {
  const QByteArray text = query.toUtf8();
  const query::Answer answer = query::AnswerQuery(std::string_view(text.data(), text.size()));
  if (!answer.converted) return false;
  result.id = query;
  result.name = QString::fromStdString(query::ResultLine(answer));
  result.description = QString::fromStdString(answer.caption);
  if (answer.query.separatorReplaced) {
    result.description += QStringLiteral("; wartość %1 odczytana jako %2")
                              .arg(QString::fromStdString(answer.query.value),
                                   QString::fromStdString(answer.query.valueRead));
  }
  result.resultText = QString::fromStdString(answer.result);
  return true;
}

QString JoinTerms(const QStringList& terms) { return terms.join(QLatin1Char(' ')); }

QStringList ResultIds(const QStringList& terms) {
  Result result;
  if (!Answer(JoinTerms(terms), result)) return {};
  return {result.id};
}

QList<QVariantMap> ResultMetas(const QStringList& ids) {
  QList<QVariantMap> metas;
  for (const QString& id : ids) {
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
