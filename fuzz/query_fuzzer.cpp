// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The query reader on any input: byte 0 picks the separator settings, the
// rest is the typed line.  Polish regional settings through Qt otherwise, as
// the command line and the search service run.
//
// Properties: every input is answered, nothing is thrown; a result is a
// well-formed result text, and the answer's page and units are those of the
// pair the reader found; the same query named with the exact entries gives
// the same answer; the command line's one-argument query gives the same answer:
// no query, a unit problem (status 2, its message), no result (status 1) or
// the same result text (status 0).
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "cli/cli.h"
#include "cli/terminal_text.h"
#include "fuzz/cli_run.h"
#include "fuzz/fuzz_check.h"
#include "query/query.h"
#include "tables/pages.h"

using namespace welmiar;
using welmiar::fuzz::Fail;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::StartAsTheCommandLine();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const query::UnitNames& names = query::ProgramUnitNames();
  if (size == 0) return 0;
  SetSeparators(fuzz::kSeparatorChoices[data[0] % fuzz::kSeparatorChoiceCount]);
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

  query::Answer answer;
  try {
    answer = query::AnswerQuery(text);
  } catch (const std::exception& e) {
    Fail("the query reader threw", e.what());
  }
  const query::Query& q = answer.query;
  if (answer.converted) {
    if (q.status != query::Query::Status::Ok) Fail("a result without a unit pair", text);
    fuzz::CheckResultText(answer.result, CurrentSeparators());
    const PageDescription& page = ConverterPages()[q.pair.page];
    const auto units = page.quantity->units;
    if (answer.page != &page || answer.from != &units[q.pair.first] ||
        answer.to != &units[q.pair.second]) {
      Fail("units that are not the pair's units of the page", text);
    }
    const query::Answer exact =
        query::AnswerQuery(q.valueRead + " " + answer.from->entry + " na " + answer.to->entry);
    if (!exact.converted || exact.result != answer.result || exact.from != answer.from ||
        exact.to != answer.to) {
      Fail("the exact entries give another answer", text);
    }
  } else if (answer.message.empty()) {
    Fail("no result and no reason", text);
  }

  const auto [status, out, err] = fuzz::RunIntoMemoryFiles(
      [&](cli::FdWriter& o, cli::FdWriter& e) { return cli::ConvertQuery(names, text, o, e); });
  switch (q.status) {
    case query::Query::Status::NotAQuery:
      if (status != -1 || !out.empty() || !err.empty())
        Fail("the command line took a non-query", text);
      break;
    case query::Query::Status::UnitProblem:
      if (status != cli::kExitUsage || !out.empty()) Fail("unit problem: status", text);
      // The command line shows the names' control characters escaped.
      if (err.find(cli::EscapeControls(q.pair.problem)) == std::string::npos) {
        Fail("unit problem: message", err);
      }
      break;
    case query::Query::Status::Ok:
      if (answer.converted) {
        if (status != cli::kExitOk || out != answer.result + "\n") Fail("another result", out);
      } else if (status != cli::kExitFailed || !out.empty()) {
        Fail("the command line converted what the reader did not", out);
      }
      break;
  }
  return 0;
}
