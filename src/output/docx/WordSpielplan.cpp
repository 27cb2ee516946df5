/*
 * Writes schedules as Word tables. wordSpielplan gathers the (half, number) pairs of one half,
 * either per team with a page each, grouped by home team, or in fixture-number order, and hands
 * them to wordPlanTabelle. That writes a row per pair with number, weekday, date, time and both
 * teams, plus the result unless it is the blank frame plan. The walkover footnote follows the
 * table only when one of its fixtures was scored as a walkover.
 */
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/Text.h"
#include "output/basis/PaarungsZellen.h"
#include "output/docx/WordSchreiber.h"
#include "systems/SystemKatalog.h"

namespace brax {

namespace {

using A = DocxAusrichtung;

// The walkover score of the fixture's own game system.

std::string saison(const LigaDaten& liga)
{
    // The starting year of the season, a slash and the following year.
    return std::to_string(liga.Saison) + "/" + std::to_string(liga.Saison + 1);
}

}  // namespace

void wordPlanTabelle(WordKontext& k, const std::vector<std::pair<int, int>>& paarungen, bool rahmenplan)
{
    const LigaDaten& liga = k.liga();
    // The row vector z must end up with as many cells as there are columns: six, or seven with the
    // result column.
    std::vector<WordSpalte> spalten{{30, A::Rechts}, {22}, {44}, {30}, {140}, {140}};
    std::vector<WordKopfZelle> kopf{{"Nr"}, {"Tag"}, {"Datum"}, {"Zeit"}, {"Heimverein"}, {"Gastverein"}};
    if (!rahmenplan) {
        spalten.push_back({52, A::Mitte});
        kopf.push_back({"Ergebnis"});
    }
    WordTabellenSchreiber t(k.doc, spalten, kopf);
    // Collected over all rows; it decides the footnote after the table.
    bool kampflos = false;
    for (const auto& [half, nr] : paarungen) {
        const PaarungEintrag& p = paarung(liga, half, nr);
        std::vector<std::string> z{wordSpielNummer(liga, half, nr)};
        if (rahmenplan) {
            // The frame plan leaves placeholders to fill in by hand; the year part comes from the
            // season for the Hinrunde and from the following year for the Rückrunde.
            z.insert(z.end(), {"___", "__.__." + zweiZiffern(half == 1 ? liga.Saison : liga.Saison + 1), "__:__"});
        } else if (const std::optional<Datum> datum = Datum::lesen(p.Datum.text())) {
            z.insert(
                z.end(), {std::string(wochentagKurz(datum->wochentag())),
                             zweiZiffern(static_cast<int>(datum->tagImMonat())) + "."
                                 + zweiZiffern(static_cast<int>(datum->monat())) + "." + zweiZiffern(datum->jahr()),
                             p.Zeit.text()});
        } else {
            z.insert(z.end(), {"", p.Datum.text(), p.Zeit.text()});
        }
        z.push_back(wordTeamName(liga, p.Heim));
        z.push_back(wordTeamName(liga, p.Gast));
        if (!rahmenplan) {
            std::string ergebnis = paarungsErgebnis(p, kampflosPunkte(k.sitzung.katalog, k.sitzung.liga(), p), true);
            // Kampflos values 1 to 3 count as walkovers for the footnote; other values do not.
            kampflos = kampflos || (p.Kampflos >= 1 && p.Kampflos <= 3);
            // A rescheduled fixture gets " vlg." after its result.
            if (p.Verlegt)
                ergebnis += " vlg.";
            z.push_back(ergebnis);
        }
        t.zeile(z);
    }
    if (kampflos)
        k.doc.zeile("* Das Spiel wurde vom Staffelleiter kampflos gewertet");
}

void wordSpielplan(WordKontext& k, Halbserie halbserie, Planform form)
{
    // Every part other than the Rückrunde, the whole season too, uses half 1.
    const int half = halbserie == Halbserie::Rueckrunde ? 2 : 1;
    const LigaDaten& liga = k.liga();
    const std::string runde = half == 1 ? "Hinrunde" : "Rückrunde";
    if (form == Planform::ProTeam) {
        bool erstes = true;
        for (int team = 1; team <= kTeams; ++team) {
            // Teams without a name get no page.
            if (liga.Teams[static_cast<std::size_t>(team)].Name.leer())
                continue;
            std::vector<std::pair<int, int>> liste;
            for (int nr = 1; nr <= kPaarungen; ++nr) {
                const PaarungEintrag& p = paarung(liga, half, nr);
                // A home team of 0 marks a fixture that is not set, so it is left out.
                if (p.Heim != 0 && (p.Heim == team || p.Gast == team))
                    liste.emplace_back(half, nr);
            }
            // one page per team, to hand out
            if (!erstes)
                k.doc.seitenumbruch();
            erstes = false;
            wordTitel(k.doc, "Teamspielplan " + wordTeamName(liga, team) + " (" + runde + ")");
            k.doc.absatz();
            wordPlanTabelle(k, liste, false);
            k.doc.absatz();
        }
        return;
    }
    std::vector<std::pair<int, int>> liste;
    if (form == Planform::NachVereinen) {
        // Teams in the outer loop group the fixtures by home team in team order, in fixture-number
        // order within each team; fixtures whose home team is outside 1..kTeams are left out.
        for (int team = 1; team <= kTeams; ++team)
            for (int nr = 1; nr <= kPaarungen; ++nr)
                if (paarung(liga, half, nr).Heim == team)
                    liste.emplace_back(half, nr);
    } else {
        // The whole plan and the frame plan both list every set fixture in number order.
        for (int nr = 1; nr <= kPaarungen; ++nr)
            if (paarung(liga, half, nr).Heim != 0)
                liste.emplace_back(half, nr);
    }
    // "Hinrunde" + "nspielplan" gives "Hinrundenspielplan", and likewise for the Rückrunde.
    wordTitel(k.doc,
        runde + "nspielplan " + saison(liga) + (form == Planform::NachVereinen ? " nach Vereinen sortiert" : ""));
    k.doc.absatz();
    wordPlanTabelle(k, liste, form == Planform::Rahmenplan);
    k.doc.absatz();
}

}  // namespace brax
