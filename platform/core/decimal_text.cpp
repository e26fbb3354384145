// Numbers as text for the status line, written into the value itself so that the game's frame
// allocates nothing.
#include <cstdint>

#include "platform/platform.h"

namespace platform {

DecimalText Decimal(std::int32_t value) {
  DecimalText text{};
  char reversed[11];
  int count = 0;
  // In 64 bits the magnitude of INT32_MIN is representable too.
  std::int64_t magnitude = value < 0 ? -std::int64_t{value} : value;
  do {
    reversed[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude > 0);
  int length = 0;
  if (value < 0) text.digits[length++] = '-';
  while (count > 0) text.digits[length++] = reversed[--count];
  text.digits[length] = '\0';
  return text;
}

}  // namespace platform
