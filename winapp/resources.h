// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Identifiers of welmiar.exe's resources, for the resource script and the code.
#pragma once

#define kProgramIcon 1
