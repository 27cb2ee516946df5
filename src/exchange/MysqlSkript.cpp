/*
 * Builds the MySQL export: four scripts, each of which sets up the connection, rebuilds one table
 * and inserts its rows as plain SQL text. MySQLExport checks the start conditions and makes the
 * folder, and Skripte then builds all line lists in memory from the league record before any file
 * is touched. Every value is spliced in through mysqlText or mysqlZahl, and the Spiele and Paarung
 * rows are linked by the running fixture number. Files are written beside their targets and
 * renamed only after all four have been written.
 */
#include "exchange/MysqlSkript.h"

#include "core/DateiSchreiben.h"
#include "core/Dialoge.h"
#include "core/Ergebniscodes.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/Text.h"
#include "exchange/Einzelspiele.h"
#include "exchange/ExportDatei.h"
#include "exchange/ExportWerte.h"
#include "exchange/MysqlTabellen.h"
#include "exchange/MysqlText.h"
#include "results/SpieldatenBericht.h"
#include "results/Wertung.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"

#include <cstdio>

namespace brax {

namespace fs = std::filesystem;

namespace {

std::size_t ix(int i)
{
    return static_cast<std::size_t>(i);
}
std::string n(long long wert)
{
    return std::to_string(wert);
}
// Any nonzero flag value is written as 1.
std::string flag(Flag f)
{
    return f != 0 ? "1" : "0";
}

// Values joined by ", ".
std::string liste(std::initializer_list<std::string> werte)
{
    std::string s;
    bool erste = true;
    for (const std::string& w : werte) {
        s += (erste ? "" : ", ") + w;
        erste = false;
    }
    return s;
}

// The lines of the four scripts.
struct MysqlSkripte {
    std::vector<std::string> teams;
    std::vector<std::string> spieler;
    std::vector<std::string> spielplan;
    std::vector<std::string> einzel;
};

// Holds the record and the values that every row repeats: the league id as passed through
// mysqlZahl, the quoted season text and the table-name suffix, all fixed at construction.
class Skripte {
public:
    Skripte(Sitzung& sitzung, int halbIndex, std::string_view staffelId)
        : liga_(sitzung.liga())
        , sitzung_(sitzung)
        , halbIndex_(halbIndex)
        , s_(mysqlZahl(staffelId))
        , saison_(mysqlText(saisonText(liga_)))
    {
        // Spaces in the short name become underscores for the table names; e.g. "Liga Nord" gives
        // the suffix "Liga_Nord".
        std::string t = liga_.Kurzname.text();
        for (char& c : t)
            c = c == ' ' ? '_' : c;
        suffix_ = t;
    }

    // The four builders do not depend on each other; each returns its own lines, starting with its
    // table's header.
    MysqlSkripte alle()
    {
        MysqlSkripte m;
        m.teams = teams();
        m.spieler = spieler();
        m.spielplan = spielplan();
        m.einzel = einzel();
        return m;
    }

private:
    std::string name(MysqlTabelle t) const { return mysqlTabelle(mysqlPraefix(t), suffix_); }

    // Every script sets the connection to UTF-8 and a mode that takes its
    // zero dates, then drops and creates its table.
    std::vector<std::string> kopf(MysqlTabelle t) const
    {
        return {"SET NAMES utf8mb4;", "SET SESSION sql_mode = '';", "DROP TABLE IF EXISTS " + name(t) + ";",
            mysqlCreate(t, name(t))};
    }

    // The club number is quoted when it is not plain digits, so the numeric column then gets a
    // text literal and not a bare token.
    std::string verein(int team) const { return mysqlZahl(vereinsNummer(liga_, team)); }
    // Fixture sides outside 1..kTeams, such as an empty side, give team number 0.
    int teamNr(int team) const { return team >= 1 && team <= kTeams ? liga_.Teams[ix(team)].TeamNr : 0; }

    // The last of roster places 1..30 whose player's name equals the first contact's name.
    int kapitaen(const TeamEintrag& team) const
    {
        // The full name is "Vorname Nachname" with one space and must match the first contact's
        // name exactly; with no match the id stays 0.
        const std::string gesucht = team.Anschriften[1].Name.text();
        int id = 0;
        for (int platz = 1; platz <= 30; ++platz) {
            const int p = team.Kader[ix(platz)].SpielerId;
            if (p < 1 || p > kSpieler)
                continue;
            const SpielerEintrag& s = liga_.Spieler[ix(p)];
            std::string voll = s.Vorname.text() + " " + s.Nachname.text();
            if (voll == gesucht)
                id = p;
        }
        return id;
    }

