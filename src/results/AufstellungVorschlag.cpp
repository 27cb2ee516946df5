/*
 * Collects each team's distinct doubles line-ups from its completed fixtures and lets a dialog
 * step through them for home and guest separately. Doppelauswahl computes both suggestion lists
 * once, in its constructor, and keeps a current index per side that weiter and zurueck move around
 * a ring. uebernehmen then copies the current suggestions into the line-up's doubles boxes. The
 * object keeps a reference to the league data, which must outlive it.
 */
#include "results/AufstellungVorschlag.h"

#include "core/TeamAnzeige.h"
#include "results/Eingaben.h"
#include "results/Status.h"

#include <algorithm>

namespace brax {

namespace {

// Pairs match regardless of order, so (5, 9) equals (9, 5).
bool gleichesPaar(const Feld<Byte, 2>& a, const Feld<Byte, 2>& b)
{
    return (a[1] == b[1] && a[2] == b[2]) || (a[1] == b[2] && a[2] == b[1]);
}

// All three pairs are compared, even when fewer doubles are played.
bool gleicheDoppel(const Doppelpaare& a, const Doppelpaare& b)
{
    for (std::size_t d = 1; d <= 3; ++d)
        if (!gleichesPaar(a[d], b[d]))
            return false;
    return true;
}

std::vector<Doppelpaare> ausKader(const TeamEintrag& team)
{
    Doppelpaare paare{}, getauscht{};
    for (std::size_t d = 1; d <= 3; ++d) {
        // Pair d takes roster places 2d-1 and 2d, so pair 2 is places 3 and 4; the swapped copy
        // reverses each pair.
        paare[d][1] = getauscht[d][2] = team.Kader[2 * d - 1].SpielerId;
        paare[d][2] = getauscht[d][1] = team.Kader[2 * d].SpielerId;
    }
    return {paare, getauscht};
}

bool inListe(const Kandidatenliste& liste, int id)
{
    const std::vector<int> ids = kandidaten(liste);
    return id != 0 && std::find(ids.begin(), ids.end(), id) != ids.end();
}

void seiteUebernehmen(const Doppelpaare& vorschlag, const Kandidatenliste& liste, Doppelpaare& boxen, int paare)
{
    // Only the first `paare` pairs are touched. A proposed id of 0, or one missing from the
    // candidate list, leaves that box unchanged.
    for (std::size_t d = 1; d <= static_cast<std::size_t>(paare); ++d)
        for (std::size_t i = 1; i <= 2; ++i)
            if (inListe(liste, vorschlag[d][i]))
                boxen[d][i] = vorschlag[d][i];
}

}  // namespace

std::vector<Doppelpaare> doppelVorschlaege(const LigaDaten& liga, int team)
{
    std::vector<Doppelpaare> vorschlaege;
    if (team < 1 || team > kTeams)
        return vorschlaege;
    // Scanning back from the last fixture of the second half puts the most recent line-up first.
    // An equal line-up found later in the scan is dropped.
    for (std::size_t h = 2; h >= 1; --h)
        for (std::size_t m = kPaarungen; m >= 1; --m) {
            const PaarungEintrag& f = liga.Paarungen[h][m];
            if (f.Status != Vollstaendig || f.Heim == 0 || (f.Heim != team && f.Gast != team))
                continue;
            const Doppelpaare& doppel = f.Heim == team ? f.DoppelHeim : f.DoppelGast;
            const bool bekannt = std::any_of(
                vorschlaege.begin(), vorschlaege.end(), [&](const Doppelpaare& v) { return gleicheDoppel(v, doppel); });
            if (!bekannt)
                vorschlaege.push_back(doppel);
        }
    if (vorschlaege.empty())
        return ausKader(liga.Teams[static_cast<std::size_t>(team)]);
    return vorschlaege;
}

Doppelauswahl::Doppelauswahl(const LigaDaten& liga, const PaarungEintrag& paarung, int anzahlDoppel)
    : liga_(liga)
    , anzahlDoppel_(std::clamp(anzahlDoppel, 0, 3))
{
    heim_.team = paarung.Heim;
    gast_.team = paarung.Gast;
    heim_.vorschlaege = doppelVorschlaege(liga, paarung.Heim);
    gast_.vorschlaege = doppelVorschlaege(liga, paarung.Gast);
}

std::string Doppelauswahl::titel(Seite seite) const
{
    const int team = wahl(seite).team;
    if (team < 1 || team > kTeams)
        return {};
    return teamListenName(liga_.Teams[static_cast<std::size_t>(team)], liga_.Nummerierung);
}

std::string Doppelauswahl::nummer(Seite seite) const
{
    const SeitenWahl& w = wahl(seite);
    // Shown 1-based; with no suggestions the text is "0/0".
    const std::size_t aktuell = w.vorschlaege.empty() ? 0 : w.aktuell + 1;
    return std::to_string(aktuell) + "/" + std::to_string(w.vorschlaege.size());
}

const Doppelpaare& Doppelauswahl::aktuell(Seite seite) const
{
    // A side without suggestions gets a static all-zero line-up, so a valid reference is still
    // returned.
    static const Doppelpaare keine{};
    const SeitenWahl& w = wahl(seite);
    return w.vorschlaege.empty() ? keine : w.vorschlaege[w.aktuell];
}

std::vector<std::string> Doppelauswahl::paare(Seite seite) const
{
    std::vector<std::string> zeilen;
    const Doppelpaare& v = aktuell(seite);
    for (std::size_t d = 1; d <= static_cast<std::size_t>(anzahlDoppel_); ++d)
        zeilen.push_back(aufstellungsName(liga_, v[d][1]) + " / " + aufstellungsName(liga_, v[d][2]));
    return zeilen;
}

void Doppelauswahl::weiter(Seite seite)
{
    SeitenWahl& w = wahl(seite);
    if (!w.vorschlaege.empty())
        w.aktuell = (w.aktuell + 1) % w.vorschlaege.size();
}

void Doppelauswahl::zurueck(Seite seite)
{
    SeitenWahl& w = wahl(seite);
    if (!w.vorschlaege.empty())
        w.aktuell = (w.aktuell + w.vorschlaege.size() - 1) % w.vorschlaege.size();
}

void Doppelauswahl::uebernehmen(Aufstellung& aufstellung) const
{
    seiteUebernehmen(aktuell(Seite::Heim), aufstellung.kandidatenHeim, aufstellung.doppelHeim, anzahlDoppel_);
    seiteUebernehmen(aktuell(Seite::Gast), aufstellung.kandidatenGast, aufstellung.doppelGast, anzahlDoppel_);
}

}  // namespace brax
