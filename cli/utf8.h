// Checking that a text is well-formed UTF-8.
#pragma once

#include <string_view>

namespace welmiar::cli {

// True when `text` is well-formed UTF-8: no stray continuation bytes, no
// truncated sequences, no overlong forms, no surrogates (U+D800 to U+DFFF) and
// nothing above U+10FFFF.  An empty text is well-formed.
bool IsValidUtf8(std::string_view text);

}  // namespace welmiar::cli