    std::vector<std::string> teams() const
    {
        std::vector<std::string> z = kopf(MysqlTabelle::Teams);
        // Team slots with an empty name are skipped; m_id itself is left to auto_increment.
        for (int t = 1; t <= kTeams; ++t) {
            const TeamEintrag& team = liga_.Teams[ix(t)];
            if (team.Name.leer())
                continue;
            // The columns are named here, so this insert does not depend on the column order of
            // the CREATE statement; the sports hall is taken from the second contact's name, and
            // m_mf receives the id found by kapitaen.
            z.push_back("INSERT INTO " + name(MysqlTabelle::Teams)
                        + " (m_id, m_v_id, m_staffel_id, m_mnr, m_name, m_name_kurz, m_sporthalle, m_spieltag, "
                          "m_spielzeit, m_mf, m_zusatz, m_spieljahr) VALUES ("
                        + liste({"NULL", verein(t), s_, n(team.TeamNr), mysqlText(team.NameLang.text()),
                            mysqlText(team.Name.text()), mysqlText(team.Anschriften[2].Name.text()), n(team.Spieltag),
                            mysqlText(team.Zeit.text()), n(kapitaen(team)), "''", saison_})
                        + ");");
        }
        return z;
    }

    struct Stammplatz {
        // The default for players on no roster: club 0, team 0, place 0 and an empty position.
        std::string werte = "0, 0, 0";  // club number, team number, place
        std::string position = "''";
    };

    // The first roster place of teams 1..16 (places 1..30) holding the player as an own player.
    Stammplatz stammplatz(int p) const
    {
        for (int t = 1; t <= kTeams; ++t) {
            const TeamEintrag& team = liga_.Teams[ix(t)];
            if (team.Name.leer())
                continue;
            for (int platz = 1; platz <= 30; ++platz) {
                const KaderPlatz& k = team.Kader[ix(platz)];
                // Ersatz 0 or 1 counts as an own player and larger values are passed over, so a
                // player found only with a larger value keeps the default.
                if (k.SpielerId == p && k.Ersatz <= 1)
                    return {liste({verein(t), n(team.TeamNr), n(platz)}), mysqlText(k.Position.text())};
            }
        }
        return {};
    }

    std::vector<std::string> spieler() const
    {
        std::vector<std::string> z = kopf(MysqlTabelle::Spieler);
        for (int p = 1; p <= kSpieler; ++p) {
            const SpielerEintrag& s = liga_.Spieler[ix(p)];
            if (s.Nachname.leer())
                continue;
            const Stammplatz platz = stammplatz(p);
            // The zero date is accepted because kopf cleared sql_mode; it also matches the column
            // default.
            std::string geb = "'0000-00-00'";
            if (const auto d = exportGeburtsdatum(liga_, s, 5)) {
                char puffer[16];
                // A four-digit year fills 12 characters plus the terminator; e.g. 7 March 1985
                // gives '1985-03-07' with its quotes.
                std::snprintf(puffer, sizeof puffer, "'%04d-%02u-%02u'", d->jahr(), d->monat(), d->tagImMonat());
                geb = puffer;
            }
            // There is no column list here: the 17 values (platz.werte counts as three) must
            // follow the column order of the Spieler CREATE statement.
            z.push_back("INSERT INTO " + name(MysqlTabelle::Spieler) + " VALUES ("
                        + liste({"NULL", n(p), s_, mysqlText(s.Vorname.text()), mysqlText(s.Nachname.text()),
                            platz.werte, geb, flag(s.Sperrvermerk), flag(s.Jugend), flag(s.Reserve), flag(s.SES),
                            platz.position, "0", flag(s.Weiblich), saison_})
                        + ");");
        }
        return z;
    }

