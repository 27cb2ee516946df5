/*
 * Prints league statistics as JSON. befehlTabelle builds a standings table from the loaded
 * statistics and writes one object per ranked team through teamZeile. befehlStatus recomputes the
 * status of every fixture and the set totals, then lists the occupied fixtures of both halves.
 */
#include "cli/BefehleListe.h"
#include "cli/Json.h"
#include "cli/Umgebung.h"
#include "core/TeamAnzeige.h"
#include "results/Wertung.h"
#include "stats/Statistik.h"

#include <ostream>

namespace brax {

namespace {

void teamZeile(Json& j, const LigaDaten& liga, int team, const TeamBilanzEintrag& b)
{
    j.objektAnfang()
        .feld("team", team)
        .feld("Name", teamListenName(liga.Teams[team], liga.Nummerierung))
        .feld("Spiele", b.Spiele)
        .feld("PlusPunkte", b.PlusPunkte)
        .feld("MinusPunkte", b.MinusPunkte)
        .feld("SpieleGewonnen", b.SpieleGewonnen)
        .feld("SpieleVerloren", b.SpieleVerloren)
        .feld("Siege", b.Siege)
        .feld("Unentschieden", b.Unentschieden)
        .feld("Niederlagen", b.Niederlagen)
        .feld("SaetzeGewonnen", b.SaetzeGewonnen)
        .feld("SaetzeVerloren", b.SaetzeVerloren)
        .objektEnde();
}

}  // namespace

int befehlTabelle(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus)
{
    std::optional<long long> half, kind;
    // --half and --kind each take 0..2 and default to 0 when absent.
    if (aufruf.argumente.size() != 1 || !ganzzahlOption(aufruf, "--half", 0, 2, half)
        || !ganzzahlOption(aufruf, "--kind", 0, 2, kind))
        return kFalscherAufruf;
    const std::string* vier = aufruf.option("--four");
    if (vier && *vier != "best" && *vier != "last")
        return kFalscherAufruf;
    std::optional<Datum> bis;
    if (const std::string* text = aufruf.option("--until")) {
        bis = Datum::lesen(*text);
        if (!bis)
            return kFalscherAufruf;
    }

    Umgebung umgebung(aufruf, fehlerAus);
    if (!umgebung.statistikLaden(aufruf, aufruf.argumente[0]))
        return kFehler;
    Statistik statistik(umgebung.sitzung);
    // --four best or --four last builds a four-team table from the best or last four and ignores
    // --half, --kind and --until.
    if (vier)
        statistik.buildFourTeamTable(*vier == "best" ? statistik.besteVier() : statistik.letzteVier());
    else
        statistik.buildLeagueTable(
            halbserie(static_cast<int>(half.value_or(0))), spielort(static_cast<int>(kind.value_or(0))), bis);

    const LigaDaten& liga = umgebung.sitzung.liga();
    // The four-team table has four places; otherwise TabellenAnzahl gives the count.
    const int anzahl = vier ? 4 : statistik.TabellenAnzahl;
    Json j;
    j.objektAnfang().schluessel("teams").listeAnfang();
    for (int platz = 1; platz <= anzahl; ++platz) {
        // Tabellenplatz is indexed from 1; a place without a valid team number is left out rather
        // than read from TeamBilanz.
        const int team = statistik.Tabellenplatz[platz];
        if (team >= 1 && team <= kTeams)
            teamZeile(j, liga, team, statistik.TeamBilanz[team]);
    }
    j.listeEnde().objektEnde();
    aus << j.text() << '\n';
    return kErfolg;
}

int befehlStatus(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus)
{
    if (aufruf.argumente.size() != 1)
        return kFalscherAufruf;
    Umgebung umgebung(aufruf, fehlerAus);
    if (!umgebung.ligaLaden(aufruf, aufruf.argumente[0]))
        return kFehler;
    Sitzung& sitzung = umgebung.sitzung;
    // Both halves are classified and the set totals recomputed in one bearbeiten step before
    // anything is printed, so the JSON shows the fresh values.
    sitzung.bearbeiten("Status neu berechnet", Aenderung::von(Ligateil::Paarungen), [&](LigaDaten& liga) {
        classifyAllFixtures(sitzung, 1);
        classifyAllFixtures(sitzung, 2);
        recomputeSetTotals(liga);
    });

    Json j;
    j.objektAnfang().schluessel("fixtures").listeAnfang();
    for (int h = 1; h <= 2; ++h)
        for (int m = 1; m <= kPaarungen; ++m) {
            const PaarungEintrag& p = sitzung.liga().Paarungen[h][m];
            // Heim 0 marks an empty fixture slot, which is skipped.
            if (p.Heim == 0)
                continue;
            // The brace conversions to int compile only where the field type fits in int without
            // narrowing.
            j.objektAnfang()
                .feld("half", h)
                .feld("number", m)
                .feld("Status", int{p.Status})
                .feld("PunkteHeim", int{p.PunkteHeim})
                .feld("PunkteGast", int{p.PunkteGast})
                .feld("SaetzeHeim", int{p.SaetzeHeim})
                .feld("SaetzeGast", int{p.SaetzeGast})
                .objektEnde();
        }
    j.listeEnde().objektEnde();
    aus << j.text() << '\n';
    return kErfolg;
}

}  // namespace brax
