/*
 * Keeps an INI file as an ordered list of sections, each with its key and value pairs in file
 * order. lesen parses the file line by line, and wert and setzen find sections and keys without
 * regard to case. text writes the sections back with CR LF line ends and a blank line after each
 * section, and schreiben hands that text to writeFileAtomically.
 */
#include "core/IniDatei.h"

#include "core/DateiSchreiben.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace brax {

namespace {

bool gleichOhneFall(std::string_view a, std::string_view b)
{
    // Sizes are compared first, then byte by byte through tolower. The cast to unsigned char
    // avoids undefined behaviour for bytes above 127.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::string_view getrimmt(std::string_view s)
{
    // The trimmed set includes CR, so lines of a CR LF file lose their CR.
    const auto anfang = s.find_first_not_of(" \t\r\n");
    if (anfang == std::string_view::npos)
        return {};
    const auto ende = s.find_last_not_of(" \t\r\n");
    return s.substr(anfang, ende - anfang + 1);
}

}  // namespace

IniDatei IniDatei::lesen(const std::filesystem::path& pfad)
{
    IniDatei ini;
    // A missing or unreadable file leaves the stream failed, the loop never runs, and the result
    // is empty.
    std::ifstream datei(pfad, std::ios::binary);
    std::string zeile;
    while (std::getline(datei, zeile)) {
        const std::string_view z = getrimmt(zeile);
        if (z.empty() || z.front() == ';')
            continue;
        if (z.front() == '[' && z.back() == ']') {
            // "[ Name ]" becomes "Name". A repeated header adds a second section, but finden and
            // all lookups see only the first one.
            ini.abschnitte_.push_back({std::string(getrimmt(z.substr(1, z.size() - 2))), {}});
            continue;
        }
        // The line is split at the first "=", so "a=b=c" gives the key "a" and the value "b=c".
        // Key lines before any header are dropped.
        const auto gleich = z.find('=');
        if (gleich == std::string_view::npos || ini.abschnitte_.empty())
            continue;
        // A repeated key is kept as a second pair; wert returns the first one.
        ini.abschnitte_.back().eintraege.emplace_back(
            std::string(getrimmt(z.substr(0, gleich))), std::string(getrimmt(z.substr(gleich + 1))));
    }
    return ini;
}

const IniDatei::Abschnitt* IniDatei::finden(std::string_view name) const
{
    for (const auto& a : abschnitte_)
        if (gleichOhneFall(a.name, name))
            return &a;
    return nullptr;
}

IniDatei::Abschnitt* IniDatei::finden(std::string_view name)
{
    // The non-const lookup reuses the const one through as_const, so both share one search.
    return const_cast<Abschnitt*>(std::as_const(*this).finden(name));
}

std::optional<std::string> IniDatei::wert(std::string_view abschnitt, std::string_view schluessel) const
{
    if (const Abschnitt* a = finden(abschnitt))
        for (const auto& [k, w] : a->eintraege)
            if (gleichOhneFall(k, schluessel))
                return w;
    return std::nullopt;
}

void IniDatei::setzen(std::string_view abschnitt, std::string_view schluessel, std::string_view wertText)
{
    // A value is one line: a line break (say in a group name from a server)
    // would otherwise add keys of its own to the file.
    std::string wert(wertText);
    for (char& c : wert)
        if (c == '\r' || c == '\n')
            c = ' ';
    Abschnitt* a = finden(abschnitt);
    if (!a) {
        abschnitte_.push_back({std::string(abschnitt), {}});
        // The pointer is taken after push_back, since push_back may move the vector's elements.
        a = &abschnitte_.back();
    }
    for (auto& [k, w] : a->eintraege)
        if (gleichOhneFall(k, schluessel)) {
            // An existing key keeps its spelling and its place; only the value changes.
            w = wert;
            return;
        }
    // New keys go to the end of the section, and new sections to the end of the file.
    a->eintraege.emplace_back(std::string(schluessel), std::string(wert));
}

std::string IniDatei::text() const
{
    std::ostringstream aus;
    for (const auto& a : abschnitte_) {
        aus << '[' << a.name << "]\r\n";
        for (const auto& [k, w] : a.eintraege)
            aus << k << '=' << w << "\r\n";
        // Each section, the last included, is followed by a blank line.
        aus << "\r\n";
    }
    return aus.str();
}

Ergebnis<void> IniDatei::schreiben(const std::filesystem::path& pfad) const
{
    const std::string inhalt = text();
    return writeFileAtomically(pfad, std::as_bytes(std::span(inhalt)));
}

}  // namespace brax
