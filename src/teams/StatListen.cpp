/*
 * Edits a team's three statistics lists, each holding 40 elements of a player id and a tick flag.
 * StatListenBearbeitung binds to one team slot, cleans all three lists when it is built and notes
 * which of them were empty then; enabling such a list fills it from the roster. The user works on
 * points, the visible elements numbered from 1. Ticking rewrites the list from the points, and
 * moving swaps the elements behind two points. List numbers outside 1..3 and team slots outside
 * 1..kTeams throw std::out_of_range.
 */
#include "teams/StatListen.h"

#include "core/Ergebniscodes.h"
#include "core/LigaDaten.h"

#include <stdexcept>

namespace brax {

namespace {

using Liste = Feld<StatListenEintrag, 40>;

TeamEintrag& teamSlot(LigaDaten& liga, int team)
{
    if (team < 1 || team > kTeams)
        throw std::out_of_range("team slot " + std::to_string(team));
    return liga.Teams[static_cast<std::size_t>(team)];
}

std::size_t index(int liste)
{
    if (liste < 1 || liste > 3)
        throw std::out_of_range("statistics list " + std::to_string(liste));
    return static_cast<std::size_t>(liste);
}

// The last roster slot holding the player, 0 if none.
std::size_t kaderPlatz(const TeamEintrag& team, int spielerId)
{
    // The search counts down from the last slot. s is unsigned, so --s at 1 gives 0 and ends the
    // loop.
    for (std::size_t s = kKaderPlaetze; s >= 1; --s)
        if (team.Kader[s].SpielerId == spielerId)
            return s;
    return 0;
}

// Drops elements without a player of the roster; the rest closes up.
void bereinigen(const LigaDaten& liga, const TeamEintrag& team, Liste& liste)
{
    Liste neu{};
    std::size_t n = 0;
    // An element is kept when it has a player whose record still has a surname and who is in the
    // roster. Kept elements move to 1, 2, … in their old order, and the rest become empty.
    for (const StatListenEintrag& e : liste)
        if (e.SpielerId != 0 && !liga.Spieler[e.SpielerId].Nachname.leer() && kaderPlatz(team, e.SpielerId) != 0)
            neu[++n] = e;
    liste = neu;
}

}  // namespace

StatListenBearbeitung::StatListenBearbeitung(LigaDaten& liga, int team)
    : liga_(liga)
    , team_(teamSlot(liga, team))
{
    // Inactive lists are cleaned too: the roster operations keep only active
    // lists in step, so an inactive one may name players long gone.
    for (std::size_t l = 1; l <= 3; ++l) {
        bereinigen(liga_, team_, team_.StatListen[l]);
        // Cleaning closes up each list, so an empty first element means the whole list is empty.
        leerBeimOeffnen_[l - 1] = team_.StatListen[l][1].SpielerId == 0;
    }
}

bool StatListenBearbeitung::aktiv(int liste) const
{
    return team_.StatListeAktiv[index(liste)] == 1;
}

void StatListenBearbeitung::aktivieren(int liste, bool an)
{
    const std::size_t l = index(liste);
    // The flag is taken only when the object is built. A list that was empty then is filled from
    // the roster at each switch-on, which overwrites any changes the user made since.
    if (an && leerBeimOeffnen_[l - 1])
        fuellen(liste);
    team_.StatListeAktiv[l] = an ? 1 : 0;
}

void StatListenBearbeitung::neuEinlesen(int liste)
{
    fuellen(liste);
    team_.StatListeAktiv[index(liste)] = 1;
}

void StatListenBearbeitung::fuellen(int liste)
{
    Liste& l = team_.StatListen[index(liste)];
    // Element k takes roster slot k, gaps included, and every player starts ticked.
    for (std::size_t k = 1; k <= kKaderPlaetze; ++k) {
        const Byte id = team_.Kader[k].SpielerId;
        l[k] = {id, static_cast<Byte>(id != 0 ? 1 : 0)};
    }
}

std::vector<StatListenPunkt> StatListenBearbeitung::anzeige(int liste) const
{
    if (!aktiv(liste))
        return {};
    return punkte(liste);
}

std::vector<StatListenPunkt> StatListenBearbeitung::punkte(int liste) const
{
    const Liste& l = team_.StatListen[index(liste)];
    std::vector<StatListenPunkt> p;
    // Empty elements and players for whom istKampflosSpieler holds are skipped, so point numbers
    // can differ from element numbers: with such a player at element 2, element 3 becomes point 2.
    for (std::size_t k = 1; k <= l.size(); ++k)
        if (l[k].SpielerId != 0 && !istKampflosSpieler(liga_, l[k].SpielerId))
            p.push_back({k, punktText(liste, k), l[k].Angehakt == 1});
    return p;
}

std::string StatListenBearbeitung::punktText(int liste, std::size_t element) const
{
    const Byte id = team_.StatListen[index(liste)][element].SpielerId;
    const SpielerEintrag& s = liga_.Spieler[id];
    std::string text = std::to_string(element) + ". ";
    // With NachnameZuerst 1 the text reads "3.  Muster, Max", otherwise "3.  Max Muster"; the
    // blank after the dot is doubled.
    text += liga_.NachnameZuerst == 1 ? " " + s.Nachname.text() + ", " + s.Vorname.text()
                                      : " " + s.Vorname.text() + " " + s.Nachname.text();
    const std::size_t platz = kaderPlatz(team_, id);
    if (platz == 0)
        return text;
    const KaderPlatz& k = team_.Kader[platz];
    // The second-half list shows the substitute place of youth substitutes too.
    if (k.Ersatz != 0 && (liste == 3 || s.JES == 0))
        text += " (" + k.Position.text() + ")";
    // Markers follow in this fixed order: a player with JES and Reserve set ends in " (JES)
    // (RES)".
    const std::pair<Flag, const char*> marker[] = {
        {s.JES, " (JES)"}, {s.Jugend, " (JFG)"}, {s.Sperrvermerk, " (SPV)"}, {s.Reserve, " (RES)"}, {s.SES, " (SES)"}};
    for (const auto& [flag, suffix] : marker)
        if (flag == 1)
            text += suffix;
    return text;
}

void StatListenBearbeitung::anhaken(int liste, std::size_t punkt, bool an)
{
    std::vector<StatListenPunkt> p = punkte(liste);
    if (punkt < 1 || punkt > p.size())
        return;
    p[punkt - 1].angehakt = an;
    Liste& l = team_.StatListen[index(liste)];
    const Liste alt = l;
    // The list is rebuilt from the visible points alone, so hidden elements and gaps leave it and
    // the points close up from element 1. A point number out of range changes nothing.
    l = {};
    for (std::size_t c = 1; c <= p.size(); ++c)
        l[c] = {alt[p[c - 1].element].SpielerId, static_cast<Byte>(p[c - 1].angehakt ? 1 : 0)};
}

std::size_t StatListenBearbeitung::nachOben(int liste, std::size_t punkt)
{
    return tauschen(liste, punkt, punkt - 1);
}

std::size_t StatListenBearbeitung::nachUnten(int liste, std::size_t punkt)
{
    return tauschen(liste, punkt, punkt + 1);
}

std::size_t StatListenBearbeitung::tauschen(int liste, std::size_t punkt, std::size_t mit)
{
    const std::vector<StatListenPunkt> p = punkte(liste);
    if (punkt < 1 || punkt > p.size() || mit < 1 || mit > p.size())
        return punkt;
    Liste& l = team_.StatListen[index(liste)];
    // The elements behind the two points are swapped, so a hidden element between them keeps its
    // place. The result is the point's new number, or the old one when either number is out of
    // range: nachOben on point 1 asks for point 0 and returns 1.
    std::swap(l[p[punkt - 1].element], l[p[mit - 1].element]);
    return mit;
}

std::string statListenHilfe()
{
    // Help text for the dialog; lines end in \r like the other message texts here.
    return std::string("In diesem Menü kann eine individuelle Darstellung/Auswahl der Spieler für\r")
           + "die Teamstatistiken festgelegt werden." + "\r\r"
           + "Hinrunde/Rückrunde : Die Einstellung kann getrennt für Hin und Rückrunde erfolgen." + "\r\r"
           + "Häkchen : Damit ein Spieler nicht in den Teamstatistiken erscheint, muss einfach" + "\r"
           + "          der Haken aus der Box vor dem Spielername entfernt werden." + "\r\r"
           + "Reihenfolge : Die Reihenfolge, in der die Spieler in den Statistiken erscheinen," + "\r"
           + "          kann durch die Pfeiltasten getauscht werden." + "\r";
}

}  // namespace brax
