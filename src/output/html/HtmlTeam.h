#pragma once

namespace brax {

struct HtmlKontext;

// Vereine.htm: one link per occupied team slot.
void htmlVereine(HtmlKontext& k);

// One team page: half 0 Team/NN.htm, 1 NNH.htm, 2 NNR.htm. The engine's
// balances of that team and half are built here.
void htmlTeamSeite(HtmlKontext& k, int team, int half);

// Vereine.htm, then for every occupied slot NN.htm and, with Bilanzen row 4,
// NNH.htm and NNR.htm, with rows 5 and 6 NNSonst.htm and NNVergleich.htm; one
// progress step per team. Row 8 adds the team overviews, row 9 the address
// pages. Vereine.htm is the page to show.
void htmlTeams(HtmlKontext& k);

}  // namespace brax
