#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace brax {

// A value bound to a statement: NULL, an integer or UTF-8 text.
using SqlWert = std::variant<std::monostate, long long, std::string>;

// One open SQLite file; closed with the object.
class SqliteDatei {
public:
    // Opens or creates the file; check offen() and fehlertext().
    explicit SqliteDatei(const std::filesystem::path& pfad);
    ~SqliteDatei();
    SqliteDatei(const SqliteDatei&) = delete;
    SqliteDatei& operator=(const SqliteDatei&) = delete;

    bool offen() const { return db_ != nullptr; }
    // Runs SQL text that holds no values (schema, transactions).
    bool ausfuehren(const std::string& sql);
    const std::string& fehlertext() const { return fehler_; }
    sqlite3* handle() const { return db_; }
    void fehlerMerken();

private:
    sqlite3* db_ = nullptr;
    std::string fehler_;
};

// A prepared statement run once per row; values are always bound, never spliced into the text.
class SqliteAnweisung {
public:
    SqliteAnweisung(SqliteDatei& datei, std::string_view sql);
    ~SqliteAnweisung();
    SqliteAnweisung(const SqliteAnweisung&) = delete;
    SqliteAnweisung& operator=(const SqliteAnweisung&) = delete;

    // Binds the values in order and runs the statement; false with the
    // database's message in fehlertext() of the file.
    bool zeile(std::initializer_list<SqlWert> werte);

private:
    SqliteDatei& datei_;
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace brax
