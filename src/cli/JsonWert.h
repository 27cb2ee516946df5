#pragma once

// Reading the JSON a command takes as input, with nlohmann's parser. Strict:
// one value, nothing after it, no duplicate keys, nesting limited so that no
// input can exhaust the stack.

#include "core/Ergebnis.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brax {

struct JsonWert {
    enum class Art { Null, Wahrheit, Zahl, Text, Liste, Objekt };
    Art art = Art::Null;
    bool wahr = false;
    std::string text;  // a string, or a number as written
    std::vector<JsonWert> liste;  // a list's items, or an object's values
    std::vector<std::string> namen;  // an object's keys, beside its values in liste

    // The member of an object, nothing when absent.
    const JsonWert* feld(std::string_view name) const;
    // A number without fraction or exponent that fits a long long.
    std::optional<long long> ganzzahl() const;
};

// The value of a JSON text (UTF-8); else the reason with line and column.
Ergebnis<JsonWert> jsonLesen(std::string_view text);

}  // namespace brax
