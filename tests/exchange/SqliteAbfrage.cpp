/*
 * Runs one SQL statement against an SQLite file opened read-only and returns every result row as a
 * vector of strings. Failures to open or to run the query are reported as non-fatal test failures,
 * and the rows gathered up to that point are still returned.
 */
#include "SqliteAbfrage.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace brax::test {

std::vector<std::vector<std::string>> sqliteAbfrage(const std::filesystem::path& datei, const std::string& sql)
{
    std::vector<std::vector<std::string>> zeilen;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(datei.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << datei;
        // sqlite3_open_v2 can hand back a handle even when opening fails, so it is closed here
        // before the empty result is returned.
        sqlite3_close(db);
        return zeilen;
    }
    const auto sammeln = [](void* ziel, int n, char** werte, char**) {
        auto& z = *static_cast<std::vector<std::vector<std::string>>*>(ziel);
        z.emplace_back();
        for (int i = 0; i < n; ++i)
            z.back().push_back(werte[i] ? werte[i] : "NULL");
        // Returning 0 lets sqlite3_exec go on to the next row; a non-zero value would abort the
        // query with an error.
        return 0;
    };
    char* fehler = nullptr;
    if (sqlite3_exec(db, sql.c_str(), sammeln, &zeilen, &fehler) != SQLITE_OK)
        ADD_FAILURE() << sql << ": " << (fehler ? fehler : "?");
    sqlite3_free(fehler);
    sqlite3_close(db);
    return zeilen;
}

}  // namespace brax::test
