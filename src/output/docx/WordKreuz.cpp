/*
 * Writes the cross table: a row per team in league table order and a cell per opponent with that
 * pairing's results, with the team's own cell marked XXXX. The constructor builds the season table
 * once to fix the row order. schreiben then rebuilds the statistics per venue in summenMerken to
 * store each team's games and points. In the home/away form, home sums go in each row and away
 * sums in two bottom rows; the other forms use all-venue sums per row. Any walkover cell sets
 * kampflos_, which adds a footnote under the table.
 */
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "output/basis/KreuzZellen.h"
#include "output/basis/TabellenZeilen.h"
#include "output/docx/WordSchreiber.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"

#include <algorithm>
#include <array>

namespace brax {

namespace {

using A = DocxAusrichtung;

enum class Variante { HeimAuswaerts, Zusammen, Haelften };

class WordKreuzTabelle {
public:
    explicit WordKreuzTabelle(WordKontext& k)
        : k_(k)
        , liga_(k.liga())
    {
        // n_ holds the walkover points passed to every cell helper.
        n_ = k.sitzung.aktiv.KampflosPunkte;
        k.stat.buildLeagueTable(Halbserie::Saison, Spielort::Alle);
        // The row order is taken now, so the venue rebuilds in summenMerken do not change it.
        teams_ = tabellenZeilen(liga_, k.stat);
    }

    void schreiben(Variante v)
    {
        if (v == Variante::HeimAuswaerts) {
            summenMerken(Spielort::Heim, zeilenSummen_);
            summenMerken(Spielort::Auswaerts, spaltenSummen_);
        } else {
            summenMerken(Spielort::Alle, zeilenSummen_);
        }
        wordTitel(k_.doc, "Kastentabelle");
        k_.doc.absatz();
        const int n = static_cast<int>(teams_.size());
        // The opponent columns share what remains of 482 after the fixed 16, 90 and 72, capped at
        // 40. Ten teams give 30.4 each, and six teams give 40 instead of 50.7. max(1, n) keeps the
        // division defined when there are no teams.
        const double breite = std::min(40.0, (482.0 - 16 - 90 - 72) / std::max(1, n));
        std::vector<WordSpalte> spalten{{16, A::Rechts}, {90}};
        std::vector<WordKopfZelle> kopf{{"Nr"}, {"Mannschaft"}};
        for (int c = 1; c <= n; ++c) {
            spalten.push_back({breite, A::Mitte});
            kopf.push_back({std::to_string(c) + "."});
        }
        spalten.insert(spalten.end(), {{36, A::Mitte}, {36, A::Mitte}});
        kopf.insert(kopf.end(), {{"Spiele"}, {"Punkte"}});
        // The last argument is 7 when there are more than ten teams and 8 otherwise.
        WordTabellenSchreiber t(k_.doc, spalten, kopf, n > 10 ? 7 : 8);
        for (int r = 0; r < n; ++r) {
            const TabellenZeile& zeile = teams_[static_cast<std::size_t>(r)];
            const int team = zeile.team;
            // Only ranked rows show their place; other rows show --.
            std::vector<std::string> z{zeile.art == TabellenZeile::Art::Gewertet ? std::to_string(r + 1) + "." : "--",
                wordTeamName(liga_, team)};
            for (int c = 0; c < n; ++c)
                z.push_back(c == r ? "XXXX" : inhalt(v, team, teams_[static_cast<std::size_t>(c)].team));
            const KreuzSummen& s = zeilenSummen_[static_cast<std::size_t>(team)];
            z.insert(z.end(), {s.spiele, s.punkte});
            // Column r + 3 is the row's own cell, since opponent c sits in column c + 3 after Nr
            // and Mannschaft; row 0 therefore shades column 3.
            t.tabelle().schattieren(t.zeile(z), r + 3, "BFBFBF");
        }
        if (v == Variante::HeimAuswaerts) {
            std::vector<std::string> spiele{"", "Spiele"}, punkte{"", "Punkte"};
            for (const TabellenZeile& z : teams_) {
                // The away sums run in the same table order as the opponent columns, so each sum
                // sits under its team's column.
                spiele.push_back(spaltenSummen_[static_cast<std::size_t>(z.team)].spiele);
                punkte.push_back(spaltenSummen_[static_cast<std::size_t>(z.team)].punkte);
            }
            t.zeile(spiele);
            t.zeile(punkte);
        }
        if (kampflos_)
            k_.doc.zeile("* Das Spiel wurde vom Staffelleiter kampflos gewertet.");
        k_.doc.absatz();
    }

private:
    void summenMerken(Spielort ort, std::array<KreuzSummen, kTeams + 1>& ziel)
    {
        // Rebuilds the league table for one venue and copies each listed team's games and points
        // out of TeamBilanz into the given array.
        k_.stat.buildLeagueTable(Halbserie::Saison, ort);
        for (const TabellenZeile& z : teams_)
            ziel[static_cast<std::size_t>(z.team)]
                = kreuzSummen(liga_, k_.stat.TeamBilanz[static_cast<std::size_t>(z.team)]);
    }

    std::string inhalt(Variante v, int team, int gegner)
    {
        KreuzZelle z;
        if (v == Variante::HeimAuswaerts) {
            z = kreuzHeimspiel(liga_, team, gegner, n_);
        } else if (v == Variante::Haelften) {
            // The halves form stacks the first-half and second-half cells with a newline, and a
            // walkover in either marks the footnote.
            const KreuzZelle hin = kreuzSpiel(liga_, 1, team, gegner, false, n_);
            const KreuzZelle rueck = kreuzSpiel(liga_, 2, team, gegner, false, n_);
            kampflos_ = kampflos_ || hin.kampflos || rueck.kampflos;
            return kreuzText(hin) + "\n" + kreuzText(rueck);
        } else {
            z = kreuzZusammen(liga_, team, gegner, n_);
        }
        kampflos_ = kampflos_ || z.kampflos;
        return kreuzText(z);
    }

    WordKontext& k_;
    const LigaDaten& liga_;
    int n_ = 0;
    std::vector<TabellenZeile> teams_;
    std::array<KreuzSummen, kTeams + 1> zeilenSummen_{};
    std::array<KreuzSummen, kTeams + 1> spaltenSummen_{};
    bool kampflos_ = false;
};

}  // namespace

void wordKreuz(WordKontext& k, Kreuzform form)
{
    // The halves form is routed through wordKreuzHR; the other forms are chosen here.
    if (form == Kreuzform::Haelften) {
        wordKreuzHR(k);
        return;
    }
    WordKreuzTabelle(k).schreiben(form == Kreuzform::Zusammen ? Variante::Zusammen : Variante::HeimAuswaerts);
}

void wordKreuzHR(WordKontext& k)
{
    WordKreuzTabelle(k).schreiben(Variante::Haelften);
}

}  // namespace brax
