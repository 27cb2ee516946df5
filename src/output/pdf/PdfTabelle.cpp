/*
 * Writes the league table and the four-team table as PDFs. Both let Statistik compute the balances
 * and draw through one TabellenForm, which knows the full and the compact column set and the
 * column positions. PDFTabelle walks the rows from tabellenZeilen, giving ranked teams their
 * figures and other teams a note, and can limit the table to a date; PDFVierer draws the four
 * teams of Tabellenplatz 1..4 without a rank column.
 */
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "output/basis/AusgabeZellen.h"
#include "output/basis/TabellenZeilen.h"
#include "output/pdf/PdfHilfen.h"
#include "output/pdf/PdfRahmen.h"
#include "output/pdf/PdfStatistiken.h"
#include "stats/Statistik.h"

#include <array>

namespace brax {

namespace {

constexpr double kZeile = 18;
constexpr int kZeilenStil = 4;
constexpr auto kRechts = PdfAusrichtung::Rechts;

// "a:b" as three items: a right-aligned before the colon, b after it.
void paar(PdfRahmen& r, double doppelpunkt, int a, int b)
{
    // a is right-aligned in the 25 wide field ending at the colon, the colon is centred in 5, and
    // b starts after it: with the colon at 392, a ends at 392 and b starts at 397.
    r.text(std::to_string(a), doppelpunkt - 25, 25, kZeilenStil, kRechts);
    r.text(":", doppelpunkt, 5, kZeilenStil, PdfAusrichtung::Mitte);
    r.text(std::to_string(b), doppelpunkt + 5, 25, kZeilenStil);
}

// Minus points mean something only in the plain scheme; the others show the plus points alone.
void punkte(PdfRahmen& r, double doppelpunkt, const LigaDaten& liga, const TeamBilanzEintrag& b)
{
    // Points scheme 1 shows plus and minus as a pair; every other scheme prints the plus points
    // right-aligned where the part before the colon would be.
    if (liga.Punkte == 1)
        paar(r, doppelpunkt, b.PlusPunkte, b.MinusPunkte);
    else
        r.text(std::to_string(b.PlusPunkte), doppelpunkt - 25, 25, kZeilenStil, kRechts);
}

// A header text and its left edge; every header is drawn 150 wide.
struct Spalte {
    const char* text;
    double links;
};

// The full form: every figure; the compact form: matches, games and points.
class TabellenForm {
public:
    TabellenForm(bool kompakt, bool mitPlatz)
        : kompakt_(kompakt)
        , mitPlatz_(mitPlatz)
    {
    }

    void kopf(PdfRahmen& r) const
    {
        // The header bar is shorter in the compact form (340 against 470), matching its fewer
        // columns.
        r.balken(40, kompakt_ ? 340 : 470, 20);
        if (mitPlatz_)
            r.text("Plz", 50, 30, 2);
        static constexpr std::array<Spalte, 9> voll{{{"Mannschaft", 80}, {"Sp", 240}, {"S", 270}, {"U", 290},
            {"N", 310}, {"Sätze", 340}, {"Spiele", 380}, {"Diff.", 430}, {"Punkte", 460}}};
        static constexpr std::array<Spalte, 4> knapp{
            {{"Mannschaft", 80}, {"Sp", 240}, {"Spiele", 270}, {"Punkte", 320}}};
        if (kompakt_)
            for (const Spalte& s : knapp)
                r.text(s.text, s.links, 150, 2);
        else
            for (const Spalte& s : voll)
                r.text(s.text, s.links, 150, 2);
    }

