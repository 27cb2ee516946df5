/*
 * Writes the league into a new SQLite file built from the schema template Datenbank.sql.
 * AccessExport finds the target and reads the template, then hands both to fuellen. fuellen runs
 * the schema, opens a transaction, empties the five tables and has Fuellen insert teams, players,
 * roster places, fixtures and single games, in that order. The database is filled beside the
 * target and closed before exportAbschliessen either replaces the target or removes the new file.
 */
#include "exchange/SqliteExport.h"

#include "core/Dialoge.h"
#include "core/Ergebniscodes.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "exchange/Einzelspiele.h"
#include "exchange/ExportDatei.h"
#include "exchange/ExportWerte.h"
#include "exchange/SqliteDatei.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"

#include <fstream>
#include <iterator>

namespace brax {

namespace fs = std::filesystem;

namespace {

std::size_t ix(int i)
{
    return static_cast<std::size_t>(i);
}
long long ja(bool b)
{
    return b ? 1 : 0;
}

std::optional<std::string> schemaLesen(const fs::path& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    if (!ein)
        return std::nullopt;
    // The whole template is read as bytes and later run as one SQL text.
    return std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
}

// Its methods share the one open file and run inside the transaction that fuellen opens; each
// method prepares its statement once and reuses it for every row.
class Fuellen {
public:
    Fuellen(Sitzung& sitzung, SqliteDatei& db, int halbIndex)
        : sitzung_(sitzung)
        , liga_(sitzung.liga())
        , db_(db)
        , halbIndex_(halbIndex)
    {
    }

    bool teams()
    {
        // The team's slot number is its ID, which SpielerZuordnung and Paarungen refer to.
        SqliteAnweisung ins(db_, "INSERT INTO Teams (ID, Teamname, TeamNr) VALUES (?, ?, ?)");
        for (int t = 1; t <= kTeams; ++t) {
            const TeamEintrag& team = liga_.Teams[ix(t)];
            if (!team.Name.leer() && !ins.zeile({t, team.Name.text(), team.TeamNr}))
                return false;
        }
        return true;
    }

    bool spieler()
    {
        SqliteAnweisung ins(db_, "INSERT INTO Spieler (ID, SpielerNachname, SpielerVorname, Jugend, SES, Sperre, RES, "
                                 "Weiblich, SpielerNummer, GebDatum) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (int p = 1; p <= kSpieler; ++p) {
            const SpielerEintrag& s = liga_.Spieler[ix(p)];
            if (s.Nachname.leer())
                continue;
            // Here the raw text needs more than six characters, against five in the MySQL export;
            // a player with no date gets NULL.
            const auto geb = exportGeburtsdatum(liga_, s, 6);
            if (!ins.zeile({p, s.Nachname.text(), s.Vorname.text(), ja(s.Jugend), ja(s.SES), ja(s.Sperrvermerk),
                    ja(s.Reserve), ja(s.Weiblich), s.SpielerNr.text(), geb ? SqlWert(geb->text()) : SqlWert()}))
                return false;
        }
        return true;
    }

    // A failing roster row is reported and ends the roster rows; the export goes on.
    void zuordnungen()
    {
        SqliteAnweisung ins(db_, "INSERT INTO SpielerZuordnung (SpielerID, TeamID, SplPosition, Ersatzspieler, "
                                 "Ersatzteam) VALUES (?, ?, ?, ?, ?)");
        for (int t = 1; t <= kTeams; ++t) {
            const TeamEintrag& team = liga_.Teams[ix(t)];
            if (team.Name.leer())
                continue;
            for (int platz = 1; platz <= kKaderPlaetze; ++platz) {
                const KaderPlatz& k = team.Kader[ix(platz)];
                if (k.SpielerId == 0)
                    continue;
                // Any nonzero Ersatz is stored as substitute 1; empty places with SpielerId 0 were
                // skipped above.
                if (!ins.zeile({k.SpielerId, t, platz, ja(k.Ersatz != 0), k.Position.text()})) {
                    sitzung_.dialoge().fehler(db_.fehlertext());
                    return;
                }
            }
        }
    }

