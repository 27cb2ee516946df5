#pragma once

#include "output/basis/Katalog.h"
#include "output/basis/TextZeilen.h"

#include <optional>
#include <vector>

namespace brax {

class Sitzung;

// The plain-text view of one Intern catalogue row. Nothing when the row
// renders nothing (yet); a Spielplan row without a half shows the message
// "Es wurde keine Auswahl getroffen !".
std::optional<std::vector<TextZeile>> textStatistik(Sitzung& sitzung, Statistikart art, int zeile);

}  // namespace brax
