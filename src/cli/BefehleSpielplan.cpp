/*
 * Handles two schedule commands. befehlFeiertage prints the holidays of one season and federal
 * state as a JSON list. befehlSpielplan generates the fixtures for one half of a loaded league and
 * writes the league file back. Options are checked before the league is loaded, and the pairing
 * matrix comes from --matrix or from the league itself.
 */
#include "cli/BefehleListe.h"
#include "cli/Json.h"
#include "cli/Umgebung.h"
#include "core/LigaDatei.h"
#include "schedule/Feiertage.h"
#include "schedule/Spielplanerzeugung.h"

#include <ostream>
#include <stdexcept>

namespace brax {

int befehlFeiertage(const Aufruf& aufruf, std::ostream& aus, std::ostream&)
{
    std::optional<long long> saison, land;
    // ganzzahlOption accepts an absent option, so the explicit !saison and !land checks are what
    // make both options required.
    if (!aufruf.argumente.empty() || !ganzzahlOption(aufruf, "--season", 1900, 2098, saison)
        || !ganzzahlOption(aufruf, "--state", 0, kBundeslaender - 1, land) || !saison || !land)
        return kFalscherAufruf;
    Json j;
    j.listeAnfang();
    for (const Feiertag& f : feiertageErzeugen(static_cast<int>(*saison), static_cast<int>(*land)))
        j.objektAnfang().feld("name", f.name).feld("von", f.von.text()).feld("bis", f.bis.text()).objektEnde();
    j.listeEnde();
    aus << j.text() << '\n';
    return kErfolg;
}

}  // namespace brax

namespace brax {

namespace {

// "--derby A,B": two different team slots.
bool derbyLesen(const std::string& text, std::array<int, 2>& derby)
{
    // Splits at the first comma: "4,9" gives {4, 9}, while "4", "4,4", "4x,9" and "1,2,3" all give
    // false. The end positions catch trailing text that stoi would stop at, and the catch covers
    // its invalid_argument and out_of_range.
    const auto komma = text.find(',');
    if (komma == std::string::npos)
        return false;
    try {
        std::size_t ende1 = 0, ende2 = 0;
        const std::string a = text.substr(0, komma), b = text.substr(komma + 1);
        derby = {std::stoi(a, &ende1), std::stoi(b, &ende2)};
        return ende1 == a.size() && ende2 == b.size() && derby[0] != derby[1];
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

int befehlSpielplan(const Aufruf& aufruf, std::ostream&, std::ostream& fehlerAus)
{
    std::optional<long long> half;
    const std::string* start = aufruf.option("--start");
    if (aufruf.argumente.size() != 1 || !ganzzahlOption(aufruf, "--half", 1, 2, half) || !half || !start)
        return kFalscherAufruf;
    const auto startDatum = Datum::lesen(*start);
    SpielplanEinstellung einstellung;
    einstellung.half = static_cast<int>(*half);
    einstellung.doppelrunde = aufruf.option("--doppelrunde") != nullptr;
    if (!startDatum)
        return kFalscherAufruf;
    if (const std::string* derby = aufruf.option("--derby"); derby && !derbyLesen(*derby, einstellung.derby))
        return kFalscherAufruf;

    Umgebung umgebung(aufruf, fehlerAus);
    if (!umgebung.ligaLaden(aufruf, aufruf.argumente[0]))
        return kFehler;
    Sitzung& sitzung = umgebung.sitzung;
    std::optional<Paarungsmatrix> matrix;
    // A --matrix file that cannot be read is reported through the dialog and ends the command with
    // kFehler.
    if (const std::string* datei = aufruf.option("--matrix")) {
        matrix = paarungsmatrixLesen(*datei);
        if (!matrix)
            umgebung.dialoge.fehler("Die Datei Matrixdatei konnte nicht geöffnet werden !");
    } else {
        matrix = ligaMatrixLesen(sitzung);
    }
    if (!matrix)
        return kFehler;
    einstellung.matrix = *matrix;
    einstellung.spieltage = standardSpieltage(*startDatum, sitzung.liga().Saison);
    // The league is written only after generation succeeds.
    if (!SpielplanErzeugen(sitzung, einstellung))
        return kFehler;
    return LigaSchreiben(sitzung, false) ? kErfolg : kFehler;
}

}  // namespace brax
