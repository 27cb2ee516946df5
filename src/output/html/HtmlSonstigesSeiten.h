#pragma once

#include "output/html/HtmlRahmen.h"

#include <string>
#include <vector>

namespace brax {

// Shared pieces of the miscellaneous pages Sonstige<n>.htm.
const char* sonstigesLabel(int n);
std::string sonstigesDatei(int n);
std::string sonstigesZelle(const std::string& klasse, const std::string& inhalt);
// Head, back link, drop-down (when more than one page) and heading; true when
// a form was opened, which sonstigesEnde closes before the footer.
bool sonstigesKopf(const HtmlKontext& k, HtmlSeite& s, int n, const std::vector<HtmlEintrag>& eintraege,
    const std::string& ueberschrift);
void sonstigesEnde(const HtmlKontext& k, HtmlSeite& s, bool form);

// Sonstige4.htm: balances, games per match, final scores and notable results of the league.
void htmlLigaStatistik(HtmlKontext& k, const std::vector<HtmlEintrag>& auswahl);
// Sonstige5.htm: the teams ranked by their games per pair cross and doubles number.
void htmlPaarkreuzTabellen(HtmlKontext& k, const std::vector<HtmlEintrag>& auswahl);

}  // namespace brax
