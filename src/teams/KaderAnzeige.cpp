/*
 * Builds what the roster screen shows for one team: the text and colour class of each roster line,
 * the count of blocked names, and which commands are enabled. The colour class follows a fixed
 * priority over the player's flags. The command switches combine three things: whether the league
 * is online, whether the team slot is used, and whether its roster has players or room left.
 */
#include "teams/KaderAnzeige.h"

#include "core/Ergebniscodes.h"
#include "core/Sitzung.h"
#include "teams/Kader.h"
#include "teams/Vermerke.h"

namespace brax {

std::uint32_t kaderFarbeRGB(KaderFarbe farbe)
{
    switch (farbe) {
    // Normal falls through to the black default at the end.
    case KaderFarbe::Kampflos: return 0xFF8000;
    case KaderFarbe::Gesperrt: return 0xFF0000;
    case KaderFarbe::JES: return 0x6581A3;
    case KaderFarbe::Jugend: return 0x1A45BD;
    case KaderFarbe::Ersatz: return 0x808080;
    case KaderFarbe::Sperrvermerk: return 0x800000;
    case KaderFarbe::Weiblich: return 0x910F91;
    case KaderFarbe::Normal: break;
    }
    return 0x000000;
}

namespace {

// The checks run in priority order, so a blocked player who is also a youth player gets the
// Gesperrt colour. Walkover lines are decided in kaderZeile before this is called.
KaderFarbe farbe(const SpielerEintrag& s, const KaderPlatz& k)
{
    if (s.Gesperrt)
        return KaderFarbe::Gesperrt;
    if (s.JES)
        return KaderFarbe::JES;
    if (s.Jugend)
        return KaderFarbe::Jugend;
    if (k.Ersatz != 0 || s.Reserve || s.SES)
        return KaderFarbe::Ersatz;
    if (s.Sperrvermerk)
        return KaderFarbe::Sperrvermerk;
    if (s.Weiblich)
        return KaderFarbe::Weiblich;
    return KaderFarbe::Normal;
}

std::string markierungen(const SpielerEintrag& s)
{
    std::string m;
    const std::pair<Flag, const char*> flags[]
        = {{s.Jugend, " (JFG)"}, {s.JES, " (JES)"}, {s.Sperrvermerk, " (SPV)"}, {s.Reserve, " (RES)"},
            {s.SES, " (SES)"}, {s.Weiblich, " (w)"}, {s.JuFo, " (JFö)"}, {s.HES, " (HES)"}, {s.WenigSpiele, " (WSp)"}};
    for (const auto& [an, text] : flags)
        if (an)
            m += text;
    return m;
}

}  // namespace

KaderZeile kaderZeile(const Sitzung& sitzung, int team, int platz)
{
    const LigaDaten& liga = sitzung.liga();
    const KaderPlatz& k = liga.Teams[team].Kader[platz];
    if (istKampflosSpieler(liga, k.SpielerId))
        return {std::to_string(platz) + ". KAMPFLOS", KaderFarbe::Kampflos};
    const SpielerEintrag& s = liga.Spieler[k.SpielerId];
    // The prefix is the place number. A club change (positive or negative VereinsWechsel) replaces
    // it with an arrow, and a blocked player replaces it with "(X)", which also overrides the
    // arrow.
    std::string text = std::to_string(platz) + ".";
    if (s.VereinsWechsel > 0)
        text = "<-";
    if (s.VereinsWechsel < 0)
        text = "->";
    if (s.Gesperrt)
        text = "(X)";
    if (liga.NachnameZuerst == 1)
        text += " " + s.Nachname.text() + ", " + s.Vorname.text();
    else
        text += " " + s.Vorname.text() + " " + s.Nachname.text();
    // The position text is shown only on substitute entries of players who are neither JES nor
    // youth players.
    if (k.Ersatz != 0 && !s.JES && !s.Jugend)
        text += " (" + k.Position.text() + ")";
    text += markierungen(s);
    // Adds " (!)" when vermerkVorhanden finds a note at the player's note path.
    if (vermerkVorhanden(spielerVermerkPfad(sitzung, k.SpielerId)))
        text += " (!)";
    return {text, farbe(s, k)};
}

std::string sperrlistenText(const LigaDaten& liga, int team)
{
    int n = 0;
    // Counts the non-empty names in the team's blocked list.
    for (const auto& name : liga.Teams[team].Sperrliste)
        if (!name.leer())
            ++n;
    return std::to_string(n) + " Spieler für dieses Team gesperrt";
}

bool istLive(const LigaDaten& liga)
{
    return liga.IstLive == 1;
}

KaderSchalter kaderSchalter(const LigaDaten& liga, int team)
{
    KaderSchalter s;
    const bool live = istLive(liga);
    const bool hatTeam = teamBenutzt(liga, team);
    // Places fill from 1, so a used first place means the roster has at least one player.
    const bool hatSpieler = hatTeam && liga.Teams[team].Kader[1].SpielerId != 0;
    const bool platzFrei = hatTeam && !kaderVoll(liga.Teams[team]);
    s.aendern = !live;
    s.nurAnsehen = live;
    s.neuesTeam = !live && anzahlTeams(liga) < kTeams;
    s.teamVorhanden = hatTeam;
    s.teamAendern = !live && hatTeam;
    s.neuerSpieler = !live && platzFrei;
    // Walkover players can be added even while online, as long as the roster has room.
    s.kampflosSpieler = platzFrei;
    s.spielerBearbeiten = hatSpieler;
    s.spielerLoeschen = !live && hatSpieler;
    s.kaderPfeile = !live && hatSpieler;
    return s;
}

}  // namespace brax
