#pragma once

#include "core/Ergebnis.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace brax {

class Dialoge;

// Text from the league record made safe for page content and attribute values.
std::string htmlEscape(std::string_view utf8);

// A colour setting (0x00BBGGRR) as "#RRGGBB".
std::string htmlFarbe(std::int32_t bgr);

// "01".."16" and "001".."350" as the site's file names use them.
std::string htmlNummer2(int n);
std::string htmlNummer3(int n);

// "+" before positive values, others plain.
std::string htmlVorzeichen(int n);

// One page as lines; written whole, UTF-8, CR LF line ends.
class HtmlSeite {
public:
    void zeile(std::string text) { zeilen_.push_back(std::move(text)); }
    const std::vector<std::string>& zeilen() const { return zeilen_; }
    std::string text() const;

private:
    std::vector<std::string> zeilen_;
};

// Writes the page atomically; the system's reason when it cannot.
[[nodiscard]] Ergebnis<void> htmlSeiteSchreiben(const std::filesystem::path& pfad, const HtmlSeite& seite);

}  // namespace brax
