/*
 * Reads and writes the league's .inc script in the folder of the league files, refusing any short
 * name that taugtAlsDateiname rejects before a path is built. Reading strips a trailing CR from
 * each line. Writing deletes the old file first and writes non-empty text with every line ending
 * in CR LF, through writeFileAtomically.
 */
#include "core/EigenesSkript.h"

#include "core/DateiSchreiben.h"
#include "core/Systemgrund.h"
#include "core/Text.h"

#include <fstream>
#include <sstream>

namespace brax {

std::filesystem::path eigenesSkriptPfad(const std::filesystem::path& filesPfad, const std::string& kurzname)
{
    return filesPfad / (kurzname + ".inc");
}

std::optional<std::vector<std::string>> eigenesSkriptLesen(
    const std::filesystem::path& filesPfad, const std::string& kurzname)
{
    if (!taugtAlsDateiname(kurzname))
        return std::nullopt;
    std::ifstream datei(eigenesSkriptPfad(filesPfad, kurzname), std::ios::binary);
    if (!datei)
        return std::nullopt;
    std::vector<std::string> zeilen;
    for (std::string zeile; std::getline(datei, zeile);) {
        // getline splits only at LF, so the CR of a CR LF line is dropped here.
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.pop_back();
        zeilen.push_back(zeile);
    }
    return zeilen;
}

Ergebnis<void> eigenesSkriptSchreiben(
    const std::filesystem::path& filesPfad, const std::string& kurzname, const std::string& text)
{
    if (!taugtAlsDateiname(kurzname))
        return Fehler{"Der Kurzname \"" + kurzname + "\" taugt nicht als Dateiname."};
    const auto pfad = eigenesSkriptPfad(filesPfad, kurzname);
    std::error_code ec;
    // Removing first means empty text leaves no file at all; remove reports no error when the file
    // does not exist.
    std::filesystem::remove(pfad, ec);
    if (ec)
        return Fehler{systemGrund(ec)};
    if (text.empty())
        return {};
    std::string inhalt;
    std::istringstream zeilen(text);
    for (std::string zeile; std::getline(zeilen, zeile);) {
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.pop_back();
        // Every line gets CR LF, the last one too: "a\nb" becomes "a\r\nb\r\n", and "a\r\nb"
        // becomes the same.
        inhalt += zeile + "\r\n";
    }
    return writeFileAtomically(pfad, {reinterpret_cast<const std::byte*>(inhalt.data()), inhalt.size()});
}

}  // namespace brax
