/*
 * Builds the played demo league used by the export tests, on a scratch session that also holds a
 * copy of the shipped Datenbank.sql template. Two helpers then change that league in place. One
 * turns a fixture into a 9:7 with a game lost by walkover on both sides; the other fills every
 * exported text with quotes, backslashes and umlauts. Tests call these before exporting.
 * erwarteteZeilen counts, from the league data alone, how many rows each exported table must hold,
 * so tests can compare counts without hard-coded numbers.
 */
#include "ExportDemo.h"
#include "LigaFixtures.h"

#include "core/DateiSchreiben.h"
#include "core/Ergebniscodes.h"
#include "core/Sitzung.h"

#include <gtest/gtest.h>

namespace brax::test {

namespace fs = std::filesystem;

namespace {
// Converts to size_t for indexing the league's arrays.
std::size_t ix(int i)
{
    return static_cast<std::size_t>(i);
}

// Line-ups hold player ids in a byte.
int freierSpieler(const LigaDaten& liga, int ab)
{
    // Returns the first id from ab up to 255 with an empty surname, or 0 when every id in that
    // range is taken.
    for (int p = ab; p <= 255; ++p)
        if (liga.Spieler[ix(p)].Nachname.leer())
            return p;
    return 0;
}
}  // namespace

// The league name is set again after generation, so the league the exports read carries it
// whatever the generator stored.
ExportDemo::ExportDemo(const std::string& kurzname, int teams)
{
    // The match reports go into the league's folder, so the name comes first.
    ligaEinrichten(t.sitzung).Kurzname.setzen(kurzname);
    EXPECT_TRUE(demoLigaAusInstallation(t, BRAX_BUILD_DIR, teams, 3, 2026));
    liga().Kurzname.setzen(kurzname);
    const fs::path vorlagen = t.sitzung.ordner.ProgrammPfad / "Templates";
    fs::create_directories(vorlagen);
    // copy_file without options throws if the target exists, so each fixture needs a fresh
    // session's Templates folder.
    fs::copy_file(fs::path(BRAX_BUILD_DIR) / "Templates" / "Datenbank.sql", vorlagen / "Datenbank.sql");
}

int ExportDemo::neunZuSiebenMitDoppeltKampflos()
{
    LigaDaten& l = liga();
    int m = 1;
    // Finds the first filled first-half fixture with status 0.
    while (m <= kPaarungen && (paarung(1, m).Heim == 0 || paarung(1, m).Status != 0))
        ++m;
    EXPECT_LE(m, kPaarungen) << "the demo has a complete fixture";
    // Two distinct free ids from 200 upward. The second search starts after the first id, so both
    // ids differ.
    const int heimKampflos = freierSpieler(l, 200);
    const int gastKampflos = freierSpieler(l, heimKampflos + 1);
    EXPECT_TRUE(heimKampflos > 0 && gastKampflos > 0);
    // The surname Kampflos is the same mark that the generated league's walkover pseudo-players
    // carry.
    for (const int p : {heimKampflos, gastKampflos})
        l.Spieler[ix(p)].Nachname.setzen("Kampflos");
    PaarungEintrag& p = paarung(1, m);
    p.PunkteHeim = 9;
    p.PunkteGast = 7;
    p.Kampflos = 0;
    p.EinzelHeim[2] = static_cast<Byte>(heimKampflos);  // game 5 is "2 - 1"
    p.EinzelGast[1] = static_cast<Byte>(gastKampflos);
    // Nine home wins, seven guest wins, game 5 void: the seventeenth game decided the match.
    for (int k = 1; k <= 17; ++k)
        p.Ergebnis[ix(k)] = k == 5 ? 0 : k <= 10 ? 1 : 6;
    return m;
}

// Each text gets the slot or player number in front, so rows stay tellable apart after export.
void ExportDemo::sonderzeichen()
{
    LigaDaten& l = liga();
    const std::string s = "O'Neil \\\"Ä\"";
    for (int slot = 1; slot <= kTeams; ++slot) {
        TeamEintrag& team = l.Teams[ix(slot)];
        if (team.Name.leer())
            continue;
        const std::string nr = std::to_string(slot);
        team.Name.setzen(nr + s);
        team.NameLang.setzen("Lang " + nr + s + "ß");
        team.IndividNr.setzen(nr + "'\\ö");
        team.Zeit.setzen("1'\\ü");
        for (const int a : {1, 2})
            team.Anschriften[ix(a)].Name.setzen("Halle" + nr + s);
        for (KaderPlatz& k : team.Kader)
            if (k.SpielerId != 0)
                k.Position.setzen(nr + "'\\ä");
    }
    for (int p = 1; p <= kSpieler; ++p) {
        SpielerEintrag& sp = l.Spieler[ix(p)];
        // Walkover pseudo-players keep their names, so they are still recognised as such.
        if (sp.Nachname.leer() || istKampflosSpieler(l, p))
            continue;
        sp.Vorname.setzen("Jö'rg\\" + std::to_string(p));
        sp.Nachname.setzen("Mü'ller\\\"" + std::to_string(p));
        sp.SpielerNr.setzen("N'\\" + std::to_string(p));
        sp.GebDatum.setzen("1'.2\\.19ä");
    }
    for (int h = 1; h <= 2; ++h)
        for (PaarungEintrag& p : l.Paarungen[ix(h)]) {
            p.SpielNr.setzen("'\\ä");
            p.Zeit.setzen("'\\:ö");
        }
    l.SpielNummern = 1;
    l.SpielNrPrefix.setzen("P'\\");
    // A report with a quote, a backslash at a line end and an umlaut.
    const std::string bericht = utf8NachCp1252("Das war's.\\\r\nÄrger \\' über 'nichts'\r\n");
    const fs::path ordner = t.sitzung.ordner.BerichtPfad / l.Kurzname.text();
    fs::create_directories(ordner);
    // The report for fixture 1 of the first half goes into the folder named after the league's
    // short name.
    ASSERT_TRUE(writeFileAtomically(ordner / "1_1.txt", std::as_bytes(std::span(bericht))));
}

// halbIndex 0 counts both halves, and 1 or 2 counts only that half. einzel sums the match points
// of status-0 fixtures. For the 9:7 from neunZuSiebenMitDoppeltKampflos that adds 16 to the start
// value beideKampflos, so with beideKampflos = 1 it reaches 17.
ErwarteteZeilen erwarteteZeilen(const LigaDaten& liga, int halbIndex, int beideKampflos)
{
    ErwarteteZeilen e;
    e.einzel = beideKampflos;
    for (const TeamEintrag& t : liga.Teams) {
        if (t.Name.leer())
            continue;
        ++e.teams;
        for (const KaderPlatz& k : t.Kader)
            e.kaderplaetze += k.SpielerId != 0 ? 1 : 0;
    }
    for (const SpielerEintrag& s : liga.Spieler)
        e.spieler += s.Nachname.leer() ? 0 : 1;
    for (int h = 1; h <= 2; ++h) {
        if (halbIndex != 0 && halbIndex != h)
            continue;
        for (const PaarungEintrag& p : liga.Paarungen[ix(h)]) {
            if (p.Heim == 0)
                continue;
            ++e.paarungen;
            if (p.Status == 0)
                e.einzel += p.PunkteHeim + p.PunkteGast;
        }
    }
    return e;
}

}  // namespace brax::test
