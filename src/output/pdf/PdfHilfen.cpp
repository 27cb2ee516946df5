/*
 * Text helpers for the PDF statistics: a range-and-name check for team slots, the team name with
 * trailing blanks cut, and integers with a sign.
 */
#include "output/pdf/PdfHilfen.h"

#include "core/LigaDaten.h"
#include "output/basis/TextZeilen.h"

namespace brax {

bool pdfTeamDa(const LigaDaten& liga, int team)
{
    return team >= 1 && team <= kTeams && !liga.Teams[static_cast<std::size_t>(team)].Name.leer();
}

std::string pdfTeam(const LigaDaten& liga, int team)
{
    if (!pdfTeamDa(liga, team))
        return {};
    std::string s = textTeamName(liga, team);
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

std::string signiert(int d)
{
    // Example: 3 gives "+3", -2 gives "-2", 0 gives "0".
    return d > 0 ? "+" + std::to_string(d) : std::to_string(d);
}

}  // namespace brax
