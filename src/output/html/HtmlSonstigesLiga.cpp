/*
 * Writes Sonstige4.htm, the league-wide statistics page. ergebnisse collects the played matches of
 * both halves once. Each section (balance, games per match, frequency of final scores, notable
 * results) reads that list on its own and adds its table to the page between sonstigesKopf and
 * sonstigesEnde.
 */
#include "output/html/HtmlSonstigesSeiten.h"

#include "core/LigaDaten.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>

namespace brax {

namespace {

// A match with a played result; walkovers and open fixtures tell nothing here.
struct PaarungsErgebnis {
    // The liga.Paarungen index the match came from, 1 or 2.
    int half;
    int heim;
    int gast;
    int punkteHeim;
    int punkteGast;
};

std::vector<PaarungsErgebnis> ergebnisse(const LigaDaten& liga)
{
    std::vector<PaarungsErgebnis> liste;
    for (int h = 1; h <= 2; ++h)
        for (const PaarungEintrag& p : liga.Paarungen[static_cast<std::size_t>(h)]) {
            // Skips walkovers and matches with a team number outside 1..kTeams.
            if (p.Heim < 1 || p.Heim > kTeams || p.Gast < 1 || p.Gast > kTeams || p.Kampflos != 0)
                continue;
            // Only status 0 or 5 counts as a played result.
            if (p.Status == 0 || p.Status == 5)
                liste.push_back({h, p.Heim, p.Gast, p.PunkteHeim, p.PunkteGast});
        }
    return liste;
}

// Two decimals with a comma as the separator: 9.5 gives 9,50.
std::string zahl2(double wert)
{
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%.2f", wert);
    std::string s = puffer;
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

void tabelleAuf(HtmlSeite& s, const std::string& titel)
{
    s.zeile("  <br><div class=\"NormalFett\">" + titel + "</div>");
    s.zeile("  <table border=\"1\" cellpadding=\"2\" cellspacing=\"0\">");
}

void zeile(HtmlSeite& s, const std::vector<std::string>& zellen, const char* klasse = "TabelleFelderC")
{
    s.zeile("  <tr>");
    for (std::size_t i = 0; i < zellen.size(); ++i)
        s.zeile(sonstigesZelle(i == 0 && std::string(klasse) != "TabelleTop" ? "TabelleFelder" : klasse, zellen[i]));
    s.zeile("  </tr>");
}

// half 0 both; auswaerts counts from the guest's side.
void bilanzZeile(HtmlSeite& s, const std::vector<PaarungsErgebnis>& liste, const char* name, int half, bool auswaerts)
{
    int sieg = 0, unentschieden = 0, niederlage = 0;
    for (const PaarungsErgebnis& e : liste) {
        if (half != 0 && e.half != half)
            continue;
        // Seen from the guest, a 9:7 home result counts as a defeat; equal points count as a draw.
        const int eigene = auswaerts ? e.punkteGast : e.punkteHeim;
        const int andere = auswaerts ? e.punkteHeim : e.punkteGast;
        (eigene > andere ? sieg : eigene < andere ? niederlage : unentschieden)++;
    }
    zeile(s, {name, std::to_string(sieg), std::to_string(unentschieden), std::to_string(niederlage),
                 std::to_string(sieg + unentschieden + niederlage)});
}

void bilanz(HtmlSeite& s, const std::vector<PaarungsErgebnis>& liste)
{
    tabelleAuf(s, "Bilanz");
    zeile(s, {"&nbsp;", "Sieg", "Unentsch.", "Niederlage", "Spiele"}, "TabelleTop");
    // half 0 takes both halves, while 1 and 2 take one half each.
    bilanzZeile(s, liste, "Bilanz gesamte Saison (Heimteam)", 0, false);
    bilanzZeile(s, liste, "Bilanz Hinrunde (Heimteam)", 1, false);
    bilanzZeile(s, liste, "Bilanz Rückrunde (Heimteam)", 2, false);
    bilanzZeile(s, liste, "Bilanz Heimspiele", 0, false);
    bilanzZeile(s, liste, "Bilanz Auswärtsspiele", 0, true);
    s.zeile("  </table>");
}

void spieleProPunktspiel(HtmlSeite& s, const std::vector<PaarungsErgebnis>& liste)
{
    double heim = 0, gast = 0;
    for (const PaarungsErgebnis& e : liste) {
        heim += e.punkteHeim;
        gast += e.punkteGast;
    }
    // An empty list divides by 1, so every value shows 0,00.
    const double n = liste.empty() ? 1.0 : static_cast<double>(liste.size());
    tabelleAuf(s, "Spiele pro Punktspiele");
    zeile(s, {"Gesamt : ", zahl2((heim + gast) / n)});
    zeile(s, {"Heimteam : ", zahl2(heim / n)});
    zeile(s, {"Auswärts : ", zahl2(gast / n)});
    s.zeile("  </table>");
}

void anzahlErgebnisse(HtmlSeite& s, const std::vector<PaarungsErgebnis>& liste)
{
    std::map<std::pair<int, int>, int> anzahl;
    for (const PaarungsErgebnis& e : liste)
        ++anzahl[{e.punkteHeim, e.punkteGast}];
    // The map yields keys ascending by home and then guest points; the stable sort keeps that
    // order among full ties, so at equal count 8:8 comes before 8:9.
    std::vector<std::pair<std::pair<int, int>, int>> folge(anzahl.begin(), anzahl.end());
    // Most frequent first; among equals the higher home score.
    std::stable_sort(folge.begin(), folge.end(), [](const auto& a, const auto& b) {
        if (a.second != b.second)
            return a.second > b.second;
        return a.first.first > b.first.first;
    });
    tabelleAuf(s, "Anzahl von Ergebnissen");
    for (const auto& [ergebnis, n] : folge)
        zeile(
            s, {std::to_string(n) + " mal " + std::to_string(ergebnis.first) + ":" + std::to_string(ergebnis.second)});
    s.zeile("  </table>");
}

template <typename Filter, typename Vorher>
void besondere(HtmlSeite& s, const LigaDaten& liga, const std::vector<PaarungsErgebnis>& liste,
    const std::string& titel, std::size_t maximal, Filter filter, Vorher vorher)
{
    std::vector<PaarungsErgebnis> auswahl;
    std::copy_if(liste.begin(), liste.end(), std::back_inserter(auswahl), filter);
    // The stable sort keeps list order (Hinrunde first, then fixture order) among equal keys
    // before the list is cut to maximal entries.
    std::stable_sort(auswahl.begin(), auswahl.end(), vorher);
    if (auswahl.size() > maximal)
        auswahl.resize(maximal);
    s.zeile("  <tr><td colspan=\"3\" class=\"TabelleTop\">" + titel + "</td></tr>");
    for (const PaarungsErgebnis& e : auswahl)
        zeile(s, {teamLink(liga, e.heim, ""), teamLink(liga, e.gast, ""),
                     std::to_string(e.punkteHeim) + " : " + std::to_string(e.punkteGast)});
}

void besondereErgebnisse(HtmlSeite& s, const LigaDaten& liga, const std::vector<PaarungsErgebnis>& liste)
{
    const auto marge = [](const PaarungsErgebnis& e) { return e.punkteHeim - e.punkteGast; };
    const auto verlierer = [](const PaarungsErgebnis& e) { return std::min(e.punkteHeim, e.punkteGast); };
    tabelleAuf(s, "Besondere Spielergebnisse");
    // Home wins are sorted by margin, largest first: 12:4 (margin 8) comes before 10:6 (margin 4).
    besondere(
        s, liga, liste, "Höchste Heimssiege (maximal 8)", 8, [&](const PaarungsErgebnis& e) { return marge(e) > 0; },
        [&](const PaarungsErgebnis& a, const PaarungsErgebnis& b) { return marge(a) > marge(b); });
    // Away wins put the most negative margin first, so 3:13 comes before 6:10.
    besondere(
        s, liga, liste, "Höchste Auswärtssiege (maximal 8)", 8, [&](const PaarungsErgebnis& e) { return marge(e) < 0; },
        [&](const PaarungsErgebnis& a, const PaarungsErgebnis& b) { return marge(a) < marge(b); });
    // Draws are left out; the rest sort by the loser's points in descending order, so 9:8 comes
    // before 9:2.
    besondere(
        s, liga, liste, "Knappsten Spiele (maximal 10)", 10, [&](const PaarungsErgebnis& e) { return marge(e) != 0; },
        [&](const PaarungsErgebnis& a, const PaarungsErgebnis& b) { return verlierer(a) > verlierer(b); });
    s.zeile("  </table>");
}

}  // namespace

void htmlLigaStatistik(HtmlKontext& k, const std::vector<HtmlEintrag>& auswahl)
{
    const LigaDaten& liga = k.liga();
    const std::vector<PaarungsErgebnis> liste = ergebnisse(liga);
    HtmlSeite s;
    const bool form = sonstigesKopf(k, s, 4, auswahl, sonstigesLabel(4));
    s.zeile("  <div align=\"center\">");
    bilanz(s, liste);
    spieleProPunktspiel(s, liste);
    anzahlErgebnisse(s, liste);
    besondereErgebnisse(s, liga, liste);
    s.zeile("  </div>");
    sonstigesEnde(k, s, form);
    k.schreiben(k.site / sonstigesDatei(4), s);
}

}  // namespace brax
