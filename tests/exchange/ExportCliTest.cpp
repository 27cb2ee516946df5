/*
 * Runs the command-line program inside a temporary folder. It first creates a demo league with the
 * demo command, then exports that league as a workbook, a database file and MySQL scripts into the
 * folder given by --out, checking file names and contents. A second test checks two things: wrong
 * usage ends with status 2, and a MySQL export without a Staffel-ID ends with status 1 and its
 * message, before any script folder exists.
 */
#include "CliLauf.h"
#include "XlsxLeser.h"

#include <gtest/gtest.h>

namespace brax::test {
namespace {

namespace fs = std::filesystem;

class ExportCli : public testing::Test {
protected:
    // Every run gets --basis set to the build folder, and the temporary folder is passed along to
    // starteCli.
    CliLauf starte(const std::string& argumente) { return starteCli(argumente + " --basis " + BRAX_BUILD_DIR, tmp); }

    TempOrdner tmp;
};

TEST_F(ExportCli, WritesEachExportIntoTheGivenFolder)
{
    const std::string liga = (tmp / "Kreis.Lga").string();
    ASSERT_EQ(starte("demo " + liga + " --teams 6 --seed 4 --season 2025").status, 0);
    const fs::path ziel = tmp / "aus";

    // The first half only, written into the --out folder.
    const CliLauf xlsx = starte("xlsx " + liga + " --half 1 --out " + ziel.string());
    ASSERT_EQ(xlsx.status, 0) << xlsx.fehler;
    // The program prints the path of the file it wrote followed by a line break, which is cut off
    // here.
    const fs::path mappe = xlsx.aus.substr(0, xlsx.aus.size() - 1);
    EXPECT_EQ(mappe.parent_path(), ziel);
    EXPECT_EQ(mappe.filename().string().rfind("Kreis_Hinrunde_", 0), 0u) << mappe;
    // The workbook read back must hold seven entries.
    EXPECT_EQ(xlsxLesen(mappe).size(), 7u);

    const CliLauf db = starte("db " + liga + " --out " + ziel.string());
    ASSERT_EQ(db.status, 0) << db.fehler;
    EXPECT_EQ(fs::path(db.aus.substr(0, db.aus.size() - 1)).extension(), ".db");

    // The MySQL export needs a Staffel-ID and writes its four scripts into a folder named after
    // the league.
    const CliLauf mysql = starte("mysql " + liga + " --staffel-id 17 --out " + ziel.string());
    ASSERT_EQ(mysql.status, 0) << mysql.fehler;
    for (const char* datei : {"Teams_Kreis.sql", "Spieler_Kreis.sql", "Spielplan_Kreis.sql", "Einzel_Kreis.sql"})
        EXPECT_TRUE(fs::is_regular_file(ziel / "MySQL_Kreis" / datei)) << datei;
}

TEST_F(ExportCli, RefusesWrongUsageAndReportsAMissingStaffelId)
{
    const std::string liga = (tmp / "Kreis.Lga").string();
    ASSERT_EQ(starte("demo " + liga + " --teams 4 --seed 1").status, 0);
    // These fail for missing --out, for half 3, and for a mysql call without a league file.
    for (const std::string& falsch : {"xlsx " + liga, "db " + liga + " --half 3 --out x", std::string("mysql --out x")})
        EXPECT_EQ(starte(falsch).status, 2) << falsch;
    const CliLauf ohneId = starte("mysql " + liga + " --out " + (tmp / "aus").string());
    EXPECT_EQ(ohneId.status, 1);
    EXPECT_NE(ohneId.fehler.find("Bitte tragen sie zuvor die Staffel-ID ein !"), std::string::npos) << ohneId.fehler;
    // The refused export has not created its script folder.
    EXPECT_FALSE(fs::exists(tmp / "aus" / "MySQL_Kreis"));
}

}  // namespace
}  // namespace brax::test
