#pragma once

// "Gebühr": claiming the rescheduling fee of a fixture by letter.

#include <string>

namespace brax {

struct LigaDaten;
struct PaarungEintrag;

// "Achtung ! Folgende Teams sind von der Gebühr befreit :" and a line per exempt
// team of the fixture; empty when neither is exempt.
std::string gebuehrBefreitHinweis(const LigaDaten& liga, const PaarungEintrag& paarung);

// The amount field's text; "10,00" while the league has none.
std::string gebuehrBetrag(const LigaDaten& liga);

}  // namespace brax
