/*
 * Fills the league with invented clubs. vereineAnlegen picks and orders the teams and has an
 * Aufbau write each team record, its players, roster and addresses. It then adds the special
 * roster entries in a fixed order: a first team's loan from its second team, a youth and a special
 * substitute, a walkover pseudo-player, and one club change. Aufbau holds the league and the
 * random source for all steps and keeps the set of names used so far, so names stay unique only
 * while one instance creates every player. Rosters fill their first free slot first, so the order
 * of these calls fixes roster order, and with it lineups and strengths.
 */
#include "demo/DemoVereine.h"

#include "core/Belegung.h"
#include "core/LigaDaten.h"
#include "core/TeamAnzeige.h"
#include "demo/DemoNamen.h"
#include "demo/DemoZufall.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace brax::demo {

namespace {

// nummer is 1 for a club's first team and 2 for its second.
struct Mannschaft {
    const Verein* verein;
    int nummer;
};

class Aufbau {
public:
    Aufbau(LigaDaten& liga, DemoZufall& zufall)
        : liga_(liga)
        , zufall_(zufall)
    {
    }

    int freierSpieler() const { return brax::freierSpieler(liga_); }

    // Puts the player into the first empty roster slot; if the roster is full, the player is left
    // out without notice.
    void kaderEintragen(int team, int id, Byte ersatz, const std::string& position)
    {
        for (auto& platz : liga_.Teams[team].Kader)
            if (platz.SpielerId == 0) {
                platz.SpielerId = static_cast<Byte>(id);
                platz.Ersatz = ersatz;
                platz.Position.setzen(position);
                return;
            }
    }

    // A new player with a name not yet used in the league.
    int neuerSpieler(int alter, bool weiblich)
    {
        const int id = freierSpieler();
        SpielerEintrag& s = liga_.Spieler[id];
        std::string vorname, nachname;
        // Draws first and last names until the pair is new to namen_; players created without
        // neuerSpieler (the walkover entry and the club-change copy) are not in the set.
        do {
            vorname = weiblich ? zufall_.waehle(vornamenWeiblich()) : zufall_.waehle(vornamenMaennlich());
            nachname = zufall_.waehle(nachnamen());
        } while (!namen_.insert(vorname + " " + nachname).second);
        s.Vorname.setzen(vorname);
        s.Nachname.setzen(nachname);
        // The player is born in the year Saison minus alter, on day 1..28, which exists in every
        // month; players under 18 count as youth, and half of the youths are also JuFo.
        const int jahr = liga_.Saison - alter;
        s.GebDatum.setzen(
            Datum::ausTag(jahr, static_cast<unsigned>(zufall_.zahl(1, 12)), static_cast<unsigned>(zufall_.zahl(1, 28)))
                .text());
        s.Weiblich = weiblich ? 1 : 0;
        s.Jugend = alter < 18 ? 1 : 0;
        s.JuFo = alter < 18 && zufall_.chance(50) ? 1 : 0;
        s.WenigSpiele = zufall_.chance(5) ? 1 : 0;
        return id;
    }

    void mannschaftAnlegen(int slot, const Mannschaft& m)
    {
        TeamEintrag& t = liga_.Teams[slot];
        t.Name.setzen(m.verein->kurz);
        t.NameLang.setzen(m.verein->lang);
        t.TeamNr = static_cast<Byte>(m.nummer);
        t.TeamByte3160 = 0;
        t.TeamByte3161 = 1;
        // Repeated weekday codes act as weights: 5 is drawn in 3 of 7 cases, 4 in 2, and 1 and 2
        // in one each; day 5 always starts at 18:00.
        static constexpr int tage[] = {4, 4, 5, 5, 5, 1, 2};
        static constexpr std::string_view zeiten[] = {"19:30", "20:00", "18:30", "20:15"};
        t.Spieltag = static_cast<Byte>(zufall_.waehle(tage));
        t.Zeit.setzen(t.Spieltag == 5 ? "18:00" : zufall_.waehle(zeiten));
        // A quarter of the teams get a second day at 20:00: day 4 when the first day is 1,
        // otherwise day 2.
        if (zufall_.chance(25)) {
            t.Spieltag2 = static_cast<Byte>(t.Spieltag == 1 ? 4 : 2);
            t.Zeit2.setzen("20:00");
        }
        t.Ballfarbe.setzen(zufall_.chance(20) ? "Orange" : "Weiß");
        t.Internet.setzen("www." + std::string(m.verein->domain));
        t.IndividNr.setzen(std::to_string(zufall_.zahl(100000, 999999)) + "-" + std::to_string(m.nummer));

        // Each team gets 7..12 players. From the fifth player on, 12% are youths aged 14..17; all
        // others are 19..68, and 4% are women.
        const int anzahl = zufall_.zahl(7, 12);
        for (int i = 1; i <= anzahl; ++i) {
            const bool jugend = i > 4 && zufall_.chance(12);
            const int id = neuerSpieler(jugend ? zufall_.zahl(14, 17) : zufall_.zahl(19, 68), zufall_.chance(4));
            // Beyond the eighth place a player is a reserve who rarely plays.
            liga_.Spieler[id].Reserve = i > 8 || (i == anzahl && zufall_.chance(30)) ? 1 : 0;
            // Own players go in with Ersatz 0 and no position text. Besides those beyond eighth
            // place, the last player becomes a reserve in 30% of teams, for example the seventh of
            // seven.
            kaderEintragen(slot, id, 0, "");
        }
        // Addresses come after the roster because the captain is the first roster player.
        anschriften(t, *m.verein);
    }

