/*
 * Writes the singles and doubles ranking PDFs. Each function builds its blocks from a Statistik.
 * For each block it prints an optional title, a header bar with column titles and one row per
 * entry, with 40 points between blocks. An optional sentence on the minimum participations follows
 * at the end. kopf, zeilenAnfang and zeile share fixed x positions, so moving a column means
 * changing all three.
 */
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "output/basis/AusgabeZellen.h"
#include "output/basis/RanglistenZeilen.h"
#include "output/basis/TextZeilen.h"
#include "output/pdf/PdfHilfen.h"
#include "output/pdf/PdfRahmen.h"
#include "output/pdf/PdfStatistiken.h"
#include "output/text/TextRangliste.h"
#include "stats/DoppelRanglisten.h"
#include "stats/Quotienten.h"
#include "stats/Ranglisten.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"

namespace brax {

namespace {

constexpr double kZeile = 18;
constexpr int kStil = 4;
constexpr auto kRechts = PdfAusrichtung::Rechts;
// Title suffixes indexed by nummer(teil); index 0 adds nothing.
const char* const kTeile[] = {"", " (Hinrunde)", " (Rückrunde)"};

void blockTitel(PdfRahmen& r, const std::string& titel)
{
    // Keeps 90 points together (title, header and the first rows), also for untitled blocks.
    r.platzFuer(90);
    if (titel.empty())
        return;
    r.text(titel, 40, 500, 2);
    r.vorschub(25);
}

void kopf(PdfRahmen& r, bool quotient)
{
    // The bar spans the table from x = 35 to 565.
    r.balken(35, 530, 20);
    r.text("Plz.", 40, 40, 2);
    r.text("Spieler", 75, 100, 2);
    r.text("Verein", 260, 100, 2);
    r.text("Sp", 420, 30, 2);
    // In the quotient variant the quotient column replaces games and difference.
    if (quotient) {
        r.text("Quotient", 480, 80, 2);
        return;
    }
    r.text("Spiele", 450, 50, 2);
    r.text("Diff.", 510, 50, 2);
}

// Rank, names, club and participations: a new row.
void zeilenAnfang(
    PdfRahmen& r, const std::string& platz, const std::string& namen, const std::string& verein, int einsaetze)
{
    // Advances first, so any page break happens before the row is drawn.
    r.vorschub(kZeile);
    r.text(platz, 35, 30, kStil, kRechts);
    r.text(namen, 75, 180, kStil);
    r.text(verein, 260, 150, kStil);
    r.text(std::to_string(einsaetze), 415, 20, kStil, kRechts);
}

// A row with games and difference.
void zeile(PdfRahmen& r, const std::string& platz, const std::string& namen, const std::string& verein, int einsaetze,
    int siege, int niederlagen)
{
    zeilenAnfang(r, platz, namen, verein, einsaetze);
    r.text(std::to_string(siege), 445, 25, kStil, kRechts);
    // Wins are right-aligned to 470, the colon is centred in 470..475 and losses start at 475, so
    // "12:3" lines up on the colon.
    r.text(":", 470, 5, kStil, PdfAusrichtung::Mitte);
    r.text(std::to_string(niederlagen), 475, 25, kStil);
    // For example, 7 wins and 4 losses give "+3".
    r.text(signiert(siege - niederlagen), 505, 30, kStil, kRechts);
}

}  // namespace

std::filesystem::path PDFEinzel(Sitzung& sitzung, Halbserie teil, EinzelVariante variante)
{
    const LigaDaten& liga = sitzung.liga();
    Statistik stat(sitzung);
    const std::vector<EinzelBlock> bloecke = einzelRangliste(stat, sitzung, variante, teil);

    PdfRahmen r(sitzung, PdfDatei::Einzel);
    r.titel(std::string("Einzel-Rangliste") + kTeile[nummer(teil)]);
    r.vorschub(40);
    for (const EinzelBlock& block : bloecke) {
        blockTitel(r, block.titel);
        kopf(r, variante == EinzelVariante::Quotient);
        // Group 0 reads index 1 of the per-group arrays; other groups read their own index.
        const std::size_t g = static_cast<std::size_t>(block.gruppe == 0 ? 1 : block.gruppe);
        for (const EinzelZeile& z : einzelZeilen(stat, block)) {
            const SpielerBilanzEintrag& b = stat.SpielerBilanz[static_cast<std::size_t>(z.spieler)];
            const std::string platz = rangText(z.platz, z.gleich);
            const std::string name = ranglistenName(liga, z.spieler);
            const std::string verein = pdfTeam(liga, ranglistenTeam(liga, z.spieler));
            if (variante == EinzelVariante::Quotient) {
                // The quotient row shows total participations from einsaetzeGesamt, not one
                // group's count.
                zeilenAnfang(r, platz, name, verein, einsaetzeGesamt(b));
                r.text(quotientText(liga.ExtraQuotient, liga.QuotientBasis, b.Quotient), 460, 80, kStil, kRechts);
            } else {
                zeile(r, platz, name, verein, b.Einsaetze[g], b.Siege[g], b.Niederlagen[g]);
            }
        }
        r.vorschub(40);
    }
    const int m = einzelMinimum(liga, teil);
    // The sentence appears only for a minimum above 1.
    if (m > 1)
        r.text(einzelMinimumSatz(m), 40, 520, 3);
    return r.schreiben();
}

std::filesystem::path PDFDoppel(Sitzung& sitzung, Halbserie teil, bool nachDoppelPaarkreuz)
{
    const LigaDaten& liga = sitzung.liga();
    Statistik stat(sitzung);
    const std::vector<DoppelRanglistenArt> arten = doppelRanglistenBauen(stat, sitzung, teil, nachDoppelPaarkreuz);
    const int n = doppelMinimum(liga, teil);

    PdfRahmen r(sitzung, PdfDatei::Doppel);
    r.titel(std::string("Doppel-Rangliste") + kTeile[nummer(teil)]);
    r.vorschub(40);
    for (const DoppelRanglistenArt& art : arten) {
        // Must run before doppelZeilen, which reads the ranking it leaves in stat for this kind.
        stat.rankDoubles(n, art.nummer);
        blockTitel(r, art.titel);
        kopf(r, false);
        for (const DoppelZeile& z : doppelZeilen(stat, art.nummer))
            zeile(r, rangText(z.platz, z.gleich), ranglistenPaar(liga, *z.paar), pdfTeam(liga, z.paar->Team),
                z.einsaetze, z.siege, z.niederlagen);
        r.vorschub(40);
    }
    // Unlike singles, any positive doubles minimum is stated.
    if (n > 0)
        r.text(doppelMinimumSatz(n), 40, 520, 3);
    return r.schreiben();
}

}  // namespace brax
