#pragma once

namespace brax {

class Sitzung;

// Empties the team's roster before a pasted list replaces it. The team's own
// players are freed; because their records will be handed to new players,
// every other reference to them goes too: their substitute entries in other
// rosters, their places in fixture line-ups and their notes files.
// Substitutes from other teams only leave this roster.
void kaderFreigeben(Sitzung& sitzung, int team);

}  // namespace brax