    void zeile(
        PdfRahmen& r, const LigaDaten& liga, int team, const TeamBilanzEintrag& b, const std::string& platz) const
    {
        // The rank column only when mitPlatz_ is set; PDFVierer turns it off and passes an empty
        // rank.
        if (mitPlatz_)
            r.text(platz, 50, 20, kZeilenStil, kRechts);
        r.text(pdfTeam(liga, team), 80, 160, kZeilenStil);
        r.text(std::to_string(b.Spiele), 240, 15, kZeilenStil, kRechts);
        // Compact rows stop after the games and points, placed further left than in the full form.
        if (kompakt_) {
            paar(r, 285, b.SpieleGewonnen, b.SpieleVerloren);
            punkte(r, 335, liga, b);
            return;
        }
        r.text(std::to_string(b.Siege), 265, 15, kZeilenStil, kRechts);
        r.text(std::to_string(b.Unentschieden), 285, 15, kZeilenStil, kRechts);
        r.text(std::to_string(b.Niederlagen), 305, 15, kZeilenStil, kRechts);
        // Set and game differences are shown signed, via signiert.
        r.text(signiert(b.SaetzeGewonnen - b.SaetzeVerloren), 335, 30, kZeilenStil, kRechts);
        paar(r, 392, b.SpieleGewonnen, b.SpieleVerloren);
        r.text(signiert(b.SpieleGewonnen - b.SpieleVerloren), 420, 30, kZeilenStil, kRechts);
        punkte(r, 472, liga, b);
    }

private:
    bool kompakt_;
    bool mitPlatz_;
};

std::string tabellenTitel(Halbserie teil, Spielort ort)
{
    // Both arrays are indexed by nummer of the venue and the part; entry 0 of the parts is empty,
    // so that part's title gets no suffix.
    static const char* const arten[] = {"Tabelle", "Heimtabelle", "Auswärtstabelle"};
    static const char* const teile[] = {"", " (Hinrunde)", " (Rückrunde)"};
    return std::string(arten[nummer(ort)]) + teile[nummer(teil)];
}

}  // namespace

std::filesystem::path PDFTabelle(
    Sitzung& sitzung, Halbserie teil, Spielort ort, bool kompakt, std::optional<Datum> stand)
{
    const LigaDaten& liga = sitzung.liga();
    Statistik stat(sitzung);
    // The date limit goes to the statistics, so later fixtures are left out of every figure.
    stat.buildLeagueTable(teil, ort, stand);

    PdfRahmen r(sitzung, PdfDatei::Tabelle);
    r.titel(tabellenTitel(teil, ort));
    // The date line is centred across the whole page width, below the title.
    if (stand) {
        r.vorschub(20);
        r.text("Tabellenstand vom " + stand->text(), 0, PdfRahmen::kBreite, 1, PdfAusrichtung::Mitte);
    }
    r.vorschub(40);
    const TabellenForm form(kompakt, true);
    form.kopf(r);

    // Ranked rows get every figure and a rank text that can mark equal places; other teams show
    // only their name and the text for their kind of row at the Sp column.
    for (const TabellenZeile& z : tabellenZeilen(liga, stat)) {
        r.vorschub(kZeile);
        if (z.art == TabellenZeile::Art::Gewertet) {
            form.zeile(r, liga, z.team, stat.TeamBilanz[static_cast<std::size_t>(z.team)], rangText(z.rang, z.gleich));
            continue;
        }
        r.text(pdfTeam(liga, z.team), 80, 160, kZeilenStil);
        r.text(ausgeschiedenText(z.art), 240, 200, kZeilenStil);
    }
    return r.schreiben();
}

std::filesystem::path PDFVierer(Sitzung& sitzung, Tabellenform welche)
{
    const LigaDaten& liga = sitzung.liga();
    // Every form other than LetzteVier gives the best four.
    const bool beste = welche != Tabellenform::LetzteVier;
    Statistik stat(sitzung);
    stat.buildFourTeamTable(beste ? stat.besteVier() : stat.letzteVier());

    PdfRahmen r(sitzung, PdfDatei::Tabelle4er);
    r.titel(beste ? "Viererwertung der Besten 4" : "Viererwertung der Letzten 4");
    r.vorschub(40);
    const TabellenForm form(false, false);
    form.kopf(r);
    // Walks places 1 to 4 of the four-team table and skips a place whose team is not present.
    for (int k = 1; k <= 4; ++k) {
        const int team = stat.Tabellenplatz[static_cast<std::size_t>(k)];
        if (!pdfTeamDa(liga, team))
            continue;
        r.vorschub(kZeile);
        form.zeile(r, liga, team, stat.TeamBilanz[static_cast<std::size_t>(team)], {});
    }
    return r.schreiben();
}

}  // namespace brax
