/*
 * Builds the league table sheet, the two schedule sheets and the long and short team labels that
 * the other sheets also use. The table takes its order from stat after buildLeagueTable for the
 * chosen half. Teams still in play get places 1, 2 and so on, and withdrawn or struck teams follow
 * with place 0 and their state in column C. A schedule lists one half's fixtures in slot order
 * with number, weekday, date, time, teams and result.
 */
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "exchange/Einzelspiele.h"
#include "exchange/XlsxBlaetter.h"
#include "output/basis/AusgabeZellen.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"
#include "teams/Kader.h"

namespace brax {

namespace {

std::size_t ix(int i)
{
    return static_cast<std::size_t>(i);
}

// The result of a fixture as the schedule shows it; empty when there is none.
std::string ergebnis(const PaarungEintrag& p, int kampflosPunkte)
{
    const std::string n = std::to_string(kampflosPunkte);
    std::string e;
    if (p.Kampflos == 1)
        e = "0 : " + n + " *";
    else if (p.Kampflos == 2)
        e = n + " : 0 *";
    else if (p.Kampflos == 3)
        e = "0 : 0 *";
    else if (p.Status == 0 || p.Status == 5)
        e = std::to_string(p.PunkteHeim) + " : " + std::to_string(p.PunkteGast);
    if (p.Verlegt != 0)
        e = e.empty() ? "Verlegt" : e + " Vlg";
    return e;
}

}  // namespace

std::string xlsxTeamLang(const LigaDaten& liga, int team)
{
    // An unused team slot gives an empty label, and an empty label leaves its cell empty.
    if (!teamBenutzt(liga, team))
        return {};
    const TeamEintrag& t = liga.Teams[ix(team)];
    const std::string name = t.NameLang.leer() ? t.Name.text() : t.NameLang.text();
    return name + " " + teamNumeral(t.TeamNr, liga.Nummerierung);
}

std::string xlsxTeamKurz(const LigaDaten& liga, int team)
{
    if (!teamBenutzt(liga, team))
        return {};
    const TeamEintrag& t = liga.Teams[ix(team)];
    // TeamNr 1 or below shows the name alone, without a numeral.
    return t.TeamNr > 1 ? t.Name.text() + " " + teamNumeral(t.TeamNr, liga.Nummerierung) : t.Name.text();
}

Tabellenblatt tabellenBlatt(Sitzung& sitzung, Statistik& stat, int halbIndex)
{
    const LigaDaten& liga = sitzung.liga();
    Tabellenblatt b("Tabelle");
    b.titel("Tabelle");
    // Today's date goes into H1 as a day number, shown over the merged range H1:J1.
    b.datum(1, 'H', sitzung.jetzt().nurTag());
    b.verbinden({1, 'H', 1, 'J'});
    b.kopfzeile(3, {"Platz", "Verein", "Spiele", "S", "U", "N", "Sätze", "Spiele", "+/-", "Punkte"});
    b.breiten({6, 22, 7, 3, 3, 3, 6, 7, 6, 7});

    stat.buildLeagueTable(halbserie(halbIndex), Spielort::Alle);
    // zeile starts at the head row, so with no teams listed the border covers only the head row.
    int zeile = 3;
    int platz = 0;
    for (int k = 1; k <= stat.TabellenAnzahl; ++k) {
        const int team = stat.Tabellenplatz[ix(k)];
        if (!teamBenutzt(liga, team) || liga.Teams[ix(team)].Zurueckgezogen || liga.Teams[ix(team)].Gestrichen)
            continue;
        const TeamBilanzEintrag& t = stat.TeamBilanz[ix(team)];
        // The row follows the place counter, so skipped teams leave no gaps: the third team shown
        // lands in row 6.
        zeile = ++platz + 3;
        b.zahl(zeile, 'A', platz);
        b.text(zeile, 'B', xlsxTeamLang(liga, team));
        b.zahl(zeile, 'C', t.Spiele);
        b.zahl(zeile, 'D', t.Siege);
        b.zahl(zeile, 'E', t.Unentschieden);
        b.zahl(zeile, 'F', t.Niederlagen);
        b.zahl(zeile, 'G', t.SaetzeGewonnen - t.SaetzeVerloren, Zahlformat::Vorzeichen);
        b.text(zeile, 'H', bilanzPaar(t.SpieleGewonnen, t.SpieleVerloren));
        b.zahl(zeile, 'I', t.SpieleGewonnen - t.SpieleVerloren, Zahlformat::Vorzeichen);
        // With Punkte 1 the points show as plus:minus text. Otherwise only the plus points are
        // written, as a number.
        if (liga.Punkte == 1)
            b.text(zeile, 'J', bilanzPaar(t.PlusPunkte, t.MinusPunkte));
        else
            b.zahl(zeile, 'J', t.PlusPunkte);
    }
    // A second pass over the same order adds the withdrawn and struck teams below the ranked ones.
    // They continue from the last row used.
    for (int k = 1; k <= stat.TabellenAnzahl; ++k) {
        const int team = stat.Tabellenplatz[ix(k)];
        if (!teamBenutzt(liga, team))
            continue;
        const TeamEintrag& t = liga.Teams[ix(team)];
        if (!t.Zurueckgezogen && !t.Gestrichen)
            continue;
        ++zeile;
        b.zahl(zeile, 'A', 0);
        b.text(zeile, 'B', xlsxTeamLang(liga, team));
        b.text(zeile, 'C', t.Zurueckgezogen ? "Zurückgezogen" : "Gestrichen");
    }
    // The border spans from the head row to the last row of both passes.
    b.rahmen({3, 'A', zeile, 'J'});
    return b;
}

Tabellenblatt spielplanBlatt(Sitzung& sitzung, int half, bool gefuellt)
{
    const LigaDaten& liga = sitzung.liga();
    Tabellenblatt b(half == 1 ? "Hinrunde" : "Rückrunde");
    // The sheet keeps its name even when empty, so the workbook keeps a place for this half.
    if (!gefuellt)
        return b;
    b.titel(half == 1 ? "Hinrunde" : "Rückrunde");
    b.kopfzeile(3, {"Nr", "Wochentag", "Datum", "Zeit", "Heimteam", "Auswärtsteam", "Ergebnis"});
    b.breiten({7, 12, 10, 5, 25, 25, 8});
    int zeile = 3;
    // Every fixture slot of the half is visited. A slot with Heim 0 holds no fixture and is
    // skipped.
    for (int m = 1; m <= kPaarungen; ++m) {
        const PaarungEintrag& p = liga.Paarungen[ix(half)][ix(m)];
        if (p.Heim == 0)
            continue;
        ++zeile;
        // With SpielNummern set, the prefix and the fixture's own number are written as text.
        // Otherwise the slot number is used, shifted in the second half: slot 3 with 28 fixtures
        // per round gives 31.
        if (liga.SpielNummern != 0)
            b.text(zeile, 'A', liga.SpielNrPrefix.text() + p.SpielNr.text());
        else
            b.zahl(zeile, 'A', m + (half == 2 ? liga.PaarungenJeRunde : 0));
        // A readable date fills the weekday and a date cell. An unreadable date is copied as text
        // into C and leaves B empty.
        if (const auto datum = Datum::lesen(p.Datum.text())) {
            b.text(zeile, 'B', std::string(wochentagName(datum->wochentag())));
            b.datum(zeile, 'C', datum->nurTag());
        } else {
            b.text(zeile, 'C', p.Datum.text());
        }
        b.text(zeile, 'D', p.Zeit.text());
        b.text(zeile, 'E', xlsxTeamKurz(liga, p.Heim));
        b.text(zeile, 'F', xlsxTeamKurz(liga, p.Gast));
        b.text(zeile, 'G', ergebnis(p, kampflosPunkte(sitzung.katalog, sitzung.liga(), p)));
    }
    b.rahmen({3, 'A', zeile, 'G'});
    return b;
}

}  // namespace brax
