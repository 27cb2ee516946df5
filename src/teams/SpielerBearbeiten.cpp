/*
 * Serves the player edit dialog for one roster place: opening, reading, saving, deleting and the
 * club change. Opening may turn a substitute taken from another team (Ersatz 2) into an own player
 * and remove his home entry after a question. SpielerDatenLesen fills SpielerDaten, and
 * SpielerSpeichern converts and validates them before writing record, roster place and note file.
 * SpielerLoeschen removes the player from every roster, the record and the pairings.
 * Vereinswechsel copies the record into a free slot and links both through VereinsWechsel. Every
 * change runs inside sitzung.bearbeiten.
 */
#include "teams/SpielerBearbeiten.h"

#include "core/Dialoge.h"
#include "core/Ergebniscodes.h"
#include "core/PStr.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "teams/Geburtsdatum.h"
#include "teams/Kader.h"
#include "teams/KaderAnzeige.h"
#include "teams/NamenZeichen.h"
#include "teams/SpielerDatensatz.h"
#include "teams/Vermerke.h"

#include <cstring>

namespace brax {

namespace {

// Name and numeral as the player messages write a team; no numeral for team 1.
std::string teamImSatz(const LigaDaten& liga, int team)
{
    const TeamEintrag& t = liga.Teams[team];
    return t.Name.text() + " " + (t.TeamNr > 1 ? teamNumeral(t.TeamNr, liga.Nummerierung) : "");
}

void zumStammspielerMachen(LigaDaten& liga, int team, int platz)
{
    // An own player carries no "Team/Pos", so the position text is cleared with the flag.
    KaderPlatz& k = liga.Teams[team].Kader[platz];
    k.Ersatz = 0;
    k.Position.leeren();
}

// Another record of this name that is an own player somewhere: its team, or 0.
int namensgleicherStammspieler(
    const LigaDaten& liga, int spielerId, const std::string& vorname, const std::string& nachname)
{
    // Only same-name records with a home place block the name; one that is a substitute everywhere
    // does not.
    for (int id = 1; id <= kSpieler; ++id) {
        const SpielerEintrag& s = liga.Spieler[id];
        if (id == spielerId || s.Nachname.leer() || s.Nachname.text() != nachname || s.Vorname.text() != vorname)
            continue;
        if (const KaderOrt ort = stammPlatz(liga, id); ort.team != 0)
            return ort.team;
    }
    return 0;
}

bool angabenGueltig(Sitzung& sitzung, int spielerId, const SpielerAngaben& a, std::string& gebDatum)
{
    const LigaDaten& liga = sitzung.liga();
    Dialoge& d = sitzung.dialoge();
    if (a.nachname.empty()) {
        d.fehler("Bitte geben Sie dem Spieler einen Nachnamen !");
        return false;
    }
    if (istReservierterName(a.nachname)) {
        d.fehler("Der Name \"Kampflos\" ist reserviert und darf nicht benutzt werden.");
        return false;
    }
    // By default the stored birth date is kept; with GebDatPflicht the checked entry replaces it.
    gebDatum = liga.Spieler[spielerId].GebDatum.text();
    if (liga.GebDatPflicht == 1) {
        const auto datum = geburtsdatumPruefen(a.gebDatum, liga.Saison);
        if (!datum) {
            d.fehler("Bitte geben Sie dem Spieler ein korrektes Geburtsdatum !");
            return false;
        }
        gebDatum = *datum;
    }
    const SpielerEintrag& s = liga.Spieler[spielerId];
    // The clash check runs only when a name changed, so saving an unchanged name never fails on an
    // existing namesake.
    if (a.vorname != s.Vorname.text() || a.nachname != s.Nachname.text()) {
        if (const int team = namensgleicherStammspieler(liga, spielerId, a.vorname, a.nachname)) {
            d.fehler("Es existiert bereits ein Spieler mit\rdiesem Namen bei " + liga.Teams[team].Name.text() + ".");
            return false;
        }
    }
    return true;
}

}  // namespace

bool SpielerBearbeitenOeffnen(Sitzung& sitzung, int team, int platz)
{
    return sitzung.bearbeiten(
        "Spieler als Stammspieler übernommen", Aenderung::von(Ligateil::Teams), [&](LigaDaten& liga) -> bool {
            KaderPlatz& k = liga.Teams[team].Kader[platz];
            // True lets the dialog open; false comes from an empty place, the walkover player or a
            // declined question.
            if (k.SpielerId == 0)
                return false;
            if (istKampflosSpieler(liga, k.SpielerId)) {
                sitzung.dialoge().fehler("Der \"Kampflos\"-Spieler kann nicht editiert werden.");
                return false;
            }
            // Kept online the player is only viewed: opening must not move him between rosters.
            if (istLive(liga))
                return true;
            // Values above 2 are stored as 0, i.e. as an own player.
            if (k.Ersatz > 2)
                k.Ersatz = 0;
            // Ersatz 0 and 1 open without any change; only Ersatz 2 leads to the question.
            if (k.Ersatz != 2)
                return true;
            const KaderOrt heim = stammPlatz(liga, k.SpielerId, team);
            // Without a home entry there is nobody to take the player from.
            if (heim.team != 0) {
                const SpielerEintrag& s = liga.Spieler[k.SpielerId];
                if (!sitzung.dialoge().frageJaNein("Der Spieler " + vornameNachname(s) + " spielt bei "
                                                   + teamImSatz(liga, heim.team)
                                                   + ".\rSoll der Spieler dort gelöscht und bei\r"
                                                   + teamImSatz(liga, team) + " als Stammspieler hinzugefügt werden ?"))
                    return false;
                // The home entry is removed first, so after the conversion the player has his home
                // place only on this team.
                EintragEntfernen(liga, heim.team, heim.platz);
            }
            zumStammspielerMachen(liga, team, platz);
            ErsatzAktualisieren(liga, team, platz);
            return true;
        });
}

SpielerDaten SpielerDatenLesen(const Sitzung& sitzung, int team, int platz)
{
    const LigaDaten& liga = sitzung.liga();
    const KaderPlatz& k = liga.Teams[team].Kader[platz];
    const SpielerEintrag& s = liga.Spieler[k.SpielerId];
    SpielerDaten d;
    SpielerAngaben& a = d.angaben;
    a.vorname = s.Vorname.text();
    a.nachname = s.Nachname.text();
    // The birth date is shown only with GebDatPflicht; SpielerSpeichern keeps the stored value
    // otherwise.
    if (liga.GebDatPflicht == 1)
        a.gebDatum = s.GebDatum.text();
    if (k.Ersatz != 0)
        a.ersatzPosition = k.Position.text();
    a.spielerNr = s.SpielerNr.text();
    a.jugend = s.Jugend;
    a.jes = s.JES;
    a.sperrvermerk = s.Sperrvermerk;
    a.reserve = s.Reserve;
    a.ses = s.SES;
    a.weiblich = s.Weiblich;
    a.wenigSpiele = s.WenigSpiele;
    a.juFo = s.JuFo;
    a.gesperrt = s.Gesperrt;
    a.hes = s.HES;
    // The note is read from a file per player id rather than from the record.
    d.vermerk = vermerkLesen(spielerVermerkPfad(sitzung, k.SpielerId));
    d.vereinsWechsel = s.VereinsWechsel != 0;
    return d;
}

bool SpielerSpeichern(Sitzung& sitzung, int team, int platz, const SpielerDaten& daten)
{
    return sitzung.bearbeiten("Spieler bearbeitet", Aenderung::fuerTeam(team), [&](LigaDaten& liga) -> bool {
        // In a live league saving writes nothing but still returns true.
        if (liga.IstLive == 1)
            return true;
        KaderPlatz& k = liga.Teams[team].Kader[platz];
        const int id = k.SpielerId;
        SpielerAngaben a = daten.angaben;
        if (!a.nachname.empty() && !namenFuerLigadatei(sitzung.dialoge(), {&a.vorname, &a.nachname}, [&] {
                return std::vector{spielerAnzeige(a.vorname, a.nachname)};
            }))
            return false;
        a.vorname = gespeichert<25>(a.vorname);
        a.nachname = gespeichert<25>(a.nachname);
        // Without GebDatPflicht the birth date is not shown and keeps its value.
        std::string gebDatum;
        // Conversion and the 25-character cut come first, so validation sees the stored names; an
        // empty place is refused here.
        if (id == 0 || !angabenGueltig(sitzung, id, a, gebDatum))
            return false;
        SpielerEintrag& s = liga.Spieler[id];
        angabenUebernehmen(s, a, gebDatum);
        // Only this dialog stores gesperrt and hes into the record.
        s.Gesperrt = a.gesperrt;
        s.HES = a.hes;
        // Ersatz is recomputed from the position text: any text gives 1, an empty one 0.
        k.Ersatz = a.ersatzPosition.empty() ? 0 : 1;
        k.Position.setzen(a.ersatzPosition);
        const auto pfad = spielerVermerkPfad(sitzung, id);
        // The note file is deleted first and written again only with text, so an empty note leaves
        // no file; a write error shows a message yet the edit still returns true.
        vermerkLoeschen(pfad);
        if (!daten.vermerk.empty() && !vermerkSchreiben(pfad, daten.vermerk))
            sitzung.dialoge().fehler("Es trat ein Fehler auf !");
        ErsatzAktualisieren(liga, team, platz);
        return true;
    });
}

bool SpielerLoeschen(Sitzung& sitzung, int team, int platz)
{
    return sitzung.bearbeiten("Spieler gelöscht", Aenderung::fuerTeam(team), [&](LigaDaten& liga) -> bool {
        Dialoge& d = sitzung.dialoge();
        const KaderPlatz& k = liga.Teams[team].Kader[platz];
        const int id = k.SpielerId;
        if (id == 0)
            return false;
        const std::string name = vornameNachname(liga.Spieler[id]);
        // A substitute taken from another team only loses this roster place; his record stays.
        if (k.Ersatz == 2) {
            if (!d.frageJaNein("Soll der Ersatzspieler " + name + " wirklich entfernt werden ?"))
                return false;
            EintragEntfernen(liga, team, platz);
            return true;
        }
        const bool kampflos = istKampflosSpieler(liga, id);
        if (!d.frageJaNein(kampflos
                               ? std::string("Soll der \"Kampflos\"-Spieler gelöscht werden ?")
                               : "Soll der Spieler " + name
                                     + " wirklich gelöscht werden ?\rAchtung !! Dies kann zu Fehlern im Datenbestand "
                                       "führen !!"))
            return false;
        bool anderswo = false;
        for (int u = 1; u <= kTeams; ++u)
            anderswo = anderswo || (u != team && kaderPlatzVon(liga.Teams[u], id) != 0);
        // A player also on other rosters is removed there only after OK, since the record itself
        // goes next.
        if (anderswo) {
            if (!d.frageOkAbbrechen("Der Spieler existiert auch bei anderen Teams als Ersatzspieler.\r"
                                    "Der Spieler wird überall gelöscht !"))
                return false;
            ausAnderenKadernEntfernen(liga, team, id);
        }
        // Record, pairings and finally this roster place are removed in that order.
        spielerEntfernen(sitzung, id);
        if (SpielerAusPaarungenEntfernen(liga, id))
            d.information("Der Spieler wurde aus mindestens einer Spielpaarung gelöscht !");
        EintragEntfernen(liga, team, platz);
        return true;
    });
}

std::vector<std::string> vereinswechselTeams(const LigaDaten& liga)
{
    std::vector<std::string> teams;
    // Team names in order 1..anzahlTeams, as teamListenName writes them.
    for (int t = 1; t <= anzahlTeams(liga); ++t)
        teams.push_back(teamListenName(liga.Teams[t], liga.Nummerierung));
    return teams;
}

std::string vereinswechselTitel(const LigaDaten& liga, int spielerId)
{
    return "Der Spieler " + vornameNachname(liga.Spieler[spielerId]) + " wechselt zu :";
}

bool Vereinswechsel(Sitzung& sitzung, int team, int platz, int zielTeam)
{
    return sitzung.bearbeiten("Vereinswechsel", Aenderung::von(Ligateil::Teams), [&](LigaDaten& liga) -> bool {
        Dialoge& d = sitzung.dialoge();
        // A copy of the place, so the new roster entry can take its Ersatz and Position.
        const KaderPlatz k = liga.Teams[team].Kader[platz];
        const int b = k.SpielerId;
        // An empty place, a substitute (Ersatz 2 or more), the walkover player and a record that
        // already has a VereinsWechsel all get this message.
        if (b == 0 || k.Ersatz >= 2 || istKampflosSpieler(liga, b) || liga.Spieler[b].VereinsWechsel != 0) {
            d.fehler("Der Spieler hat den Verein gewechselt");
            return false;
        }
        // Choosing the same team ends the edit with true and no change.
        if (zielTeam == team)
            return true;
        if (!teamBenutzt(liga, zielTeam))
            return false;
        TeamEintrag& ziel = liga.Teams[zielTeam];
        if (kaderVoll(ziel)) {
            d.fehler("In der Mannschft ist kein Platz mehr frei !");
            return false;
        }
        const int j = freierSpieler(liga);
        if (j == 0) {
            d.fehler("Es ist leider kein Platz für neue Spieler frei !");
            return false;
        }
        if (!d.frageJaNein("Soll der Spieler wirklich die Mannschaft wechseln ?"))
            return false;
        // Player 12 with free record 40: record 40 becomes his copy with VereinsWechsel -12,
        // record 12 gets 40 and stays on the old roster.
        std::memcpy(&liga.Spieler[j], &liga.Spieler[b], sizeof(SpielerEintrag));
        liga.Spieler[j].VereinsWechsel = static_cast<std::int16_t>(-b);
        liga.Spieler[b].VereinsWechsel = static_cast<std::int16_t>(j);
        // The target roster's first free place gets the old place's flags with the new record's
        // id.
        KaderPlatz& neu = ziel.Kader[freierKaderPlatz(ziel)];
        neu = k;
        neu.SpielerId = static_cast<Byte>(j);
        d.information("Der Spieler spielt jetzt für " + teamListenName(ziel, liga.Nummerierung)
                      + "\r\rDer Spieler wird allerdings bei beiden Vereinen geführt.\r"
                        "Aus Kompatibilitätsgründen muss der Spieler weiterhin\rbei "
                      + teamListenName(liga.Teams[team], liga.Nummerierung) + " im Datenbestand bleiben !");
        return true;
    });
}

}  // namespace brax
