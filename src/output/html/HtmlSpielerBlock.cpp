/*
 * Builds the game list shared by player and pair pages. spielBloecke walks the fixtures of both
 * halves in date order, asks the caller's filter about each game, and writes a header row per
 * fixture followed by one row per game kept. Results are shown from the page's side, with the
 * home-view code mirrored for a guest. bilanzZeile writes the won:lost rows of the balance tables.
 */
#include "output/html/HtmlSpielerBlock.h"

#include "core/Ergebniscodes.h"
#include "core/Kampflos.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "output/html/HtmlPaarung.h"
#include "output/html/HtmlRahmen.h"
#include "output/html/HtmlSpielerText.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"

namespace brax {

namespace {

// Code as seen by the side: the guest reads the home result mirrored.
int sichtCode(int code, bool heim)
{
    // 0 passes unchanged; for a guest any other code becomes 7 - code (e.g. 2 reads as 5), so the
    // result text and the point column follow the guest's view.
    return heim || code == 0 ? code : 7 - code;
}

// Walkover fixtures credit the system's KampflosPunkte to the side present and add an asterisk,
// e.g. 2 points with the guest missing give "2 : 0 *". Otherwise the score appears only for Status
// 0 or 5, the same statuses spielBloecke lists; any other status gives an empty string, and
// kopfZeile then adds no brackets.
std::string spielstand(const AktivesSystem& system, const PaarungEintrag& p)
{
    const std::string n = std::to_string(system.KampflosPunkte);
    switch (kampflos(p)) {
    case KampflosCode::HeimFehlt: return "0 : " + n + " *";
    case KampflosCode::GastFehlt: return n + " : 0 *";
    case KampflosCode::BeideFehlen: return "0 : 0 *";
    case KampflosCode::Keiner: break;
    }
    return p.Status == 0 || p.Status == 5 ? std::to_string(p.PunkteHeim) + " : " + std::to_string(p.PunkteGast)
                                          : std::string{};
}

void kopfZeile(const HtmlKontext& k, const AktivesSystem& system, HtmlSeite& s, int half, int m)
{
    const LigaDaten& liga = k.liga();
    const PaarungEintrag& p = liga.Paarungen[static_cast<std::size_t>(half)][static_cast<std::size_t>(m)];
    std::string text = teamLabelLang(liga, p.Heim) + " - " + teamLabelLang(liga, p.Gast);
    const std::string stand = spielstand(system, p);
    if (!stand.empty())
        text += " (" + stand + ")";
    // The fixture text links to the fixture page only when paarungsSeiteFaellig says that page is
    // made.
    if (paarungsSeiteFaellig(k, half, m))
        text = "<a href=\"" + paarungsSeitenPfad(half, m, "../") + "\">" + text + "</a>";
    s.zeile("  <tr>");
    s.zeile("       <td class=\"TabelleTop\">" + htmlEscape(p.Datum.text()) + "</td>");
    s.zeile("       <td colspan=\"2\" class=\"TabelleTop\">" + text + "</td>");
    s.zeile("  </tr>");
}

void spielZeile(const HtmlKontext& k, HtmlSeite& s, const SeitenSpiel& spiel)
{
    std::string gegner;
    for (const int id : spiel.gegner)
        gegner += (gegner.empty() ? "" : " / ") + spielerLinkHtml(k.liga(), id, "../");
    // heimSieg is asked of the mirrored code, so "1:0" and "0:1" read from this side's view. Code
    // 0 greys both cells and never takes the walkover asterisk.
    const int code = sichtCode(spiel.code, spiel.heim);
    std::string ergebnis = code == 0 ? "<font color=\"gray\">0:0</font>" : std::string(ergebnisText(code));
    if (spiel.kampflos && code != 0)
        ergebnis += "*";
    const std::string punkt = code == 0 ? "<font color=\"gray\">0:0</font>" : heimSieg(code) ? "1:0" : "0:1";
    s.zeile("  <tr>");
    // An empty opponent list gives &nbsp; so the cell is not left empty.
    s.zeile("       <td class=\"TabelleFelder\">" + (gegner.empty() ? std::string("&nbsp;") : gegner) + "</td>");
    s.zeile("       <td class=\"TabelleFelderC\">" + ergebnis + "</td>");
    s.zeile("       <td class=\"TabelleFelderC\">" + punkt + "</td>");
    s.zeile("  </tr>");
}

}  // namespace

void spielBloecke(const HtmlKontext& k, HtmlSeite& s, const SpielFilter& filter)
{
    const LigaDaten& liga = k.liga();
    // Sorts the shared fixture order by date before FixtureOrder is read; this changes statistics
    // state that other pages read too.
    k.statistik.sortFixturesByDate();
    s.zeile("  <table border=\"1\" cellpadding=\"2\" cellspacing=\"0\">");
    for (int half = 1; half <= 2; ++half)
        for (const int m : k.statistik.FixtureOrder[static_cast<std::size_t>(half)]) {
            // A 0 entry ends the half's order list; entries after it are not read.
            if (m == 0)
                break;
            const PaarungEintrag& p = liga.Paarungen[static_cast<std::size_t>(half)][static_cast<std::size_t>(m)];
            // Empty slots (no home team) and fixtures whose Status is neither 0 nor 5 contribute
            // no games.
            if (p.Heim == 0 || (p.Status != 0 && p.Status != 5))
                continue;
            // In variable mode each fixture's games follow its own system.
            const AktivesSystem system = paarungsWerte(k.sitzung.katalog, liga, p);
            std::vector<SeitenSpiel> spiele;
            // Games run from 1 to the fixture's own AnzahlSpiele. Each gets a fresh
            // value-initialised SeitenSpiel, so nothing carries over from a rejected game.
            for (int g = 1; g <= system.AnzahlSpiele; ++g) {
                SeitenSpiel spiel{};
                if (filter(system, half, m, g, spiel))
                    spiele.push_back(spiel);
            }
            // A fixture with no game for this page gets no header row.
            if (spiele.empty())
                continue;
            kopfZeile(k, system, s, half, m);
            for (const SeitenSpiel& spiel : spiele)
                spielZeile(k, s, spiel);
        }
    s.zeile("  </table>");
}

void bilanzZeile(HtmlSeite& s, const std::string& titel, const std::vector<std::pair<int, int>>& werte)
{
    s.zeile("  <tr>");
    s.zeile("       <td class=\"TabelleFelder\">" + titel + "</td>");
    for (const auto& [sieg, niederlage] : werte)
        s.zeile(
            "       <td class=\"TabelleFelderC\">" + std::to_string(sieg) + ":" + std::to_string(niederlage) + "</td>");
    s.zeile("  </tr>");
}

}  // namespace brax
