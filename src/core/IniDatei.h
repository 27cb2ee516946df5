#pragma once

#include "core/Ergebnis.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace brax {

// A Windows-style INI file: "[Abschnitt]" headers and "Schluessel=Wert" lines.
// Section and key names compare without regard to letter case; order and
// unknown entries are kept when the file is written back.
class IniDatei {
public:
    // An empty file when it does not exist or cannot be read.
    static IniDatei lesen(const std::filesystem::path& pfad);

    std::optional<std::string> wert(std::string_view abschnitt, std::string_view schluessel) const;
    void setzen(std::string_view abschnitt, std::string_view schluessel, std::string_view wert);

    std::string text() const;
    [[nodiscard]] Ergebnis<void> schreiben(const std::filesystem::path& pfad) const;

private:
    struct Abschnitt {
        std::string name;
        std::vector<std::pair<std::string, std::string>> eintraege;
    };
    Abschnitt* finden(std::string_view name);
    const Abschnitt* finden(std::string_view name) const;

    std::vector<Abschnitt> abschnitte_;
};

}  // namespace brax
