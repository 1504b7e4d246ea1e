#pragma once

#include <string>
#include <vector>

#include "protocol/dialect.h"
#include "protocol/enum_names.h"

/// A record is a plain struct whose `members` function shows each member to a visitor, in wire order:
/// `visit(key, member)`, or this macro for a run of members whose names are their keys in every dialect.
/// Reading and writing both follow from that list.
#define RUMMY_MEMBERS(visit, ...) ::rummy::visitByName(visit, #__VA_ARGS__, __VA_ARGS__)

namespace rummy {

void visitByName(auto& visit, std::string_view names, auto&... members) {
    (visit(takeName(names), members), ...);
}

/// An amount from which one variant drops the fraction.
struct WholeIn {
    Dialect dialect;
    double& amount;
};

/// Card identifiers, such as "S_11_0_1".
using CardIds = std::vector<std::string>;

}  // namespace rummy
