/*
 * Fuzzes the roster screen's operations on the demo league and checks after every step that the
 * record's cross-references still hold. JaDialoge answers yes everywhere, so no confirmation stops
 * an operation. schritt uses a seeded generator to pick a team, an occupied place and one of
 * twelve operations. verletzung walks the rosters, fixtures and club-change links and returns the
 * first broken rule as text. Eight seeds of 300 steps each are run, and a failure names the seed
 * and step so the run can be replayed.
 */
#include "core/LigaDatei.h"
#include "teams/Kader.h"
#include "teams/KaderPflege.h"
#include "teams/Spieler.h"
#include "teams/SpielerBearbeiten.h"
#include "teams/TeamAenderungen.h"

#include "LigaFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>

namespace brax {
namespace {

// Says yes to everything, so every operation runs to its end.
class JaDialoge : public Dialoge {
public:
    void fehler(std::string_view) override { }
    void warnung(std::string_view) override { }
    void information(std::string_view) override { }
    bool frageJaNein(std::string_view) override { return true; }
    bool frageOkAbbrechen(std::string_view) override { return true; }
    Antwort frageJaNeinAbbrechen(std::string_view) override { return Antwort::Ja; }
    Antwort frageJaNeinAlle(std::string_view) override { return Antwort::Ja; }
};

bool spielerDa(const LigaDaten& liga, int id)
{
    // A valid id lies in 1..kSpieler and has a non-empty surname; a freed record has an empty
    // surname.
    return id >= 1 && id <= kSpieler && !liga.Spieler[id].Nachname.leer();
}

// Empty when the record is consistent, else what is wrong.
std::string verletzung(const LigaDaten& liga)
{
    for (int t = 1; t <= kTeams; ++t) {
        const auto& kader = liga.Teams[t].Kader;
        for (int s = 1; s <= kKaderPlaetze; ++s) {
            const KaderPlatz& k = kader[s];
            const std::string wo = "team " + std::to_string(t) + " place " + std::to_string(s);
            // Rosters must be packed: once a place is empty, the next place must be empty too, so
            // no gap can open.
            if (k.SpielerId == 0) {
                if (s < kKaderPlaetze && kader[s + 1].SpielerId != 0)
                    return wo + ": gap";
                continue;
            }
            if (!spielerDa(liga, k.SpielerId))
                return wo + ": free player " + std::to_string(k.SpielerId);
            // An entry with Ersatz 2 needs exactly one entry for the same player in another team
            // with Ersatz below 2, which is its home roster.
            if (k.Ersatz == 2) {
                int heime = 0;
                for (int u = 1; u <= kTeams; ++u)
                    for (const KaderPlatz& h : liga.Teams[u].Kader)
                        heime += u != t && h.SpielerId == k.SpielerId && h.Ersatz < 2;
                if (heime != 1)
                    return wo + ": substitute with " + std::to_string(heime) + " home entries";
            }
        }
    }
    for (int h = 1; h <= 2; ++h)
        for (int m = 1; m <= kPaarungen; ++m) {
            const PaarungEintrag& p = liga.Paarungen[h][m];
            if (p.Heim == 0)
                continue;
            const std::string wo = "fixture " + std::to_string(h) + "/" + std::to_string(m);
            // A used fixture must refer to two used teams.
            if (!teamBenutzt(liga, p.Heim) || !teamBenutzt(liga, p.Gast))
                return wo + ": free team";
            // Gathers every player id the fixture names: 6 singles, 3 doubles pairs and 40
            // candidates per side.
            std::vector<int> ids;
            for (int i = 1; i <= 6; ++i)
                ids.insert(ids.end(), {p.EinzelHeim[i], p.EinzelGast[i]});
            for (int d = 1; d <= 3; ++d)
                ids.insert(ids.end(), {p.DoppelHeim[d][1], p.DoppelHeim[d][2], p.DoppelGast[d][1], p.DoppelGast[d][2]});
            for (int i = 1; i <= 40; ++i)
                ids.insert(ids.end(), {p.KandidatenHeim[i], p.KandidatenGast[i]});
            for (int id : ids)
                if (id != 0 && !spielerDa(liga, id))
                    return wo + ": line-up names free player " + std::to_string(id);
        }
    for (int id = 1; id <= kSpieler; ++id) {
        // Club-change links come in pairs of opposite sign. If player 7 has link 12, player 12
        // must have link -7; if player 7 has link -12, player 12 must have link 7.
        const int link = liga.Spieler[id].VereinsWechsel;
        if (spielerDa(liga, id) && link != 0
            && (!spielerDa(liga, std::abs(link))
                || liga.Spieler[std::abs(link)].VereinsWechsel != (link > 0 ? -id : id)))
            return "player " + std::to_string(id) + ": broken club-change link";
    }
    return {};
}

// One random operation of the roster screen on a random team and place.
void schritt(Sitzung& sitzung, std::mt19937& zufall, int nr)
{
    LigaDaten& liga = ligaEinrichten(sitzung);
    const int teams = anzahlTeams(liga);
    if (teams == 0)
        return;
    // wuerfel(n) yields a number from 1 to n.
    const auto wuerfel = [&](int n) { return static_cast<int>(zufall() % static_cast<unsigned>(n)) + 1; };
    const int team = wuerfel(teams);
    // freierKaderPlatz gives the first free place, or 0 when the roster is full, so belegt is the
    // number of occupied places: free place 4 means 3 are occupied. This relies on the packed
    // rosters that verletzung checks.
    const int belegt = freierKaderPlatz(liga.Teams[team]) == 0 ? kKaderPlaetze : freierKaderPlatz(liga.Teams[team]) - 1;
    // platz 0 marks an empty roster, and every operation that needs a place is skipped in that
    // case.
    const int platz = belegt == 0 ? 0 : wuerfel(belegt);
    SpielerAngaben neu;
    neu.vorname = "V" + std::to_string(wuerfel(3));
    // Surnames repeat every seven steps, so players with the same name turn up.
    neu.nachname = "N" + std::to_string(nr % 7);
    switch (wuerfel(12)) {
    case 1: SpielerHinzufuegen(sitzung, team, neu); break;
    case 2:
        if (platz && SpielerBearbeitenOeffnen(sitzung, team, platz)) {
            SpielerDaten d = SpielerDatenLesen(sitzung, team, platz);
            d.angaben.vorname = neu.vorname;
            SpielerSpeichern(sitzung, team, platz, d);
        }
        break;
    case 3:
        if (platz)
            SpielerLoeschen(sitzung, team, platz);
        break;
    case 4: wuerfel(2) == 1 ? TeamNachOben(liga, team) : TeamNachUnten(liga, team); break;
    case 5:
        if (platz)
            Vereinswechsel(sitzung, team, platz, wuerfel(teams));
        break;
    case 6:
        if (const auto c = listeC(liga, team); !c.empty())
            ErsatzHinzufuegen(sitzung, team, c[zufall() % c.size()].spielerId);
        break;
    case 7:
        // Teams are deleted only when there are more than four, and then only one time in four, so
        // the league does not run out of teams.
        if (teams > 4 && wuerfel(4) == 1)
            TeamLoeschen(sitzung, team);
        break;
    case 8:
        if (platz)
            wuerfel(2) == 1 ? KaderNachOben(liga, team, platz) : KaderNachUnten(liga, team, platz);
        break;
    case 9: KampflosSpielerAnlegen(sitzung, team); break;
    case 10: {
        Feld<Byte, 40> liste{};
        std::vector<Byte> ids;
        // Each roster player is kept with a chance of four in five, so the sort also sees players
        // left out of the list.
        for (const KaderPlatz& k : liga.Teams[team].Kader)
            if (k.SpielerId != 0 && wuerfel(5) > 1)
                ids.push_back(k.SpielerId);
        std::shuffle(ids.begin(), ids.end(), zufall);
        std::copy(ids.begin(), ids.end(), liste.begin());
        KaderGlobalSortieren(sitzung, team, liste);
        break;
    }
    case 11: KaderAktivieren(liga); break;
    default: SpielerBereinigen(sitzung); break;
    }
}

TEST(KaderInvarianten, RandomRosterOperationsOnTheDemoLeagueKeepTheRecordConsistent)
{
    // The demo league comes from the build folder and is copied fresh into each seed's session.
    const auto demo = ligaRecordLesen(std::filesystem::path(BRAX_BUILD_DIR) / "Files" / "Test.Lga");
    ASSERT_TRUE(demo) << "the build lays out Files/Test.Lga";
    for (unsigned seed = 1; seed <= 8; ++seed) {
        test::TestSitzung t;
        JaDialoge ja;
        // The dialogs are replaced before any step runs, so every question along the way gets a
        // yes.
        t.sitzung.dialogeErsetzen(ja);
        ligaEinrichten(t.sitzung) = *demo;
        ligaEinrichten(t.sitzung).Kurzname.setzen("Inv");
        // The starting record must be consistent already; otherwise a failure would come from the
        // data rather than from an operation.
        ASSERT_EQ(verletzung(t.sitzung.liga()), "") << "demo league";
        // A fixed seed makes each run's sequence of operations the same on every run.
        std::mt19937 zufall(seed);
        for (int nr = 1; nr <= 300; ++nr) {
            schritt(t.sitzung, zufall, nr);
            const std::string fehler = verletzung(t.sitzung.liga());
            ASSERT_EQ(fehler, "") << "seed " << seed << " step " << nr;
        }
    }
}

}  // namespace
}  // namespace brax
