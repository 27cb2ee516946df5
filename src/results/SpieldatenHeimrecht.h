#pragma once

namespace brax {

class Sitzung;

// "Heimrecht tauschen": asks, exchanges home and guest team, offers to move
// the date to the new home team's match day, resets line-up and result, and
// for a first-half fixture offers the same for the return match that now has
// the same home team. True when the fixture was swapped.
bool swapHomeRight(Sitzung& sitzung, int half, int nummer);

}  // namespace brax