    void anschriften(TeamEintrag& t, const Verein& v)
    {
        // Address 1 is the captain, taken from roster slot 1; address 2 is the hall; address 3 is
        // a contact with a freshly drawn name that is not checked against namen_.
        Anschrift& kapitaen = t.Anschriften[1];
        const SpielerEintrag& erster = liga_.Spieler[t.Kader[1].SpielerId];
        kapitaen.Vorname = erster.Vorname;
        kapitaen.Name = erster.Nachname;
        kapitaen.Strasse.setzen(std::string(zufall_.waehle(strassen())) + " " + std::to_string(zufall_.zahl(1, 99)));
        kapitaen.PlzOrt.setzen(v.ort);
        kapitaen.Telefon.setzen(
            "0" + std::to_string(zufall_.zahl(7000, 9999)) + " " + std::to_string(zufall_.zahl(10000, 99999)));
        kapitaen.Mobil.setzen("0160 " + std::to_string(zufall_.zahl(1000000, 9999999)));
        kapitaen.Email.setzen("mannschaftsfuehrer@" + std::string(v.domain));

        Anschrift& halle = t.Anschriften[2];
        halle.Name.setzen(v.halle);
        halle.Strasse.setzen(std::string(zufall_.waehle(strassen())) + " " + std::to_string(zufall_.zahl(1, 40)));
        halle.PlzOrt.setzen(v.ort);

        Anschrift& leiter = t.Anschriften[3];
        leiter.Vorname.setzen(zufall_.waehle(vornamenMaennlich()));
        leiter.Name.setzen(zufall_.waehle(nachnamen()));
        leiter.PlzOrt.setzen(v.ort);
        leiter.Email.setzen("tischtennis@" + std::string(v.domain));
    }

