#include "cli/Umgebung.h"

#include "core/LigaDatei.h"
#include "systems/SystemKatalog.h"

#include <charconv>

namespace brax {

namespace fs = std::filesystem;

namespace {

fs::path programmOrdner(const Aufruf& aufruf)
{
    if (const auto* basis = aufruf.option("--basis"))
        return fs::absolute(*basis);
    std::error_code ec;
    const auto programm = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : programm.parent_path();
}

} // namespace

Umgebung::Umgebung(const Aufruf& aufruf, std::ostream& fehlerAus)
    : dialoge(fehlerAus, aufruf.ja)
    , sitzung(ordnerEinstellungenLesen(programmOrdner(aufruf)), dialoge)
{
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

bool ganzzahlOption(const Aufruf& aufruf, const std::string& name, long long von, long long bis,
                    std::optional<long long>& wert)
{
    const std::string* text = aufruf.option(name);
    if (!text)
        return true;
    long long zahl = 0;
    const auto* ende = text->data() + text->size();
    const auto [p, ec] = std::from_chars(text->data(), ende, zahl);
    if (ec != std::errc{} || p != ende || zahl < von || zahl > bis)
        return false;
    wert = zahl;
    return true;
}

} // namespace brax
