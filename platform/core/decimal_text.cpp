// Numbers as text for the status line, written into the value itself so that the game's frame
// allocates nothing.
#include <charconv>
#include <cstdint>

#include "platform/platform.h"

namespace platform {

DecimalText Decimal(std::int32_t value) {
  DecimalText text{};
  // The array holds the longest value, "-2147483648", and the terminator after it.
  char* const end = std::to_chars(text.digits, text.digits + sizeof text.digits - 1, value).ptr;
  *end = '\0';
  return text;
}

}  // namespace platform
