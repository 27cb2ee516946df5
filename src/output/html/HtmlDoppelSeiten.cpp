/*
 * Writes one page per doubles pair into Doppel/, named by the pair's index in the season's pair
 * list. htmlDoppelSeiten builds the doubles balances three times (first half, second half, whole
 * season) and keeps a copy of Statistik's DoppelPaar after each build, because every build
 * overwrites that one field. doppelSeite shows a pair's win/loss table, with a column per half and
 * one for the season, and then the pair's games. It finds the pair in the half lists by its
 * players rather than by index. The games come from spielBloecke, filtered through spielDesPaares.
 */
#include "output/html/HtmlSpieler.h"

#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "output/html/HtmlRahmen.h"
#include "output/html/HtmlSpielerBlock.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"

#include <array>
#include <filesystem>
#include <memory>

namespace brax {

namespace {

namespace fs = std::filesystem;

using Paare = Feld<DoppelPaarEintrag, kSpieler>;

// Pairs are unordered: players (3, 7) match (7, 3).
bool gleichesPaar(int a, int b, int x, int y)
{
    return (a == x && b == y) || (a == y && b == x);
}

// Pair indexes differ between builds; a half's figures are found by the players.
const DoppelPaarEintrag* paarIn(const Paare& paare, const DoppelPaarEintrag& p)
{
    // A list ends at the first entry whose SpielerA is 0. A pair absent from a half yields
    // nullptr, which werte shows as 0:0.
    for (const DoppelPaarEintrag& q : paare) {
        if (q.SpielerA == 0)
            break;
        if (gleichesPaar(q.SpielerA, q.SpielerB, p.SpielerA, p.SpielerB))
            return &q;
    }
    return nullptr;
}

// Row 0 is the overall balance. Rows 1 and up are the balance as doubles number nummer, read from
// the Siege/Niederlagen arrays at that index.
std::pair<int, int> werte(const DoppelPaarEintrag* p, int nummer)
{
    if (!p)
        return {0, 0};
    if (nummer == 0)
        return {p->SiegeGesamt, p->NiederlagenGesamt};
    return {p->Siege[static_cast<std::size_t>(nummer)], p->Niederlagen[static_cast<std::size_t>(nummer)]};
}

// True when game g of fixture m in this half was a doubles played by the pair; spiel is then
// filled from the pair's side.
bool spielDesPaares(const HtmlKontext& k, const AktivesSystem& system, const DoppelPaarEintrag& paar, int half, int m,
    int g, SeitenSpiel& spiel)
{
    const PaarungEintrag& p = k.liga().Paarungen[static_cast<std::size_t>(half)][static_cast<std::size_t>(m)];
    // Doubles order codes are offset by 10, so code 12 means doubles 2. Any result outside 1..3 is
    // not a doubles game and is skipped.
    const int h = system.ReihenfolgeHeim[static_cast<std::size_t>(g)] - 10;
    const int a = system.ReihenfolgeGast[static_cast<std::size_t>(g)] - 10;
    if (h < 1 || h > 3 || a < 1 || a > 3)
        return false;
    const auto& heim = p.DoppelHeim[static_cast<std::size_t>(h)];
    const auto& gast = p.DoppelGast[static_cast<std::size_t>(a)];
    // Elements 1 and 2 of a DoppelHeim/DoppelGast entry hold the two players.
    const bool zuHause = gleichesPaar(heim[1], heim[2], paar.SpielerA, paar.SpielerB);
    if (!zuHause && !gleichesPaar(gast[1], gast[2], paar.SpielerA, paar.SpielerB))
        return false;
    // The opponents are always the other side; spiel.heim records which side the pair played on.
    const auto& gegner = zuHause ? gast : heim;
    spiel.heim = zuHause;
    spiel.gegner = {gegner[1], gegner[2]};
    spiel.code = p.Ergebnis[static_cast<std::size_t>(g)];
    spiel.kampflos = p.SpielKampflos[static_cast<std::size_t>(g)] == 1;
    return true;
}

void doppelSeite(const HtmlKontext& k, const std::array<Paare, 3>& paare, int index)
{
    const LigaDaten& liga = k.liga();
    const DoppelPaarEintrag& paar = paare[2][static_cast<std::size_t>(index)];
    const std::string titel = htmlEscape(spielerName(liga, paar.SpielerA) + " / " + spielerName(liga, paar.SpielerB));
    HtmlSeite s;
    kopfMitScript(k, s, "../", titel);
    s.zeile("<body class=\"MainFrame\">");
    zurueckLink(s);
    s.zeile("  <div align=\"center\" class=\"Uberschrift\">" + titel + "</div>");
    if (paar.Team >= 1 && paar.Team <= kTeams)
        s.zeile("  <div align=\"center\" class=\"Uberschrift2\">" + teamLink(liga, paar.Team, "../") + "</div>");
    s.zeile("  <br>");
    s.zeile("  <div align=\"center\">");
    s.zeile("  <table border=\"1\" cellpadding=\"2\" cellspacing=\"0\">");
    s.zeile("  <tr>");
    for (const char* kopf : {"&nbsp;", "Hinrunde", "Rückrunde", "Gesamt"})
        s.zeile(std::string("       <td width=\"90\" class=\"TabelleTop\">") + kopf + "</td>");
    s.zeile("  </tr>");
    // The season column is the pair itself, since the pair is taken from the season list.
    const std::array<const DoppelPaarEintrag*, 3> je{paarIn(paare[0], paar), paarIn(paare[1], paar), &paar};
    const int doppel = k.sitzung.aktiv.AnzahlDoppel;
    // With at most one doubles per match, only the Gesamt row is written. With AnzahlDoppel 3,
    // Gesamt is followed by Als Doppel 1, 2 and 3.
    for (int nummer = 0; nummer <= (doppel > 1 ? doppel : 0); ++nummer)
        bilanzZeile(s, nummer == 0 ? "Gesamt" : "Als Doppel " + std::to_string(nummer),
            {werte(je[0], nummer), werte(je[1], nummer), werte(je[2], nummer)});
    s.zeile("  </table>");
    s.zeile("  <br>");
    spielBloecke(k, s, [&](const AktivesSystem& system, int half, int m, int g, SeitenSpiel& spiel) {
        return spielDesPaares(k, system, paar, half, m, g, spiel);
    });
    s.zeile("  </div>");
    fusszeile(k, s);
    k.schreiben(k.site / "Doppel" / (htmlNummer3(index) + ".htm"), s);
}

}  // namespace

void htmlDoppelSeiten(HtmlKontext& k)
{
    // The three full pair tables are held on the heap rather than on the stack.
    auto paare = std::make_unique<std::array<Paare, 3>>();  // Hinrunde, Rückrunde, Gesamt
    // Half 1 goes to slot 0, half 2 to slot 1 and the season (0) to slot 2. The season is built
    // last, so DoppelPaar is left holding season figures.
    for (int half : {1, 2, 0}) {
        k.statistik.buildDoublesBalances(halbserie(half), 0, false, std::nullopt);
        (*paare)[static_cast<std::size_t>(half == 0 ? 2 : half - 1)] = k.statistik.DoppelPaar;
    }
    std::error_code fehler;
    fs::create_directories(k.site / "Doppel", fehler);
    int anzahl = 0;
    // Pairs are counted from index 1 up to the first empty entry, so pages run 1..anzahl and index
    // 0 is never written.
    while (anzahl < kSpieler && (*paare)[2][static_cast<std::size_t>(anzahl + 1)].SpielerA != 0)
        ++anzahl;
    for (int index = 1; index <= anzahl; ++index) {
        k.schritt(index, anzahl);
        doppelSeite(k, *paare, index);
    }
}

}  // namespace brax
