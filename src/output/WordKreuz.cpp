/*
 * Writes the cross table ("Kastentabelle") of every fixture into a Word document. The constructor
 * activates the game system, reads the walkover points and builds the full table, which fixes the
 * team order: ranked, then withdrawn, then struck. schreiben first stores game and point totals
 * per team through summenMerken, then fills each cell with inhalt. inhalt finds the fixtures
 * between the row team and the column team and shows them from the row team's side through
 * ausSicht. Any walkover result sets kampflos_, which adds a footnote below the table.
 */
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "output/HtmlSpielplan.h"
#include "output/WordSchreiber.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"

#include <algorithm>
#include <array>

namespace brax {

namespace {

using A = DocxAusrichtung;

enum class Variante { HeimAuswaerts, Zusammen, Haelften };

struct Summen {
    std::string spiele;
    std::string punkte;
};

// One fixture seen from team `sicht`: points and walkover side swap for the guest.
PaarungEintrag ausSicht(const PaarungEintrag& p, int sicht)
{
    // A home score of 9:4 seen from the guest becomes 4:9; Kampflos values 1 and 2 swap, and any
    // other value is kept.
    if (p.Heim == sicht)
        return p;
    PaarungEintrag g = p;
    g.PunkteHeim = p.PunkteGast;
    g.PunkteGast = p.PunkteHeim;
    g.Kampflos = p.Kampflos == 1 ? 2 : p.Kampflos == 2 ? 1 : p.Kampflos;
    return g;
}

class WordKreuzTabelle {
public:
    explicit WordKreuzTabelle(WordKontext& k)
        : k_(k)
        , liga_(k.liga())
    {
        activateSystem(k.sitzung, liga_.SpielSystem);
        // n_ is the number of points a walkover counts for in the combined sums, and it is also
        // passed to paarungsErgebnis.
        n_ = k.sitzung.aktiv.KampflosPunkte;
        // The team order comes from the table built with teil 0 and ort 0.
        k.stat.buildLeagueTable(0, 0);
        // ranked teams first, then withdrawn, then struck
        for (int gruppe = 0; gruppe < 3; ++gruppe)
            for (int i = 1; i <= k.stat.TabellenAnzahl; ++i) {
                const int team = k.stat.Tabellenplatz[static_cast<std::size_t>(i)];
                if (team < 1 || team > kTeams || liga_.Teams[static_cast<std::size_t>(team)].Name.leer())
                    continue;
                // Three passes over the same order keep each class together while keeping the
                // table order inside each class.
                if (klasse(team) == gruppe)
                    teams_.push_back(team);
            }
    }

    void schreiben(Variante v)
    {
        if (v == Variante::HeimAuswaerts) {
            // In this variant a row shows only home fixtures, so row totals use ort 1 and the
            // column totals under the table use ort 2. Each call rebuilds the table in Statistik,
            // and the results are copied out as strings.
            summenMerken(1, zeilenSummen_);
            summenMerken(2, spaltenSummen_);
        } else {
            summenMerken(0, zeilenSummen_);
        }
        wordTitel(k_.doc, "Kastentabelle");
        k_.doc.absatz();
        const int n = static_cast<int>(teams_.size());
        // The width left after Nr, Mannschaft and the two 36-wide sum columns (16 + 90 + 72) out
        // of 482 is shared by the team columns, capped at 40. For example, 12 teams get 304 / 12 ≈
        // 25.3 each, while 5 teams would get 60.8 and are capped at 40.
        const double breite = std::min(40.0, (482.0 - 16 - 90 - 72) / std::max(1, n));
        std::vector<WordSpalte> spalten {{16, A::Rechts}, {90}};
        std::vector<WordKopfZelle> kopf {{"Nr"}, {"Mannschaft"}};
        for (int c = 1; c <= n; ++c) {
            spalten.push_back({breite, A::Mitte});
            kopf.push_back({std::to_string(c) + "."});
        }
        spalten.insert(spalten.end(), {{36, A::Mitte}, {36, A::Mitte}});
        kopf.insert(kopf.end(), {{"Spiele"}, {"Punkte"}});
        WordTabellenSchreiber t(k_.doc, spalten, kopf, n > 10 ? 7 : 8);
        for (int r = 0; r < n; ++r) {
            const int team = teams_[static_cast<std::size_t>(r)];
            std::vector<std::string> z {
                klasse(team) == 0 ? std::to_string(r + 1) + "." : "--", wordTeamName(liga_, team)};
            for (int c = 0; c < n; ++c)
                z.push_back(c == r ? "XXXX" : inhalt(v, team, teams_[static_cast<std::size_t>(c)]));
            const Summen& s = zeilenSummen_[static_cast<std::size_t>(team)];
            z.insert(z.end(), {s.spiele, s.punkte});
            const int zeile = t.zeile(z);
            // Counting columns from 1, Nr and Mannschaft take columns 1 and 2, so column r + 3 is
            // this row's diagonal "XXXX" cell.
            t.tabelle().schattieren(zeile, r + 3, "BFBFBF");
        }
        if (v == Variante::HeimAuswaerts) {
            // The away totals are written in column order beneath the team columns.
            std::vector<std::string> spiele {"", "Spiele"}, punkte {"", "Punkte"};
            for (const int team : teams_) {
                spiele.push_back(spaltenSummen_[static_cast<std::size_t>(team)].spiele);
                punkte.push_back(spaltenSummen_[static_cast<std::size_t>(team)].punkte);
            }
            t.zeile(spiele);
            t.zeile(punkte);
        }
        if (kampflos_)
            k_.doc.zeile("* Das Spiel wurde vom Staffelleiter kampflos gewertet.");
        k_.doc.absatz();
    }

private:
    int klasse(int team) const
    {
        const TeamEintrag& t = liga_.Teams[static_cast<std::size_t>(team)];
        // A team flagged both withdrawn and struck counts as withdrawn.
        return t.Zurueckgezogen == 1 ? 1 : t.Gestrichen == 1 ? 2 : 0;
    }

