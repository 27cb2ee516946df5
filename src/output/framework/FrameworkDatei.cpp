/*
 * Reads and writes the frame settings record and the frame script in the Files folder. The record
 * is copied byte for byte to and from FrameworkDaten; a shorter file of the older size is
 * converted by copying its 25 rows into the first rows of the current form. Both writes go through
 * writeFileAtomically, and every failure is reported through Dialoge.
 */
#include "output/framework/FrameworkDatei.h"

#include "core/DateiSchreiben.h"
#include "core/Dialoge.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace brax {

namespace fs = std::filesystem;

fs::path frameworkDatei(const fs::path& filesPfad)
{
    return filesPfad / "Frame.wrk";
}

fs::path frameworkScriptDatei(const fs::path& filesPfad)
{
    return filesPfad / "HTMLFramework.inc";
}

namespace {

FrameworkDaten ausAlterForm(const FrameworkDatenAlt& alt)
{
    // Value-initialised, so rows 25 to 49 and all settings after the rows stay zero; each copy
    // fills only the first 25 elements.
    FrameworkDaten daten{};
    std::ranges::copy(alt.Ligen, daten.Ligen.begin());
    std::ranges::copy(alt.LinkNamen, daten.LinkNamen.begin());
    std::ranges::copy(alt.Nehmen, daten.Nehmen.begin());
    std::ranges::copy(alt.Gruppen, daten.Gruppen.begin());
    return daten;
}

}  // namespace

std::optional<FrameworkDaten> frameworkLesen(const fs::path& datei, Dialoge& dialoge)
{
    std::error_code fehler;
    // An error while checking also yields false here, so it is reported as a missing file.
    if (!fs::exists(datei, fehler)) {
        dialoge.fehler("Die Frameworkdatei konnte nicht gefunden werden !");
        return std::nullopt;
    }
    std::ifstream ein(datei, std::ios::binary);
    char puffer[kFrameworkGroesse];
    // At most kFrameworkGroesse bytes are read; gcount gives how many actually came.
    ein.read(puffer, sizeof puffer);
    const auto gelesen = static_cast<std::size_t>(ein.gcount());
    // A file of at least the full size reads as the current form, since no more is read. Any
    // length from kFrameworkAltGroesse up to one byte short of it reads as the older form, the
    // bytes after its record ignored.
    if (gelesen == kFrameworkGroesse) {
        FrameworkDaten daten;
        std::copy_n(puffer, sizeof daten, reinterpret_cast<char*>(&daten));
        return daten;
    }
    if (gelesen >= kFrameworkAltGroesse) {
        FrameworkDatenAlt alt;
        std::copy_n(puffer, sizeof alt, reinterpret_cast<char*>(&alt));
        return ausAlterForm(alt);
    }
    dialoge.fehler("Die Frameworkdaten konnten nicht geladen werden.");
    return std::nullopt;
}

bool frameworkSchreiben(const fs::path& datei, const FrameworkDaten& daten, Dialoge& dialoge)
{
    const auto* bytes = reinterpret_cast<const std::byte*>(&daten);
    if (writeFileAtomically(datei, {bytes, sizeof daten}))
        return true;
    dialoge.fehler("Beim Speichern der Framework-Daten trat ein Fehler auf !");
    return false;
}

std::string frameworkScriptLesen(const fs::path& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    // A file that cannot be opened gives an empty stream and so an empty string.
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

bool frameworkScriptSchreiben(const fs::path& datei, const std::string& text, Dialoge& dialoge)
{
    const auto* bytes = reinterpret_cast<const std::byte*>(text.data());
    if (writeFileAtomically(datei, {bytes, text.size()}))
        return true;
    dialoge.fehler("Fehler beim Schreiben in die Datei " + datei.string());
    return false;
}

}  // namespace brax