    bool paarungen()
    {
        SqliteAnweisung ins(db_, "INSERT INTO Paarungen (ID, Runde, SpielNr, Datum, Zeit, HeimteamID, AuswTeamID, "
                                 "PunkteHeim, PunkteAusw, Kampflos) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (const auto [h, m] : exportPaarungen(liga_, halbIndex_)) {
            const PaarungEintrag& p = liga_.Paarungen[ix(h)][ix(m)];
            // A walkover books the league's walkover points in place of the points played, so the
            // stored score can differ from PunkteHeim and PunkteGast.
            const PunktePaar punkte = exportPunkte(
                p.Kampflos, p.PunkteHeim, p.PunkteGast, kampflosPunkte(sitzung_.katalog, sitzung_.liga(), p));
            // ID is the fixture's number within its half and Runde is the half, so the pair
            // identifies a fixture; Einzel rows refer to it by the same pair.
            if (!ins.zeile({m, h, paarungsNummerText(liga_, h, m), p.Datum.text(), p.Zeit.text(), p.Heim, p.Gast,
                    punkte.heim, punkte.gast, ja(p.Kampflos != 0)}))
                return false;
        }
        return true;
    }

    bool einzel()
    {
        SqliteAnweisung ins(db_, "INSERT INTO Einzel (Runde, PaarID, Spielpos, Doppel, SplA1, SplA2, SplB1, SplB2, "
                                 "SatzA, SatzB, PunkteA, PunkteB, Kampflos) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (const auto [h, m] : exportPaarungen(liga_, halbIndex_))
            for (const EinzelspielZeile& z : einzelspielZeilen(sitzung_, liga_.Paarungen[ix(h)][ix(m)])) {
                const int code = z.ergebnis;
                // PunkteA and PunkteB are 1 for the winning side, and both are 0 when neither side
                // wins.
                if (!ins.zeile({h, m, z.position, ja(z.doppel), z.spieler[0], z.spieler[1], z.spieler[2], z.spieler[3],
                        saetzeHeim(code), saetzeGast(code), ja(heimSieg(code)), ja(gastSieg(code)), ja(z.kampflos)}))
                    return false;
            }
        return true;
    }

private:
    Sitzung& sitzung_;
    const LigaDaten& liga_;
    SqliteDatei& db_;
    int halbIndex_;
};

// The schema, BEGIN and the deletes run in this order; any failure returns false with the cause in
// the file's error text, and a failure after BEGIN never reaches COMMIT.
bool fuellen(Sitzung& sitzung, SqliteDatei& db, const std::string& schema, int halbIndex)
{
    // A template may bring rows of its own; the export starts from empty tables.
    if (!db.ausfuehren(schema) || !db.ausfuehren("BEGIN")
        || !db.ausfuehren("DELETE FROM Paarungen; DELETE FROM Spieler; DELETE FROM SpielerZuordnung; "
                          "DELETE FROM Teams; DELETE FROM Einzel;"))
        return false;
    Fuellen f(sitzung, db, halbIndex);
    // A failure in the teams or players ends the fill; failing roster rows do not.
    if (!f.teams() || !f.spieler())
        return false;
    f.zuordnungen();
    return f.paarungen() && f.einzel() && db.ausfuehren("COMMIT");
}

}  // namespace

std::optional<fs::path> AccessExport(Sitzung& sitzung, int halbIndex)
{
    // Nothing is returned when exportZiel has already shown its message.
    const std::optional<fs::path> ziel = exportZiel(sitzung, halbIndex, ".db");
    if (!ziel)
        return std::nullopt;
    const std::optional<std::string> schema = schemaLesen(sitzung.ordner.ProgrammPfad / "Templates" / "Datenbank.sql");
    if (!schema) {
        sitzung.dialoge().fehler("Die Datei Datenbank.sql konnte nicht aus dem Template-Verzeichnis gelesen werden !");
        return std::nullopt;
    }

    statistikStarten(sitzung);
    // The database is built in the ".neu" file beside the target, so the old target stays in place
    // until exportAbschliessen.
    const fs::path neu = exportNeu(*ziel);
    std::error_code ec;
    fs::remove(neu, ec);  // a left-over file would be opened as a database
    std::string fehler;
    {
        // The inner scope closes the database before the file is renamed or removed.
        SqliteDatei db(neu);
        // When the file did not open, fehlertext holds the open message; an empty fehler tells
        // exportAbschliessen that the export succeeded.
        if (!db.offen() || !fuellen(sitzung, db, *schema, halbIndex))
            fehler = db.fehlertext();
    }
    if (!exportAbschliessen(sitzung, neu, *ziel, fehler))
        return std::nullopt;
    return ziel;
}

}  // namespace brax
