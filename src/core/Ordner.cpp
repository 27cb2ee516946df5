/*
 * Builds the folder settings: defaults below the program folder, overridden by the "Pfade" section
 * of Setting.ini, and written back to that file. One table of key names and member pointers drives
 * both reading and writing, so both use the same five keys.
 */
#include "core/Ordner.h"

#include "core/Dialoge.h"
#include "core/IniDatei.h"

namespace brax {

namespace {

constexpr const char* kAbschnitt = "Pfade";

struct Schluessel {
    const char* name;
    std::filesystem::path Ordner::*feld;
};

// Each entry pairs an ini key with the Ordner member it sets; ProgrammPfad is not listed, so the
// program folder itself never comes from the file.
constexpr Schluessel kSchluessel[] = {
    {"Pfad_Files", &Ordner::FilesPfad},
    {"Pfad_Export", &Ordner::ExportPfad},
    {"Pfad_Temp", &Ordner::TempPfad},
    {"Pfad_HTML", &Ordner::HTMLPfad},
    {"Pfad_Bericht", &Ordner::BerichtPfad},
};

}  // namespace

Ordner Ordner::standard(const std::filesystem::path& programmPfad)
{
    Ordner o;
    o.ProgrammPfad = programmPfad;
    o.FilesPfad = programmPfad / "Files";
    o.ExportPfad = programmPfad / "Export";
    o.TempPfad = programmPfad / "Temp";
    o.HTMLPfad = programmPfad / "HTML";
    o.BerichtPfad = programmPfad / "Bericht";
    return o;
}

Ordner ordnerEinstellungenLesen(const std::filesystem::path& programmPfad)
{
    Ordner o = Ordner::standard(programmPfad);
    const auto datei = programmPfad / "Setting.ini";
    std::error_code ec;
    if (!std::filesystem::exists(datei, ec))
        return o;
    const IniDatei ini = IniDatei::lesen(datei);
    for (const auto& s : kSchluessel)
        if (auto wert = ini.wert(kAbschnitt, s.name))
            o.*s.feld = *wert;
    return o;
}

Ergebnis<void> ordnerEinstellungenSchreiben(const Ordner& o)
{
    const auto datei = o.ProgrammPfad / "Setting.ini";
    // The existing file is read first so that its other sections and keys survive when it is
    // written back.
    IniDatei ini = IniDatei::lesen(datei);
    for (const auto& s : kSchluessel)
        ini.setzen(kAbschnitt, s.name, (o.*s.feld).string());
    return ini.schreiben(datei);
}

bool filesOrdnerPruefen(const std::filesystem::path& programmPfad, Dialoge& dialoge)
{
    std::error_code ec;
    // An error while checking counts as a missing folder.
    if (std::filesystem::is_directory(programmPfad / "Files", ec))
        return true;
    dialoge.fehler("Das Unterverzeichnis Files wurde nicht gefunden !");
    dialoge.information("Das Programm wird wieder beendet.");
    return false;
}

}  // namespace brax
