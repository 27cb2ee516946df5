/*
 * Tests the MySQL export. It covers the text-quoting helpers, the checks that stop an export
 * before any file exists, the layout of a script, and the rule that a failed export leaves the old
 * scripts in place. A MariaDB server shared by the MysqlLaden suite then loads the four scripts.
 * They must load in the server's default mode and in a strict mode, give the same games as the
 * SQLite export, carry single values as written, and keep quotes, backslashes and umlauts
 * unchanged.
 */
#include "exchange/MysqlSkript.h"
#include "LigaFixtures.h"

#include "ExportDemo.h"
#include "MariaDbServer.h"
#include "SqliteAbfrage.h"
#include "core/Sitzung.h"
#include "exchange/MysqlText.h"
#include "exchange/SqliteExport.h"

#include <gtest/gtest.h>
#include <memory>

namespace brax::test {
namespace {

namespace fs = std::filesystem;

// Converts to size_t for indexing the league's arrays.
std::size_t ix(int i)
{
    return static_cast<std::size_t>(i);
}
// Number to text, for building expected client output.
std::string z(long long n)
{
    return std::to_string(n);
}

// The file prefixes of the four scripts. laden loads them in this order: teams, players, fixtures,
// games.
const char* const kSkripte[] = {"Teams_", "Spieler_", "Spielplan_", "Einzel_"};

TEST(MysqlText, ValuesCannotLeaveTheirQuotesAndNamesAreQuotedOnlyWhenNeeded)
{
    // mysqlText puts single quotes around a value and escapes single and double quotes,
    // backslashes, line feeds, carriage returns and NUL with a backslash. The NUL case needs the
    // length-taking constructor, or the string would end at it.
    const std::pair<std::string, std::string> texte[] = {
        {"Müller", "'Müller'"},
        {"O'Neil", "'O\\'Neil'"},
        {"C:\\Liga\\", "'C:\\\\Liga\\\\'"},
        {"a\"b\nc\rd", "'a\\\"b\\nc\\rd'"},
        {std::string("x\0y", 3), "'x\\0y'"},
    };
    for (const auto& [roh, sql] : texte)
        EXPECT_EQ(mysqlText(roh), sql);
    const std::pair<std::string, std::string> zahlen[] = {
        {"4711", "4711"}, {"", "''"}, {"123456-2", "'123456-2'"}, {"1); DROP TABLE x; --", "'1); DROP TABLE x; --'"}};
    for (const auto& [roh, sql] : zahlen)
        EXPECT_EQ(mysqlZahl(roh), sql);
    EXPECT_EQ(mysqlTabelle("tbl_Teams_", "Kreisliga_Süd"), "tbl_Teams_Kreisliga_Süd");
    // A name with a dot or backtick gets backticks around it, with each inner backtick doubled. A
    // name with only letters, underscores and umlauts stays as it is.
    EXPECT_EQ(mysqlTabelle("tbl_Teams_", "A.B`C"), "`tbl_Teams_A.B``C`");
    // uhrzeitLesen returns the time as a fraction of a day: 19:30 gives 19.5/24, and 9:05 gives
    // 545/1440.
    EXPECT_EQ(uhrzeitLesen("19:30"), 19.5 / 24);
    EXPECT_EQ(uhrzeitLesen("9:05"), (9 * 60 + 5) / 1440.0);
    // Each of these has no colon, has a minute part that is not two digits, is out of range or is
    // not numeric, and gives no value.
    for (const char* falsch : {"", "19", "24:00", "19:60", "1930", "19:3", "ab:cd"})
        EXPECT_FALSE(uhrzeitLesen(falsch)) << falsch;
}

// Each case must produce exactly its one dialog text and no export folder: a missing Staffel-ID, a
// short name with a minus sign, and a short name with a space.
TEST(MysqlSkript, StartChecksStopBeforeAnyFile)
{
    const std::tuple<std::string, std::string, std::string> faelle[] = {
        {"", "Demo", "Bitte tragen sie zuvor die Staffel-ID ein !"},
        {"7", "Kreis-Liga",
            "Ihr Staffelname (Kreis-Liga) enthält ein Minus-Zeichen.\rDadurch wird es Probleme beim Import "
            "in die Datenbank geben.\r\rBitte benennen Sie die Staffel um !"},
        {"7", "Kreis Liga",
            "Ihr Staffelname (Kreis Liga) enthält ein Leerzeichen.\rDadurch wird es Probleme beim Import "
            "in die Datenbank geben.\r\rBitte benennen Sie die Staffel um !"},
    };
    for (const auto& [staffel, kurzname, meldung] : faelle) {
        TestSitzung t;
        ligaEinrichten(t.sitzung).Kurzname.setzen(kurzname);
        EXPECT_FALSE(MySQLExport(t.sitzung, 0, staffel));
        EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{meldung});
        EXPECT_FALSE(fs::exists(t.sitzung.ordner.ExportPfad)) << kurzname;
    }
}

TEST(MysqlSkript, ScriptLinesStartWithSettingsDropAndCreate)
{
    ExportDemo d;
    const auto ordner = MySQLExport(d.t.sitzung, 0, "12");
    ASSERT_TRUE(ordner);
    EXPECT_EQ(ordner->filename(), "MySQL_Demo");
    const std::string text = dateiLesen(*ordner / "Teams_Demo.sql");
    // Each script starts by setting the character set, clearing sql_mode, dropping its table and
    // creating it again. Lines end in CRLF.
    const std::string anfang
        = "SET NAMES utf8mb4;\r\nSET SESSION sql_mode = '';\r\nDROP TABLE IF EXISTS tbl_Teams_Demo;\r\n"
          "CREATE TABLE tbl_Teams_Demo ( m_id smallint(6) NOT NULL auto_increment,";
    EXPECT_EQ(text.substr(0, anfang.size()), anfang);
    const LigaDaten& liga = d.liga();
    const TeamEintrag& t = liga.Teams[1];
    // The start of the row for team slot 1. The Staffel-ID 12 lands in m_staffel_id, and IndividNr
    // goes through mysqlZahl, so it stays bare only when it is all digits.
    const std::string zeile = "INSERT INTO tbl_Teams_Demo (m_id, m_v_id, m_staffel_id, m_mnr, m_name, m_name_kurz, "
                              "m_sporthalle, m_spieltag, m_spielzeit, m_mf, m_zusatz, m_spieljahr) VALUES (NULL, "
                              + mysqlZahl(t.IndividNr.text()) + ", 12, " + z(t.TeamNr) + ", '" + t.NameLang.text()
                              + "', '" + t.Name.text() + "', '" + t.Anschriften[2].Name.text() + "', " + z(t.Spieltag)
                              + ", '" + t.Zeit.text() + "', ";
    // Searched after a CRLF, so the row must start a line. On failure, the first 2000 characters
    // are printed.
    EXPECT_NE(text.find("\r\n" + zeile), std::string::npos) << text.substr(0, 2000);
    // The last line ends in CRLF too.
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

// A script that cannot be written leaves the earlier export as it was, not a
// mix of old and new scripts.
TEST(MysqlSkript, FailedExportKeepsTheOldScripts)
{
    ExportDemo d;
    const auto ordner = MySQLExport(d.t.sitzung, 0, "12");
    ASSERT_TRUE(ordner);
    const std::string teams = dateiLesen(*ordner / "Teams_Demo.sql");
    d.liga().Teams[1].Name.setzen("Umbenannt");
    // A folder standing where the temporary Einzel file would go stops the writing of the last of
    // the four scripts.
    fs::create_directories(*ordner / "Einzel_Demo.sql.neu" / "belegt");
    EXPECT_FALSE(MySQLExport(d.t.sitzung, 0, "12"));
    ASSERT_EQ(d.t.dialoge.texte().size(), 1u);
    EXPECT_NE(d.t.dialoge.texte()[0].find("Einzel_Demo.sql konnte nicht geschrieben werden."), std::string::npos);
    // The Teams script keeps its earlier content although the team was renamed, and no temporary
    // .neu file of the other scripts is left behind.
    EXPECT_EQ(dateiLesen(*ordner / "Teams_Demo.sql"), teams);
    for (const char* s : {"Teams_", "Spieler_", "Spielplan_"})
        EXPECT_FALSE(fs::exists(*ordner / (std::string(s) + "Demo.sql.neu"))) << s;
}

// One server for all tests that load scripts.
class MysqlLaden : public testing::Test {
protected:
    // One server serves the whole suite. Resetting the pointer at the end stops its daemon.
    static void SetUpTestSuite() { server_ = std::make_unique<MariaDbServer>(); }
    static void TearDownTestSuite() { server_.reset(); }

    void SetUp() override
    {
        // Every test in the suite fails at once, with the reason, when the server could not start.
        ASSERT_TRUE(server_->fehler().empty()) << "The MariaDB test server could not be started: " << server_->fehler();
    }

    // Loads the four scripts into a fresh database; false with the client's message.
    static void laden(const fs::path& ordner, const std::string& kurzname, const std::string& datenbank)
    {
        // ASSERT inside this void helper leaves only the helper. The test goes on and fails on its
        // later checks.
        ASSERT_TRUE(server_->neueDatenbank(datenbank));
        for (const char* skript : kSkripte) {
            std::string meldung;
            EXPECT_TRUE(server_->skript(datenbank, ordner / (skript + kurzname + ".sql"), meldung))
                << skript << ": " << meldung;
        }
    }

    // Expects the client to succeed and returns its rows, one per line with tabs between columns.
    static std::string sql(const std::string& datenbank, const std::string& anweisung)
    {
        bool ok = false;
        std::string meldung;
        const std::string aus = server_->sql(datenbank, anweisung, ok, meldung);
        EXPECT_TRUE(ok) << anweisung << ": " << meldung;
        return aus;
    }

    // tabelle is pasted in as it is, so a caller may add a WHERE clause after the table name.
    static std::string anzahl(const std::string& datenbank, const std::string& tabelle)
    {
        return sql(datenbank, "SELECT COUNT(*) FROM " + tabelle + ";");
    }

    static std::unique_ptr<MariaDbServer> server_;
};

std::unique_ptr<MariaDbServer> MysqlLaden::server_;

TEST_F(MysqlLaden, DemoScriptsLoadInDefaultAndStrictModesWithTheRowsOfTheSqliteFile)
{
    ExportDemo d;
    // The 9:7 fixture adds one game with walkover players on both sides, so erwarteteZeilen is
    // given 1 for it.
    const int neunSieben = d.neunZuSiebenMitDoppeltKampflos();
    const auto ordner = MySQLExport(d.t.sitzung, 0, "12");
    ASSERT_TRUE(ordner);
    const auto db = AccessExport(d.t.sitzung, 0);
    ASSERT_TRUE(db);
    const ErwarteteZeilen e = erwarteteZeilen(d.liga(), 0, 1);

    // MariaDB's own default mode, then the strict mode MySQL 8 runs by default.
    const std::string mysql8 = "ONLY_FULL_GROUP_BY,STRICT_TRANS_TABLES,NO_ZERO_IN_DATE,NO_ZERO_DATE,"
                               "ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION";
    // The empty mode keeps the server's default. The global setting applies to the connections
    // opened later, because each client call opens a new one. laden recreates the database on
    // every pass.
    for (const std::string& modus : {std::string(), mysql8}) {
        SCOPED_TRACE(modus);
        if (!modus.empty())
            sql("", "SET GLOBAL sql_mode = '" + modus + "';");
        laden(*ordner, "Demo", "demo");
        EXPECT_EQ(anzahl("demo", "tbl_Teams_Demo"), z(e.teams) + "\n");
        EXPECT_EQ(anzahl("demo", "tbl_Spieler_Demo"), z(e.spieler) + "\n");
        EXPECT_EQ(anzahl("demo", "tbl_Spiele_Demo"), z(e.paarungen) + "\n");
        EXPECT_EQ(anzahl("demo", "tbl_Paarung_Demo"), z(e.einzel) + "\n");
        // Sixteen played points plus the game lost by walkover on both sides make 17 game rows for
        // that fixture.
        EXPECT_EQ(anzahl("demo", "tbl_Paarung_Demo WHERE p_sp_sp_id = " + z(neunSieben)), "17\n");
    }
    // Puts the global mode back, so later tests in the shared server run in the default mode.
    sql("", "SET GLOBAL sql_mode = DEFAULT;");

    // The same games in both databases: running number, position, kind, players, sets.
    std::string ausSqlite;
    // SQLite numbers the fixtures of each half from 1 and keeps the half in Runde. Adding
    // PaarungenJeRunde to second-half ids gives the continuous numbering of the MySQL tables. With
    // 8 teams, that is 28 per half, so pair 3 of half 2 becomes 31.
    for (const auto& r : sqliteAbfrage(*db, "SELECT CASE WHEN Runde = 2 THEN PaarID + " + z(d.liga().PaarungenJeRunde)
                                                + " ELSE PaarID END AS n, Spielpos, Doppel + 1, SplA1, SplA2, SplB1, "
                                                  "SplB2, SatzA, SatzB FROM Einzel ORDER BY n, Spielpos")) {
        std::string zeile;
        // The fields are joined with tabs and each row ends in a line break, matching the client's
        // batch output.
        for (const std::string& w : r)
            zeile += (zeile.empty() ? "" : "\t") + w;
        ausSqlite += zeile + "\n";
    }
    EXPECT_EQ(sql("demo", "SELECT p_sp_sp_id, p_spielnr, p_einzel_doppel, p_spieler1_id, p_spieler2_id, p_spieler3_id, "
                          "p_spieler4_id, p_saetze1, p_saetze2 FROM tbl_Paarung_Demo ORDER BY p_sp_sp_id, p_spielnr;"),
        ausSqlite);
}

TEST_F(MysqlLaden, RecordValuesArriveAsWritten)
{
    ExportDemo d;
    LigaDaten& liga = d.liga();
    // Team 2 loses its own number, and team 3 gets a six-digit one.
    liga.Teams[2].IndividNr.leeren();
    liga.Teams[3].IndividNr.setzen("908346");
    // Player 349 gets only a surname and no roster place.
    const int frei = 349;
    liga.Spieler[frei].Nachname.setzen("Ohneteam");
    const int id = liga.Teams[1].Kader[1].SpielerId;
    // A birth date written as d.m.yyyy must arrive as an SQL date.
    liga.Spieler[ix(id)].GebDatum.setzen("5.3.1985");
    // The captain is found by the first contact's name.
    const int kapitaen = liga.Teams[1].Kader[3].SpielerId;
    liga.Teams[1].Anschriften[1].Name.setzen(
        liga.Spieler[ix(kapitaen)].Vorname.text() + " " + liga.Spieler[ix(kapitaen)].Nachname.text());
    PaarungEintrag& p = d.paarung(2, 1);
    p.Zeit.setzen("19:30");
    p.Kampflos = 3;
    // Exports the second half only.
    const auto ordner = MySQLExport(d.t.sitzung, 2, "12");
    ASSERT_TRUE(ordner);
    laden(*ordner, "Demo", "werte");

    // Team 1's m_mf is the captain's id, found through the name of the first contact. Team 2's
    // first contact does not match any player, so its m_mf is 0.
    EXPECT_EQ(sql("werte", "SELECT m_mf FROM tbl_Teams_Demo ORDER BY m_id LIMIT 2;"), z(kapitaen) + "\n0\n");
    EXPECT_EQ(sql("werte", "SELECT m_v_id, m_staffel_id FROM tbl_Teams_Demo WHERE m_name_kurz = '"
                               + liga.Teams[2].Name.text() + "' AND m_mnr = " + z(liga.Teams[2].TeamNr) + ";"),
        "2\t12\n")
        << "a team without its own number has its slot number";
    // Club numbers are six digits in practice; a smallint column would clamp them.
    EXPECT_EQ(sql("werte", "SELECT m_v_id FROM tbl_Teams_Demo WHERE m_name_kurz = '" + liga.Teams[3].Name.text()
                               + "' AND m_mnr = " + z(liga.Teams[3].TeamNr) + ";"),
        "908346\n");
    EXPECT_EQ(sql("werte", "SELECT s_verein, s_mnr, s_pos, s_ersatz, s_gebdatum FROM tbl_Spieler_Demo WHERE s_s_id = "
                               + z(frei) + ";"),
        "0\t0\t0\t\t0000-00-00\n");
    EXPECT_EQ(sql("werte", "SELECT s_pos, s_gebdatum FROM tbl_Spieler_Demo WHERE s_s_id = " + z(id) + ";"),
        "1\t1985-03-05\n");
    // Only the second half, numbered on after the first; the date and time as seconds since 1970.
    EXPECT_EQ(sql("werte", "SELECT MIN(sp_sp_id), COUNT(*) FROM tbl_Spiele_Demo;"),
        z(1 + liga.PaarungenJeRunde) + "\t" + z(erwarteteZeilen(liga, 2).paarungen) + "\n");
    const Datum tag = *Datum::lesen(p.Datum.text());
    char erwartet[64];
    // The expected text is built from the fixture's stored date and the time set above.
    // sp_kampflos must be 0, even though Kampflos was set to 3 on this fixture.
    std::snprintf(erwartet, sizeof erwartet, "%04d-%02u-%02u 19:30:00\t0\n", tag.jahr(), tag.monat(), tag.tagImMonat());
    // With the session in UTC, FROM_UNIXTIME shows the stored seconds without a local offset, so
    // the date and time must read as entered.
    EXPECT_EQ(sql("werte", "SET time_zone = '+00:00'; SELECT FROM_UNIXTIME(sp_datum), sp_kampflos FROM tbl_Spiele_Demo "
                           "WHERE sp_sp_id = "
                               + z(1 + liga.PaarungenJeRunde) + ";"),
        erwartet);
}

TEST_F(MysqlLaden, QuotesBackslashesAndUmlautsInEveryTextLoadUnchanged)
{
    // The short name holds a quote and a backtick. The Staffel-ID below holds a quote and a
    // backslash.
    ExportDemo d("Süd'Liga`x");
    d.sonderzeichen();
    const LigaDaten& liga = d.liga();
    const auto ordner = MySQLExport(d.t.sitzung, 0, "1'2\\");
    ASSERT_TRUE(ordner) << testing::PrintToString(d.t.dialoge.texte());
    laden(*ordner, "Süd'Liga`x", "sonder");
    const ErwarteteZeilen e = erwarteteZeilen(liga, 0);
    // The table name is quoted with backticks, and the backtick inside it is doubled.
    const std::string suffix = "`tbl_Teams_Süd'Liga``x`";
    EXPECT_EQ(anzahl("sonder", suffix), z(e.teams) + "\n");
    EXPECT_EQ(anzahl("sonder", "`tbl_Paarung_Süd'Liga``x`"), z(e.einzel) + "\n");

    std::string namen, erwarteteNamen;
    for (int t = 1; t <= kTeams; ++t)
        if (!liga.Teams[ix(t)].Name.leer())
            erwarteteNamen += liga.Teams[ix(t)].Name.text() + "\t" + liga.Teams[ix(t)].NameLang.text() + "\t"
                              + liga.Teams[ix(t)].Anschriften[2].Name.text() + "\t" + liga.Teams[ix(t)].Zeit.text()
                              + "\n";
    // Rows come out in m_id order, which must follow the order of the filled team slots.
    EXPECT_EQ(sql("sonder", "SELECT m_name_kurz, m_name, m_sporthalle, m_spielzeit FROM " + suffix + " ORDER BY m_id;"),
        erwarteteNamen);
    std::string spieler;
    for (int p = 1; p <= kSpieler; ++p)
        if (!liga.Spieler[ix(p)].Nachname.leer())
            spieler += liga.Spieler[ix(p)].Vorname.text() + "\t" + liga.Spieler[ix(p)].Nachname.text() + "\n";
    EXPECT_EQ(sql("sonder", "SELECT s_vorname, s_nachname FROM `tbl_Spieler_Süd'Liga``x` ORDER BY s_id;"), spieler);
    EXPECT_EQ(sql("sonder", "SELECT sp_nr, sp_bericht FROM `tbl_Spiele_Süd'Liga``x` WHERE sp_sp_id = 1;"),
        d.paarung(1, 1).SpielNr.text() + "\tDas war's.\\<br>Ärger \\' über 'nichts'\n");
    // Players of team slot 1 that have a position. Their roster position text, slot 1 followed by
    // a quote, a backslash and ä, must arrive in s_ersatz, so both counts match.
    const std::string mitPosition
        = sql("sonder", "SELECT COUNT(*) FROM `tbl_Spieler_Süd'Liga``x` WHERE s_verein = 1 AND s_pos > 0;");
    EXPECT_NE(mitPosition, "0\n");
    EXPECT_EQ(
        sql("sonder", "SELECT COUNT(*) FROM `tbl_Spieler_Süd'Liga``x` WHERE s_ersatz = '1\\'\\\\ä';"), mitPosition);
}

}  // namespace
}  // namespace brax::test
