#pragma once

namespace brax {

struct HtmlKontext;

// The cross tables by Kastentabelle rows 1..3: Kreuz.htm (home/away; also
// when row 2 is off), KreuzHR.htm (row 2), KreuzZus.htm (row 3).
void htmlKreuz(HtmlKontext& k);

}  // namespace brax
