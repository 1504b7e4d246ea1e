#include "platform/number_text.h"

#include <array>

namespace platform {

std::string decimalText(double number) {
    std::array<char, 400> digits{};  // The longest double takes about 330.
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed).ptr};
}

}  // namespace platform
