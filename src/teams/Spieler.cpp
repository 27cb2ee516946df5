/*
 * Adds players to a team's roster: a new record (choices A and B), a player of another team of the
 * same club as substitute (choice C), or a walkover pseudo-player. Each change runs inside
 * sitzung.bearbeiten. SpielerHinzufuegen checks room, converts names for the league file,
 * validates surname, reserved name, birth date and same-name records. It then writes the lowest
 * free record, the first free roster place and the active stat lists, and moves an own player
 * above trailing substitutes. listeC supplies the candidates for choice C; ErsatzHinzufuegen
 * checks the chosen id against it again.
 */
#include "teams/Spieler.h"

#include "core/Dialoge.h"
#include "core/Ergebniscodes.h"
#include "core/PStr.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "teams/Geburtsdatum.h"
#include "teams/Kader.h"
#include "teams/NamenZeichen.h"
#include "teams/SpielerDatensatz.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace brax {

namespace {

// Room for one more player on the team and in the player table.
bool platzFrei(Sitzung& sitzung, int team)
{
    const LigaDaten& liga = sitzung.liga();
    // The roster limit is tested before the player table; freierSpieler returning 0 means the
    // table is full.
    if (kaderVoll(liga.Teams[team])) {
        sitzung.dialoge().fehler("Leider ist kein Platz mehr frei (Max 40 Spieler pro Team) !");
        return false;
    }
    if (freierSpieler(liga) == 0) {
        sitzung.dialoge().fehler("Leider ist kein Platz mehr frei (Max. 350 Spieler) !");
        return false;
    }
    return true;
}

std::string teamNameVon(const LigaDaten& liga, int spielerId)
{
    // Without a home place the first roster holding the player names the team; on no roster the
    // result is empty.
    int team = stammPlatz(liga, spielerId).team;
    for (int t = 1; team == 0 && t <= kTeams; ++t)
        if (kaderPlatzVon(liga.Teams[t], spielerId) != 0)
            team = t;
    return team == 0 ? std::string() : liga.Teams[team].Name.text();
}

// Each record of the same name asks whether this is somebody else.
bool namensgleicheBestaetigt(Sitzung& sitzung, const std::string& vorname, const std::string& nachname)
{
    const LigaDaten& liga = sitzung.liga();
    // Every record with the same first and surname asks once; Cancel on any of them stops the
    // adding.
    for (int id = 1; id <= kSpieler; ++id) {
        const SpielerEintrag& s = liga.Spieler[id];
        if (s.Nachname.leer() || s.Nachname.text() != nachname || s.Vorname.text() != vorname)
            continue;
        if (!sitzung.dialoge().frageOkAbbrechen(
                "Den Spieler " + vorname + " " + nachname + " gibt es bereits bei\r" + teamNameVon(liga, id)
                + ". Wollen Sie diesen Spieler als\rErsatzspieler hinzufügen, wählen sie ihn aus der Box aus.\r\r"
                  "Ist der Spieler ein ganz anderer Spieler ???\r"))
            return false;
    }
    return true;
}

void datensatzSchreiben(SpielerEintrag& s, const SpielerAngaben& a, const std::string& gebDatum)
{
    angabenUebernehmen(s, a, gebDatum);
    // A new record starts unblocked, without HES and without club change; the edit dialog's
    // gesperrt and hes are not used here.
    s.Gesperrt = 0;
    s.HES = 0;
    s.VereinsWechsel = 0;
}

void inStatListen(Sitzung& sitzung, TeamEintrag& team, int spielerId)
{
    // Months 1..5 count as spring: then list 2 takes the new player unchecked, otherwise checked;
    // lists 1 and 3 always check him.
    const bool fruehjahr = sitzung.jetzt().monat() <= 5;
    for (int l = 1; l <= 3; ++l) {
        if (team.StatListeAktiv[l] != 1)
            continue;
        // Only the first free slot (id 0) of each active list is used; a full list does not take
        // him.
        for (auto& e : team.StatListen[l])
            if (e.SpielerId == 0) {
                e.SpielerId = static_cast<Byte>(spielerId);
                e.Angehakt = (l == 2 && fruehjahr) ? 0 : 1;
                break;
            }
    }
}

bool rutschtVorbei(const LigaDaten& liga, const KaderPlatz& k)
{
    // A place is passed over when it holds the walkover player or a substitute whose record has
    // JES 0.
    return istKampflosSpieler(liga, k.SpielerId) || (k.Ersatz != 0 && liga.Spieler[k.SpielerId].JES == 0);
}

// A new own player goes above the substitutes and walkover players at the
// end of the roster.
int nachObenSchieben(LigaDaten& liga, int team, int platz)
{
    auto& kader = liga.Teams[team].Kader;
    // A new substitute stays at the end of the roster.
    if (kader[platz].Ersatz != 0)
        return platz;
    // Own places 1..8 and substitutes on 9 and 10: a new own player on 11 swaps to 10, then 9, and
    // 9 is returned.
    while (platz > 1 && rutschtVorbei(liga, kader[platz - 1])) {
        std::swap(kader[platz - 1], kader[platz]);
        ErsatzAktualisieren(liga, team, platz);
        --platz;
    }
    return platz;
}

std::optional<std::string> gebDatumFuerNeu(Sitzung& sitzung, const std::string& eingabe)
{
    const LigaDaten& liga = sitzung.liga();
    // Without GebDatPflicht the record stores today's date text instead of the typed field.
    if (liga.GebDatPflicht != 1)
        return sitzung.jetzt().text();
    auto datum = geburtsdatumPruefen(eingabe, liga.Saison);
    if (!datum)
        sitzung.dialoge().fehler("Bitte geben Sie dem Spieler ein korrektes Geburtsdatum !");
    return datum;
}

}  // namespace

