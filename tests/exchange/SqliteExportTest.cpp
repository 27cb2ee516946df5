/*
 * Tests the SQLite export of a demo league. AccessExport writes a .db file from the session for a
 * half index and returns its path, or nothing on failure. Each test reads the file back through
 * sqliteAbfrage and compares row counts and field values with the league records and with the
 * active game system. The session's dialog log shows whether the export reported anything. Several
 * tests change fixtures or players first and then export, so the values they check come from those
 * changes.
 */
#include "exchange/SqliteExport.h"

#include "ExportDemo.h"
#include "SqliteAbfrage.h"
#include "core/Sitzung.h"
#include "systems/SystemKatalog.h"

#include <gtest/gtest.h>

namespace brax::test {
namespace {

namespace fs = std::filesystem;
using Zeilen = std::vector<std::vector<std::string>>;

// Renders a number as SQLite text, so that counts and IDs compare as strings against query
// results.
std::string z(long long n)
{
    return std::to_string(n);
}

// The table name may carry a WHERE clause, as the callers do, because it is pasted after FROM.
std::string anzahl(const fs::path& db, const std::string& tabelle)
{
    const Zeilen r = sqliteAbfrage(db, "SELECT COUNT(*) FROM " + tabelle);
    // A failed query returns no rows, so "?" makes the comparison fail visibly instead of indexing
    // an empty result.
    return r.empty() ? "?" : r[0][0];
}

TEST(SqliteExport, EveryTableHoldsItsRowsOfTheLeague)
{
    for (const int halbIndex : {0, 1, 2}) {
        SCOPED_TRACE(halbIndex);
        ExportDemo d;
        // The returned value is the ID of a round-1 fixture, used below as PaarID.
        const int neunSieben = d.neunZuSiebenMitDoppeltKampflos();
        const auto db = AccessExport(d.t.sitzung, halbIndex);
        ASSERT_TRUE(db) << testing::PrintToString(d.t.dialoge.texte());
        // Each name is indexed by halbIndex: 0 gives the plain league name, 1 and 2 add the half.
        const char* namen[] = {"Demo_20261213.db", "Demo_Hinrunde_20261213.db", "Demo_Rückrunde_20261213.db"};
        EXPECT_EQ(db->filename(), namen[halbIndex]);
        const ErwarteteZeilen e = erwarteteZeilen(d.liga(), halbIndex, halbIndex == 2 ? 0 : 1);
        EXPECT_EQ(anzahl(*db, "Teams"), z(e.teams));
        EXPECT_EQ(anzahl(*db, "Spieler"), z(e.spieler));
        EXPECT_EQ(anzahl(*db, "SpielerZuordnung"), z(e.kaderplaetze));
        EXPECT_EQ(anzahl(*db, "Paarungen"), z(e.paarungen));
        EXPECT_EQ(anzahl(*db, "Einzel"), z(e.einzel));
        if (halbIndex != 2) {
            // 17 rows, one per game position, are expected for the round-1 fixture with walkover
            // players; RowsCarryTheRecordsValues reads positions 1, 4, 5 and 17 of the same
            // fixture. It is checked only when halbIndex is not 2.
            EXPECT_EQ(anzahl(*db, "Einzel WHERE Runde = 1 AND PaarID = " + z(neunSieben)), "17");
        }
        // A successful export leaves no message in the dialog log.
        EXPECT_TRUE(d.t.dialoge.meldungen.empty());
    }
}

TEST(SqliteExport, RowsCarryTheRecordsValues)
{
    ExportDemo d;
    LigaDaten& liga = d.liga();
    const int m = d.neunZuSiebenMitDoppeltKampflos();
    PaarungEintrag& kampflos = d.paarung(2, 3);
    // With Kampflos 2 the expected row gives the walkover points to the home side, 0 to the guest,
    // and stores 1 in the Kampflos column.
    kampflos.Kampflos = 2;
    // Status 3 keeps the fixture in Paarungen but gives it no rows in Einzel, as checked below.
    d.paarung(2, 4).Status = 3;
    SpielerEintrag& s = liga.Spieler[liga.Teams[1].Kader[1].SpielerId];
    // The birth date is set without leading zeros; the database holds it with day and month padded
    // to two digits.
    s.GebDatum.setzen("5.3.1985");
    s.Weiblich = 1;
    const auto db = AccessExport(d.t.sitzung, 0);
    ASSERT_TRUE(db);
    // The system is activated after the export only so that the test can read the league's
    // walkover score.
    activateSystem(d.t.sitzung, liga.SpielSystem);
    const std::string n = z(d.t.sitzung.aktiv.KampflosPunkte);

    const Zeilen teams = sqliteAbfrage(*db, "SELECT ID, Teamname, TeamNr FROM Teams WHERE ID = 1");
    EXPECT_EQ(teams, (Zeilen{{"1", liga.Teams[1].Name.text(), z(liga.Teams[1].TeamNr)}}));
    const int id = liga.Teams[1].Kader[1].SpielerId;
    EXPECT_EQ(
        sqliteAbfrage(*db, "SELECT SpielerNachname, SpielerVorname, Weiblich, SpielerNummer, GebDatum FROM Spieler "
                           "WHERE ID = "
                               + z(id)),
        (Zeilen{{s.Nachname.text(), s.Vorname.text(), "1", s.SpielerNr.text(), "05.03.1985"}}));
    EXPECT_EQ(
        sqliteAbfrage(*db, "SELECT SpielerID, Ersatzteam FROM SpielerZuordnung WHERE TeamID = 1 AND SplPosition = 1"),
        (Zeilen{{z(id), liga.Teams[1].Kader[1].Position.text()}}));
    // The second half's fixture numbers go on after the first half.
    EXPECT_EQ(sqliteAbfrage(*db, "SELECT SpielNr, Datum, HeimteamID, AuswTeamID, PunkteHeim, PunkteAusw, Kampflos "
                                 "FROM Paarungen WHERE Runde = 2 AND ID = 3"),
        (Zeilen{
            {z(3 + liga.PaarungenJeRunde), kampflos.Datum.text(), z(kampflos.Heim), z(kampflos.Gast), n, "0", "1"}}));
    EXPECT_EQ(anzahl(*db, "Paarungen WHERE Runde = 2 AND ID = 4"), "1");
    EXPECT_EQ(anzahl(*db, "Einzel WHERE Runde = 2 AND PaarID = 4"), "0") << "only complete fixtures have games";

    // Game 5 of the 9:7 had walkover players on both sides; game 17 followed.
    const Zeilen spiele
        = sqliteAbfrage(*db, "SELECT Spielpos, Doppel, SplA1, SplA2, SplB1, SplB2, SatzA, SatzB, PunkteA, "
                             "PunkteB, Kampflos FROM Einzel WHERE Runde = 1 AND PaarID = "
                                 + z(m) + " AND Spielpos IN (1, 4, 5, 17) ORDER BY Spielpos");
    const PaarungEintrag& p = d.paarung(1, m);
    ASSERT_EQ(spiele.size(), 4u);
    // Game 1 is a doubles: SplA1/SplA2 come from the home pair DoppelHeim[1] and SplB1/SplB2 from
    // the guest pair DoppelGast[2]; a singles game such as game 4 leaves SplA2 and SplB2 at 0.
    EXPECT_EQ(spiele[0], (Zeilen::value_type{"1", "1", z(p.DoppelHeim[1][1]), z(p.DoppelHeim[1][2]),
                             z(p.DoppelGast[2][1]), z(p.DoppelGast[2][2]), "3", "0", "1", "0", "0"}));
    EXPECT_EQ(spiele[1],
        (Zeilen::value_type{"4", "0", z(p.EinzelHeim[1]), "0", z(p.EinzelGast[2]), "0", "3", "0", "1", "0", "0"}));
    EXPECT_EQ(spiele[2], (Zeilen::value_type{"5", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1"}));
    EXPECT_EQ(spiele[3], (Zeilen::value_type{"17", "0", "0", "0", "0", "0", "0", "3", "0", "1", "0"}));
}

// In variable mode a fixture keeps the system it was played in: its games and
// its walkover score follow that system, not the league's.
TEST(SqliteExport, AFixtureOfAnotherSystemIsWrittenInItsOwnSystem)
{
    ExportDemo d;
    LigaDaten& liga = d.liga();
    const int m = d.neunZuSiebenMitDoppeltKampflos();
    Sitzung& sitzung = d.t.sitzung;
    activateSystem(sitzung, liga.SpielSystem);
    const AktivesSystem eigenes = sitzung.aktiv;
    // A second system: the league's with its games rotated by three and another walkover score.
    const int anderes = liga.SpielSystem == 20 ? 19 : 20;
    SystemEintrag& e = sitzung.katalog.Eintraege[static_cast<std::size_t>(anderes)];
    // The copy starts as the league's own entry; only the order of games and MindestSpiele differ.
    e = sitzung.katalog.Eintraege[static_cast<std::size_t>(liga.SpielSystem)];
    for (int k = 1; k <= e.AnzahlSpiele; ++k) {
        // Game k takes the game at position (k + 2) mod AnzahlSpiele + 1; with 18 games, game 1
        // takes old game 4 and game 16 takes old game 1.
        const auto i = static_cast<std::size_t>(k), j = static_cast<std::size_t>((k + 2) % e.AnzahlSpiele + 1);
        e.ReihenfolgeHeim[i] = eigenes.ReihenfolgeHeim[j];
        e.ReihenfolgeGast[i] = eigenes.ReihenfolgeGast[j];
    }
    // The checks below read the walkover score back from fremdes, the activated copy, and do not
    // compute it from this value.
    e.MindestSpiele = static_cast<std::uint8_t>(eigenes.KampflosPunkte + 1);
    activateSystem(sitzung, anderes);
    const AktivesSystem fremdes = sitzung.aktiv;
    bool anders = false;
    for (std::size_t k = 1; k <= 16; ++k)
        anders = anders || (fremdes.ReihenfolgeHeim[k] > 9) != (eigenes.ReihenfolgeHeim[k] > 9);
    ASSERT_TRUE(anders) << "the rotation moves doubles";
    ASSERT_GE(fremdes.AnzahlSpiele, 16);
    liga.SystemVariabel = 1;
    // Only the round-1 fixture with walkover players and the round-2 walkover get the other
    // system, so the export must switch systems per fixture.
    d.paarung(1, m).System = static_cast<Byte>(anderes);
    PaarungEintrag& kampflos = d.paarung(2, 3);
    kampflos.System = static_cast<Byte>(anderes);
    // With Kampflos 1 the guest gets the walkover points and the home side 0.
    kampflos.Kampflos = 1;

    const auto db = AccessExport(sitzung, 0);
    ASSERT_TRUE(db) << testing::PrintToString(d.t.dialoge.texte());
    const Zeilen doppel = sqliteAbfrage(*db, "SELECT Spielpos, Doppel FROM Einzel WHERE Runde = 1 AND PaarID = " + z(m)
                                                 + " AND Spielpos <= 16 ORDER BY Spielpos");
    ASSERT_EQ(doppel.size(), 16u);
    for (int k = 1; k <= 16; ++k)
        EXPECT_EQ(doppel[static_cast<std::size_t>(k - 1)][1],
            fremdes.ReihenfolgeHeim[static_cast<std::size_t>(k)] > 9 ? "1" : "0")
            << "game " << k;
    EXPECT_EQ(sqliteAbfrage(*db, "SELECT PunkteHeim, PunkteAusw FROM Paarungen WHERE Runde = 2 AND ID = 3"),
        (Zeilen{{"0", z(fremdes.KampflosPunkte)}}));
    // Without variable mode the league's system holds for every fixture.
    liga.SystemVariabel = 0;
    // The second export writes the same file as the first; it is kept under its own name only to
    // make clear which export is read.
    const auto direkt = AccessExport(sitzung, 0);
    ASSERT_TRUE(direkt);
    EXPECT_EQ(sqliteAbfrage(*direkt, "SELECT PunkteHeim, PunkteAusw FROM Paarungen WHERE Runde = 2 AND ID = 3"),
        (Zeilen{{"0", z(eigenes.KampflosPunkte)}}));
}

TEST(SqliteExport, MissingSchemaStopsBeforeAnyFileAndAnOldExportIsReplaced)
{
    ExportDemo d;
    const auto erste = AccessExport(d.t.sitzung, 0);
    ASSERT_TRUE(erste);
    d.liga().Teams[1].Name.setzen("Neu");
    // Exporting again writes the same path, so the file read through the first path now shows the
    // renamed team.
    ASSERT_TRUE(AccessExport(d.t.sitzung, 0));
    EXPECT_EQ(sqliteAbfrage(*erste, "SELECT Teamname FROM Teams WHERE ID = 1"), (Zeilen{{"Neu"}}));

    // The earlier export is removed first so that the emptiness check below shows that the failing
    // export wrote nothing at all.
    fs::remove(*erste);
    fs::remove(d.t.sitzung.ordner.ProgrammPfad / "Templates" / "Datenbank.sql");
    EXPECT_FALSE(AccessExport(d.t.sitzung, 0));
    EXPECT_EQ(d.t.dialoge.texte(),
        std::vector<std::string>{"Die Datei Datenbank.sql konnte nicht aus dem Template-Verzeichnis gelesen werden !"});
    EXPECT_TRUE(fs::is_empty(d.t.sitzung.ordner.ExportPfad)) << "no file, not even a partial one";
}

}  // namespace
}  // namespace brax::test
