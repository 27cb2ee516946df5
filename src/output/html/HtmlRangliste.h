#pragma once

namespace brax {

struct HtmlKontext;

// The chosen singles ranking pages in row order, Einzel.htm last; the page to
// show becomes Einzel.htm.
void htmlEinzel(HtmlKontext& k);

// The chosen doubles ranking pages, Doppel.htm last and shown.
void htmlDoppel(HtmlKontext& k);

}  // namespace brax
