#pragma once

namespace brax {

struct LigaDaten;
class DemoZufall;

namespace demo {

// Teams of invented clubs (some with two teams), their players and rosters:
// own players, a substitute from the club's other team, a youth substitute, a
// walkover pseudo-player and one club change.
void vereineAnlegen(LigaDaten& liga, DemoZufall& zufall, int teams);

}  // namespace demo
}  // namespace brax
