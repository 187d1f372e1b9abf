// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An answer on one line, for the tests that compare answers as text.
#pragma once

#include <string>

#include "query/query.h"

namespace welmiar::query {

// "2,5 cal = 6,35 centymetr": the value as read, the units' list entries and
// the result; empty unless the answer converted.
inline std::string ResultLine(const Answer& answer) {
  if (!answer.converted) return {};
  return answer.query.valueRead + ' ' + answer.from->entry + " = " + answer.result + ' ' +
         answer.to->entry;
}

}  // namespace welmiar::query
