#include "engine/errors.h"

#include <cstdio>

namespace welmiar {

std::string LocaleErrorMessage(std::uint32_t code) {
  using namespace locale_code;
  switch (code) {
    case kTypeMismatch:
      return "Could not convert variant of type (String) into type (Double)";
    case kOverflow:
      return "Overflow while converting variant of type (String) into type (Double)";
    case kNotImplemented:
      return "Operation not supported";
    case kUnexpected:
      return "Unexpected variant error";
    case kBadVarType:
      return "Invalid variant type";
    case kInvalidOp:
      return "Invalid variant operation";
    case kBadIndex:
      return "Variant array index out of bounds";
    case kArrayLocked:
      return "Variant array is locked";
    case kOutOfMemory:
      return "Out of memory";
    case kInvalidArg:
      return "Invalid argument";
    default: {
      char text[64];
      std::snprintf(text, sizeof text, "Invalid variant operation ($%.8X)", code);
      return text;
    }
  }
}

void ThrowLocaleError(std::uint32_t code) {
  using namespace locale_code;
  std::string message = LocaleErrorMessage(code);
  switch (code) {
    case kTypeMismatch:
      throw EVariantTypeCastError(message);
    case kOverflow:
      throw EVariantOverflowError(message);
    case kNotImplemented:
      throw EVariantNotImplError(message);
    case kUnexpected:
      throw EVariantUnexpectedError(message);
    case kBadVarType:
      throw EVariantBadVarTypeError(message);
    case kInvalidOp:
      throw EVariantInvalidOpError(message);
    case kBadIndex:
      throw EVariantBadIndexError(message);
    case kArrayLocked:
      throw EVariantArrayLockedError(message);
    case kOutOfMemory:
      throw EVariantOutOfMemoryError(message);
    case kInvalidArg:
      throw EVariantInvalidArgError(message);
    default:
      throw EVariantError(message);
  }
}

std::string NotAFloatingPointValueMessage(std::string_view text) {
  std::string message;
  message.reserve(text.size() + 40);
  message += '\'';
  message += text;
  message += "' is not a valid floating point value";
  return message;
}

std::string ErrorBoxText(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

}  // namespace welmiar
