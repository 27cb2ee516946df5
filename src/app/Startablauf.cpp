/*
 * Runs the program start without any window code: it picks the league file from the command line,
 * derives its label, builds the session with its catalogue and chooses the first screen.
 * sitzungStarten must succeed before startLigaLaden, which expects a session with a loaded
 * catalogue.
 */
#include "app/Startablauf.h"

#include "core/LigaDatei.h"
#include "core/Ordner.h"
#include "core/Text.h"
#include "core/Zuruecksetzen.h"
#include "systems/SystemKatalog.h"

namespace brax {

namespace fs = std::filesystem;

std::optional<fs::path> startLiga(const std::vector<std::string>& argumente)
{
    // Only the first argument is looked at; any further ones are ignored.
    if (argumente.empty() || !endetAuf(argumente.front(), ".lga"))
        return std::nullopt;
    std::error_code ec;
    const fs::path pfad = argumente.front();
    // The error_code overload makes a missing or unreadable path return no league instead of
    // throwing.
    if (!fs::is_regular_file(pfad, ec))
        return std::nullopt;
    return pfad;
}

std::string ligaBeschriftung(const fs::path& pfad)
{
    // Characters, not bytes: a name may hold umlauts.
    std::string name = pfad.filename().string();
    // Each pass removes one UTF-8 character. It steps back over continuation bytes (10xxxxxx) to
    // the lead byte and cuts there, so "Bär.lga" and "Liga.lga" both lose exactly ".lga".
    for (int weg = 0; weg < 4 && !name.empty(); ++weg) {
        std::size_t ende = name.size() - 1;
        while (ende > 0 && (static_cast<unsigned char>(name[ende]) & 0xC0) == 0x80)
            --ende;
        name.resize(ende);
    }
    return name;
}

std::unique_ptr<Sitzung> sitzungStarten(const fs::path& programmPfad, Dialoge& dialoge, Sitzung::Uhr uhr)
{
    // The Files folder is checked before the folder settings are read.
    if (!filesOrdnerPruefen(programmPfad, dialoge))
        return nullptr;
    auto sitzung = std::make_unique<Sitzung>(ordnerEinstellungenLesen(programmPfad), dialoge, std::move(uhr));
    // Only a missing catalogue ends the start; any other status continues.
    if (loadSystemCatalogue(*sitzung) == KatalogStatus::Fehlt)
        return nullptr;
    sitzung->BeendenBestaetigt = false;
    // A fresh session counts as saved, so the short exit question is asked.
    sitzung->dokument().gesichertMarkieren();
    return sitzung;
}

StartAnzeige startLigaLaden(Sitzung& sitzung, const std::optional<fs::path>& liga)
{
    // The document is marked saved and restarted with an empty short name before either branch, so
    // a failed load still leaves a clean new league.
    sitzung.dokument().gesichertMarkieren();
    sitzung.dokument().neuBeginnen([](LigaDaten& l) { l.Kurzname.setzen(""); });
    if (liga) {
        LigaLaden(sitzung, *liga, true);
        return StartAnzeige::Hauptmenue;
    }
    Zuruecksetzen(sitzung);
    return StartAnzeige::DateiVerwaltung;
}

}  // namespace brax
