/*
 * Turns player ids into HTML: the escaped name, a link to the player's page, and the bracketed
 * list of marks. The walkover pseudo player, recognised by its last name, is greyed, never linked
 * and has no marks.
 */
#include "output/html/HtmlSpielerText.h"

#include "core/LigaDaten.h"
#include "core/TeamAnzeige.h"
#include "output/basis/AusgabeZellen.h"
#include "output/html/HtmlText.h"

namespace brax {

namespace {

bool istKampflos(const SpielerEintrag& s)
{
    return s.Nachname.text() == "Kampflos";
}

// A player is a substitute when any roster place of team for this player has Ersatz nonzero; team
// numbers outside 1..kTeams never make one.
bool istErsatz(const LigaDaten& liga, int team, int spielerId)
{
    if (team < 1 || team > kTeams)
        return false;
    for (const KaderPlatz& k : liga.Teams[static_cast<std::size_t>(team)].Kader)
        if (k.SpielerId == spielerId && k.Ersatz != 0)
            return true;
    return false;
}

}  // namespace

std::string spielerLabelHtml(const LigaDaten& liga, int spielerId)
{
    // Ids outside 1..kSpieler give an empty string.
    if (spielerId < 1 || spielerId > kSpieler)
        return {};
    if (istKampflos(liga.Spieler[static_cast<std::size_t>(spielerId)]))
        return "<font color=\"gray\">Kampflos</font>";
    return htmlEscape(spielerName(liga, spielerId));
}

std::string spielerLinkHtml(const LigaDaten& liga, int spielerId, const std::string& prefix)
{
    if (spielerId < 1 || spielerId > kSpieler || istKampflos(liga.Spieler[static_cast<std::size_t>(spielerId)]))
        return spielerLabelHtml(liga, spielerId);
    // The link target is prefix + "Spieler/" + the three-digit id, the same file name HtmlSpieler
    // writes for that id.
    return "<a href=\"" + prefix + "Spieler/" + htmlNummer3(spielerId) + ".htm\">" + spielerLabelHtml(liga, spielerId)
           + "</a>";
}

std::string spielerMarken(const LigaDaten& liga, int team, int spielerId, MarkenArt art)
{
    if (spielerId < 1 || spielerId > kSpieler)
        return {};
    const SpielerEintrag& s = liga.Spieler[static_cast<std::size_t>(spielerId)];
    if (istKampflos(s))
        return {};
    // The list order fixes the output order. JFö and Sperre are asked for only on team pages, and
    // HR and RR follow the sign of VereinsWechsel, so zero gives neither.
    const bool teamSeite = art == MarkenArt::Team;
    return markenInKlammern({
        {s.Sperrvermerk == 1, "SPV "},
        {s.SES == 1, "SES "},
        {s.Weiblich == 1, "w "},
        {s.Jugend == 1, "JFG "},
        {s.JES == 1, "JES "},
        {istErsatz(liga, team, spielerId), "ERS "},
        {s.Reserve == 1, "RES "},
        {s.VereinsWechsel > 0, "HR "},
        {s.VereinsWechsel < 0, "RR "},
        {teamSeite && s.JuFo == 1, "JFö "},
        {s.HES == 1, "HES "},
        {s.WenigSpiele == 1, "WSp "},
        {teamSeite && s.Gesperrt == 1, "Sperre "},
    });
}

}  // namespace brax
