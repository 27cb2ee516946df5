/*
 * Handles the schedule list forms loeschen, alle-loeschen, sortieren, nummern, import and neu,
 * each for the half chosen with --half. befehlSpielplanListe dispatches on the first argument and
 * passes any other first argument to befehlSpielplan, so the generation form keeps working. Each
 * handler checks its options first and then makes its change through aendern. Checks that need the
 * league, such as an empty half or the numbering mode, run inside the callback and report through
 * the session dialogs.
 */
#include "cli/BefehleHilfen.h"
#include "cli/BefehleListe.h"
#include "cli/Umgebung.h"
#include "core/Dialoge.h"
#include "core/Zuruecksetzen.h"
#include "schedule/Paarungsliste.h"
#include "schedule/PlanImport.h"

#include <array>
#include <fstream>
#include <sstream>

namespace brax {

namespace {

// True when the half has at least one fixture; otherwise shows an error naming the half and
// returns false.
bool halbserieBelegt(Sitzung& sitzung, int half)
{
    if (hatPaarungen(sitzung.liga(), half))
        return true;
    sitzung.dialoge().fehler("Die " + std::string(rundenName(half)) + " hat noch keine Paarung.");
    return false;
}

int loeschen(const Aufruf& aufruf, int half, std::ostream& fehlerAus)
{
    std::optional<long long> nr;
    // The arguments are the form and the league file; --nr is required and limited to
    // 1..kPaarungen.
    if (aufruf.argumente.size() != 2 || !ganzzahlOption(aufruf, "--nr", 1, kPaarungen, nr) || !nr)
        return kFalscherAufruf;
    const int nummer = static_cast<int>(*nr);
    return aendern(aufruf, fehlerAus, [&](Sitzung& sitzung) {
        // A slot whose Heim is 0 is empty, so a number without a fixture is refused before the
        // yes/no question is asked.
        if (sitzung.liga().Paarungen[half][nummer].Heim == 0) {
            sitzung.dialoge().fehler(
                "Die " + std::string(rundenName(half)) + " hat keine Paarung Nr. " + std::to_string(nummer) + ".");
            return false;
        }
        if (!sitzung.dialoge().frageJaNein("Soll die Paarung wirklich gelöscht werden ?"))
            return false;
        sitzung.bearbeiten("Paarung " + std::string(rundenName(half)) + " Nr. " + std::to_string(nummer) + " gelöscht",
            Aenderung::fuerPaarung(half, nummer), [&](LigaDaten&) { PaarungLoeschen(sitzung, half, nummer); });
        return true;
    });
}

int alleLoeschen(const Aufruf& aufruf, int half, std::ostream& fehlerAus)
{
    if (aufruf.argumente.size() != 2)
        return kFalscherAufruf;
    return aendern(aufruf, fehlerAus, [&](Sitzung& sitzung) {
        if (!halbserieBelegt(sitzung, half))
            return false;
        return sitzung.bearbeiten("Alle Paarungen der " + std::string(rundenName(half)) + " gelöscht",
            Aenderung{Ligateil::Paarungen, 0, 0, half},
            [&](LigaDaten&) { return AllePaarungenLoeschenNachFrage(sitzung, half); });
    });
}

int sortieren(const Aufruf& aufruf, int half, std::ostream& fehlerAus)
{
    if (aufruf.argumente.size() != 2)
        return kFalscherAufruf;
    return aendern(aufruf, fehlerAus, [&](Sitzung& sitzung) {
        // sortieren and nummern exclude each other: with SpielNummern equal to 1 only nummern is
        // allowed, with any other value only sortieren.
        if (sitzung.liga().SpielNummern == 1) {
            // The overview opens the numbering dialog instead.
            sitzung.dialoge().fehler("Die Liga vergibt eigene Spielnummern: bitte \"spielplan nummern\" verwenden.");
            return false;
        }
        return halbserieBelegt(sitzung, half) && PaarungenNeuNumerieren(sitzung, half);
    });
}

int nummern(const Aufruf& aufruf, int half, std::ostream& fehlerAus)
{
    Nummerierung n;
    // The defaults are start value "1" (at most three characters), no digit count ("-" becomes 0)
    // and multiplier 1. For example, --stellen 2 --multiplikator 5 gives stellen 2 and
    // multiplikator 5.
    n.startwert = aufruf.option("--startwert") ? *aufruf.option("--startwert") : "1";
    std::optional<long long> multiplikator;
    const std::string stellen = aufruf.option("--stellen") ? *aufruf.option("--stellen") : "-";
    if (aufruf.argumente.size() != 2 || n.startwert.size() > 3
        || !ganzzahlOption(aufruf, "--multiplikator", 1, 10, multiplikator)
        || (stellen != "-" && stellen != "1" && stellen != "2" && stellen != "3"))
        return kFalscherAufruf;
    // stoi cannot throw here, because stellen is by now one of "1", "2" or "3".
    n.stellen = stellen == "-" ? 0 : std::stoi(stellen);
    n.multiplikator = static_cast<int>(multiplikator.value_or(1));
    return aendern(aufruf, fehlerAus, [&](Sitzung& sitzung) {
        if (sitzung.liga().SpielNummern != 1) {
            sitzung.dialoge().fehler(
                "Eigene Spielnummern sind nicht eingeschaltet: bitte \"spielplan sortieren\" verwenden.");
            return false;
        }
        return halbserieBelegt(sitzung, half) && SpielplanNummerieren(sitzung, half, n);
    });
}

std::optional<ImportRolle> rolleLesen(const std::string& text)
{
    // Matching is exact and case-sensitive, so "datum" is refused.
    static const std::array<std::pair<const char*, ImportRolle>, 6> rollen
        = {{{"-", ImportRolle::Keine}, {"SpielNr", ImportRolle::SpielNr}, {"Datum", ImportRolle::Datum},
            {"Zeit", ImportRolle::Zeit}, {"Heimteam", ImportRolle::Heimteam}, {"Gastteam", ImportRolle::Gastteam}}};
    for (const auto& [name, rolle] : rollen)
        if (text == name)
            return rolle;
    return std::nullopt;
}

// --spalten R1,..,R5 and --trenner tab|,|.|-|#|leer: the selectors of the import dialog.
bool importEinstellungLesen(const Aufruf& aufruf, ImportEinstellung& e)
{
    if (const std::string* spalten = aufruf.option("--spalten")) {
        const auto teile = kommaListe(*spalten);
        // --spalten must name one role for every column slot of ImportEinstellung, no more and no
        // fewer.
        if (teile.size() != e.spalten.size())
            return false;
        for (std::size_t i = 0; i < teile.size(); ++i) {
            const auto rolle = rolleLesen(teile[i]);
            if (!rolle)
                return false;
            e.spalten[i] = *rolle;
        }
    }
    // Besides the words tab and leer, only one of the single characters , . - # is accepted; an
    // absent option keeps the default separator.
    if (const std::string* trenner = aufruf.option("--trenner")) {
        if (*trenner == "tab")
            e.trenner = '\t';
        else if (*trenner == "leer")
            e.trenner = ' ';
        else if (trenner->size() == 1 && std::string_view(",.-#").find((*trenner)[0]) != std::string_view::npos)
            e.trenner = (*trenner)[0];
        else
            return false;
    }
    return true;
}

int importieren(const Aufruf& aufruf, int half, std::ostream& fehlerAus)
{
    ImportEinstellung einstellung;
    if (aufruf.argumente.size() != 3 || !importEinstellungLesen(aufruf, einstellung))
        return kFalscherAufruf;
    // The file is read whole before the league is loaded, so an unreadable path fails without
    // touching the league.
    std::ifstream ein(aufruf.argumente[2], std::ios::binary);
    if (!ein) {
        fehlerAus << "Die Datei \"" << aufruf.argumente[2] << "\" konnte nicht gelesen werden.\n";
        return kFehler;
    }
    std::ostringstream text;
    text << ein.rdbuf();
    return aendern(aufruf, fehlerAus, [&](Sitzung& sitzung) {
        // A file without lines is refused inside the change, so the error goes through the session
        // dialog.
        if (importTextZeilen(text.str()).empty()) {
            sitzung.dialoge().fehler("Die Datei enthält keine Zeile.");
            return false;
        }
        return PlanImportieren(sitzung, half, text.str(), einstellung);
    });
}

}  // namespace

int befehlSpielplanListe(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus)
{
    const std::string form = aufruf.argumente.empty() ? "" : aufruf.argumente[0];
    // Any other first argument, including a league file name, selects the generation form.
    if (form != "loeschen" && form != "alle-loeschen" && form != "sortieren" && form != "nummern" && form != "import"
        && form != "neu")
        return befehlSpielplan(aufruf, aus, fehlerAus);
    std::optional<long long> half;
    if (!ganzzahlOption(aufruf, "--half", 1, 2, half) || !half)
        return kFalscherAufruf;
    const int h = static_cast<int>(*half);
    if (form == "loeschen")
        return loeschen(aufruf, h, fehlerAus);
    if (form == "alle-loeschen")
        return alleLoeschen(aufruf, h, fehlerAus);
    if (form == "sortieren")
        return sortieren(aufruf, h, fehlerAus);
    if (form == "nummern")
        return nummern(aufruf, h, fehlerAus);
    if (form == "import")
        return importieren(aufruf, h, fehlerAus);
    return befehlPaarungNeu(aufruf, h, aus, fehlerAus);
}

}  // namespace brax
