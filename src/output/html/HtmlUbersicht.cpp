/*
 * Writes the team overview page for the whole season or for one half. The occupied teams are laid
 * out two to a row. Each cell is a small table holding the line-up chosen by aufstellung, with
 * tags from marken, followed by the team's blocked players. seitenAnfang and fusszeile frame the
 * page, whose drop-down offers the three pages of kSeiten, and the result goes to the site's Team
 * folder.
 */
#include "output/html/HtmlUbersicht.h"

#include "core/Ergebniscodes.h"
#include "core/LigaDaten.h"
#include "output/html/HtmlRahmen.h"
#include "output/html/HtmlSpielerText.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace brax {

namespace {

constexpr int kSpalten = 2;  // teams side by side in the grid

std::size_t ix(int i)
{
    return static_cast<std::size_t>(i);
}

// Indexed by half: the entry's file name names the page written, and all three entries become the
// page's drop-down list.
const std::array<HtmlEintrag, 3> kSeiten{{
    {"Ubersicht.htm", "Aufstellungen"},
    {"UbersichtH.htm", "Aufstellungen (Hin)"},
    {"UbersichtR.htm", "Aufstellungen (Rück)"},
}};

const char* halbZusatz(int half)
{
    return half == 1 ? " (Hinrunde)" : half == 2 ? " (Rückrunde)" : "";
}

// The roster place of the player; the last one counts, as in the list editor.
int platzVon(const TeamEintrag& t, int spielerId)
{
    // Gives 0 when the player holds no place; aufstellung then drops the entry.
    for (int p = kKaderPlaetze; p >= 1; --p)
        if (t.Kader[ix(p)].SpielerId == spielerId)
            return p;
    return 0;
}

// Roster places to show for the period, in display order.
std::vector<int> aufstellung(const LigaDaten& liga, const TeamEintrag& t, int half)
{
    std::vector<int> plaetze;
    const auto zeigen = [&](int platz) {
        // Place 0 maps to id 0, which the range check rejects. So ticked players missing from the
        // roster are left out, as are ids out of range and walkover players.
        const int id = platz == 0 ? 0 : t.Kader[ix(platz)].SpielerId;
        if (id >= 1 && id <= kSpieler && !istKampflosSpieler(liga, id))
            plaetze.push_back(platz);
    };
    // Halves 0, 1 and 2 read statistics lists 1, 2 and 3.
    const auto liste = ix(half + 1);
    if (t.StatListeAktiv[liste] == 1) {
        for (const StatListenEintrag& e : t.StatListen[liste])
            if (e.SpielerId != 0 && e.Angehakt == 1)
                zeigen(platzVon(t, e.SpielerId));
    } else {
        for (int p = 1; p <= kKaderPlaetze; ++p)
            zeigen(p);
    }
    return plaetze;
}

std::string marken(const LigaDaten& liga, const KaderPlatz& kp)
{
    const SpielerEintrag& s = liga.Spieler[ix(kp.SpielerId)];
    // Tags are appended in this fixed order. The sign of VereinsWechsel picks " (HR)" or " (RR)",
    // and zero adds neither.
    const std::pair<bool, const char*> liste[] = {
        {s.VereinsWechsel > 0, " (HR)"},
        {s.VereinsWechsel < 0, " (RR)"},
        {kp.Ersatz != 0, " (ERS)"},
        {s.JES == 1, " (JES)"},
        {s.Jugend == 1, " (JFG)"},
        {s.Sperrvermerk == 1, " (SPV)"},
        {s.Reserve == 1, " (RES)"},
        {s.SES == 1, " (SES)"},
        {s.Weiblich == 1, " (w)"},
        {s.JuFo == 1, " (JFö)"},
        {s.HES == 1, " (HES)"},
        {s.WenigSpiele == 1, " (WSp)"},
    };
    std::string text;
    for (const auto& [an, marke] : liste)
        if (an)
            text += marke;
    return text;
}

std::string zeile(const std::string& nr, const std::string& inhalt)
{
    // Both parts go in raw, so callers pass text that is already escaped, or markup.
    return "      <tr><td class=\"TabelleFelderC\">" + nr + "</td><td class=\"TabelleFelder\">" + inhalt + "</td></tr>";
}

void teamTabelle(HtmlSeite& s, const LigaDaten& liga, int team, int half)
{
    const TeamEintrag& t = liga.Teams[ix(team)];
    s.zeile("    <table border=\"1\" cellpadding=\"2\" cellspacing=\"0\" width=\"100%\">");
    s.zeile("      <tr><td colspan=\"2\" class=\"TabelleTop\">" + teamLink(liga, team, "../") + "</td></tr>");
    const std::vector<int> plaetze = aufstellung(liga, t, half);
    for (int p : plaetze) {
        const KaderPlatz& kp = t.Kader[ix(p)];
        // An empty position text falls back to the place number.
        const std::string nr = kp.Position.leer() ? std::to_string(p) : htmlEscape(kp.Position.text());
        s.zeile(zeile(nr, spielerLinkHtml(liga, kp.SpielerId, "../") + marken(liga, kp)));
    }
    const bool gesperrte
        = std::any_of(t.Sperrliste.begin(), t.Sperrliste.end(), [](const auto& n) { return !n.leer(); });
    // The placeholder shows only when there are neither line-up rows nor blocked names.
    if (plaetze.empty() && !gesperrte)
        s.zeile("      <tr><td colspan=\"2\" class=\"TabelleFelder\">Keine Aufstellung hinterlegt</td></tr>");
    if (gesperrte) {
        s.zeile("      <tr bgcolor=\"#D1D1D1\"><td colspan=\"2\" class=\"TabelleFelder\">Gesperrte Spieler</td></tr>");
        for (std::size_t i = 1; i <= t.Sperrliste.size(); ++i) {
            if (t.Sperrliste[i].leer())
                continue;
            // An empty number becomes &nbsp; so the grey cell still renders with its border.
            const std::string nr = t.SperrlisteNr[i].leer() ? "&nbsp;" : htmlEscape(t.SperrlisteNr[i].text());
            s.zeile("      <tr bgcolor=\"#D1D1D1\"><td class=\"TabelleFelderC\">" + nr
                    + "</td><td class=\"TabelleFelder\">" + htmlEscape(t.Sperrliste[i].text()) + "</td></tr>");
        }
    }
    s.zeile("    </table>");
}

void raster(HtmlSeite& s, const LigaDaten& liga, int half)
{
    std::vector<int> teams;
    for (int t = 1; t <= kTeams; ++t)
        if (!liga.Teams[ix(t)].Name.leer())
            teams.push_back(t);
    s.zeile("<table border=\"0\" cellpadding=\"4\" cellspacing=\"0\" width=\"90%\" align=\"center\">");
    // With five teams, the rows hold teams 1 and 2, then 3 and 4, then 5 beside an empty filler
    // cell that keeps both columns at half width.
    for (std::size_t i = 0; i < teams.size(); i += kSpalten) {
        s.zeile("  <tr>");
        for (std::size_t j = i; j < i + kSpalten; ++j) {
            if (j >= teams.size()) {
                s.zeile("  <td width=\"50%\">&nbsp;</td>");
                continue;
            }
            s.zeile("  <td width=\"50%\" valign=\"top\">");
            teamTabelle(s, liga, teams[j], half);
            s.zeile("  </td>");
        }
        s.zeile("  </tr>");
    }
    s.zeile("</table>");
}

}  // namespace

void htmlUbersicht(HtmlKontext& k, int half)
{
    // A half out of range lands on the nearest page: -1 becomes 0, and 5 becomes 2.
    half = std::clamp(half, 0, 2);
    const std::string& datei = kSeiten[ix(half)].first;
    HtmlSeite s;
    const std::vector<HtmlEintrag> seiten(kSeiten.begin(), kSeiten.end());
    seitenAnfang(k, s, "../", std::string("Teamübersicht") + halbZusatz(half), true, &seiten, datei);
    s.zeile(
        std::string("<div align=\"center\" class=\"Uberschrift\">Mannschaftsübersicht") + halbZusatz(half) + "</div>");
    s.zeile("<br>");
    raster(s, k.liga(), half);
    s.zeile("</form>");
    fusszeile(k, s);
    std::error_code fehler;
    // The error_code overload does not throw, and a folder that already exists is not a failure.
    std::filesystem::create_directories(k.site / "Team", fehler);
    k.schreiben(k.site / "Team" / datei, s);
}

}  // namespace brax
