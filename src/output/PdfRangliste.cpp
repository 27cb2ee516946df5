/*
 * Writes the single and doubles rankings as PDF pages, for the whole season (teil 0) or one half
 * (1 or 2). PDFEinzel takes its blocks of ordered players from einzelRangliste; PDFDoppel builds
 * the doubles balances once and ranks the pairs once per list kind through Statistik. Both draw
 * each block as a heading, a column header and one row per entry, then a footnote on the minimum
 * participation. A row whose figures equal the row above shows no rank.
 */
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "output/PdfHilfen.h"
#include "output/PdfRahmen.h"
#include "output/PdfStatistiken.h"
#include "output/TextRangliste.h"
#include "output/TextZeilen.h"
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
// Title suffixes indexed by teil, which is why both entry points clamp teil to 0..2.
const char* const kTeile[] = {"", " (Hinrunde)", " (Rückrunde)"};

void blockTitel(PdfRahmen& r, const std::string& titel)
{
    // Room for heading, header and a first row is asked for before each block; a block without
    // title goes straight to its header.
    r.platzFuer(90);
    if (titel.empty())
        return;
    r.text(titel, 40, 500, 2);
    r.vorschub(25);
}

void kopf(PdfRahmen& r, bool quotient)
{
    r.balken(35, 530, 20);
    r.text("Plz.", 40, 40, 2);
    r.text("Spieler", 75, 100, 2);
    r.text("Verein", 260, 100, 2);
    r.text("Sp", 420, 30, 2);
    if (quotient) {
        r.text("Quotient", 480, 80, 2);
        return;
    }
    r.text("Spiele", 450, 50, 2);
    r.text("Diff.", 510, 50, 2);
}

// Rank, names, club, participations, games and difference of one row.
void zeile(PdfRahmen& r, const std::string& platz, const std::string& namen, const std::string& verein, int einsaetze,
    int siege, int niederlagen)
{
    r.vorschub(kZeile);
    r.text(platz, 35, 30, kStil, kRechts);
    r.text(namen, 75, 180, kStil);
    r.text(verein, 260, 150, kStil);
    r.text(std::to_string(einsaetze), 415, 20, kStil, kRechts);
    r.text(std::to_string(siege), 445, 25, kStil, kRechts);
    r.text(":", 470, 5, kStil, PdfAusrichtung::Mitte);
    r.text(std::to_string(niederlagen), 475, 25, kStil);
    // The difference siege - niederlagen goes through signiert, so 7 : 3 gives 4 in that form.
    r.text(signiert(siege - niederlagen), 505, 30, kStil, kRechts);
}

std::string platzText(int j, bool gleichWieVorher)
{
    // Tied rows leave the rank empty, but j still counts them, so after two tied 3rd places the
    // next row shows 5.
    return gleichWieVorher ? std::string() : std::to_string(j) + ".";
}

}  // namespace

std::filesystem::path PDFEinzel(Sitzung& sitzung, int teil, bool ohnePaarkreuz, bool nachBilanzpunkten)
{
    teil = teil >= 0 && teil <= 2 ? teil : 0;
    const LigaDaten& liga = sitzung.liga();
    Statistik stat(sitzung);
    const EinzelVariante variante = nachBilanzpunkten ? EinzelVariante::Quotient
        : ohnePaarkreuz                               ? EinzelVariante::OhnePaarkreuz
                                                      : EinzelVariante::Paarkreuz;
    const std::vector<EinzelBlock> bloecke = einzelRangliste(stat, sitzung, variante, teil);

    PdfRahmen r(sitzung, PdfDatei::Einzel);
    r.titel(std::string("Einzel-Rangliste") + kTeile[teil]);
    r.vorschub(40);
    for (const EinzelBlock& block : bloecke) {
        blockTitel(r, block.titel);
        kopf(r, nachBilanzpunkten);
        // Block group 0 reads the figures stored at index 1.
        const std::size_t g = static_cast<std::size_t>(block.gruppe == 0 ? 1 : block.gruppe);
        const SpielerBilanzEintrag* vorher = nullptr;
        int j = 0;
        for (const int id : block.spieler) {
            const SpielerBilanzEintrag& b = stat.SpielerBilanz[static_cast<std::size_t>(id)];
            ++j;
            // Ties compare the quotient in that mode, otherwise wins and losses at index g; the
            // first row has no predecessor and always gets its rank.
            const bool gleich = vorher
                && (nachBilanzpunkten ? vorher->Quotient == b.Quotient
                                      : vorher->Siege[g] == b.Siege[g] && vorher->Niederlagen[g] == b.Niederlagen[g]);
            std::string name = spielerName(liga, id);
            // Names over 27 characters fall back to kurzName; doubles allow 33 for the two names
            // together.
            if (zeichenZahl(name) > 27)
                name = kurzName(liga, id);
            const std::string verein = pdfTeam(liga, ranglistenTeam(liga, id));
            if (nachBilanzpunkten) {
                int einsaetze = 0;
                // The quotient form shows the participations added over every entry of Einsaetze.
                for (const std::int32_t e : b.Einsaetze)
                    einsaetze += e;
                r.vorschub(kZeile);
                r.text(platzText(j, gleich), 35, 30, kStil, kRechts);
                r.text(name, 75, 180, kStil);
                r.text(verein, 260, 150, kStil);
                r.text(std::to_string(einsaetze), 415, 20, kStil, kRechts);
                r.text(quotientText(liga.ExtraQuotient, liga.QuotientBasis, b.Quotient), 460, 80, kStil, kRechts);
            } else {
                zeile(r, platzText(j, gleich), name, verein, b.Einsaetze[g], b.Siege[g], b.Niederlagen[g]);
            }
            vorher = &b;
        }
        r.vorschub(40);
    }
    const int m = einzelMinimum(liga, teil);
    // The footnote appears only when the minimum is above 1.
    if (m > 1)
        r.text(einzelMinimumSatz(m), 40, 520, 3);
    return r.schreiben();
}

