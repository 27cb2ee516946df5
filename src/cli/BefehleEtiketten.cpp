/*
 * Runs the etiketten and quittungen commands, which write Word documents of address labels and
 * receipts and print the path of each file. The file goes to --out, or else to the session's Temp
 * folder. befehlEtiketten checks its options, loads the league and passes an EtikettenAuftrag to
 * etikettenDrucken without changing the league. befehlQuittungen runs through aendern: the receipt
 * fields are read from the league, overlaid by the options, and stored with bearbeiten after the
 * file has been written.
 */
#include "cli/BefehleHilfen.h"
#include "cli/BefehleListe.h"
#include "cli/Umgebung.h"
#include "core/LigaDaten.h"
#include "output/docx/WordEtiketten.h"
#include "output/docx/WordQuittungen.h"

#include <optional>
#include <ostream>

namespace brax {

namespace {

// --out, else the Temp folder of the installation. No program is opened:
// the path of the document goes to the output.
void zielSetzen(const Aufruf& aufruf, Sitzung& sitzung)
{
    // Without --out, TempPfad stays as the session set it.
    if (const std::string* ziel = aufruf.option("--out"))
        sitzung.ordner.TempPfad = std::filesystem::absolute(*ziel);
}

// --euro / --cent as the amount fields accept them; false with a message.
bool betragSetzen(Sitzung& s, const Aufruf& aufruf, const char* option, bool cent, std::string& feld)
{
    const std::string* neu = aufruf.option(option);
    if (!neu)
        return true;
    // The amount is accepted only if betragFeld returns it unchanged. Any character that
    // betragFeld drops or alters makes the two differ, and that rejects the input.
    if (betragFeld(*neu, "x", cent) != *neu) {
        s.dialoge().fehler(std::string(cent ? "Der Centbetrag muss eine ganze Zahl mit höchstens 2 Ziffern sein."
                                            : "Der Eurobetrag muss eine ganze Zahl mit höchstens 3 Ziffern sein."));
        return false;
    }
    feld = *neu;
    return true;
}

}  // namespace

int befehlEtiketten(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus)
{
    EtikettenAuftrag auftrag;
    std::optional<long long> team, anzahl;
    // --anzahl must be even and between 2 and 50, and defaults to 10. --team must lie between 1
    // and kTeams; an absent --team becomes 0 below.
    if (aufruf.argumente.size() != 1 || !aufruf.option("--arten") || !ganzzahlOption(aufruf, "--team", 1, kTeams, team)
        || !ganzzahlOption(aufruf, "--anzahl", 2, 50, anzahl) || anzahl.value_or(10) % 2 != 0)
        return kFalscherAufruf;
    for (const std::string& art : kommaListe(*aufruf.option("--arten"))) {
        // Each entry must be a single digit from 1 to 6, so "12" or "7" is rejected. "--arten 1,3"
        // gives {1, 3}, and duplicates are kept.
        if (art.size() != 1 || art[0] < '1' || art[0] > '6')
            return kFalscherAufruf;
        auftrag.arten.push_back(art[0] - '0');
    }
    // A list that kommaListe splits into no entries is a usage error.
    if (auftrag.arten.empty())
        return kFalscherAufruf;
    auftrag.team = static_cast<int>(team.value_or(0));
    auftrag.anzahl = static_cast<int>(anzahl.value_or(10));
    Umgebung umgebung(aufruf, fehlerAus);
    Sitzung& s = umgebung.sitzung;
    // Team 0 skips the teamDa check; any other number must name a team present in the league.
    if (!umgebung.ligaLaden(aufruf, aufruf.argumente[0]) || (auftrag.team != 0 && !teamDa(s, auftrag.team)))
        return kFehler;
    zielSetzen(aufruf, s);
    const auto datei = etikettenDrucken(s, auftrag);
    if (!datei)
        return kFehler;
    aus << datei->string() << '\n';
    return kErfolg;
}

// The dialog's fields from the settings, the options over them; the receipts
// are written and the fields stored as closing the dialog stores them.
int befehlQuittungen(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus)
{
    if (aufruf.argumente.size() != 1)
        return kFalscherAufruf;
    std::optional<Datum> datum;
    // The date is parsed before aendern runs, so a bad date is a usage error and the league is not
    // touched.
    if (const std::string* text = aufruf.option("--datum"); text && !(datum = Datum::lesen(*text)))
        return kFalscherAufruf;
    return aendern(
        aufruf, fehlerAus,
        [&](Sitzung& s) {
            QuittungEingabe e = quittungOeffnen(s.liga());
            // betragSetzen reports through the session's dialogs. Returning false ends the change
            // with nothing written or stored.
            if (!betragSetzen(s, aufruf, "--euro", false, e.euro) || !betragSetzen(s, aufruf, "--cent", true, e.cent))
                return false;
            if (const std::string* art = aufruf.option("--text"))
                e.art = *art;
            if (const std::string* ort = aufruf.option("--ort"))
                e.ort = *ort;
            if (datum)
                e.datum = *datum;
            zielSetzen(aufruf, s);
            // The file is written before the fields are stored, so a failed write leaves the
            // stored receipt settings unchanged.
            const auto datei = quittungenErstellen(s, e);
            if (!datei)
                return false;
            // The fields are stored through bearbeiten, marked as a change to the Grunddaten part
            // of the league.
            s.bearbeiten("Quittung geändert", Aenderung::von(Ligateil::Grunddaten),
                [&](LigaDaten& liga) { quittungSpeichern(liga, e); });
            aus << datei->string() << '\n';
            return true;
        },
        0);
}

}  // namespace brax
