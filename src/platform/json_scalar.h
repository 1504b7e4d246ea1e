#pragma once

#include <cmath>
#include <limits>
#include <string>

#include "platform/number_text.h"

/// Forgiving reads of one value, for either of the JSON library's trees. Numbers and texts stand for each
/// other, and a whole number drops a fraction. A value that does not fit leaves `target` as it is.
namespace platform {

template <class Json>
void readScalar(const Json& json, std::string& target) {
    if (json.is_string()) json.get_to(target);
    if (json.is_number_integer()) target = json.dump();
    if (json.is_number_float()) target = decimalText(json.template get<double>());
}

template <class Json, class Number>
void readScalar(const Json& json, Number& target) {
    double number = NAN;
    if (json.is_number()) json.get_to(number);
    if (json.is_string()) number = parseNumber<double>(json.template get<std::string>()).value_or(NAN);
    if (std::abs(number) <= std::numeric_limits<Number>::max()) target = static_cast<Number>(number);
}

}  // namespace platform
