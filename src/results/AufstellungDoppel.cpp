/*
 * Checks the doubles line-up of a match. For each team it warns when a player stands in two pairs
 * and, when all three pairs are full, when pair 3 is placed better than pair 2 by the players'
 * positions in the candidate list. It only issues warnings through the session's dialogs; nothing
 * is changed or returned. The second checkDoubles gets the system values for the match and runs
 * the first one for the home team and then for the guest team.
 */
#include "results/AufstellungDoppel.h"

#include "core/Dialoge.h"
#include "core/Ergebniscodes.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "results/Eingaben.h"
#include "systems/SystemKatalog.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>

namespace brax {

namespace {

// The list position of a player, or one past the list for a player not in it.
int listenPosition(const Kandidatenliste& liste, int spielerId)
{
    // Positions count from 1; a player not in the list gets size + 1 and so ranks behind every
    // listed player.
    for (std::size_t i = 1; i <= liste.size(); ++i)
        if (liste[i] == spielerId)
            return static_cast<int>(i);
    return static_cast<int>(liste.size()) + 1;
}

// True when a player was chosen twice.
bool doppeltMelden(Sitzung& sitzung, const Doppelpaare& doppel, std::size_t paare)
{
    // Empty slots (id 0) are skipped, so two empty boxes are no duplicate; the first repeat ends
    // the check with a single warning.
    std::vector<int> gesehen;
    for (std::size_t d = 1; d <= paare; ++d)
        for (std::size_t i = 1; i <= 2; ++i) {
            const int id = doppel[d][i];
            if (id == 0)
                continue;
            if (std::find(gesehen.begin(), gesehen.end(), id) != gesehen.end()) {
                sitzung.dialoge().warnung(
                    "Der Spieler " + aufstellungsName(sitzung.liga(), id) + " wurde 2 mal im Doppel aufgestellt !");
                return true;
            }
            gesehen.push_back(id);
        }
    return false;
}

// Ranks 1..6 of the six boxes (pair 1 first), by list position; equal
// positions keep the box order.
std::array<int, 6> raenge(const Kandidatenliste& liste, const Doppelpaare& doppel)
{
    // Box k is pair k / 2 + 1, slot k % 2 + 1, so boxes 2 and 3 are pair 2 and boxes 4 and 5 are
    // pair 3.
    std::array<int, 6> position{};
    for (std::size_t k = 0; k < 6; ++k)
        position[k] = listenPosition(liste, doppel[k / 2 + 1][k % 2 + 1]);
    std::array<int, 6> reihe{};
    std::iota(reihe.begin(), reihe.end(), 0);
    // For example, positions [3,1,5,2,7,4] sort the boxes as 1,3,0,5,2,4, which gives the ranks
    // [3,1,5,2,6,4].
    std::stable_sort(reihe.begin(), reihe.end(), [&](int a, int b) { return position[a] < position[b]; });
    std::array<int, 6> rang{};
    for (int r = 0; r < 6; ++r)
        rang[reihe[r]] = r + 1;
    return rang;
}

void reihenfolgePruefen(Sitzung& sitzung, int team, const Kandidatenliste& liste, const Doppelpaare& doppel)
{
    const LigaDaten& liga = sitzung.liga();
    const auto kampflos = [&](std::size_t d, std::size_t i) { return istKampflosSpieler(liga, doppel[d][i]); };
    // This warns when exactly one player of pair 2 is a kampflos player; pair 1 is not checked
    // here.
    if (kampflos(2, 1) != kampflos(2, 2))
        sitzung.dialoge().warnung("Ein Kampflosspieler darf  normalerweise nicht vor einem regulären Spieler stehen !");
    // Any kampflos player in pair 2 or pair 3 ends the check before the rank comparison.
    if (kampflos(2, 1) || kampflos(2, 2) || kampflos(3, 1) || kampflos(3, 2))
        return;

    const std::array<int, 6> r = raenge(liste, doppel);
    const int s2 = r[2] + r[3], s3 = r[4] + r[5];
    const int b2 = std::min(r[2], r[3]), b3 = std::min(r[4], r[5]);
    // A lower rank sum means a stronger pair. Pair 3 counts as wrongly placed when its sum is
    // lower, or equal with its best player ranked above pair 2's best. For example, ranks 2,5 for
    // pair 2 and 1,6 for pair 3 both sum to 7, and 1 < 2, so the warning goes out with the tie
    // line.
    if (!(s3 < s2 || (s3 == s2 && b3 < b2)))
        return;
    const auto summe
        = [](int a, int b, int s) { return std::to_string(a) + " + " + std::to_string(b) + " = " + std::to_string(s); };
    std::string text = "Achtung ! Die Doppel wurden bei Team\r";
    // The team name is added only for a team number in the valid range.
    if (team >= 1 && team <= kTeams)
        text += teamListenName(liga.Teams[static_cast<std::size_t>(team)], liga.Nummerierung);
    text += " falsch aufgestellt :\r\r     Doppel 2 :   " + summe(r[2], r[3], s2)
            + "\r     Doppel 3 :   " + summe(r[4], r[5], s3);
    if (s2 == s3)
        text += "\r\r    dabei ist ein Spieler aus Doppel 3 besser eingestuft";
    sitzung.dialoge().warnung(text);
}

}  // namespace

void checkDoubles(
    Sitzung& sitzung, const AktivesSystem& system, int team, const Kandidatenliste& liste, const Doppelpaare& doppel)
{
    // More than three pairs are cut to three for the duplicate check, and the order check runs
    // only with exactly three.
    const std::size_t paare = std::min<std::size_t>(system.AnzahlDoppel, 3);
    // With a player twice the ranks mean nothing; one message is enough.
    if (doppeltMelden(sitzung, doppel, paare) || paare != 3)
        return;
    // Any empty slot skips the order check.
    for (std::size_t d = 1; d <= 3; ++d)
        for (std::size_t i = 1; i <= 2; ++i)
            if (doppel[d][i] == 0)
                return;
    reihenfolgePruefen(sitzung, team, liste, doppel);
}

void checkDoubles(Sitzung& sitzung, const PaarungEintrag& paarung, const Aufstellung& aufstellung)
{
    const AktivesSystem system = paarungsWerte(sitzung.katalog, sitzung.liga(), paarung);
    checkDoubles(sitzung, system, paarung.Heim, aufstellung.kandidatenHeim, aufstellung.doppelHeim);
    checkDoubles(sitzung, system, paarung.Gast, aufstellung.kandidatenGast, aufstellung.doppelGast);
}

}  // namespace brax
