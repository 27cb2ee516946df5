/*
 * Wraps the SQLite C API. SqliteDatei owns the connection and keeps the last error text.
 * SqliteAnweisung prepares one statement on that connection, runs it once per row with bound
 * values and reports failures back into the file's error text.
 */
#include "exchange/SqliteDatei.h"

#include <sqlite3.h>

namespace brax {

SqliteDatei::SqliteDatei(const std::filesystem::path& pfad)
{
    // sqlite3_open_v2 can return a handle even when it fails, so the message is read from that
    // handle before closing it; a null db_ then marks the file as not open.
    if (sqlite3_open_v2(pfad.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        fehler_ = sqlite3_errmsg(db_);
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

SqliteDatei::~SqliteDatei()
{
    sqlite3_close(db_);
}

void SqliteDatei::fehlerMerken()
{
    fehler_ = sqlite3_errmsg(db_);
}

bool SqliteDatei::ausfuehren(const std::string& sql)
{
    char* meldung = nullptr;
    // sqlite3_exec runs each statement of the text in turn, which is how a whole schema or a list
    // of DELETEs goes in with one call.
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &meldung) == SQLITE_OK)
        return true;
    fehler_ = meldung ? meldung : sqlite3_errmsg(db_);
    sqlite3_free(meldung);
    return false;
}

SqliteAnweisung::SqliteAnweisung(SqliteDatei& datei, std::string_view sql)
    : datei_(datei)
{
    // On failure stmt_ stays null, and zeile then returns false at once.
    if (sqlite3_prepare_v2(datei.handle(), sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK)
        datei_.fehlerMerken();
}

SqliteAnweisung::~SqliteAnweisung()
{
    sqlite3_finalize(stmt_);
}

bool SqliteAnweisung::zeile(std::initializer_list<SqlWert> werte)
{
    if (!stmt_)
        return false;
    // Resetting and clearing the bindings keeps the previous row's values out of this one; a
    // monostate binds nothing and so stays NULL. Parameters count from 1.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    int i = 0;
    for (const SqlWert& w : werte) {
        ++i;
        int rc = SQLITE_OK;
        if (const auto* zahl = std::get_if<long long>(&w))
            rc = sqlite3_bind_int64(stmt_, i, *zahl);
        else if (const auto* text = std::get_if<std::string>(&w))
            rc = sqlite3_bind_text(stmt_, i, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
        if (rc != SQLITE_OK) {
            datei_.fehlerMerken();
            return false;
        }
    }
    // An insert finishes with SQLITE_DONE; anything else, SQLITE_ROW included, counts as a
    // failure.
    if (sqlite3_step(stmt_) != SQLITE_DONE) {
        datei_.fehlerMerken();
        return false;
    }
    return true;
}

}  // namespace brax