    // Date and time of a fixture as seconds since 1970; 0 when the date cannot be read.
    static long long stempel(const PaarungEintrag& p)
    {
        const std::optional<Datum> tag = Datum::lesen(p.Datum.text());
        if (!tag)
            return 0;
        // nurTag drops any time part, so that the fixture's own time can be added as a fraction of
        // a day.
        Datum zeitpunkt = tag->nurTag();
        // Times of three characters or fewer are ignored, and an unreadable time leaves midnight;
        // e.g. "19:30" adds 0.8125 days, which is 70200 seconds.
        if (p.Zeit.roh().size() > 3)
            if (const auto zeit = uhrzeitLesen(p.Zeit.text()))
                zeitpunkt.tage += *zeit;
        return unixSekunden(zeitpunkt);
    }

    // Report lines are joined with "<br>" and the whole text is quoted once; a fixture without a
    // report gets an empty string, since sp_bericht has no default.
    std::string bericht(int h, int m) const
    {
        const auto zeilen = berichtLesen(sitzung_, h, m);
        if (!zeilen)
            return "''";
        std::string text;
        for (std::size_t i = 0; i < zeilen->size(); ++i)
            text += (i == 0 ? "" : "<br>") + (*zeilen)[i];
        return mysqlText(text);
    }

    std::vector<std::string> spielplan() const
    {
        std::vector<std::string> z = kopf(MysqlTabelle::Spiele);
        for (const auto [h, m] : exportPaarungen(liga_, halbIndex_)) {
            const PaarungEintrag& p = liga_.Paarungen[ix(h)][ix(m)];
            // sp_sp_id carries the running number through both halves, and the Paarung rows use it
            // as their link; Status 5 sets sp_meldekopf, and walkover code 3 is written as 0.
            z.push_back("INSERT INTO " + name(MysqlTabelle::Spiele)
                        + " (sp_id , sp_sp_id , sp_staffel_id , sp_nr , sp_datum , sp_verein_heim , "
                          "sp_verein_heim_mnr , sp_verein_gast , sp_verein_gast_mnr , sp_spiele_heim , "
                          "sp_spiele_gast , sp_saetze_heim , sp_saetze_gast , sp_meldekopf , sp_kampflos , "
                          "sp_bericht , sp_zusatz, sp_spieljahr) VALUES ("
                        + liste({"NULL", n(laufendeNummer(liga_, h, m)), s_, mysqlText(p.SpielNr.text()), n(stempel(p)),
                            verein(p.Heim), n(teamNr(p.Heim)), verein(p.Gast), n(teamNr(p.Gast)), n(p.PunkteHeim),
                            n(p.PunkteGast), n(satzSummen(p).heim), n(satzSummen(p).gast), p.Status == 5 ? "1" : "0",
                            n(p.Kampflos == 3 ? 0 : p.Kampflos), bericht(h, m), flag(p.Verlegt), saison_})
                        + ");");
        }
        return z;
    }

    std::vector<std::string> einzel() const
    {
        std::vector<std::string> z = kopf(MysqlTabelle::Paarung);
        for (const auto [h, m] : exportPaarungen(liga_, halbIndex_)) {
            // This is the same running number as sp_sp_id in the Spiele script, so each single
            // game points at its fixture.
            const std::string nr = n(laufendeNummer(liga_, h, m));
            for (const EinzelspielZeile& e : einzelspielZeilen(sitzung_, liga_.Paarungen[ix(h)][ix(m)])) {
                const int code = e.ergebnis;
                // A result that is neither a home win nor a guest win gives 0 in p_sieg.
                const int sieger = heimSieg(code) ? 1 : gastSieg(code) ? 2 : 0;
                // As with the Spieler rows, the 14 values follow the column order of the Paarung
                // CREATE statement.
                z.push_back("INSERT INTO " + name(MysqlTabelle::Paarung) + " VALUES ("
                            + liste({"NULL", nr, s_, n(e.position), e.doppel ? "2" : "1", n(e.spieler[0]),
                                n(e.spieler[1]), n(e.spieler[2]), n(e.spieler[3]), n(saetzeHeim(code)),
                                n(saetzeGast(code)), n(sieger), "''", saison_})
                            + ");");
            }
        }
        return z;
    }

