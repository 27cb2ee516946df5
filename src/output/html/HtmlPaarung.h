#pragma once

#include <string>

namespace brax {

struct HtmlKontext;
struct PaarungEintrag;

// Whether fixture (half, m) gets its pages Paarung/h_nnn.htm and h_nnn_s.htm
// in this run: Spielplan row 4 on, the Hinrunde or (with row 2) the
// Rückrunde, a home team, Status 0, neither team withdrawn nor struck.
bool paarungsSeiteFaellig(const HtmlKontext& k, int half, int m);

// "Paarung/1_007.htm" for (1, 7); prefix "../" inside sub-folders.
std::string paarungsSeitenPfad(int half, int m, const std::string& prefix);

// The schedule's number of a fixture (SpielNrPrefix + SpielNr, or the
// running number counted over both halves), escaped.
std::string paarungsNummer(const HtmlKontext& k, int half, int m);

// Asks "Es werden jetzt n Spielberichte generiert !" (OK / Abbrechen) when
// Spielplan row 4 is on and any fixture page is due. False when the user
// aborted: then no schedule page may be written, as it would link to them.
bool paarungsSeitenFreigeben(HtmlKontext& k);

// The fixture pages of Spielplan row 4, both views of each, with one progress
// step per fixture; after paarungsSeitenFreigeben.
void htmlPaarungsSeiten(HtmlKontext& k);

// SpielBerichte.htm (Spielplan row 8): every fixture with a report file.
void htmlSpielBerichte(HtmlKontext& k);

}  // namespace brax
