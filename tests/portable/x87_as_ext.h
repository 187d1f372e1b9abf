// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the x87 reference the arithmetic of the number rules, for a second
// build of the rules that the tests and the benchmark compare against.
#pragma once

#include "tests/portable/x87_extended.h"

namespace welmiar {
namespace ext = x87;
}  // namespace welmiar
