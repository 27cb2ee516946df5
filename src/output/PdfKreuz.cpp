/*
 * Draws the league's cross table (Kastentabelle) as a PDF in one of three forms: each cell holding
 * the row team's home result with row and footer totals, both meetings added into one score, or
 * the two halves stacked in each cell. PDFKreuz and PDFKreuzHR build a Kreuz, whose constructor
 * activates the league's system, orders the teams through Statistik and precomputes totals and
 * column geometry. schreiben then draws the header, one row per team and the footnotes into a
 * PdfRahmen. Rows and columns follow the same team order, so cell (z, c) is teams_[z] against
 * teams_[c], and any walkover shown adds the starred footnote.
 */
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "output/HtmlSpielplan.h"
#include "output/PdfHilfen.h"
#include "output/PdfRahmen.h"
#include "output/PdfStatistiken.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"

#include <algorithm>
#include <array>
#include <vector>

namespace brax {

namespace {

// HeimAuswaerts shows in row z only the fixtures team z hosts, so the return game appears in the
// mirrored cell; Zusammen adds both meetings; Haelften gives each half its own line in the cell.
enum class Variante { HeimAuswaerts, Zusammen, Haelften };

constexpr double kNr = 20;
constexpr double kName = 42;
// The team columns share the stretch from kErsteSpalte to kRand less two totals columns of
// kSummenBreite: 580 - 175 - 80 = 325 points.
constexpr double kErsteSpalte = 175;
constexpr double kRand = 580;
constexpr double kSummenBreite = 40;

// Only teams neither withdrawn nor struck get a rank number in their row; the others show "--".
bool gewertet(const TeamEintrag& t)
{
    return t.Zurueckgezogen == 0 && t.Gestrichen == 0;
}

// One fixture seen from team `sicht`: the other side's points and walkover swap.
PaarungEintrag ausSicht(const PaarungEintrag& p, int sicht)
{
    // Seen from the home side nothing changes; for the guest, points swap and Kampflos 1 and 2
    // trade places while other values stay.
    if (p.Heim == sicht)
        return p;
    PaarungEintrag g = p;
    g.PunkteHeim = p.PunkteGast;
    g.PunkteGast = p.PunkteHeim;
    g.Kampflos = p.Kampflos == 1 ? 2 : p.Kampflos == 2 ? 1 : p.Kampflos;
    return g;
}

// The cell font, smaller when the text would not fit the column (digits are 0.556 em wide).
PdfSchrift passend(const std::string& text, double breite, PdfSchrift schrift)
{
    // Example: "10:12*" has 6 characters; in a 20.3 point column the size becomes at most 18.3 /
    // 3.36 ≈ 5.4. The floor of one character keeps an empty text from dividing by zero.
    const double zeichen = static_cast<double>(std::max<std::size_t>(1, text.size()));
    schrift.groesse = std::min(schrift.groesse, (breite - 2) / (0.56 * zeichen));
    return schrift;
}

struct Summen {
    std::string spiele;
    std::string punkte;
};

class Kreuz {
public:
    Kreuz(Sitzung& sitzung, Variante variante)
        : sitzung_(sitzung)
        , liga_(sitzung.liga())
        , variante_(variante)
        , stat_(sitzung)
    {
        // Activated first so that n_ reads the walkover points of this league's system.
        activateSystem(sitzung, liga_.SpielSystem);
        n_ = sitzung.aktiv.KampflosPunkte;
        // The table built with (0, 0) gives the row order; teams that pdfTeamDa rejects are left
        // out.
        stat_.buildLeagueTable(0, 0);
        // Ranked teams first, then withdrawn, then struck.
        for (int gruppe = 0; gruppe < 3; ++gruppe)
            for (int i = 1; i <= stat_.TabellenAnzahl; ++i) {
                const int team = stat_.Tabellenplatz[static_cast<std::size_t>(i)];
                if (!pdfTeamDa(liga_, team))
                    continue;
                const TeamEintrag& t = liga_.Teams[static_cast<std::size_t>(team)];
                // Pass 0 takes counted teams, pass 1 withdrawn ones, pass 2 struck ones, each in
                // table order.
                if ((gewertet(t) ? 0 : t.Zurueckgezogen != 0 ? 1 : 2) == gruppe)
                    teams_.push_back(team);
            }
        if (variante == Variante::HeimAuswaerts) {
            // Row totals come from the table built with location 1 and the footer under each
            // column from location 2; the other forms show only the totals of (0, 0).
            zeilenSummen_ = summen(0, 1);
            spaltenSummen_ = summen(0, 2);
        } else {
            zeilenSummen_ = summen(0, 0);
        }
        const double anzahl = std::max<double>(1, static_cast<double>(teams_.size()));
        // Example: 10 teams get min(40, 32.5) = 32.5 points per column; 16 teams get 20.3 and a
        // cell font of 20.3 / 2.6 ≈ 7.8, never above 10.
        spalte_ = std::min(40.0, (kRand - kErsteSpalte - 2 * kSummenBreite) / anzahl);
        zelle_ = {std::min(10.0, spalte_ / 2.6), false};
    }