    LigaDaten& liga_;
    DemoZufall& zufall_;
    std::set<std::string> namen_;
};

// Shuffles all clubs and takes teams minus doppelt of them, the first doppelt of which get a
// second team. For example, 10 teams give doppelt 2, so 8 clubs, two of them with two teams; 4 or
// 5 teams give one club with two teams, and fewer give none. The club list must hold at least
// teams minus doppelt entries.
std::vector<Mannschaft> mannschaftenWaehlen(DemoZufall& zufall, int teams)
{
    std::vector<const Verein*> auswahl;
    for (const Verein& v : vereine())
        auswahl.push_back(&v);
    zufall.mischen(std::span(auswahl));
    const int doppelt = teams >= 6 ? teams / 5 : (teams >= 4 ? 1 : 0);
    std::vector<Mannschaft> ergebnis;
    for (int i = 0; i < teams - doppelt; ++i) {
        ergebnis.push_back({auswahl[static_cast<std::size_t>(i)], 1});
        if (i < doppelt)
            ergebnis.push_back({auswahl[static_cast<std::size_t>(i)], 2});
    }
    // Sorting by short name, then by team number, puts a club's two teams on adjacent slots, first
    // before second, which ersatzAusZweiterMannschaft relies on.
    std::sort(ergebnis.begin(), ergebnis.end(), [](const Mannschaft& a, const Mannschaft& b) {
        return a.verein->kurz != b.verein->kurz ? a.verein->kurz < b.verein->kurz : a.nummer < b.nummer;
    });
    return ergebnis;
}

// The top player of a club's second team helps out in its first team.
void ersatzAusZweiterMannschaft(LigaDaten& liga, Aufbau& aufbau, int teams)
{
    // Only adjacent slots are compared, which relies on the sort; the loaned player gets Ersatz 2
    // and a position text made of the second-team numeral and place 1.
    for (int erste = 1; erste < teams; ++erste) {
        const TeamEintrag& zweite = liga.Teams[erste + 1];
        if (liga.Teams[erste].TeamNr == 1 && zweite.TeamNr == 2 && zweite.Name.roh() == liga.Teams[erste].Name.roh())
            aufbau.kaderEintragen(erste, zweite.Kader[1].SpielerId, 2, teamNumeral(2, liga.Nummerierung) + "/1");
    }
}

// A youth substitute and a special substitute from another division, each
// with the position text typed in.
void ersatzMitPositionstext(LigaDaten& liga, Aufbau& aufbau, DemoZufall& zufall, int teams)
{
    // The youth substitute, aged 16 and flagged JES, joins a random team with Ersatz 1; the
    // special substitute joins the next slot, wrapping from the last slot to 1 (with 8 teams, 8
    // becomes 1).
    const int jugendTeam = zufall.zahl(1, teams);
    const int jes = aufbau.neuerSpieler(16, false);
    liga.Spieler[jes].JES = 1;
    aufbau.kaderEintragen(jugendTeam, jes, 1, "Jgd/2");

    const int sesTeam = jugendTeam % teams + 1;
    const int ses = aufbau.neuerSpieler(zufall.zahl(25, 50), false);
    liga.Spieler[ses].SES = 1;
    aufbau.kaderEintragen(sesTeam, ses, 1, teamNumeral(3, liga.Nummerierung) + "/4");
}

void kampflosSpieler(LigaDaten& liga, Aufbau& aufbau, int team)
{
    // The walkover entry is recognised by the last name Kampflos, which vereinswechsel checks, and
    // carries its id as its first name; only the team passed in gets it, which is the last slot
    // here.
    const int id = aufbau.freierSpieler();
    SpielerEintrag& s = liga.Spieler[id];
    s.Nachname.setzen("Kampflos");
    s.Vorname.setzen(std::to_string(id));
    aufbau.kaderEintragen(team, id, 0, "");
}

// A player moves to another club at the turn of the halves: the record is
// copied, both records point at each other.
void vereinswechsel(LigaDaten& liga, Aufbau& aufbau, int vonTeam, int nachTeam)
{
    // Picks the last own player (Ersatz 0) in roster order that is not the walkover entry.
    int b = 0;
    for (const auto& platz : liga.Teams[vonTeam].Kader)
        if (platz.SpielerId != 0 && platz.Ersatz == 0 && liga.Spieler[platz.SpielerId].Nachname.text() != "Kampflos")
            b = platz.SpielerId;
    const int j = aufbau.freierSpieler();
    // The copy carries the same name and data under a new id. The value j on the original and -b
    // on the copy make spielberechtigt allow the original only in the first half and the copy only
    // in the second; the original stays on its old roster.
    liga.Spieler[j] = liga.Spieler[b];
    liga.Spieler[j].VereinsWechsel = static_cast<std::int16_t>(-b);
    liga.Spieler[b].VereinsWechsel = static_cast<std::int16_t>(j);
    aufbau.kaderEintragen(nachTeam, j, 0, "");
}

}  // namespace

void vereineAnlegen(LigaDaten& liga, DemoZufall& zufall, int teams)
{
    Aufbau aufbau(liga, zufall);
    const auto mannschaften = mannschaftenWaehlen(zufall, teams);
    for (int slot = 1; slot <= teams; ++slot)
        aufbau.mannschaftAnlegen(slot, mannschaften[static_cast<std::size_t>(slot - 1)]);
    ersatzAusZweiterMannschaft(liga, aufbau, teams);
    ersatzMitPositionstext(liga, aufbau, zufall, teams);
    kampflosSpieler(liga, aufbau, teams);
    // The target is the next slot, cycling round, whose name differs from the source's, so the
    // change goes to another club and not to the same club's other team.
    const int von = zufall.zahl(1, teams);
    int nach = von;
    do
        nach = nach % teams + 1;
    while (liga.Teams[nach].Name.roh() == liga.Teams[von].Name.roh());
    vereinswechsel(liga, aufbau, von, nach);
}

}  // namespace brax::demo
