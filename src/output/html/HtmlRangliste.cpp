/*
 * Writes the singles and doubles ranking pages of the HTML site. htmlEinzel and htmlDoppel each
 * walk their own table of pages and skip rows that are not chosen. For each remaining page they
 * ask the stats layer for the ranking blocks of that page's variant and half, then write one HTML
 * table per block between the shared page head and footer. All pages of one kind share one
 * drop-down, built once from the chosen rows. Doubles blocks are ranked into k.statistik one at a
 * time, so each rankDoubles call must come right before the block that reads it.
 */
#include "output/html/HtmlRangliste.h"

#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "output/basis/Katalog.h"
#include "output/basis/RanglistenZeilen.h"
#include "output/html/HtmlRahmen.h"
#include "output/text/TextRangliste.h"
#include "stats/DoppelRanglisten.h"
#include "stats/Quotienten.h"
#include "stats/Ranglisten.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"

#include <array>
#include <memory>

namespace brax {

namespace {

// Column numbers of k.auswahl for singles and doubles; gewaehlt maps kEinzelArt to
// Statistikart::Einzel and any other value to Doppel.
constexpr int kEinzelArt = 2;
constexpr int kDoppelArt = 3;

// One output page: its choice row, file name, heading, drop-down text and the half of the season
// whose matches it ranks.
struct RanglistenSeite {
    int zeile;  // row of the kind's choices; row 1 is always written
    const char* datei;
    const char* titel;
    const char* auswahlText;
    Halbserie half;
};

// The row-1 page sits last, so htmlEinzel writes Einzel.htm after the others, while
// gewaehlteSeiten puts this last entry first in the drop-down.
constexpr std::array<RanglistenSeite, 9> kEinzelSeiten{{
    {2, "EinzelH.htm", "Paarkreuzrangliste (Hinrunde)", "Hinrunde", Halbserie::Hinrunde},
    {3, "EinzelR.htm", "Paarkreuzrangliste (Rückrunde)", "Rückrunde", Halbserie::Rueckrunde},
    {4, "EinzelNoPK.htm", "Einzelrangliste nicht nach Paarkreuz getrennt", "Kein Paarkreuz", Halbserie::Saison},
    {5, "EinzelNoPKH.htm", "Einzelrangliste nicht nach Paarkreuz getrennt (Hinrunde)", "Kein PK (Hin)",
        Halbserie::Hinrunde},
    {6, "EinzelNoPKR.htm", "Einzelrangliste nicht nach Paarkreuz getrennt (Rückrunde)", "Kein PK (Rück)",
        Halbserie::Rueckrunde},
    {7, "EinzelQuot.htm", "Einzelrangliste nach Quotient", "Quotient", Halbserie::Saison},
    {8, "EinzelQuotH.htm", "Einzelrangliste nach Quotient (Hinrunde)", "Quotient (Hin)", Halbserie::Hinrunde},
    {9, "EinzelQuotR.htm", "Einzelrangliste nach Quotient (Rückrunde)", "Quotient (Rück)", Halbserie::Rueckrunde},
    {1, "Einzel.htm", "Paarkreuzrangliste", "Gesamte Saison", Halbserie::Saison},
}};

// Same layout as kEinzelSeiten; row 5 is the page whose blocks are split by pair cross (see
// htmlDoppel).
constexpr std::array<RanglistenSeite, 4> kDoppelSeiten{{
    {2, "DoppelH.htm", "Doppelrangliste (Hinrunde)", "Hinrunde", Halbserie::Hinrunde},
    {3, "DoppelR.htm", "Doppelrangliste (Rückrunde)", "Rückrunde", Halbserie::Rueckrunde},
    {5, "DoppelPK.htm", "Doppelrangliste nach Paarkreuz getrennt", "Nach Paarkreuz", Halbserie::Saison},
    {1, "Doppel.htm", "Doppelrangliste", "Gesamte Saison", Halbserie::Saison},
}};

// Rows 1 to 3 rank by pair cross, 4 to 6 without pair cross and 7 to 9 by quotient; for example
// row 5 gives OhnePaarkreuz and row 8 gives Quotient.
EinzelVariante varianteVon(int zeile)
{
    return zeile >= 7   ? EinzelVariante::Quotient
           : zeile >= 4 ? EinzelVariante::OhnePaarkreuz
                        : EinzelVariante::Paarkreuz;
}

// A page is written when its row is chosen and the panel still offers that
// row (the quotient rows go with ExtraQuotient 0, old choices may stay on).
bool gewaehlt(const HtmlKontext& k, int art, int zeile)
{
    // Row 1 needs neither a choice nor a panel check, so Einzel.htm and Doppel.htm are always
    // written.
    if (zeile == 1)
        return true;
    const Statistikart kind = art == kEinzelArt ? Statistikart::Einzel : Statistikart::Doppel;
    return k.auswahl(art, zeile)
           && katalogPanel(Ausgabeart::HTML, kind, k.liga(), k.sitzung.jetzt()).finden(zeile) != nullptr;
}

template <std::size_t N>
std::vector<HtmlEintrag> gewaehlteSeiten(const HtmlKontext& k, int art, const std::array<RanglistenSeite, N>& seiten)
{
    // The drop-down lists the pages in row order: the always-present page first.
    std::vector<HtmlEintrag> eintraege{{seiten[N - 1].datei, seiten[N - 1].auswahlText}};
    // The bound i + 1 < N leaves out the last entry, which is already placed first.
    for (std::size_t i = 0; i + 1 < N; ++i)
        if (gewaehlt(k, art, seiten[i].zeile))
            eintraege.emplace_back(seiten[i].datei, seiten[i].auswahlText);
    return eintraege;
}

void seitenAnfang(HtmlKontext& k, HtmlSeite& s, const RanglistenSeite& seite, const std::vector<HtmlEintrag>& eintraege)
{
    // With a single entry no drop-down is passed, so a page with no other chosen pages gets no
    // selector.
    const bool mehrere = eintraege.size() > 1;
    seitenAnfang(k, s, "", seite.titel, false, mehrere ? &eintraege : nullptr, seite.datei);
    s.zeile("  <div align=\"center\" class=\"Uberschrift\">" + std::string(seite.titel) + "</div>");
    s.zeile("  <br>");
}

void seitenEnde(HtmlKontext& k, HtmlSeite& s, const std::string& minimumSatz, const std::string& datei)
{
    // An empty sentence means no minimum applies; callers pass an empty string when the minimum is
    // 0 or less.
    if (!minimumSatz.empty())
        s.zeile("<div class=\"kleinBold\">" + minimumSatz + "</div>");
    s.zeile("</form>");
    fusszeile(k, s);
    // The file lands directly under the site directory with the page entry's file name.
    k.schreiben(k.site / datei, s);
}

void zelle(HtmlSeite& s, const std::string& klasse, const std::string& inhalt)
{
    s.zeile("       <td class=\"" + klasse + "\">" + inhalt + "</td>");
}

void tabellenKopf(HtmlSeite& s, const char* letzteSpalte, bool mitSpielen)
{
    s.zeile("  <table border=\"1\" cellpadding=\"2\" cellspacing=\"0\">");
    s.zeile("  <tr>");
    s.zeile("       <td width=\"40\" class=\"TabelleTop\">Platz</td>");
    s.zeile("       <td width=\"240\" class=\"TabelleTop\">Spieler</td>");
    s.zeile("       <td width=\"160\" class=\"TabelleTop\">Verein</td>");
    s.zeile("       <td width=\"35\" class=\"TabelleTop\">SP</td>");
    if (mitSpielen)
        s.zeile("       <td width=\"50\" class=\"TabelleTop\">Spiele</td>");
    s.zeile(std::string("       <td width=\"50\" class=\"TabelleTop\">") + letzteSpalte + "</td>");
    s.zeile("  </tr>");
}

std::string teamZelle(const LigaDaten& liga, int team)
{
    // Team numbers outside 1..kTeams get a blank cell instead of a link.
    return team >= 1 && team <= kTeams ? teamLink(liga, team, "") : "&nbsp;";
}

std::string spielerLink(const LigaDaten& liga, int id)
{
    // Links point into the Spieler folder, with the file named by htmlNummer3 of the player
    // number.
    return "<a href=\"Spieler/" + htmlNummer3(id) + ".htm\">" + htmlEscape(spielerName(liga, id)) + "</a>";
}

void einzelBlock(HtmlSeite& s, const LigaDaten& liga, const Statistik& stat, const EinzelBlock& block, bool paarkreuz)
{
    // Block titles appear only on pair-cross pages; the other variants print their tables without
    // a heading.
    if (paarkreuz && !block.titel.empty())
        s.zeile("\t<div class=\"NormalFett\">" + block.titel + "</div>");
    // Group 0 marks the quotient block: its balance is summed over groups 1 to 4, and its last
    // column shows the quotient instead of the difference.
    const bool quotient = block.gruppe == 0;
    tabellenKopf(s, quotient ? "Quotient" : "Diff.", true);
    // For the quotient block g is a placeholder index of 1; the values read with it are replaced
    // by the sums below.
    const auto g = static_cast<std::size_t>(quotient ? 1 : block.gruppe);
    for (const EinzelZeile& zeile : einzelZeilen(stat, block)) {
        const int id = zeile.spieler;
        const SpielerBilanzEintrag& b = stat.SpielerBilanz[static_cast<std::size_t>(id)];
        int einsaetze = b.Einsaetze[g], siege = b.Siege[g], niederlagen = b.Niederlagen[g];
        if (quotient) {
            einsaetze = siege = niederlagen = 0;
            // Summing groups 1 to 4: wins of 2 and 3 with losses of 1 and 0 give a balance of 5:1.
            for (std::size_t i = 1; i <= 4; ++i) {
                einsaetze += b.Einsaetze[i];
                siege += b.Siege[i];
                niederlagen += b.Niederlagen[i];
            }
        }
        s.zeile("  <tr>");
        // Rows flagged gleich show a blank place instead of a number.
        zelle(s, "TabelleFelderC", zeile.gleich ? "&nbsp;" : std::to_string(zeile.platz) + ".");
        zelle(s, "TabelleFelder", spielerLink(liga, id));
        // The team shown comes from ranglistenTeam for the player, not from the block.
        zelle(s, "TabelleFelder", teamZelle(liga, ranglistenTeam(liga, id)));
        zelle(s, "TabelleFelderC", std::to_string(einsaetze));
        zelle(s, "TabelleFelderC", std::to_string(siege) + ":" + std::to_string(niederlagen));
        // Non-quotient rows show siege - niederlagen through htmlVorzeichen; a 7:3 balance gives
        // the value 4.
        zelle(s, "TabelleFelderC",
            quotient ? quotientText(liga.ExtraQuotient, liga.QuotientBasis, b.Quotient)
                     : htmlVorzeichen(siege - niederlagen));
        s.zeile("  </tr>");
    }
    s.zeile("  </table>");
    s.zeile("  <br>");
}

using Paare = Feld<DoppelPaarEintrag, kSpieler>;

// Doppel/nnn.htm is named by the pair's index over the whole season; a half
// numbers its pairs on its own.
int seitenNummer(const Paare& saison, const DoppelPaarEintrag& p)
{
    // Scans the season list from index 1 and stops at the first entry with SpielerA 0; pairs match
    // in either order, so A/B and B/A get the same page.
    for (std::size_t i = 1; i <= kSpieler && saison[i].SpielerA != 0; ++i)
        if ((saison[i].SpielerA == p.SpielerA && saison[i].SpielerB == p.SpielerB)
            || (saison[i].SpielerA == p.SpielerB && saison[i].SpielerB == p.SpielerA))
            return static_cast<int>(i);
    // 0 means the pair is not in the season list; doppelBlock then prints the names without a
    // link.
    return 0;
}

void doppelBlock(
    HtmlSeite& s, const LigaDaten& liga, const Statistik& stat, const DoppelRanglistenArt& art, const Paare& saison)
{
    if (!art.titel.empty())
        s.zeile("\t<div class=\"NormalFett\">" + art.titel + "</div>");
    tabellenKopf(s, "Diff.", true);
    // doppelZeilen reads the ranking that htmlDoppel set with rankDoubles just before this call.
    for (const DoppelZeile& z : doppelZeilen(stat, art.nummer)) {
        s.zeile("  <tr>");
        zelle(s, "TabelleFelderC", z.gleich ? "&nbsp;" : std::to_string(z.platz) + ".");
        const std::string namen = htmlEscape(paarNamen(liga, *z.paar));
        const int nummer = seitenNummer(saison, *z.paar);
        zelle(s, "TabelleFelder",
            nummer == 0 ? namen : "<a href=\"Doppel/" + htmlNummer3(nummer) + ".htm\">" + namen + "</a>");
        zelle(s, "TabelleFelder", teamZelle(liga, z.paar->Team));
        zelle(s, "TabelleFelderC", std::to_string(z.einsaetze));
        zelle(s, "TabelleFelderC", std::to_string(z.siege) + ":" + std::to_string(z.niederlagen));
        zelle(s, "TabelleFelderC", htmlVorzeichen(z.siege - z.niederlagen));
        s.zeile("  </tr>");
    }
    s.zeile("  </table>");
    s.zeile("  <br>");
}

}  // namespace

// Builds one page per chosen row. Each page computes its own blocks from k.statistik for the row's
// variant and half, and adds the minimum sentence when einzelMinimum for that half is above 0.
void htmlEinzel(HtmlKontext& k)
{
    const auto eintraege = gewaehlteSeiten(k, kEinzelArt, kEinzelSeiten);
    for (const RanglistenSeite& seite : kEinzelSeiten) {
        if (!gewaehlt(k, kEinzelArt, seite.zeile))
            continue;
        const EinzelVariante variante = varianteVon(seite.zeile);
        const auto bloecke = einzelRangliste(k.statistik, k.sitzung, variante, seite.half);
        const LigaDaten& liga = k.liga();
        HtmlSeite s;
        seitenAnfang(k, s, seite, eintraege);
        s.zeile("  <div align=\"center\">");
        for (const EinzelBlock& block : bloecke)
            einzelBlock(s, liga, k.statistik, block, variante == EinzelVariante::Paarkreuz);
        s.zeile("  </div>");
        const int minimum = einzelMinimum(liga, seite.half);
        seitenEnde(k, s, minimum > 0 ? einzelMinimumSatz(minimum) : std::string(), seite.datei);
    }
    // Set even when only row 1 was written, since that page always exists.
    k.letzteSeite = k.site / "Einzel.htm";
}

void htmlDoppel(HtmlKontext& k)
{
    const auto eintraege = gewaehlteSeiten(k, kDoppelArt, kDoppelSeiten);
    const LigaDaten& liga = k.liga();
    // Season balances are built once up front, so the copy below holds the season's pair list for
    // every link.
    k.statistik.buildDoublesBalances(Halbserie::Saison, 0, false, std::nullopt);
    // A heap copy of DoppelPaar taken before the loop; later builds in k.statistik for single
    // halves leave the numbering used by the links unchanged.
    const auto saison = std::make_unique<Paare>(k.statistik.DoppelPaar);
    for (const RanglistenSeite& seite : kDoppelSeiten) {
        if (!gewaehlt(k, kDoppelArt, seite.zeile))
            continue;
        // Row 5 asks for blocks split by pair cross; the other rows get the unsplit lists for
        // their half.
        const auto arten = doppelRanglistenBauen(k.statistik, k.sitzung, seite.half, seite.zeile == 5);
        const int minimum = doppelMinimum(liga, seite.half);
        HtmlSeite s;
        seitenAnfang(k, s, seite, eintraege);
        s.zeile("  <div align=\"center\">");
        for (const DoppelRanglistenArt& art : arten) {
            // rankDoubles must run for each block right before doppelBlock, because every block
            // ranks into the same k.statistik.
            k.statistik.rankDoubles(minimum, art.nummer);
            doppelBlock(s, liga, k.statistik, art, *saison);
        }
        s.zeile("  </div>");
        seitenEnde(k, s, minimum > 0 ? doppelMinimumSatz(minimum) : std::string(), seite.datei);
    }
    k.letzteSeite = k.site / "Doppel.htm";
}

}  // namespace brax
