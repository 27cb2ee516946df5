/*
 * Builds the cross table PDF, with one row and one column per team in league table order and each
 * cell holding the row team's result against the column team. Kreuz's constructor computes the
 * season table, the rows, the venue totals and the column and font sizes. schreiben then lays out
 * the header, the rows, the optional footer rows and the walkover note through a PdfRahmen. The
 * walkover flag is set while cells are formatted, so the note can only be decided after every row
 * is drawn.
 */
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "output/basis/KreuzZellen.h"
#include "output/basis/TabellenZeilen.h"
#include "output/pdf/PdfHilfen.h"
#include "output/pdf/PdfRahmen.h"
#include "output/pdf/PdfStatistiken.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"

#include <algorithm>
#include <array>
#include <vector>

namespace brax {

namespace {

enum class Variante { HeimAuswaerts, Zusammen, Haelften };

// X positions and widths in points: the rank column, the name column, the first team column, the
// right edge and each totals column.
constexpr double kNr = 20;
constexpr double kName = 42;
constexpr double kErsteSpalte = 175;
constexpr double kRand = 580;
constexpr double kSummenBreite = 40;

// The cell font, smaller when the text would not fit the column (digits are 0.556 em wide).
PdfSchrift passend(const std::string& text, double breite, PdfSchrift schrift)
{
    // Counts at least one character, so an empty text never divides by zero.
    const double zeichen = static_cast<double>(std::max<std::size_t>(1, text.size()));
    // Caps the size so the text fits breite minus 2 points at 0.56 em per character. For "12:10"
    // in a 30 pt column, 28/2.8 = 10 pt keeps a 10 pt font; in a 20 pt column it drops to 18/2.8 ≈
    // 6.4 pt.
    schrift.groesse = std::min(schrift.groesse, (breite - 2) / (0.56 * zeichen));
    return schrift;
}

class Kreuz {
public:
    Kreuz(Sitzung& sitzung, Variante variante)
        : sitzung_(sitzung)
        , liga_(sitzung.liga())
        , variante_(variante)
        , stat_(sitzung)
    {
        // Handed to every cell lookup below.
        n_ = sitzung.aktiv.KampflosPunkte;
        // The season table over all venues fixes the row order; tabellenZeilen reads it before
        // summen rebuilds stat_ for single venues.
        stat_.buildLeagueTable(Halbserie::Saison, Spielort::Alle);
        teams_ = tabellenZeilen(liga_, stat_);
        // Home/away rows total home matches and the footer totals away matches; the other variants
        // keep only row totals over all venues.
        if (variante == Variante::HeimAuswaerts) {
            zeilenSummen_ = summen(Spielort::Heim);
            spaltenSummen_ = summen(Spielort::Auswaerts);
        } else {
            zeilenSummen_ = summen(Spielort::Alle);
        }
        const double anzahl = std::max<double>(1, static_cast<double>(teams_.size()));
        // Team columns share the space left after the two totals columns, at most 40 pt each. With
        // 12 teams that is (580-175-80)/12 ≈ 27.1 pt; with 6 teams it is capped at 40.
        spalte_ = std::min(40.0, (kRand - kErsteSpalte - 2 * kSummenBreite) / anzahl);
        // Cell font is column/2.6, at most 10 pt. With 20 teams the columns are 16.25 pt, so the
        // font is 6.25 pt.
        zelle_ = {std::min(10.0, spalte_ / 2.6), false};
    }

    std::filesystem::path schreiben()
    {
        PdfRahmen r(sitzung_, PdfDatei::Kreuztabelle);
        r.titel(variante_ == Variante::Haelften ? "Kastentabelle (Hin-/Rückrunde)" : "Kastentabelle");
        r.vorschub(40);
        kopf(r);
        // Half-season rows must hold two stacked lines: two font heights plus 6 points.
        const double hoehe = variante_ == Variante::Haelften ? 2 * zelle_.groesse + 6 : 18;
        for (std::size_t z = 0; z < teams_.size(); ++z) {
            r.vorschub(z == 0 ? 18 : hoehe);
            zeile(r, z);
        }
        if (variante_ == Variante::HeimAuswaerts) {
            fussZeile(r, "Spiele", &KreuzSummen::spiele);
            fussZeile(r, "Punkte", &KreuzSummen::punkte);
        }
        // The footnote appears only if some cell text came from a walkover.
        if (kampflos_) {
            r.vorschub(30);
            r.text("* Das Spiel wurde vom Staffelleiter kampflos gewertet.", 40, 500, 3);
        }
        return r.schreiben();
    }

private:
    using Tabelle = std::array<KreuzSummen, kTeams + 1>;

