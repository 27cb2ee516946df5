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

// The fixture pages of Spielplan row 4: asks "Es werden jetzt n Spielberichte
// generiert !" (OK / Abbrechen) when any is due, then writes both views of each
// with one progress step per fixture. False when the user aborted.
bool htmlPaarungsSeiten(HtmlKontext& k);

// SpielBerichte.htm (Spielplan row 8): every fixture with a report file.
void htmlSpielBerichte(HtmlKontext& k);

} // namespace brax
