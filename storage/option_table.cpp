/*
 * Finds an option's row by linear search, throwing std::logic_error when no row matches.
 */
#include "storage/option_table.h"

#include <stdexcept>

namespace pelm {

const OptionRow& RowOf(Option option) {
    for (const OptionRow& row : kOptionTable)
        if (row.option == option) return row;
    throw std::logic_error("an option with no row in the table");
}

}  // namespace pelm
