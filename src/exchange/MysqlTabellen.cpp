/*
 * Holds the table layouts of the MySQL scripts: a name prefix and a CREATE statement for each
 * table. Skripte joins the prefix with the league suffix through mysqlTabelle and puts the
 * statement after its DROP, so each script rebuilds its table from scratch. Column order matters
 * wherever an insert gives no column list.
 */
#include "exchange/MysqlTabellen.h"

namespace brax {

const char* mysqlPraefix(MysqlTabelle tabelle)
{
    switch (tabelle) {
    case MysqlTabelle::Teams: return "tbl_Teams_";
    case MysqlTabelle::Spieler: return "tbl_Spieler_";
    case MysqlTabelle::Spiele: return "tbl_Spiele_";
    case MysqlTabelle::Paarung: return "tbl_Paarung_";
    }
    // Reached only for a value outside the four enumerators; mysqlTabelle then makes the name from
    // the suffix alone.
    return "";
}

// ENGINE= is the clause every server since MySQL 5.5 and MariaDB takes; TYPE= was removed.
std::string mysqlCreate(MysqlTabelle tabelle, const std::string& name)
{
    // The name arrives already quoted where needed, so it is spliced in as it is.
    const std::string kopf = "CREATE TABLE " + name;
    switch (tabelle) {
    // The Teams inserts name their columns, so this order can change freely; m_mf takes the player
    // id found by kapitaen.
    case MysqlTabelle::Teams:
        return kopf
               + " ( m_id smallint(6) NOT NULL auto_increment, m_v_id int(11) NOT NULL default '0', "
                 "m_staffel_id smallint(6) NOT NULL default '0', "
                 "m_mnr tinyint(1) NOT NULL default '0', m_name varchar(35) NOT NULL default '', "
                 "m_name_kurz varchar(20) NOT NULL default '', m_sporthalle varchar(100) NOT NULL default '', "
                 "m_spieltag tinyint(1) NOT NULL default '0', m_spielzeit varchar(5) NOT NULL default '', "
                 "m_mf smallint(6) NOT NULL default '0', m_zusatz varchar(10) NOT NULL default '', "
                 "m_spieljahr varchar(9) NOT NULL default '', PRIMARY KEY  (m_id) ) ENGINE=MyISAM;";
    case MysqlTabelle::Spieler:
        // The Spieler inserts give no column list, so their 17 values must stay in this order; the
        // zero default of s_gebdatum relies on the empty sql_mode that every script sets before
        // it.
        return kopf
               + " ( s_id smallint(6) NOT NULL auto_increment, s_s_id smallint(6) NOT NULL default '0', "
                 "s_staffel_id smallint(6) NOT NULL default '0', s_vorname varchar(30) NOT NULL default '', "
                 "s_nachname varchar(50) NOT NULL default '', "
                 "s_verein int(11) NOT NULL default '0', s_mnr tinyint(1) NOT NULL default '0', "
                 "s_pos tinyint(2) NOT NULL default '0', s_gebdatum date NOT NULL default '0000-00-00', "
                 "s_sperrv tinyint(1) NOT NULL default '0', s_jes tinyint(1) NOT NULL default '0', "
                 "s_res tinyint(1) NOT NULL default '0', s_ses tinyint(1) NOT NULL default '0', "
                 "s_ersatz varchar(10) NOT NULL default '', s_zusatz int(11) NOT NULL default '0', "
                 "s_weiblich int(11) NOT NULL default '0', s_spieljahr varchar(9) NOT NULL default '',"
                 " PRIMARY KEY  (s_id) ) ENGINE=MyISAM;";
    case MysqlTabelle::Spiele:
        // sp_datum holds seconds since 1970 as an int; sp_bericht is NOT NULL without a default,
        // so every insert must supply a text, at least ''.
        return kopf
               + " ( sp_id smallint(6) NOT NULL auto_increment, sp_sp_id smallint(6) NOT NULL default '0', "
                 "sp_staffel_id smallint(5) NOT NULL default '0', sp_nr varchar(7) NOT NULL default '', "
                 "sp_datum int(11) NOT NULL default '0', "
                 "sp_verein_heim int(11) NOT NULL default '0', sp_verein_heim_mnr tinyint(1) NOT NULL default "
                 "'0',  sp_verein_gast int(11) NOT NULL default '0', sp_verein_gast_mnr tinyint(1) NOT NULL "
                 "default '0', sp_spiele_heim tinyint(2) NOT NULL default '0', "
                 "sp_spiele_gast tinyint(2) NOT NULL default '0', sp_saetze_heim tinyint(2) NOT NULL default '0', "
                 "sp_saetze_gast tinyint(2) NOT NULL default '0', sp_meldekopf tinyint(4) NOT NULL default '0', "
                 "sp_kampflos tinyint(1) NOT NULL default '0', sp_bericht mediumtext NOT NULL, "
                 "sp_zusatz tinyint(4) NOT NULL default '0', sp_spieljahr varchar(9) NOT NULL default '', "
                 "PRIMARY KEY  (sp_id) ) ENGINE=MyISAM;";
    case MysqlTabelle::Paarung:
        // This table is also filled without a column list, with 14 values in this order;
        // p_sp_sp_id matches sp_sp_id of the Spiele table.
        return kopf
               + " ( p_id smallint(6) NOT NULL auto_increment, p_sp_sp_id smallint(6) NOT NULL default '0', "
                 "p_staffel_id smallint(6) NOT NULL default '0', p_spielnr tinyint(2) NOT NULL default '0', "
                 "p_einzel_doppel tinyint(1) NOT NULL default '1', "
                 "p_spieler1_id smallint(6) NOT NULL default '0', p_spieler2_id smallint(6) NOT NULL default '0', "
                 "p_spieler3_id smallint(6) NOT NULL default '0', p_spieler4_id smallint(6) NOT NULL default '0', "
                 "p_saetze1 tinyint(1) NOT NULL default '0', "
                 "p_saetze2 smallint(1) NOT NULL default '0', p_sieg tinyint(1) NOT NULL default '0', "
                 "p_zusatz varchar(50) NOT NULL default '', p_spieljahr varchar(9) NOT NULL default '', "
                 "PRIMARY KEY  (p_id) ) ENGINE=MyISAM;";
    }
    // An empty string for a value outside the enumerators, which leaves the script without a real
    // CREATE line.
    return {};
}

}  // namespace brax
