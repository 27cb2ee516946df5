#pragma once

#include <string>

namespace brax {

// The four tables of the MySQL scripts.
enum class MysqlTabelle { Teams, Spieler, Spiele, Paarung };

// "tbl_Teams_", "tbl_Spieler_", "tbl_Spiele_", "tbl_Paarung_".
const char* mysqlPraefix(MysqlTabelle tabelle);

// The CREATE statement of a table with its name already made (see mysqlTabelle).
std::string mysqlCreate(MysqlTabelle tabelle, const std::string& name);

}  // namespace brax
