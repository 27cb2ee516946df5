/*
 * Builds the session a command-line command works in, and reads the numeric arguments commands
 * take. The data folder comes from --basis or from where the running program lies, and the folder
 * settings read there build the Sitzung. The constructor may also subscribe to the document's edit
 * notices. Loading runs catalogue, then league, then statistics, and each step runs only after the
 * one before it succeeded.
 */
#include "cli/Umgebung.h"

#include "core/Installation.h"
#include "core/LigaDatei.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"

#include <charconv>

namespace brax {

namespace fs = std::filesystem;

// Here rather than beside the command table: every command that reads options links this file.
const std::string* Aufruf::option(const std::string& name) const
{
    // Returns a pointer into optionen rather than a copy; null means the option was not given.
    const auto it = optionen.find(name);
    return it == optionen.end() ? nullptr : &it->second;
}

namespace {

// --basis, else the folder the program keeps its data in (beside itself, or
// the user's data folder when it is installed).
fs::path programmOrdner(const Aufruf& aufruf, std::ostream& fehlerAus)
{
    // A relative --basis resolves against the current directory, and no arbeitsordner lookup is
    // made.
    if (const auto* basis = aufruf.option("--basis"))
        return fs::absolute(*basis);
    std::error_code ec;
    // On Linux this names the running executable; when it cannot be read, the current directory
    // stands in for the program's folder.
    const auto programm = fs::read_symlink("/proc/self/exe", ec);
    const fs::path ordner = ec ? fs::current_path() : programm.parent_path();
    const Ergebnis<fs::path> ort = arbeitsordner(ordner);
    if (ort)
        return *ort;
    // The commands then report the missing files of that folder.
    fehlerAus << ort.grund() << '\n';
    return ordner;
}

// A whole text that is an integer in [von, bis].
std::optional<long long> ganzzahlLesen(const std::string& text, long long von, long long bis)
{
    long long zahl = 0;
    const auto* ende = text.data() + text.size();
    // from_chars takes no leading whitespace or plus sign, and p != ende rejects trailing text. So
    // "12x" and "" fail, "007" gives 7, and "13" fails for [1, 12].
    const auto [p, ec] = std::from_chars(text.data(), ende, zahl);
    if (ec != std::errc{} || p != ende || zahl < von || zahl > bis)
        return std::nullopt;
    return zahl;
}

}  // namespace

// dialoge is built first because the struct declares it before sitzung, which is handed it.
Umgebung::Umgebung(const Aufruf& aufruf, std::ostream& fehlerAus)
    : dialoge(fehlerAus, aufruf.ja)
    , sitzung(ordnerEinstellungenLesen(programmOrdner(aufruf, fehlerAus)), dialoge)
{
    if (aufruf.option("--verlauf"))
        verlauf = sitzung.dokument().beobachten([&fehlerAus](const Mitteilung& m) {
            if (m.anlass == Anlass::Bearbeitung)
                fehlerAus << "Bearbeitung: " << m.name << '\n';
        });
}

bool Umgebung::katalogLaden(const Aufruf& aufruf)
{
    if (const auto* datei = aufruf.option("--katalog"))
        return loadSystemCatalogue(*datei, sitzung.katalog, dialoge) != KatalogStatus::Fehlt;
    return loadSystemCatalogue(sitzung) != KatalogStatus::Fehlt;
}

bool Umgebung::ligaLaden(const Aufruf& aufruf, const std::string& pfad)
{
    return katalogLaden(aufruf) && LigaLaden(sitzung, pfad, false) != LadeErgebnis::NichtGeladen;
}

bool Umgebung::statistikLaden(const Aufruf& aufruf, const std::string& pfad)
{
    if (!ligaLaden(aufruf, pfad))
        return false;
    statistikStarten(sitzung);
    return true;
}

bool ganzzahlOption(
    const Aufruf& aufruf, const std::string& name, long long von, long long bis, std::optional<long long>& wert)
{
    const std::string* text = aufruf.option(name);
    // An absent option leaves wert untouched, so a default the caller set survives; a bad value
    // also leaves it untouched.
    if (!text)
        return true;
    const auto zahl = ganzzahlLesen(*text, von, bis);
    if (!zahl)
        return false;
    wert = *zahl;
    return true;
}

std::optional<StatistikWahl> statistikWahlLesen(const Aufruf& aufruf)
{
    // The three arguments are the league file, the kind and the row; a row of "0" or "13" gives
    // nothing.
    if (aufruf.argumente.size() != 3)
        return std::nullopt;
    const std::optional<Statistikart> art = statistikartLesen(aufruf.argumente[1]);
    const auto zeile = ganzzahlLesen(aufruf.argumente[2], 1, 12);
    if (!art || !zeile)
        return std::nullopt;
    return StatistikWahl{*art, static_cast<int>(*zeile)};
}

}  // namespace brax