    std::filesystem::path schreiben()
    {
        PdfRahmen r(sitzung_, PdfDatei::Kreuztabelle);
        r.titel(variante_ == Variante::Haelften ? "Kastentabelle (Hin-/Rückrunde)" : "Kastentabelle");
        r.vorschub(40);
        kopf(r);
        // Stacked halves need two text lines per row; the first row's advance stays 18 in every
        // form.
        const double hoehe = variante_ == Variante::Haelften ? 2 * zelle_.groesse + 6 : 18;
        for (std::size_t z = 0; z < teams_.size(); ++z) {
            r.vorschub(z == 0 ? 18 : hoehe);
            zeile(r, z);
        }
        if (variante_ == Variante::HeimAuswaerts) {
            fussZeile(r, "Spiele", &Summen::spiele);
            fussZeile(r, "Punkte", &Summen::punkte);
        }
        if (kampflos_) {
            r.vorschub(30);
            r.text("* Das Spiel wurde vom Staffelleiter kampflos gewertet.", 40, 500, 3);
        }
        return r.schreiben();
    }

private:
    using Tabelle = std::array<Summen, kTeams + 1>;

    Tabelle summen(int teil, int ort)
    {
        // Each build overwrites stat_'s balances, so the figures are copied into strings before
        // the next call. With Punkte 1 the points show plus:minus, otherwise plus points only.
        stat_.buildLeagueTable(teil, ort);
        Tabelle t {};
        for (const int team : teams_) {
            const TeamBilanzEintrag& b = stat_.TeamBilanz[static_cast<std::size_t>(team)];
            t[static_cast<std::size_t>(team)]
                = {std::to_string(b.SpieleGewonnen) + ":" + std::to_string(b.SpieleVerloren),
                    liga_.Punkte == 1 ? std::to_string(b.PlusPunkte) + ":" + std::to_string(b.MinusPunkte)
                                      : std::to_string(b.PlusPunkte)};
        }
        return t;
    }

    // summenLinks(0) and (1) are the Spiele and Punkte columns right after the last team column;
    // summenLinks(2) is their right edge, where the header bar ends.
    double spaltenLinks(std::size_t c) const { return kErsteSpalte + spalte_ * static_cast<double>(c); }
    double summenLinks(int k) const { return spaltenLinks(teams_.size()) + kSummenBreite * k; }

    void kopf(PdfRahmen& r) const
    {
        r.balken(kNr - 5, summenLinks(2) - kNr + 5, 20);
        r.text("Nr", kNr, 20, 2);
        r.text("Mannschaft", kName, 120, 2);
        for (std::size_t c = 0; c < teams_.size(); ++c)
            r.text(
                std::to_string(c + 1) + ".", spaltenLinks(c), spalte_, {zelle_.groesse, true}, PdfAusrichtung::Mitte);
        r.text("Spiele", summenLinks(0), kSummenBreite, {zelle_.groesse, true}, PdfAusrichtung::Mitte);
        r.text("Punkte", summenLinks(1), kSummenBreite, {zelle_.groesse, true}, PdfAusrichtung::Mitte);
    }

    void zelle(PdfRahmen& r, const std::string& text, double links, double breite) const
    {
        r.text(text, links, breite, passend(text, breite, zelle_), PdfAusrichtung::Mitte);
    }