std::filesystem::path PDFDoppel(Sitzung& sitzung, int teil, bool nachDoppelPaarkreuz)
{
    teil = teil >= 0 && teil <= 2 ? teil : 0;
    const LigaDaten& liga = sitzung.liga();
    activateSystem(sitzung, liga.SpielSystem);
    // One untitled list over all doubles (kind 0) unless a list per doubles kind is asked for.
    std::vector<DoppelRanglistenArt> arten {{0, {}}};
    if (nachDoppelPaarkreuz)
        arten = doppelRanglisten(sitzung.aktiv.AnzahlDoppel);
    const int n = doppelMinimum(liga, teil);
    Statistik stat(sitzung);
    // Built once; rankDoubles below reorders DoppelRang for each kind, dropping pairs under the
    // minimum n.
    stat.buildDoublesBalances(teil, 0, false, std::nullopt);

    PdfRahmen r(sitzung, PdfDatei::Doppel);
    r.titel(std::string("Doppel-Rangliste") + kTeile[teil]);
    r.vorschub(40);
    for (const DoppelRanglistenArt& art : arten) {
        stat.rankDoubles(n, art.nummer);
        blockTitel(r, art.titel);
        kopf(r, false);
        const auto k = static_cast<std::size_t>(art.nummer);
        // -1 matches no real count, so the first pair always gets its rank.
        int vorherS = -1;
        int vorherN = -1;
        int j = 0;
        for (const int index : stat.DoppelRang) {
            // A 0 index ends the ranked pairs.
            if (index == 0)
                break;
            const DoppelPaarEintrag& p = stat.DoppelPaar[static_cast<std::size_t>(index)];
            // Kind 0 reads the totals, any other kind its own slot.
            const int siege = art.nummer == 0 ? p.SiegeGesamt : p.Siege[k];
            const int niederlagen = art.nummer == 0 ? p.NiederlagenGesamt : p.Niederlagen[k];
            const int einsaetze = art.nummer == 0 ? p.EinsaetzeGesamt : p.Einsaetze[k];
            ++j;
            std::string namen = spielerName(liga, p.SpielerA) + " / " + spielerName(liga, p.SpielerB);
            if (zeichenZahl(namen) > 33)
                namen = kurzName(liga, p.SpielerA) + " / " + kurzName(liga, p.SpielerB);
            zeile(r, platzText(j, siege == vorherS && niederlagen == vorherN), namen, pdfTeam(liga, p.Team), einsaetze,
                siege, niederlagen);
            vorherS = siege;
            vorherN = niederlagen;
        }
        r.vorschub(40);
    }
    // The plural "n" is appended when the minimum is above 1.
    if (n > 0)
        r.text("Es wurden nur Doppel mit mindestens " + std::to_string(n) + " Spielteilnahme" + (n > 1 ? "n" : "")
                + " gewertet.",
            40, 520, 3);
    return r.schreiben();
}

}  // namespace brax