    // The season's totals over the matches of a venue.
    Tabelle summen(Spielort ort)
    {
        // Leaves stat_ built for this venue. Slots of teams without a row stay
        // default-constructed.
        stat_.buildLeagueTable(Halbserie::Saison, ort);
        Tabelle t{};
        for (const TabellenZeile& z : teams_) {
            const auto team = static_cast<std::size_t>(z.team);
            t[team] = kreuzSummen(liga_, stat_.TeamBilanz[team]);
        }
        return t;
    }

    // Left edge of team column c; c = teams_.size() is the first position past the team columns,
    // where the totals start.
    double spaltenLinks(std::size_t c) const { return kErsteSpalte + spalte_ * static_cast<double>(c); }
    double summenLinks(int k) const { return spaltenLinks(teams_.size()) + kSummenBreite * k; }

    void kopf(PdfRahmen& r) const
    {
        // The bar runs from 5 pt left of the rank column to the right end of the second totals
        // column.
        r.balken(kNr - 5, summenLinks(2) - kNr + 5, 20);
        r.text("Nr", kNr, 20, 2);
        r.text("Mannschaft", kName, 120, 2);
        // Columns follow the row order, so their headers are the row ranks "1.", "2.", and so on.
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
        const int team = teams_[z].team;
        const bool wertung = teams_[z].art == TabellenZeile::Art::Gewertet;
        // Rows not counted in the standings show "--" instead of their position.
        r.text(wertung ? std::to_string(z + 1) + "." : std::string("--"), kNr, 20, 3);
        r.text(pdfTeam(liga_, team), kName, kErsteSpalte - kName - 3, 3);
        for (std::size_t c = 0; c < teams_.size(); ++c) {
            // The diagonal cell, a team against itself, gets a grey fill and "XXXX".
            if (c == z) {
                r.flaeche(spaltenLinks(c), spalte_, variante_ == Variante::Haelften ? 2 * zelle_.groesse + 4 : 12);
                r.text("XXXX", spaltenLinks(c), spalte_, zelle_, PdfAusrichtung::Mitte);
                continue;
            }
            const int gegner = teams_[c].team;
            if (variante_ == Variante::Haelften) {
                zelle(r, text(kreuzSpiel(liga_, 1, team, gegner, false, n_)), spaltenLinks(c), spalte_);
                // The second-half result is drawn one font height plus 2 lower by moving y
                // directly, with no page check. y is then restored so the next row advance starts
                // from this row's first line.
                const double y = r.y;
                r.y += zelle_.groesse + 2;
                zelle(r, text(kreuzSpiel(liga_, 2, team, gegner, false, n_)), spaltenLinks(c), spalte_);
                r.y = y;
            } else if (variante_ == Variante::Zusammen) {
                zelle(r, text(kreuzZusammen(liga_, team, gegner, n_)), spaltenLinks(c), spalte_);
            } else {
                zelle(r, text(kreuzHeimspiel(liga_, team, gegner, n_)), spaltenLinks(c), spalte_);
            }
        }
        // Row totals come from the row team's own slot.
        const KreuzSummen& s = zeilenSummen_[static_cast<std::size_t>(team)];
        zelle(r, s.spiele, summenLinks(0), kSummenBreite);
        zelle(r, s.punkte, summenLinks(1), kSummenBreite);
    }

    void fussZeile(PdfRahmen& r, const char* name, std::string KreuzSummen::*wert)
    {
        r.vorschub(18);
        r.text(name, kName, 120, 3);
        for (std::size_t c = 0; c < teams_.size(); ++c)
            zelle(r, spaltenSummen_[static_cast<std::size_t>(teams_[c].team)].*wert, spaltenLinks(c), spalte_);
    }

    std::string text(const KreuzZelle& z)
    {
        // Every cell text passes through here, so kampflos_ records any walkover before schreiben
        // decides on the footnote.
        kampflos_ = kampflos_ || z.kampflos;
        return kreuzText(z);
    }

    Sitzung& sitzung_;
    const LigaDaten& liga_;
    Variante variante_;
    Statistik stat_;
    int n_ = 0;
    std::vector<TabellenZeile> teams_;
    Tabelle zeilenSummen_{};
    Tabelle spaltenSummen_{};
    double spalte_ = 40;
    PdfSchrift zelle_{10, false};
    bool kampflos_ = false;
};

}  // namespace

std::filesystem::path PDFKreuz(Sitzung& sitzung, Kreuzform form)
{
    if (form == Kreuzform::Haelften)
        return PDFKreuzHR(sitzung);
    // Every form other than Haelften and Zusammen is drawn as the home/away table.
    return Kreuz(sitzung, form == Kreuzform::Zusammen ? Variante::Zusammen : Variante::HeimAuswaerts).schreiben();
}

std::filesystem::path PDFKreuzHR(Sitzung& sitzung)
{
    return Kreuz(sitzung, Variante::Haelften).schreiben();
}

}  // namespace brax
