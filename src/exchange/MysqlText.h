#pragma once

#include "core/Datum.h"

#include <optional>
#include <string>
#include <string_view>

namespace brax {

// A text value in single quotes with quotes, backslashes and control
// characters escaped, so that no record text can end the value early.
std::string mysqlText(std::string_view utf8);

// A value the table keeps as a number: plain decimal digits stand as they
// are; any other text is quoted, so it can never become SQL of its own.
std::string mysqlZahl(std::string_view text);

// A table name: prefix + suffix, in backquotes when the suffix holds a
// character an unquoted name cannot have.
std::string mysqlTabelle(std::string_view praefix, std::string_view suffix);

// "hh:mm" or "h:mm" as a fraction of a day.
std::optional<double> uhrzeitLesen(std::string_view text);

// Whole seconds since 01.01.1970 00:00 of the same clock.
long long unixSekunden(Datum zeitpunkt);

}  // namespace brax
