#pragma once

namespace brax {

struct HtmlKontext;

// Tabelle.htm and the chosen variants, then Besten4.htm / Letzten4.htm by the
// HTML Frame choices; the page to show becomes Tabelle.htm.
void htmlTabellen(HtmlKontext& k);

} // namespace brax
