#pragma once

#include <string>

namespace brax {

class HtmlSeite;
class Statistik;
struct HtmlKontext;
struct LigaDaten;

// Tabelle.htm and the chosen variants, then Besten4.htm / Letzten4.htm by the
// HTML Frame choices; the page to show becomes Tabelle.htm.
void htmlTabellen(HtmlKontext& k);

// The rows of the table the engine holds: the header, the ranked teams with
// their colour marks (team links with prefix before "Team/"), then the
// withdrawn and the struck teams.
void htmlTabellenZeilen(HtmlSeite& s, const LigaDaten& liga, const Statistik& st, const std::string& prefix);

}  // namespace brax
