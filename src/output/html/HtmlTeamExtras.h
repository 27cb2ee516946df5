#pragma once

namespace brax {

struct HtmlKontext;

// Team/NNSonst.htm: the team's match balances by half and venue, games per
// match, win/draw/loss rates and its notable results.
void htmlTeamSonst(HtmlKontext& k, int team);

// Team/NNVergleich.htm: per half a grid with one column per match against each
// opponent (number, venue, sets, points, the own players' singles and doubles).
void htmlTeamVergleich(HtmlKontext& k, int team);

}  // namespace brax
