#pragma once

namespace brax {

struct HtmlKontext;

// With Bilanzen row 8 the team overviews first, then Navi.htm, Top.htm,
// Start.htm, index.htm and, by choice, Allgemein.htm; the page to show
// becomes index.htm.
void htmlNavFrame(HtmlKontext& k);

}  // namespace brax
