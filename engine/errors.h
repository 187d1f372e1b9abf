// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The error types of the number rules and the conversion procedure.
//
// Every error carries the exact text the user is shown.  The class names are
// the ones users of the program and its tests refer to; the hierarchy mirrors
// what the window does with them: EAbort is dropped silently, everything else
// derived from Exception is shown in the standard error box.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/messages.h"

namespace welmiar {

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message)
      : std::runtime_error(message), m_message(message) {}
  // The whole message; what() stops at a NUL byte, which a quoted text may
  // hold.
  const std::string& message() const noexcept { return m_message; }

 private:
  std::string m_message;
};

// Silent abort: never shown to the user.
class EAbort : public Exception {
 public:
  EAbort() : Exception("Operation aborted") {}
};

// "'%s' is not a valid floating point value"
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};
// The message of the EConvertError for a text that is no number:
//   "abc" -> "'abc' is not a valid floating point value".
std::string NotAFloatingPointValueMessage(std::string_view text);

class EMathError : public Exception {
 public:
  using Exception::Exception;
};

// In English; passed through Tr where it is used.
inline constexpr const char* kFloatingPointOverflowMessage = TrMark("Floating point overflow");
class EOverflow : public EMathError {
 public:
  EOverflow() : EMathError(Tr(kFloatingPointOverflowMessage)) {}
};

// Errors of the locale conversion, chosen by its result code.
class EVariantError : public Exception {
 public:
  using Exception::Exception;
};
#define WELMIAR_VARIANT_ERROR(Name)     \
  class Name : public EVariantError {   \
   public:                              \
    using EVariantError::EVariantError; \
  };
WELMIAR_VARIANT_ERROR(EVariantTypeCastError)
WELMIAR_VARIANT_ERROR(EVariantOverflowError)
WELMIAR_VARIANT_ERROR(EVariantNotImplError)
WELMIAR_VARIANT_ERROR(EVariantUnexpectedError)
WELMIAR_VARIANT_ERROR(EVariantBadVarTypeError)
WELMIAR_VARIANT_ERROR(EVariantInvalidOpError)
WELMIAR_VARIANT_ERROR(EVariantBadIndexError)
WELMIAR_VARIANT_ERROR(EVariantArrayLockedError)
WELMIAR_VARIANT_ERROR(EVariantOutOfMemoryError)
WELMIAR_VARIANT_ERROR(EVariantInvalidArgError)
#undef WELMIAR_VARIANT_ERROR

// Result codes of the locale conversion (the values the program has always
// used for them, so that messages of unknown codes read the same).
namespace locale_code {
inline constexpr std::uint32_t kOk = 0;
inline constexpr std::uint32_t kTypeMismatch = 0x80020005u;
inline constexpr std::uint32_t kOverflow = 0x8002000Au;
inline constexpr std::uint32_t kNotImplemented = 0x80004001u;
inline constexpr std::uint32_t kUnexpected = 0x8000FFFFu;
inline constexpr std::uint32_t kBadVarType = 0x80020008u;
inline constexpr std::uint32_t kInvalidOp = 0x80020009u;
inline constexpr std::uint32_t kBadIndex = 0x8002000Bu;
inline constexpr std::uint32_t kArrayLocked = 0x8002000Du;
inline constexpr std::uint32_t kOutOfMemory = 0x8007000Eu;
inline constexpr std::uint32_t kInvalidArg = 0x80070057u;
}  // namespace locale_code

// Throws the error that belongs to a non-zero result code of the locale
// conversion of a text into a double.
//   ThrowLocaleError(0x80020005) throws EVariantTypeCastError
//     "Could not convert variant of type (String) into type (Double)".
//   An unknown code 0x12345678 throws EVariantError
//     "Invalid variant operation ($12345678)".
[[noreturn]] void ThrowLocaleError(std::uint32_t code);
// The message of that error, for a caller that reports it without throwing.
std::string LocaleErrorMessage(std::uint32_t code);

// The text of the standard error box for a message: the message, followed by
// a full stop when it is not empty and its last character has a higher code
// than ".".  "abc" -> "abc.", "abc)" -> "abc)", "" -> "".
std::string ErrorBoxText(const std::string& message);

// The text the standard error box shows for a caught exception, or nullopt
// when nothing is shown (EAbort, the silent abort).  An exception of the
// program's classes or of the standard library shows its message with the
// full-stop rule of ErrorBoxText; any other thrown value an empty text.
std::optional<std::string> ErrorBoxMessage(std::exception_ptr error);

}  // namespace welmiar
