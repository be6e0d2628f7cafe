#pragma once

#include <string>
#include <vector>

#include "game/persistence/SqlValue.h"

namespace game {

// SQL text with "?" placeholders and the values bound to them, in order. A script may
// hold several statements; each takes as many values as it has placeholders.
struct SqlStatement {
    std::string text;
    std::vector<SqlValue> params;

    bool operator==(const SqlStatement&) const = default;
};

// "column == value", one term of a WHERE clause.
struct SqlCondition {
    std::string column;
    SqlValue value;
};

// One UPDATE of a multi-row update: the column, its new value and the rows it applies to.
struct SqlColumnUpdate {
    std::string column;
    SqlValue value;
    std::vector<SqlCondition> conditions;
};

}  // namespace game
