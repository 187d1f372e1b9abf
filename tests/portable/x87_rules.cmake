# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# welmiar_rules_x87: a second build of the number rules and the conversion
# procedure that computes with the x87 unit (long double) instead of the
# portable arithmetic, in the namespace welmiar_x87.  x86 only; the tests and
# the benchmark compare the two builds.
if(NOT TARGET welmiar_rules_x87 AND CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i.86)$")
  add_library(welmiar_rules_x87 STATIC
    ${PROJECT_SOURCE_DIR}/engine/number_text.cpp
    ${PROJECT_SOURCE_DIR}/engine/errors.cpp
    ${PROJECT_SOURCE_DIR}/engine/messages.cpp
    ${PROJECT_SOURCE_DIR}/engine/utf8.cpp
    ${PROJECT_SOURCE_DIR}/engine/conversion.cpp
    ${PROJECT_SOURCE_DIR}/tests/portable/rule_set.cpp
  )
  target_include_directories(welmiar_rules_x87 PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_features(welmiar_rules_x87 PUBLIC cxx_std_20)
  target_compile_definitions(welmiar_rules_x87 PRIVATE
    welmiar=welmiar_x87
    WELMIAR_EXTENDED_OVERRIDE="tests/portable/x87_as_ext.h")
endif()
