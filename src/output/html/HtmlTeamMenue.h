#pragma once

#include "output/html/HtmlRahmen.h"
#include "output/html/HtmlText.h"

#include <string>
#include <vector>

namespace brax {

// The drop-down of a team's pages: the whole season, the halves (Bilanzen row 4),
// the extras (rows 5 and 6). Empty when none of these rows is on. The
// whole-season page always leads the list: a list holding only the page shown
// could never fire its change event.
inline std::vector<HtmlEintrag> teamMenue(const HtmlKontext& k, int team)
{
    const bool halbzeiten = k.auswahl(html::kTeamHalbserien);
    const bool sonst = k.auswahl(html::kTeamBesonderes);
    const bool vergleich = k.auswahl(html::kTeamGegner);
    if (!halbzeiten && !sonst && !vergleich)
        return {};
    const std::string nn = htmlNummer2(team);
    std::vector<HtmlEintrag> eintraege{{"../Team/" + nn + ".htm", "Gesamt"}};
    if (halbzeiten) {
        eintraege.emplace_back(nn + "H.htm", "Hinrunde");
        eintraege.emplace_back(nn + "R.htm", "Rückrunde");
    }
    if (sonst)
        eintraege.emplace_back(nn + "Sonst.htm", "Sonstige Statistiken");
    if (vergleich)
        eintraege.emplace_back(nn + "Vergleich.htm", "Gegenüberstellung");
    return eintraege;
}

}  // namespace brax
