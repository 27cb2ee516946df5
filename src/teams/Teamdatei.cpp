/*
 * Exports a team with its roster players to a binary file and imports such files into the league.
 * A file is the raw team record followed by one player record per roster slot, copied with memcpy.
 * On import, an older layout is recognised by its exact size and converted by alte_teamdatei.
 * Import reads the team into a scratch record, checks that it looks valid, refuses a team with the
 * same name and number, takes the first free slot, and then gives each roster player a new player
 * id of this league.
 */
#include "teams/Teamdatei.h"

#include "core/Belegung.h"
#include "core/DateiSchreiben.h"
#include "core/Dialoge.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "teams/AlteTeamdatei.h"

#include <cstring>
#include <fstream>
#include <limits>
#include <optional>
#include <span>
#include <system_error>

namespace brax {

namespace {

constexpr std::size_t kTeamGroesse = sizeof(TeamEintrag);
constexpr std::size_t kSpielerGroesse = sizeof(SpielerEintrag);
// Ties the file size to the two record sizes, so changing either struct fails the build instead of
// silently changing the file layout.
static_assert(kTeamGroesse + kKaderPlaetze * kSpielerGroesse == kTeamDateiGroesse);

const char* const kImportFehler = "Es trat ein Fehler auf ! Das Team konnte nicht importiert werden !";

// The name becomes one plain file name: no separators, no control
// characters, no "..", whatever the user typed as the team's name.
std::string alsDateiName(std::string name)
{
    // Slashes, backslashes, colons and control characters become '_'.
    for (char& c : name)
        if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 32)
            c = '_';
    // The first dot of each ".." is replaced and the search restarts: "..." becomes "_.." and then
    // "__.".
    for (auto pos = name.find(".."); pos != std::string::npos; pos = name.find(".."))
        name[pos] = '_';
    return name;
}

struct Datei {
    std::string bytes;
    bool alt = false;
};

// The file's size selects the layout; a file shorter than a whole record of
// the current layout cannot be read.
std::optional<Datei> dateiLesen(const std::filesystem::path& pfad)
{
    std::error_code ec;
    const auto groesse = std::filesystem::file_size(pfad, ec);
    if (ec)
        return std::nullopt;
    Datei d;
    // Only the exact old size selects the old layout. Any other size is read as the current
    // layout, and only its first kTeamDateiGroesse bytes are used.
    d.alt = groesse == kAlteTeamDateiGroesse;
    const std::size_t lesen = d.alt ? kAlteTeamDateiGroesse : kTeamDateiGroesse;
    if (groesse < lesen)
        return std::nullopt;
    std::ifstream f(pfad, std::ios::binary);
    d.bytes.resize(lesen);
    // A failed open or a short read gives nothing.
    if (!f || !f.read(d.bytes.data(), static_cast<std::streamsize>(lesen)))
        return std::nullopt;
    return d;
}

int kaderPlaetze(const Datei& d)
{
    return d.alt ? alte_teamdatei::kKaderPlaetze : kKaderPlaetze;
}

// The file's team laid over what the slot holds.
void teamUebernehmen(const Datei& d, TeamEintrag& team)
{
    if (d.alt)
        alte_teamdatei::teamUebernehmen(d.bytes, team);
    else
        std::memcpy(&team, d.bytes.data(), kTeamGroesse);
}

SpielerEintrag spielerAusDatei(const Datei& d, int k)
{
    SpielerEintrag s{};
    if (d.alt)
        alte_teamdatei::spielerUebernehmen(d.bytes, k, s);
    else
        std::memcpy(
            &s, d.bytes.data() + kTeamGroesse + static_cast<std::size_t>(k - 1) * kSpielerGroesse, kSpielerGroesse);
    // Every imported player loses the JES flag.
    s.JES = 0;
    return s;
}

// A team needs a name and a number a screen can show; random bytes rarely have both.
bool teamPlausibel(const TeamEintrag& t)
{
    return t.Name.laenge >= 1 && t.Name.laenge <= 20 && t.TeamNr >= 1 && t.TeamNr <= 15;
}

int freierTeamPlatz(const LigaDaten& liga)
{
    // The first slot with an empty name, 0 when all are used.
    for (int t = 1; t <= kTeams; ++t)
        if (liga.Teams[t].Name.leer())
            return t;
    return 0;
}

int gleichesTeam(const LigaDaten& liga, const TeamEintrag& neu)
{
    for (int t = 1; t <= kTeams; ++t) {
        const TeamEintrag& alt = liga.Teams[t];
        // Same team means the same raw name bytes and the same team number.
        if (!alt.Name.leer() && alt.Name.roh() == neu.Name.roh() && alt.TeamNr == neu.TeamNr)
            return t;
    }
    return 0;
}

// Gives every roster player of the new team a player record of this league.
// False when the player table ran full; the slots from there on are emptied.
bool spielerUebernehmen(Sitzung& sitzung, const Datei& d, int slot)
{
    return sitzung.bearbeiten("Spieler übernommen", Aenderung::von(Ligateil::Spieler), [&](LigaDaten& liga) -> bool {
        auto& kader = liga.Teams[slot].Kader;
        // The old layout has its own number of roster slots. Each occupied slot gets its record
        // from the file at the same position.
        for (int k = 1; k <= kaderPlaetze(d); ++k) {
            if (kader[k].SpielerId == 0)
                continue;
            const SpielerEintrag s = spielerAusDatei(d, k);
            // A nameless record would stay a free slot that the next player takes as well.
            if (s.Nachname.leer()) {
                kader[k].SpielerId = 0;
                continue;
            }
            // When the player table is full, this slot and all later ones are emptied, so the team
            // keeps only the players taken so far.
            const int id = freierSpieler(liga);
            if (id == 0) {
                for (int r = k; r <= kKaderPlaetze; ++r)
                    kader[r].SpielerId = 0;
                sitzung.dialoge().fehler("Es trat ein Fehler auf ! Die maximale Anzahl von Spielern wurde erreicht !");
                return false;
            }
            // The Ersatz flags of the roster stay as the file gave them.
            liga.Spieler[id] = s;
            // A walkover player carries his own id as first name.
            if (s.Nachname == "Kampflos")
                liga.Spieler[id].Vorname.setzen(std::to_string(id));
            kader[k].SpielerId = static_cast<Byte>(id);
        }
        return true;
    });
}

}  // namespace

