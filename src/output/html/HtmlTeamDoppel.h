#pragma once

namespace brax {

struct HtmlKontext;
class HtmlSeite;

// The "Doppel" table of a team page: the team's pairs of the half (0 whole
// season, 1 Hinrunde, 2 Rückrunde), each linked to its Doppel/nnn.htm, with
// won : lost per doubles number and in total, then the walkover doubles and
// the team's total. Nothing when the league's system has no doubles. The
// shared engine of the run is left as it was.
void htmlTeamDoppel(const HtmlKontext& k, HtmlSeite& s, int team, int half);

}  // namespace brax
