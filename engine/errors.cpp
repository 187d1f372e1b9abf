// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The error classes, and the result codes of the locale conversion mapped to
// their errors and messages.
#include "engine/errors.h"

#include <cstdio>

namespace welmiar {

namespace {

// Gives each error class a function of one common signature, so that the table can hold them as
// plain pointers; the throw still uses the exact class, which lets handlers catch by type.
template <typename Error>
[[noreturn]] void Raise(const std::string& message) {
  throw Error(message);
}

// Each known result code of the locale conversion with its error and message.
struct LocaleError {
  std::uint32_t code;
  // Kept in English; LocaleErrorMessage passes it through Tr at each call, so the table itself can
  // be a compile-time constant.
  const char* message;
  void (*raise)(const std::string& message);
};

constexpr LocaleError kLocaleErrors[] = {
    {locale_code::kTypeMismatch, TrMark("Could not convert variant of type (String) into type (Double)"),
     &Raise<EVariantTypeCastError>},
    {locale_code::kOverflow,
     TrMark("Overflow while converting variant of type (String) into type (Double)"),
     &Raise<EVariantOverflowError>},
    {locale_code::kNotImplemented, TrMark("Operation not supported"), &Raise<EVariantNotImplError>},
    {locale_code::kUnexpected, TrMark("Unexpected variant error"), &Raise<EVariantUnexpectedError>},
    {locale_code::kBadVarType, TrMark("Invalid variant type"), &Raise<EVariantBadVarTypeError>},
    {locale_code::kInvalidOp, TrMark("Invalid variant operation"), &Raise<EVariantInvalidOpError>},
    {locale_code::kBadIndex, TrMark("Variant array index out of bounds"), &Raise<EVariantBadIndexError>},
    {locale_code::kArrayLocked, TrMark("Variant array is locked"), &Raise<EVariantArrayLockedError>},
    {locale_code::kOutOfMemory, TrMark("Out of memory"), &Raise<EVariantOutOfMemoryError>},
    {locale_code::kInvalidArg, TrMark("Invalid argument"), &Raise<EVariantInvalidArgError>},
};

// Null for a code outside the table, kOk included; both callers then fall back to a generic error.
const LocaleError* FindLocaleError(std::uint32_t code) {
  for (const LocaleError& e : kLocaleErrors) {
    if (e.code == code) return &e;
  }
  return nullptr;
}

}  // namespace

std::string LocaleErrorMessage(std::uint32_t code) {
  if (const LocaleError* e = FindLocaleError(code)) return Tr(e->message);
  char hex[16];
  // Padded to eight digits, so 0x1F reads "0000001F"; with the closing NUL that takes 9 of the 16
  // bytes.
  std::snprintf(hex, sizeof hex, "%.8X", code);
  return Format(Tr("Invalid variant operation ($%s)"), {hex});
}

void ThrowLocaleError(std::uint32_t code) {
  const std::string message = LocaleErrorMessage(code);
  // raise always throws, though its pointer type cannot say so; the line below is reached only for
  // unknown codes.
  if (const LocaleError* e = FindLocaleError(code)) e->raise(message);
  throw EVariantError(message);
}

std::string NotAFloatingPointValueMessage(std::string_view text) {
  return Format(Tr("'%s' is not a valid floating point value"), {text});
}

std::string ErrorBoxText(const std::string& message) {
  // The cast matters where char is signed: a message ending in "ą" has 0x85 as its last byte,
  // which would otherwise compare as negative and get no full stop.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

std::optional<std::string> ErrorBoxMessage(std::exception_ptr error) {
  try {
    // Rethrowing lets the handlers sort the error by its type, so `error` must not be null. EAbort
    // has to come before its base Exception, or the silent abort would be shown.
    std::rethrow_exception(error);
  } catch (const EAbort&) {
    return std::nullopt;
  } catch (const Exception& e) {
    return ErrorBoxText(e.message());
  } catch (const std::exception& e) {
    return ErrorBoxText(e.what());
  } catch (...) {
    return std::string();
  }
}

}  // namespace welmiar
