// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Converter: the units found by name, the procedure run on their page's
// ListPage, and its report turned into one failure of a kind.
#include "query/convert.h"

#include <optional>
#include <utility>

#include "engine/messages.h"
#include "engine/number_text.h"

namespace welmiar::query {

namespace {

// Meant for a status other than Ok: the default branch would turn Ok into UnknownUnit as well, so
// convert() tests for Ok first.
Conversion::Status UnitProblem(PairMatch::Status status) {
  switch (status) {
    case PairMatch::Status::Ambiguous:
      return Conversion::Status::Ambiguous;
    case PairMatch::Status::DifferentQuantities:
      return Conversion::Status::DifferentQuantities;
    default:
      return Conversion::Status::UnknownUnit;
  }
}

}  // namespace

Converter::Converter(const UnitNames& names) : m_names(names) {
  m_pages.resize(names.pages().size());
}

const Conversion& Converter::convert(std::string_view value, std::string_view from,
                                     std::string_view to) {
  return convert(value, m_names.resolvePair(from, to));
}

const Conversion& Converter::convert(std::string_view value, PairMatch units) {
  Conversion& c = m_conversion;
  c.units = std::move(units);
  c.result.clear();
  c.message.clear();
  c.commaNotice = false;
  if (c.units.status != PairMatch::Status::Ok) {
    c.status = UnitProblem(c.units.status);
    c.page = nullptr;
    c.message = c.units.problem;
    return c;
  }

  c.page = &m_names.pages()[c.units.page];
  std::optional<ListPage>& slot = m_pages[c.units.page];
  if (!slot) slot.emplace(*c.page);
  ListPage& page = *slot;
  page.prepare(c.units.first, c.units.second, value);
  ConversionReport report = Convert(page, c.page->table());
  // Where the full stop is the decimal separator, asking for a comma would be
  // advice that the reading refuses.
  c.commaNotice = page.commaNotices() > 0 && CurrentSeparators().decimal != U'.';
  if (page.resultWritten()) {
    c.status = Conversion::Status::Converted;
    c.result = page.result();
  } else if (report.outcome == ConversionReport::Outcome::Failed ||
             report.outcome == ConversionReport::Outcome::SameUnitFailed) {
    c.status = Conversion::Status::Failed;
    c.message = std::move(report.error);
  } else {
    c.status = Conversion::Status::NoRow;
    c.message = Format(Tr("no conversion from '%s' to '%s' on the page %s"),
                       {page.firstUnitText(), page.secondUnitText(), c.page->caption()});
  }
  return c;
}

}  // namespace welmiar::query
