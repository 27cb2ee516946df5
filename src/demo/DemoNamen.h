#pragma once

#include <span>
#include <string_view>

namespace brax::demo {

// A fictional club of the demo league.
struct Verein {
    std::string_view kurz;  // Name, at most 20 characters
    std::string_view lang;  // NameLang, at most 35 characters
    std::string_view ort;  // "PLZ Ort"
    std::string_view halle;  // name of the sports hall
    std::string_view domain;  // web address without "www."
};

std::span<const Verein> vereine();
std::span<const std::string_view> vornamenMaennlich();
std::span<const std::string_view> vornamenWeiblich();
std::span<const std::string_view> nachnamen();
std::span<const std::string_view> strassen();

}  // namespace brax::demo
