#pragma once

namespace brax {

struct HtmlKontext;

// Navi.htm, Top.htm, Start.htm, index.htm and, by choice, Allgemein.htm;
// the page to show becomes index.htm.
void htmlNavFrame(HtmlKontext& k);

} // namespace brax
