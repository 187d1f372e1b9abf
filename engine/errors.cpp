#include "engine/errors.h"

#include <cstdio>

namespace welmiar {

void ThrowLocaleError(std::uint32_t code) {
  using namespace locale_code;
  switch (code) {
    case kTypeMismatch:
      throw EVariantTypeCastError("Could not convert variant of type (String) into type (Double)");
    case kOverflow:
      throw EVariantOverflowError(
          "Overflow while converting variant of type (String) into type (Double)");
    case kNotImplemented:
      throw EVariantNotImplError("Operation not supported");
    case kUnexpected:
      throw EVariantUnexpectedError("Unexpected variant error");
    case kBadVarType:
      throw EVariantBadVarTypeError("Invalid variant type");
    case kInvalidOp:
      throw EVariantInvalidOpError("Invalid variant operation");
    case kBadIndex:
      throw EVariantBadIndexError("Variant array index out of bounds");
    case kArrayLocked:
      throw EVariantArrayLockedError("Variant array is locked");
    case kOutOfMemory:
      throw EVariantOutOfMemoryError("Out of memory");
    case kInvalidArg:
      throw EVariantInvalidArgError("Invalid argument");
    default: {
      char text[64];
      std::snprintf(text, sizeof text, "Invalid variant operation ($%.8X)", code);
      throw EVariantError(text);
    }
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
