/*
 * Checks and stores a team's naming as typed in the dialog, both for a new team and for a rename.
 * Both entry points run their work inside sitzung.bearbeiten with a change record. pruefen
 * validates the number and the name and cuts the texts to their stored lengths, vorhanden rejects
 * a name and number pair that another slot already uses, and speichern writes the fields. Creating
 * a team also picks the lowest free slot, may offer to split a trailing number off the name, and
 * clears the slot's roster, statistics, addresses and lock lists.
 */
#include "teams/Teams.h"

#include "core/Dialoge.h"
#include "core/PStr.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "core/Text.h"
#include "core/Zuruecksetzen.h"
#include "teams/NamenZeichen.h"

#include <optional>

namespace brax {

namespace {

// Characters of the text a PStr<N> keeps.
template <std::size_t N>
std::size_t zeichen(const std::string& text)
{
    // Counts the result of converting with the limit N, so a name is judged by the length it would
    // have once stored.
    return utf8NachCp1252(text, N).size();
}

// Digits only; 0 for "not an integer", a large value for more than 9 digits.
std::optional<long> ganzzahl(std::string_view text)
{
    // Blanks around the text are stripped first, so " 7 " gives 7; a sign, a point or an inner
    // blank gives nullopt.
    text = ohneRand(text);
    if (text.empty())
        return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9')
            return std::nullopt;
    // Beyond 9 digits stol is not called, so the value always fits a long. Leading zeros count
    // too: "0000000003" has 10 digits and returns 1000000000, which the caller then rejects as
    // above 15.
    if (text.size() > 9)
        return 1000000000L;
    return std::stol(std::string(text));
}

// The checked naming, already cut by gespeichert to 20, 35 and 10 characters; nummer is 1..15.
struct Benennung {
    std::string name;
    std::string nameLang;
    std::string extra;
    int nummer = 0;
};

// Reports only the first failing rule, as an error dialog, and returns nullopt. The order is:
// number present and nonzero ("" and "0" get the same message), at most 15, name at least 3
// characters, then namenFuerLigadatei.
std::optional<Benennung> pruefen(Sitzung& sitzung, const TeamAngaben& a)
{
    Dialoge& d = sitzung.dialoge();
    const auto nr = ganzzahl(a.nummer);
    if (!nr || *nr == 0) {
        d.fehler("Geben sie bitte eine korrekte Teamnummer an !");
        return std::nullopt;
    }
    if (*nr > 15) {
        d.fehler("Die maximale Teamnummer ist 15 !");
        return std::nullopt;
    }
    if (zeichen<20>(a.name) < 3) {
        d.fehler("Der Teamname muß mindestens 3 Zeichen lang sein !");
        return std::nullopt;
    }
    std::string name = a.name, nameLang = a.nameLang;
    // The lambda reads the local copies by reference, so it lists them as they are when it is
    // called: only the name when the long name is empty or equal to it.
    if (!namenFuerLigadatei(d, {&name, &nameLang}, [&] {
            return nameLang.empty() || nameLang == name ? std::vector{name} : std::vector{name, nameLang};
        }))
        return std::nullopt;
    // The number is already proven to be 1..15, so the cast loses nothing.
    return Benennung{gespeichert<20>(name), gespeichert<35>(nameLang), gespeichert<10>(a.extra), static_cast<int>(*nr)};
}

// A clash is a used slot, other than ausser, with the same stored name and number. Slots start at
// 1, so ausser 0 compares with every team; a rename passes its own slot so that keeping the old
// name is allowed.
bool vorhanden(Sitzung& sitzung, const Benennung& b, int ausser)
{
    const LigaDaten& liga = sitzung.liga();
    for (int t = 1; t <= kTeams; ++t) {
        const TeamEintrag& team = liga.Teams[t];
        if (t != ausser && !team.Name.leer() && team.Name.text() == b.name && team.TeamNr == b.nummer) {
            sitzung.dialoge().fehler(b.name + " " + teamNumeral(b.nummer, liga.Nummerierung) + " existiert bereits !");
            return true;
        }
    }
    return false;
}

void speichern(TeamEintrag& team, const Benennung& b)
{
    team.Name.setzen(b.name);
    // A long name under 3 characters, empty included, is replaced by the short name.
    team.NameLang.setzen(zeichen<35>(b.nameLang) < 3 ? b.name : b.nameLang);
    team.TeamNr = static_cast<Byte>(b.nummer);
    team.IndividNr.setzen(b.extra);
}

// "Dackeldorf 3" with number 1: the club is probably "Dackeldorf", team 3.
// Numbers a team cannot have are not offered.
void aufteilenAnbieten(Sitzung& sitzung, Benennung& b)
{
    // The text after the first blank must be a whole number 1..15. "Dackeldorf 3" offers club
    // "Dackeldorf", team 3; "Bad Dackeldorf 3" offers nothing, because "Dackeldorf 3" is not a
    // number.
    const auto blank = b.name.find(' ');
    if (b.nummer != 1 || blank == std::string::npos)
        return;
    const auto nr = ganzzahl(std::string_view(b.name).substr(blank + 1));
    if (!nr || *nr < 1 || *nr > 15)
        return;
    const std::string verein(ohneRand(std::string_view(b.name).substr(0, blank)));
    if (!sitzung.dialoge().frageJaNein(
            "Meinen Sie vielleicht :\r\rVerein :     " + verein + "\rTeam-Nr : " + std::to_string(*nr)))
        return;
    // A long name that only repeated the short name follows the split; a distinct long name is
    // kept.
    if (b.nameLang == b.name)
        b.nameLang = verein;
    b.name = verein;
    b.nummer = static_cast<int>(*nr);
}

// Clears roster places, every statistics list and its active flag, the addresses, both lock lists
// and the withdrawn and struck markers, so a reused slot carries nothing of an earlier team.
void teamZustandZuruecksetzen(TeamEintrag& team)
{
    for (auto& platz : team.Kader) {
        platz.SpielerId = 0;
        platz.Ersatz = 0;
    }
    for (auto& liste : team.StatListen)
        for (auto& e : liste)
            e = {};
    for (auto& aktiv : team.StatListeAktiv)
        aktiv = 0;
    for (Anschrift& a : team.Anschriften)
        anschriftLeeren(a);
    team.TeamByte3160 = 0;
    team.TeamByte3161 = 1;
    for (auto& s : team.Sperrliste)
        s.leeren();
    for (auto& s : team.SperrlisteNr)
        s.leeren();
    team.Zurueckgezogen = 0;
    team.Gestrichen = 0;
}

}  // namespace

// Any rejection returns a default TeamAufnahme, with gespeichert false and team 0.
TeamAufnahme TeamAnlegen(Sitzung& sitzung, const TeamAngaben& angaben)
{
    return sitzung.bearbeiten("Team angelegt", Aenderung::von(Ligateil::Teams), [&](LigaDaten& liga) -> TeamAufnahme {
        auto b = pruefen(sitzung, angaben);
        if (!b || vorhanden(sitzung, *b, 0))
            return {};
        int slot = 0;
        // Scanning down and overwriting slot at each empty entry leaves the lowest empty slot.
        for (int t = kTeams; t >= 1; --t)
            if (liga.Teams[t].Name.leer())
                slot = t;
        if (slot == 0) {
            sitzung.dialoge().fehler("Es ist ein Fehler augetreten. Es kann kein Team aufgenommen werden.");
            return {};
        }
        const std::string vorher = b->name;
        aufteilenAnbieten(sitzung, *b);
        // A changed name means the user accepted the split offer.
        if (b->name != vorher) {
            // The split name must pass the same checks as a typed one.
            if (zeichen<20>(b->name) < 3) {
                sitzung.dialoge().fehler("Der Teamname muß mindestens 3 Zeichen lang sein !");
                return {};
            }
            if (vorhanden(sitzung, *b, 0))
                return {};
        }
        // The naming is written before the reset; the reset does not touch Name, NameLang, TeamNr
        // or IndividNr.
        TeamEintrag& team = liga.Teams[slot];
        speichern(team, *b);
        teamZustandZuruecksetzen(team);
        TeamAufnahme ergebnis{true, slot, false};
        // The lowest free slot being kTeams means every other slot is used, so after filling it no
        // further team is offered.
        if (slot < kTeams)
            ergebnis.weiter = sitzung.dialoge().frageJaNein(
                "Der Verein " + b->name + " wurde aufgenommen.\rWollen sie noch einen neuen Verein aufnehmen ?");
        return ergebnis;
    });
}

// A rename neither offers the split nor resets the team state; only the naming fields change, and
// the change record covers just this team.
bool TeamUmbenennen(Sitzung& sitzung, int team, const TeamAngaben& angaben)
{
    return sitzung.bearbeiten("Team umbenannt", Aenderung::fuerTeam(team), [&](LigaDaten& liga) -> bool {
        auto b = pruefen(sitzung, angaben);
        if (!b || vorhanden(sitzung, *b, team))
            return false;
        speichern(liga.Teams[team], *b);
        return true;
    });
}

}  // namespace brax
