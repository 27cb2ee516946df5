#include "LigaFixtures.h"
#include "exchange/MysqlSkript.h"
#include "exchange/SqliteExport.h"
#include "exchange/XlsxExport.h"

#include <gtest/gtest.h>

namespace brax::test {
namespace {

namespace fs = std::filesystem;

// The short name becomes part of a file or folder name; one that could point
// elsewhere is refused before anything is written.
TEST(ExportZiel, ShortNameThatCannotNameAFileIsRefused)
{
    for (const std::string kurzname : {"", "..", "../Liga", "a/b", "C:Liga"}) {
        TestSitzung t;
        ligaEinrichten(t.sitzung).Kurzname.setzen(kurzname);
        EXPECT_FALSE(ExcelExport(t.sitzung, 0)) << kurzname;
        EXPECT_FALSE(AccessExport(t.sitzung, 0)) << kurzname;
        EXPECT_FALSE(MySQLExport(t.sitzung, 0, "1")) << kurzname;
        EXPECT_EQ(t.dialoge.texte(), (std::vector<std::string>{"Der Kurzname der Liga taugt nicht als Dateiname !",
                                         "Der Kurzname der Liga taugt nicht als Dateiname !",
                                         "Der Kurzname der Liga taugt nicht als Verzeichnisname !"}))
            << kurzname;
        EXPECT_FALSE(fs::exists(t.sitzung.ordner.ExportPfad)) << kurzname;
    }
}

}  // namespace
}  // namespace brax::test