    void zeile(PdfRahmen& r, std::size_t z)
    {
        const int team = teams_[z];
        const bool wertung = gewertet(liga_.Teams[static_cast<std::size_t>(team)]);
        r.text(wertung ? std::to_string(z + 1) + "." : std::string("--"), kNr, 20, 3);
        r.text(pdfTeam(liga_, team), kName, kErsteSpalte - kName - 3, 3);
        for (std::size_t c = 0; c < teams_.size(); ++c) {
            if (c == z) {
                // The diagonal is shaded to the height of the row's text: two lines for Haelften,
                // one otherwise.
                r.flaeche(spaltenLinks(c), spalte_, variante_ == Variante::Haelften ? 2 * zelle_.groesse + 4 : 12);
                r.text("XXXX", spaltenLinks(c), spalte_, zelle_, PdfAusrichtung::Mitte);
                continue;
            }
            const int gegner = teams_[c];
            if (variante_ == Variante::Haelften) {
                zelle(r, ergebnis(1, team, gegner, false), spaltenLinks(c), spalte_);
                // The second half goes one font size plus 2 points lower; y is restored so the
                // next column starts on the row's line.
                const double y = r.y;
                r.y += zelle_.groesse + 2;
                zelle(r, ergebnis(2, team, gegner, false), spaltenLinks(c), spalte_);
                r.y = y;
            } else if (variante_ == Variante::Zusammen) {
                zelle(r, zusammen(team, gegner), spaltenLinks(c), spalte_);
            } else {
                std::string e;
                // The first half is tried first; an unplayed home fixture already yields "-:-" and
                // ends the loop, so the second half is read only when team hosts no fixture
                // against gegner in the first.
                for (int half = 1; half <= 2 && e.empty(); ++half)
                    e = ergebnis(half, team, gegner, true);
                zelle(r, e, spaltenLinks(c), spalte_);
            }
        }
        const Summen& s = zeilenSummen_[static_cast<std::size_t>(team)];
        zelle(r, s.spiele, summenLinks(0), kSummenBreite);
        zelle(r, s.punkte, summenLinks(1), kSummenBreite);
    }

    // wert picks which of the two totals goes under each column; called only for HeimAuswaerts,
    // the only form that fills spaltenSummen_.
    void fussZeile(PdfRahmen& r, const char* name, std::string Summen::*wert)
    {
        r.vorschub(18);
        r.text(name, kName, 120, 3);
        for (std::size_t c = 0; c < teams_.size(); ++c)
            zelle(r, spaltenSummen_[static_cast<std::size_t>(teams_[c])].*wert, spaltenLinks(c), spalte_);
    }

    // Returns the first matching fixture of that half; with nurHeim only one hosted by a counts.
    const PaarungEintrag* suche(int half, int a, int b, bool nurHeim) const
    {
        for (const PaarungEintrag& p : liga_.Paarungen[static_cast<std::size_t>(half)])
            if ((p.Heim == a && p.Gast == b) || (!nurHeim && p.Heim == b && p.Gast == a))
                return &p;
        return nullptr;
    }

    // The compact result of the meeting in `half` seen from `team`; "-:-"
    // when it is not played yet, empty when there is no such fixture.
    std::string ergebnis(int half, int team, int gegner, bool nurHeim)
    {
        const PaarungEintrag* p = suche(half, team, gegner, nurHeim);
        if (!p)
            return {};
        const std::string text = paarungsErgebnis(ausSicht(*p, team), n_, true);
        if (text.empty())
            return "-:-";
        // Only a played walkover sets the footnote flag.
        kampflos_ = kampflos_ || p->Kampflos != 0;
        return text;
    }

    // Adds every meeting of both halves from team's side; Kampflos 2 adds n_ to its own score,
    // Kampflos 1 to the opponent's. Example with n_ = 9: a 9:3 game and a Kampflos 2 game give
    // "18:3*". Empty when the teams never meet, "-:-" when no meeting has a result.
    std::string zusammen(int team, int gegner)
    {
        int eigene = 0;
        int andere = 0;
        bool gefunden = false;
        bool mitErgebnis = false;
        bool stern = false;
        for (int half = 1; half <= 2; ++half)
            for (const PaarungEintrag& roh : liga_.Paarungen[static_cast<std::size_t>(half)]) {
                if (!((roh.Heim == team && roh.Gast == gegner) || (roh.Heim == gegner && roh.Gast == team)))
                    continue;
                gefunden = true;
                const PaarungEintrag p = ausSicht(roh, team);
                if (paarungsErgebnis(p, n_, true).empty())
                    continue;
                mitErgebnis = true;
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
            return {};
        if (!mitErgebnis)
            return "-:-";
        kampflos_ = kampflos_ || stern;
        return std::to_string(eigene) + ":" + std::to_string(andere) + (stern ? "*" : "");
    }

    Sitzung& sitzung_;
    const LigaDaten& liga_;
    Variante variante_;
    Statistik stat_;
    // Walkover points of the active system, used for compact results and for walkovers in
    // zusammen.
    int n_ = 0;
    std::vector<int> teams_;
    // Indexed by team number, not by row.
    Tabelle zeilenSummen_ {};
    Tabelle spaltenSummen_ {};
    double spalte_ = 40;
    PdfSchrift zelle_ {10, false};
    bool kampflos_ = false;
};

}  // namespace

std::filesystem::path PDFKreuz(Sitzung& sitzung, bool zusammen)
{
    return Kreuz(sitzung, zusammen ? Variante::Zusammen : Variante::HeimAuswaerts).schreiben();
}

std::filesystem::path PDFKreuzHR(Sitzung& sitzung)
{
    return Kreuz(sitzung, Variante::Haelften).schreiben();
}

}  // namespace brax
