#pragma once

#include "core/Paarungsstatus.h"

namespace brax {

class Sitzung;

// Recomputes Status of fixture (half, nummer) and, in direct system choice,
// its System. Activates the league's system first, in variable choice then
// the fixture's own.
void classifyFixtureStatus(Sitzung& sitzung, int half, int nummer);
// The same for fixtures 1..140 of a half.
void classifyAllFixtures(Sitzung& sitzung, int half);

}  // namespace brax