    const LigaDaten& liga_;
    Sitzung& sitzung_;
    int halbIndex_;
    // The league id as typed in the dialog, passed through mysqlZahl.
    std::string s_;
    std::string saison_;
    std::string suffix_;
};

// The checks of the start button; false with the message shown.
bool pruefen(Sitzung& sitzung, std::string_view staffelId)
{
    Dialoge& d = sitzung.dialoge();
    // The checks stop at the first failure, in this order: league id, minus sign, space, then
    // whether the short name can name a file.
    if (staffelId.empty()) {
        d.fehler("Bitte tragen sie zuvor die Staffel-ID ein !");
        return false;
    }
    const std::string kurzname = sitzung.liga().Kurzname.text();
    // A name with both signs, e.g. "Nord-Ost 2", is reported for its minus sign only.
    const char* mangel = kurzname.find('-') != std::string::npos   ? ") enthält ein Minus-Zeichen."
                         : kurzname.find(' ') != std::string::npos ? ") enthält ein Leerzeichen."
                                                                   : nullptr;
    if (mangel) {
        d.fehler("Ihr Staffelname (" + kurzname + mangel
                 + "\rDadurch wird es Probleme beim Import in die Datenbank "
                   "geben.\r\rBitte benennen Sie die Staffel um !");
        return false;
    }
    // The short name names the folder and the files.
    if (!taugtAlsDateiname(kurzname)) {
        d.fehler("Der Kurzname der Liga taugt nicht als Verzeichnisname !");
        return false;
    }
    return true;
}

bool skriptSchreiben(const fs::path& datei, const std::vector<std::string>& zeilen)
{
    // Every line ends with CR LF, the last one too, and the whole text goes to writeFileAtomically
    // in one call.
    std::string inhalt;
    for (const std::string& z : zeilen)
        inhalt += z + "\r\n";
    return static_cast<bool>(writeFileAtomically(datei, std::as_bytes(std::span(inhalt.data(), inhalt.size()))));
}

}  // namespace

std::optional<fs::path> MySQLExport(Sitzung& sitzung, int halbIndex, std::string_view staffelId)
{
    if (!pruefen(sitzung, staffelId))
        return std::nullopt;
    const std::string kurzname = sitzung.liga().Kurzname.text();
    // The folder is "MySQL_" plus the short name under ExportPfad; it is made with its parents
    // before any script is built.
    const fs::path ordner = sitzung.ordner.ExportPfad / fs::u8path("MySQL_" + kurzname);
    if (!exportOrdnerAnlegen(sitzung, ordner))
        return std::nullopt;
    statistikStarten(sitzung);
    // All four line lists exist in memory before the first file is written.
    const MysqlSkripte s = Skripte(sitzung, halbIndex, staffelId).alle();
    const std::pair<const char*, const std::vector<std::string>*> dateien[]
        = {{"Teams_", &s.teams}, {"Spieler_", &s.spieler}, {"Spielplan_", &s.spielplan}, {"Einzel_", &s.einzel}};
    // All four are written before any replaces its old one: a failure leaves the old set whole.
    std::vector<std::pair<fs::path, fs::path>> neu;
    std::error_code ec;
    for (const auto& [praefix, zeilen] : dateien) {
        // E.g. the short name "Nord" gives Teams_Nord.sql, Spieler_Nord.sql, Spielplan_Nord.sql
        // and Einzel_Nord.sql.
        const fs::path datei = ordner / fs::u8path(praefix + kurzname + ".sql");
        neu.emplace_back(exportNeu(datei), datei);
        // On a failed write, every ".neu" file listed so far is removed, the failing one included,
        // and no target has been touched yet.
        if (!skriptSchreiben(neu.back().first, *zeilen)) {
            for (const auto& n : neu)
                fs::remove(n.first, ec);
            exportFehler(sitzung.dialoge(), datei.string() + " konnte nicht geschrieben werden.");
            return std::nullopt;
        }
    }
    // Renames go in the order Teams, Spieler, Spielplan, Einzel; the first rename that fails ends
    // the export with the error message and returns nothing.
    for (const auto& [vorlaeufig, datei] : neu) {
        fs::rename(vorlaeufig, datei, ec);
        if (ec) {
            exportFehler(sitzung.dialoge(), datei.string() + " konnte nicht geschrieben werden.");
            return std::nullopt;
        }
    }
    return ordner;
}

}  // namespace brax