void angabenUebernehmen(SpielerEintrag& s, const SpielerAngaben& a, const std::string& gebDatum)
{
    s.Nachname.setzen(a.nachname);
    s.Vorname.setzen(a.vorname);
    s.GebDatum.setzen(gebDatum);
    s.SpielerNr.setzen(a.spielerNr);
    s.Jugend = a.jugend;
    s.JES = a.jes;
    s.Sperrvermerk = a.sperrvermerk;
    s.Reserve = a.reserve;
    s.SES = a.ses;
    s.Weiblich = a.weiblich;
    s.WenigSpiele = a.wenigSpiele;
    s.JuFo = a.juFo;
}

SpielerAufnahme SpielerHinzufuegen(Sitzung& sitzung, int team, const SpielerAngaben& eingabe)
{
    return sitzung.bearbeiten("Spieler angelegt", Aenderung::fuerTeam(team), [&](LigaDaten& liga) -> SpielerAufnahme {
        Dialoge& d = sitzung.dialoge();
        // Each refusal returns a default SpielerAufnahme, i.e. gespeichert false.
        if (!teamBenutzt(liga, team) || !platzFrei(sitzung, team))
            return {};
        SpielerAngaben a = eingabe;
        // An empty surname is refused below without a question.
        if (!a.nachname.empty() && !namenFuerLigadatei(d, {&a.vorname, &a.nachname}, [&] {
                return std::vector{spielerAnzeige(a.vorname, a.nachname)};
            }))
            return {};
        // Names are cut to 25 after conversion, so the checks below see the stored form.
        a.nachname = gespeichert<25>(a.nachname);
        a.vorname = gespeichert<25>(a.vorname);
        if (a.nachname.empty()) {
            d.fehler("Bitte geben Sie einen Nachnamen an !");
            return {};
        }
        if (istReservierterName(a.nachname)) {
            d.fehler("Der Name \"Kampflos\" ist reserviert und darf nicht benutzt werden.");
            return {};
        }
        // The birth date is checked before the same-name questions, so a bad date asks nothing.
        const auto gebDatum = gebDatumFuerNeu(sitzung, a.gebDatum);
        if (!gebDatum || !namensgleicheBestaetigt(sitzung, a.vorname, a.nachname))
            return {};
        // freierSpieler cannot return 0 here, as platzFrei checked the table within this same
        // edit.
        const int id = freierSpieler(liga);
        datensatzSchreiben(liga.Spieler[id], a, *gebDatum);
        TeamEintrag& t = liga.Teams[team];
        int platz = freierKaderPlatz(t);
        t.Kader[platz].SpielerId = static_cast<Byte>(id);
        // A typed "Ersatz aus Team/Pos" (choice B) marks the place Ersatz 1.
        t.Kader[platz].Ersatz = a.ersatzPosition.empty() ? 0 : 1;
        t.Kader[platz].Position.setzen(a.ersatzPosition);
        inStatListen(sitzung, t, id);
        platz = nachObenSchieben(liga, team, platz);
        // The question comes after storing; its answer only sets weiter.
        const bool weiter = d.frageJaNein("Der Spieler " + a.vorname + " " + a.nachname
                                          + " wurde aufgenommen.\r\rWollen sie noch einen neuen Spieler aufnehmen ?");
        return {true, id, platz, weiter};
    });
}

