#pragma once

// Reads an .xlsx workbook back: unzips its parts and parses the XML.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace brax::test {

struct XlsxZelle {
    bool istText = false;
    std::string text;  // the text, or the number as the shortest decimal
    double zahl = 0;
    bool fett = false;
    bool rahmen = false;  // thin lines on all four sides
    bool rechts = false;
    double schriftgroesse = 0;
    std::string zahlformat;  // the format code of a custom number format
};

struct XlsxBlatt {
    std::string name;
    std::map<std::string, XlsxZelle> zellen;  // by reference "A1"
    std::vector<std::string> verbunden;  // "A1:C1"
    std::map<char, double> breiten;  // as written by the writer (width plus padding)

    // The cell, or an empty one.
    const XlsxZelle& zelle(const std::string& ref) const;
    // Texts of columns von..bis of a row.
    std::vector<std::string> zeile(int nummer, char von, char bis) const;
    // The highest row with a value.
    int letzteZeile() const;
    bool leer() const;
};

// The sheets in workbook order; empty when the file cannot be read.
std::vector<XlsxBlatt> xlsxLesen(const std::filesystem::path& datei);

// One part of a zip archive as text; nothing when missing.
std::optional<std::string> zipEintrag(const std::filesystem::path& archiv, const std::string& name);

}  // namespace brax::test
