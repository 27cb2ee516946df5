/*
 * Writes one stored fixture as JSON for the command line. It also supplies two helpers that the
 * reader uses as well: the table of information flags and the test for the free input order. The
 * counts of players, doubles and games come from the fixture's active system and are capped at 6,
 * 3 and 20. Players and teams are written as objects holding a number and a display name, and an
 * empty player slot is written as null.
 */
#include "cli/SpielJson.h"

#include "cli/Json.h"
#include "core/Ergebniscodes.h"
#include "core/Paarungsstatus.h"
#include "core/TeamAnzeige.h"
#include "results/AufstellungKandidaten.h"
#include "results/SpieldatenFelder.h"
#include "results/Wertung.h"
#include "schedule/Paarungsliste.h"
#include "systems/SystemKatalog.h"

#include <algorithm>

namespace brax {

namespace {

void teamSchreiben(Json& j, const LigaDaten& liga, int team)
{
    j.objektAnfang().feld("team", team);
    // A team number outside 1 to kTeams, such as 0, gets an empty name instead of being looked up
    // in Teams.
    j.feld("name", team >= 1 && team <= kTeams ? teamListenName(liga.Teams[team], liga.Nummerierung) : "");
    j.objektEnde();
}

void spielerSchreiben(Json& j, const LigaDaten& liga, int id)
{
    if (id == 0) {
        j.null();
        return;
    }
    j.objektAnfang().feld("spieler", id).feld("name", aufstellungsName(liga, id)).objektEnde();
}

void seiteSchreiben(Json& j, const LigaDaten& liga, const AktivesSystem& system, const PaarungEintrag& p, Seite seite)
{
    j.objektAnfang().schluessel("Kandidaten").listeAnfang();
    for (const int id : kandidaten(gespeicherteKandidaten(p, seite)))
        spielerSchreiben(j, liga, id);
    j.listeEnde().schluessel("Einzel").listeAnfang();
    const auto& einzel = gespeicherteEinzel(p, seite);
    // Positions start at 1, and at most 6 singles are written whatever the system declares;
    // doubles are capped at 3 below.
    for (std::size_t pos = 1; pos <= std::min<std::size_t>(system.AnzahlSpieler, 6); ++pos)
        spielerSchreiben(j, liga, einzel[pos]);
    j.listeEnde().schluessel("Doppel").listeAnfang();
    const auto& doppel = gespeicherteDoppel(p, seite);
    for (std::size_t d = 1; d <= std::min<std::size_t>(system.AnzahlDoppel, 3); ++d) {
        j.listeAnfang();
        spielerSchreiben(j, liga, doppel[d][1]);
        spielerSchreiben(j, liga, doppel[d][2]);
        j.listeEnde();
    }
    j.listeEnde().objektEnde();
}

// The report-sheet data of the tab "Spieldaten"; the two online confirmations are only shown.
void spielberichtSchreiben(Json& j, const PaarungEintrag& p)
{
    j.schluessel("Spielbericht").objektAnfang();
    j.feld("Beginn", uhrzeitText(p.Spielbeginn)).feld("Ende", uhrzeitText(p.Spielende));
    j.feld("TrikotsHeim", p.TrikotsHeim != 0).feld("TrikotsGast", p.TrikotsGast != 0);
    j.feld("Banden", p.Banden != 0).feld("Zaehlgeraete", p.Zaehlgeraete != 0);
    j.feld("UnterschriftHeim", p.UnterschriftHeim.text()).feld("UnterschriftGast", p.UnterschriftGast.text());
    j.feld("UnterschriftSR", p.UnterschriftSR.text());
    j.feld("AkzeptiertHeim", p.AkzeptiertHeim.text()).feld("AkzeptiertGast", p.AkzeptiertGast.text());
    j.feld("Bestaetigt", istBestaetigt(p)).objektEnde();
}

void spieleSchreiben(Json& j, const AktivesSystem& system, const PaarungEintrag& p)
{
    j.schluessel("Spiele").listeAnfang();
    for (std::size_t k = 1; k <= std::min<std::size_t>(system.AnzahlSpiele, 20); ++k) {
        j.objektAnfang().feld("spiel", static_cast<int>(k)).feld("Ergebnis", ergebnisText(p.Ergebnis[k]));
        // Trailing empty sets are left out; a gap inside stays as "".
        std::size_t letzter = 0;
        for (std::size_t s = 1; s <= 5; ++s)
            if (p.Saetze[k][s] != 0)
                letzter = s;
        j.schluessel("Saetze").listeAnfang();
        for (std::size_t s = 1; s <= letzter; ++s)
            j.wert(satzText(p.Saetze[k][s]));
        j.listeEnde();
        j.feld("KL", p.SpielKampflos[k] != 0).feld("Agg", p.SpielAufgegeben[k] != 0).objektEnde();
    }
    j.listeEnde();
}

}  // namespace

// spielJson and the reader both walk this table, so its names are the flag keys on both sides. The
// reader's list of allowed keys names them separately.
std::span<const PaarungsFlag> paarungsFlags()
{
    static constexpr PaarungsFlag flags[] = {
        {"Verlegt", &PaarungEintrag::Verlegt},
        {"VerlegtOhneDatum", &PaarungEintrag::VerlegtOhneDatum},
        {"HeimrechtGetauscht", &PaarungEintrag::HeimrechtGetauscht},
        {"HalleGewechselt", &PaarungEintrag::HalleGewechselt},
        {"NichtAngetreten", &PaarungEintrag::NichtAngetreten},
        {"Umgewertet", &PaarungEintrag::Umgewertet},
    };
    return flags;
}

bool freieReihenfolgeNoetig(const AktivesSystem& system, const PaarungEintrag& p)
{
    int heim = 0, gast = 0;
    // Replays the games in order with the running score. The first game that holds a result or any
    // set and that spielAusgewertet turns down at the current score makes the free order
    // necessary. Games after the 20th are not checked.
    for (int k = 1; k <= system.AnzahlSpiele && k <= 20; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const bool belegt = p.Ergebnis[i] != 0 || std::ranges::any_of(p.Saetze[i], [](auto s) { return s != 0; });
        if (belegt && !spielAusgewertet(system, k, heim, gast, false))
            return true;
        // The score is updated only after the check, so each game is judged on the games before
        // it.
        heim += heimSieg(p.Ergebnis[i]) ? 1 : 0;
        gast += gastSieg(p.Ergebnis[i]) ? 1 : 0;
    }
    return false;
}

std::string spielJson(const LigaDaten& liga, const SystemKatalog& katalog, int half, int nummer)
{
    const PaarungEintrag& p = liga.Paarungen[half][nummer];
    // The fixture's own system; its counts limit the line-up and game lists below.
    const AktivesSystem system = paarungsWerte(katalog, liga, p);
    Json j;
    j.objektAnfang()
        .feld("half", half)
        .feld("nr", nummer)
        .feld("Spielnummer", angezeigteSpielNummer(liga, half, nummer));
    j.schluessel("Heim");
    teamSchreiben(j, liga, p.Heim);
    j.schluessel("Gast");
    teamSchreiben(j, liga, p.Gast);
    j.feld("Datum", p.Datum.text()).feld("Zeit", p.Zeit.text()).feld("Status", int{p.Status});
    j.feld("System", system.Nummer);
    for (const PaarungsFlag& f : paarungsFlags())
        j.feld(f.name, p.*f.feld != 0);
    j.feld("Kampflos", int{p.Kampflos}).schluessel("Meldekopf");
    // Only in status Meldekopf are the stored points written, as a pair [home, guest]; otherwise
    // the value is null.
    if (p.Status == Meldekopf)
        j.listeAnfang().wert(int{p.PunkteHeim}).wert(int{p.PunkteGast}).listeEnde();
    else
        j.null();
    j.feld("Abgebrochen", p.Abgebrochen != 0);
    spielberichtSchreiben(j, p);
    // True when the league's default asks for the free order or the stored games need it.
    j.feld("freieReihenfolge", liga.FreiReihenfolgeStandard != 0 || freieReihenfolgeNoetig(system, p));
    j.schluessel("Aufstellung").objektAnfang().schluessel("Heim");
    seiteSchreiben(j, liga, system, p, Seite::Heim);
    j.schluessel("Gast");
    seiteSchreiben(j, liga, system, p, Seite::Gast);
    j.objektEnde();
    spieleSchreiben(j, system, p);
    j.feld("PunkteHeim", int{p.PunkteHeim}).feld("PunkteGast", int{p.PunkteGast});
    j.feld("SaetzeHeim", int{p.SaetzeHeim}).feld("SaetzeGast", int{p.SaetzeGast});
    return j.objektEnde().text();
}

}  // namespace brax
