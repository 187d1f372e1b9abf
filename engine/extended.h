// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The extended arithmetic the number rules compute with: the 80-bit format
// (64-bit significand, 15-bit exponent), every operation rounded to nearest
// with ties to even.  It is done in integers (see ext80.h), so the rules give
// the same digits on every platform, whatever `long double` is there.
#pragma once

#ifdef WELMIAR_EXTENDED_OVERRIDE
// A test or benchmark build may compile the rules against another
// implementation of the same API, to compare the two.
#include WELMIAR_EXTENDED_OVERRIDE
#else
#include "engine/ext80.h"

namespace welmiar {
namespace ext = ext80;
}  // namespace welmiar
#endif