    void summenMerken(int ort, std::array<Summen, kTeams + 1>& ziel)
    {
        k_.stat.buildLeagueTable(0, ort);
        for (const int team : teams_) {
            const TeamBilanzEintrag& b = k_.stat.TeamBilanz[static_cast<std::size_t>(team)];
            // Points are shown as plus:minus when Punkte is 1; otherwise only the plus points are
            // shown.
            ziel[static_cast<std::size_t>(team)]
                = {std::to_string(b.SpieleGewonnen) + ":" + std::to_string(b.SpieleVerloren),
                    liga_.Punkte == 1 ? std::to_string(b.PlusPunkte) + ":" + std::to_string(b.MinusPunkte)
                                      : std::to_string(b.PlusPunkte)};
        }
    }

    const PaarungEintrag& paarung(int half, int m) const
    {
        return liga_.Paarungen[static_cast<std::size_t>(half)][static_cast<std::size_t>(m)];
    }

    // The fixture of a half between the two teams (home first when nurHeim), 0 when none.
    int suche(int half, int a, int b, bool nurHeim) const
    {
        // Returns the first matching slot. With nurHeim false, either team may be at home.
        for (int m = 1; m <= kPaarungen; ++m) {
            const PaarungEintrag& p = paarung(half, m);
            if ((p.Heim == a && p.Gast == b) || (!nurHeim && p.Heim == b && p.Gast == a))
                return m;
        }
        return 0;
    }

    std::string ergebnis(int half, int m, int sicht)
    {
        const PaarungEintrag p = ausSicht(paarung(half, m), sicht);
        const std::string text = paarungsErgebnis(p, n_, true);
        // A fixture without a result shows "-:-" and does not affect the walkover footnote.
        if (text.empty())
            return "-:-";
        kampflos_ = kampflos_ || p.Kampflos != 0;
        return text;
    }

    std::string inhalt(Variante v, int team, int gegner)
    {
        // A cell holds only the fixture where the row team was at home, taking the first half in
        // which one is found.
        if (v == Variante::HeimAuswaerts) {
            for (int half = 1; half <= 2; ++half)
                if (const int m = suche(half, team, gegner, true))
                    return ergebnis(half, m, team);
            return "";
        }
        if (v == Variante::Haelften) {
            std::string s;
            for (int half = 1; half <= 2; ++half) {
                const int m = suche(half, team, gegner, false);
                // The cell has two lines, first half and then second half; a missing fixture
                // leaves its line empty, but the line break is still written.
                s += (half == 2 ? "\n" : "") + (m ? ergebnis(half, m, team) : std::string {});
            }
            return s;
        }
        // The combined variant adds up every fixture between the pair in both halves. With n_ 2, a
        // played 5:4 plus a walkover with Kampflos 2 from the row team's side gives "7:4*". If
        // fixtures exist but none has a result, the cell is "-:-"; if no fixture exists, it is
        // empty.
        int eigene = 0, andere = 0;
        bool gefunden = false, gespielt = false, stern = false;
        for (int half = 1; half <= 2; ++half)
            for (int m = 1; m <= kPaarungen; ++m) {
                const PaarungEintrag& roh = paarung(half, m);
                if (!((roh.Heim == team && roh.Gast == gegner) || (roh.Heim == gegner && roh.Gast == team)))
                    continue;
                gefunden = true;
                const PaarungEintrag p = ausSicht(roh, team);
                if (paarungsErgebnis(p, n_, true).empty())
                    continue;
                gespielt = true;
                if (p.Kampflos != 0) {
                    stern = true;
                    eigene += p.Kampflos == 2 ? n_ : 0;
                    andere += p.Kampflos == 1 ? n_ : 0;
                } else {
                    eigene += p.PunkteHeim;
                    andere += p.PunkteGast;
                }
            }
        if (!gefunden)
            return "";
        if (!gespielt)
            return "-:-";
        kampflos_ = kampflos_ || stern;
        return std::to_string(eigene) + ":" + std::to_string(andere) + (stern ? "*" : "");
    }

    WordKontext& k_;
    const LigaDaten& liga_;
    int n_ = 0;
    std::vector<int> teams_;
    std::array<Summen, kTeams + 1> zeilenSummen_ {};
    std::array<Summen, kTeams + 1> spaltenSummen_ {};
    bool kampflos_ = false;
};

}  // namespace

void wordKreuz(WordKontext& k, bool zusammen)
{
    // Each call builds a new table object, so the sums and the walkover flag always start empty.
    WordKreuzTabelle(k).schreiben(zusammen ? Variante::Zusammen : Variante::HeimAuswaerts);
}

void wordKreuzHR(WordKontext& k)
{
    WordKreuzTabelle(k).schreiben(Variante::Haelften);
}

}  // namespace brax
