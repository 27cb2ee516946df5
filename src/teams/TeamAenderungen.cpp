/*
 * Changes to the teams of a league: moving a team up or down by swapping slots, deleting a team
 * with its players, fixtures and notes, switching the withdrawn and struck flags, and storing
 * single fields of the team data screen. Most changes run inside sitzung.bearbeiten with a label
 * and an Aenderung scope, and the lambda gets the LigaDaten to change. TeamTauschen and the two
 * arrow functions change LigaDaten directly. Time text goes through zeitNormalisieren before
 * SpielzeitSetzen stores it.
 */
#include "teams/TeamAenderungen.h"

#include "core/Dialoge.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "core/Zuruecksetzen.h"
#include "teams/Kader.h"
#include "teams/SpielerDatensatz.h"
#include "teams/Vermerke.h"

#include <algorithm>
#include <utility>

namespace brax {

void TeamTauschen(LigaDaten& liga, int a, int b)
{
    // The whole record moves, roster included, so each fixture is then rewritten to name the same
    // team at its new slot. Swapping 3 and 4 turns Heim 3, Gast 4 into Heim 4, Gast 3. The else-if
    // matters: with two plain ifs, a side just changed from a to b would be changed straight back
    // to a.
    std::swap(liga.Teams[a], liga.Teams[b]);
    for (auto& runde : liga.Paarungen)
        for (PaarungEintrag& p : runde)
            for (Byte* seite : {&p.Heim, &p.Gast}) {
                if (*seite == a)
                    *seite = static_cast<Byte>(b);
                else if (*seite == b)
                    *seite = static_cast<Byte>(a);
            }
}

int TeamNachOben(LigaDaten& liga, int team)
{
    // Slot 1 cannot move up, and an unused slot stays where it is; both cases return the slot
    // unchanged.
    if (team <= 1 || !teamBenutzt(liga, team))
        return team;
    TeamTauschen(liga, team, team - 1);
    return team - 1;
}

int TeamNachUnten(LigaDaten& liga, int team)
{
    // A team moves down only onto a used slot, so the last used team stays in place.
    if (!teamBenutzt(liga, team) || !teamBenutzt(liga, team + 1))
        return team;
    TeamTauschen(liga, team, team + 1);
    return team + 1;
}

namespace {

std::string teamMitNummer(const LigaDaten& liga, const TeamEintrag& team)
{
    // For team number 1 the numeral is empty, so the result ends with the space.
    return team.Name.text() + " " + (team.TeamNr > 1 ? teamNumeral(team.TeamNr, liga.Nummerierung) : "");
}

// The team's own players leave the league; its substitutes from other teams
// of the club only leave this roster.
void kaderAufloesen(Sitzung& sitzung, int team)
{
    sitzung.bearbeiten("Kader aufgelöst", Aenderung::fuerTeam(team), [&](LigaDaten& liga) {
        for (int s = 1; s <= kKaderPlaetze; ++s) {
            const KaderPlatz& k = liga.Teams[team].Kader[s];
            // Ersatz 2 entries are skipped here. They leave with the roster when TeamLoeschen
            // moves the deleted record to the last slot and clears it there.
            if (k.SpielerId == 0 || k.Ersatz == 2)
                continue;
            const int p = k.SpielerId;
            // The other rosters and the fixtures give up the player before his record is removed.
            ausAnderenKadernEntfernen(liga, team, p);
            SpielerAusPaarungenEntfernen(liga, p);
            spielerEntfernen(sitzung, p);
        }
    });
}

// Clears the record that the shifting leaves in the last slot, so that slot reads as unused (empty
// name). Fields not named here keep their values.
void letztenSlotLeeren(TeamEintrag& team)
{
    team.Name.leeren();
    for (auto& k : team.Kader) {
        k.SpielerId = 0;
        k.Ersatz = 0;
    }
    for (Anschrift& a : team.Anschriften)
        anschriftLeeren(a);
    team.Zurueckgezogen = 0;
    team.Gestrichen = 0;
}

}  // namespace

int TeamLoeschen(Sitzung& sitzung, int team)
{
    // Returns the slot unchanged when it is unused or the user answers no; nothing is changed in
    // either case.
    return sitzung.bearbeiten("Team gelöscht", Aenderung::von(Ligateil::Teams), [&](LigaDaten& liga) -> int {
        if (!teamBenutzt(liga, team))
            return team;
        if (!sitzung.dialoge().frageJaNein("Sollen das Team " + teamMitNummer(liga, liga.Teams[team])
                                           + " gelöscht werden ?\rAuch alle Spieler werden gelöscht !\r\r"
                                             "Es kann zu Inkonsistenzen kommen !"))
            return team;
        // Opens its own sitzung.bearbeiten inside this one.
        kaderAufloesen(sitzung, team);
        // Also for slot 16: a later team there must not find these notes.
        teamVermerkeLoeschen(sitzung, team);
        // Bubbles the deleted record down to the last slot, and each team below moves up one slot
        // with its notes. Deleting slot 5 moves 6 to 5, 7 to 6 and so on, and the deleted record
        // ends in the last slot.
        for (int s = team + 1; s <= kTeams; ++s) {
            std::swap(liga.Teams[s - 1], liga.Teams[s]);
            teamVermerkeUmbenennen(sitzung, s, s - 1);
        }
        // Fixtures of the deleted team are emptied. References to higher slots then go down by
        // one, so they follow the records moved by the loop above.
        for (int h = 1; h <= 2; ++h)
            for (int m = 1; m <= kPaarungen; ++m) {
                PaarungEintrag& p = liga.Paarungen[h][m];
                if (p.Heim == team || p.Gast == team)
                    LeerePaarung(sitzung, h, m);
                if (p.Heim > team)
                    --p.Heim;
                if (p.Gast > team)
                    --p.Gast;
            }
        letztenSlotLeeren(liga.Teams[kTeams]);
        // The first slot becomes current when any team is left.
        return anzahlTeams(liga) > 0 ? 1 : 0;
    });
}

namespace {

// Setting one flag clears the other, while clearing one leaves the other as it is. When a flag is
// set, the user may also empty every fixture of the team by setting its Heim and Gast to 0.
void spielbetriebSetzen(Sitzung& sitzung, int team, bool an, Flag TeamEintrag::*feld, Flag TeamEintrag::*anderes,
    const char* name, const char* meldung)
{
    sitzung.bearbeiten(an ? name : "Team wieder im Spielbetrieb", Aenderung::fuerTeam(team), [&](LigaDaten& liga) {
        TeamEintrag& t = liga.Teams[team];
        t.*feld = an ? 1 : 0;
        if (an)
            t.*anderes = 0;
        Dialoge& d = sitzung.dialoge();
        if (!an) {
            d.information("Das Team ist nun wieder im Spielbetrieb !");
            return;
        }
        d.information(meldung);
        if (!d.frageJaNein("Sollen alle Spiele des Teams gelöscht werden ?"))
            return;
        for (auto& runde : liga.Paarungen)
            for (PaarungEintrag& p : runde)
                if (p.Heim == team || p.Gast == team)
                    p.Heim = p.Gast = 0;
    });
}

}  // namespace

void ZurueckgezogenSetzen(Sitzung& sitzung, int team, bool an)
{
    spielbetriebSetzen(sitzung, team, an, &TeamEintrag::Zurueckgezogen, &TeamEintrag::Gestrichen, "Team zurückgezogen",
        "Achtung ! Das Team ist nun zurückgezogen !");
}

void GestrichenSetzen(Sitzung& sitzung, int team, bool an)
{
    spielbetriebSetzen(sitzung, team, an, &TeamEintrag::Gestrichen, &TeamEintrag::Zurueckgezogen, "Team gestrichen",
        "Achtung ! Das Team ist nun gestrichen !");
}

// Dots become colons first, so "20.00" and "20:00" are handled alike. Text of five or more
// characters is returned after that replacement without further checks.
std::optional<std::string> zeitNormalisieren(std::string_view eingabe)
{
    std::string t(eingabe);
    if (t.empty())
        return t;
    std::replace(t.begin(), t.end(), '.', ':');
    const auto ziffer = [](char c) { return c >= '0' && c <= '9'; };
    // Rejects a single digit after the colon, such as "20:0" or "2:5".
    if (t.size() >= 2 && t[t.size() - 2] == ':')
        return std::nullopt;
    // Four characters: digits with at most one colon. Without a colon, one is put after two
    // digits, so "2000" becomes "20:00"; "9:30" stays as it is.
    if (t.size() == 4) {
        if (!std::all_of(t.begin(), t.end(), [&](char c) { return ziffer(c) || c == ':'; })
            || std::count(t.begin(), t.end(), ':') > 1)
            return std::nullopt;
        if (t.find(':') == std::string::npos)
            t = t.substr(0, 2) + ":" + t.substr(2);
    } else if (t.size() == 3) {
        if (!std::all_of(t.begin(), t.end(), ziffer))
            return std::nullopt;
        t = t.substr(0, 1) + ":" + t.substr(1);
    }
    // Rejects one or two characters, such as "93"; empty text returned above.
    if (t.size() < 3)
        return std::nullopt;
    return t;
}

void SpieltagSetzen(Sitzung& sitzung, int team, bool zweiter, int tag)
{
    // The second day allows 0..7, the first 0..6. A value out of range is ignored and nothing is
    // stored.
    if (tag < 0 || tag > (zweiter ? 7 : 6))
        return;
    sitzung.bearbeiten("Spieltag geändert", Aenderung::fuerTeam(team), [&](LigaDaten& liga) {
        (zweiter ? liga.Teams[team].Spieltag2 : liga.Teams[team].Spieltag) = static_cast<Byte>(tag);
    });
}

void BallfarbeSetzen(Sitzung& sitzung, int team, std::string_view farbe)
{
    sitzung.bearbeiten("Ballfarbe geändert", Aenderung::fuerTeam(team),
        [&](LigaDaten& liga) { liga.Teams[team].Ballfarbe.setzen(std::string(farbe)); });
}

void VerlegBefreitSetzen(Sitzung& sitzung, int team, bool befreit)
{
    sitzung.bearbeiten("Verlegungsgebühr befreit", Aenderung::fuerTeam(team),
        [&](LigaDaten& liga) { liga.Teams[team].VerlegBefreit = befreit ? 1 : 0; });
}

std::string SpielzeitSetzen(Sitzung& sitzung, int team, bool zweite, std::string_view text)
{
    const auto zeit = zeitNormalisieren(text);
    // Invalid text still stores the field, as empty, after the error.
    if (!zeit)
        sitzung.dialoge().fehler("Die Uhrzeit ist nicht gültig !");
    const std::string gespeichert = zeit.value_or(std::string());
    sitzung.bearbeiten("Spielzeit geändert", Aenderung::fuerTeam(team), [&](LigaDaten& liga) {
        TeamEintrag& t = liga.Teams[team];
        (zweite ? t.Zeit2 : t.Zeit).setzen(gespeichert);
    });
    // Read back from the league after the edit, so the caller shows what setzen actually stored.
    return (zweite ? sitzung.liga().Teams[team].Zeit2 : sitzung.liga().Teams[team].Zeit).text();
}

}  // namespace brax