std::vector<ListeCEintrag> listeC(const LigaDaten& liga, int team)
{
    std::vector<ListeCEintrag> liste;
    const TeamEintrag& eigenes = liga.Teams[team];
    for (int id = 1; id <= kSpieler; ++id) {
        // Skips empty records, the walkover player and anybody already on this roster.
        if (liga.Spieler[id].Nachname.leer() || istKampflosSpieler(liga, id) || kaderPlatzVon(eigenes, id) != 0)
            continue;
        int seinTeam = 0;
        // The last team holding the player is taken, and only teams whose raw Name equals this
        // team's qualify.
        for (int t = 1; t <= kTeams; ++t)
            if (kaderPlatzVon(liga.Teams[t], id) != 0)
                seinTeam = t;
        if (seinTeam == 0 || liga.Teams[seinTeam].Name.roh() != eigenes.Name.roh())
            continue;
        const TeamEintrag& s = liga.Teams[seinTeam];
        std::string text
            = liga.Spieler[id].Nachname.text() + ", " + liga.Spieler[id].Vorname.text() + " (" + s.Name.text();
        if (s.TeamNr > 1)
            text += " " + teamNumeral(s.TeamNr, liga.Nummerierung);
        liste.push_back({text + ")", id});
    }
    std::sort(liste.begin(), liste.end(), [](const auto& a, const auto& b) { return a.text < b.text; });
    return liste;
}

std::vector<ListeCEintrag> ListeCWaehlen(Sitzung& sitzung, int team)
{
    auto liste = listeC(sitzung.liga(), team);
    if (liste.empty())
        sitzung.dialoge().information("Es wurde kein weiterer Spieler (oder kein anderes Team)\rvon "
                                      + sitzung.liga().Teams[team].Name.text() + " im Datenbestand gefunden.");
    return liste;
}

bool ErsatzHinzufuegen(Sitzung& sitzung, int team, int spielerId)
{
    return sitzung.bearbeiten(
        "Ersatzspieler aufgenommen", Aenderung::fuerSpieler(team, spielerId), [&](LigaDaten& liga) -> bool {
            Dialoge& d = sitzung.dialoge();
            // The list is built again inside the edit, so an id not in it, including 0, is
            // refused.
            const auto liste = listeC(liga, team);
            const bool inListe
                = std::any_of(liste.begin(), liste.end(), [&](const auto& e) { return e.spielerId == spielerId; });
            if (!inListe) {
                d.fehler("Es steht kein Spieler zur Verfügung !");
                return false;
            }
            TeamEintrag& t = liga.Teams[team];
            if (kaderVoll(t)) {
                d.fehler("Es kann kein Spieler mehr aufgenommen werden !");
                return false;
            }
            // The home place supplies the Position text; a player without one is refused.
            const KaderOrt heim = stammPlatz(liga, spielerId);
            if (heim.team == 0) {
                d.fehler("Fehler bei der Ermittlung des Hauptvereins des Spielers");
                return false;
            }
            KaderPlatz& k = t.Kader[freierKaderPlatz(t)];
            k.SpielerId = static_cast<Byte>(spielerId);
            // Ersatz 2 marks a player taken from another team of the club.
            k.Ersatz = 2;
            k.Position.setzen(ersatzPosition(liga, heim.team, heim.platz));
            return true;
        });
}

int KampflosSpielerAnlegen(Sitzung& sitzung, int team)
{
    return sitzung.bearbeiten("Kampflos-Spieler angelegt", Aenderung::fuerTeam(team), [&](LigaDaten& liga) -> int {
        if (!teamBenutzt(liga, team) || !platzFrei(sitzung, team))
            return 0;
        const int id = freierSpieler(liga);
        // The record is cleared first, then gets surname "Kampflos" and its id as first name, e.g.
        // record 17 gets "17"; it is not moved up the roster.
        spielerFelderLeeren(liga.Spieler[id]);
        liga.Spieler[id].Nachname.setzen("Kampflos");
        liga.Spieler[id].Vorname.setzen(std::to_string(id));
        TeamEintrag& t = liga.Teams[team];
        KaderPlatz& k = t.Kader[freierKaderPlatz(t)];
        k.SpielerId = static_cast<Byte>(id);
        k.Ersatz = 0;
        k.Position.leeren();
        return id;
    });
}

}  // namespace brax