std::string teamExportName(const TeamEintrag& team)
{
    std::string name = team.NameLang.text();
    // Team number 1 gets no suffix; others get the number as digits, not teamNumeral.
    if (team.TeamNr > 1)
        name += " " + std::to_string(team.TeamNr);
    return name;
}

std::string teamDateiName(const LigaDaten& liga, int team)
{
    // Season, space, cleaned export name and the ".Team" extension.
    return std::to_string(liga.Saison) + " " + alsDateiName(teamExportName(liga.Teams[team])) + ".Team";
}

std::string teamDateiBauen(const LigaDaten& liga, int team)
{
    // Zero-filled, so slots without a player id in 1..kSpieler leave their player record as zeros.
    std::string bytes(kTeamDateiGroesse, '\0');
    const TeamEintrag& t = liga.Teams[team];
    std::memcpy(bytes.data(), &t, kTeamGroesse);
    for (int k = 1; k <= kKaderPlaetze; ++k) {
        const int id = t.Kader[k].SpielerId;
        if (id >= 1 && id <= kSpieler)
            std::memcpy(bytes.data() + kTeamGroesse + static_cast<std::size_t>(k - 1) * kSpielerGroesse,
                &liga.Spieler[id], kSpielerGroesse);
    }
    return bytes;
}

bool TeamExportieren(Sitzung& sitzung, int team)
{
    const LigaDaten& liga = sitzung.liga();
    // An unused or out-of-range slot returns false without any dialog.
    if (team < 1 || team > kTeams || liga.Teams[team].Name.leer())
        return false;
    Dialoge& d = sitzung.dialoge();
    if (!d.frageJaNein("Soll das Team " + teamExportName(liga.Teams[team]) + " exportiert werden ?"))
        return false;
    const std::string name = teamDateiName(liga, team);
    const std::string bytes = teamDateiBauen(liga, team);
    std::error_code ec;
    // The temp folder is created if needed; a failure there or in the atomic write shows the same
    // error.
    std::filesystem::create_directories(sitzung.ordner.TempPfad, ec);
    if (ec || !writeFileAtomically(sitzung.ordner.TempPfad / name, std::as_bytes(std::span(bytes)))) {
        d.fehler("FEHLER BEIM SPEICHERN");
        return false;
    }
    d.information("Das Team wurde in der Datei \"" + name + "\" gespeichert (BRAX-Temp-Verzeichnis) !");
    return true;
}

int TeamImportieren(Sitzung& sitzung, const std::filesystem::path& pfad)
{
    return sitzung.bearbeiten("Team importiert", Aenderung::von(Ligateil::Teams), [&](LigaDaten& liga) -> int {
        Dialoge& d = sitzung.dialoge();
        const auto datei = dateiLesen(pfad);
        // A scratch record, so the league is not touched until every check has passed.
        TeamEintrag kopf{};
        if (datei)
            teamUebernehmen(*datei, kopf);
        if (!datei || !teamPlausibel(kopf)) {
            d.fehler(kImportFehler);
            return 0;
        }
        if (const int gleich = gleichesTeam(liga, kopf)) {
            d.warnung("Es gibt bereits ein Team " + liga.Teams[gleich].Name.text() + " ("
                      + teamNumeral(kopf.TeamNr, liga.Nummerierung) + ") !\rDer Import wurde abgebrochen !");
            return 0;
        }
        const int slot = freierTeamPlatz(liga);
        if (slot == 0) {
            d.fehler("Es trat ein Fehler auf ! Die maximale Zahl für Teams wurde überschritten !");
            return 0;
        }
        teamUebernehmen(*datei, liga.Teams[slot]);
        // The slot is returned even when the player table ran full; the team then stays with the
        // emptied slots, and only the error of spielerUebernehmen is shown.
        if (spielerUebernehmen(sitzung, *datei, slot))
            d.information("Die Mannschaft wurde erfolgreich importiert");
        return slot;
    });
}

}  // namespace brax
