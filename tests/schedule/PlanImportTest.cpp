/*
 * Tests the import of a pasted match plan into one half of the league. importTextZeilen splits the
 * text into lines, and importZeilenLesen keeps those that split into the configured columns.
 * importPlanen works out each row's slot, teams, date and error lines as if the half were empty.
 * PlanImportieren asks about overwriting, asks for confirmation with importFrage's text, empties
 * the half and stores the plan. Scripted dialog answers drive the questions, and the tests check
 * the messages shown and the fixtures left behind; importNummerText, importZusammenfassung and a
 * seeded random run are covered too.
 */
#include "schedule/PlanImport.h"

#include "LigaFixtures.h"
#include "schedule/Paarungsliste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace brax {
namespace {

using R = ImportRolle;

// Gives a slot a club name and a team number; teams of one club share the name and differ only by
// number.
void team(LigaDaten& liga, int slot, const char* name, int nr)
{
    liga.Teams[slot].Name.setzen(name);
    liga.Teams[slot].TeamNr = static_cast<Byte>(nr);
}

struct ImportTest : ::testing::Test {
    test::TestSitzung t;
    // The reference into the session's league is bound once per test; the constructor then fills
    // slots 1 to 4, two of them one club with numbers 1 and 2.
    LigaDaten& liga = ligaEinrichten(t.sitzung);

    ImportTest()
    {
        team(liga, 1, "TSV Importstadt", 1);
        team(liga, 2, "TSV Importstadt", 2);
        team(liga, 3, "ASV Erfolgsstadt", 3);
        team(liga, 4, "SV Grün", 1);
    }
};

TEST(PlanImportZeilen, DatenzeilenUndFelder)
{
    // The default setting splits on tabs into number, date, time, home and away, as the first case
    // shows. drei reads date, home and away from the first three columns, and komma splits on
    // commas.
    const ImportEinstellung standard;
    ImportEinstellung drei;
    drei.spalten = {R::Datum, R::Heimteam, R::Gastteam, R::Keine, R::Gastteam};
    ImportEinstellung komma;
    komma.trenner = ',';
    struct Fall {
        const char* zeile;
        const ImportEinstellung* einstellung;
        bool datenzeile;
        ImportZeile felder;
    };
    // One trailing tab is tolerated but two reject the line, as do too few fields or another
    // separator. Fields are trimmed, so " A " becomes "A" and the comma case loses the blank after
    // each comma. Under drei, the three-field line is read with number and time left empty.
    const Fall faelle[] = {
        {"13\t11.11.2006\t20:00\tA\tB", &standard, true, {"13", "11.11.2006", "20:00", "A", "B"}},
        {"13\t11.11.2006\t20:00\tA\tB\t", &standard, true, {"13", "11.11.2006", "20:00", "A", "B"}},
        {"13\t11.11.2006\t20:00\tA\tB\t\t", &standard, false, {}},
        {"13;11.11.2006;20:00;A;B", &standard, false, {}},
        {"11.11.06\tA\tB", &standard, false, {}},
        {"11.11.06\t A \tB", &drei, true, {"", "11.11.06", "", "A", "B"}},
        {"13, 11.11.06, 20:00, TSV Importstadt, ASV Erfolgsstadt", &komma, true,
            {"13", "11.11.06", "20:00", "TSV Importstadt", "ASV Erfolgsstadt"}},
        {"\t\t\t\t", &standard, false, {}},  // the last tab does not count
        {"\t\t\t\tx", &standard, true, {"", "", "", "", "x"}},
        {"", &standard, false, {}},
    };
    for (const Fall& f : faelle) {
        const auto zeilen = importZeilenLesen(f.zeile, *f.einstellung);
        ASSERT_EQ(zeilen.size(), f.datenzeile ? 1u : 0u) << f.zeile;
        if (!f.datenzeile)
            continue;
        const ImportZeile& z = zeilen[0];
        EXPECT_EQ(std::vector<std::string>({z.spielNr, z.datum, z.zeit, z.heim, z.gast}),
            std::vector<std::string>({f.felder.spielNr, f.felder.datum, f.felder.zeit, f.felder.heim, f.felder.gast}))
            << f.zeile;
    }

    // CR LF, a lone CR and a lone LF each end a line. A final terminator adds no empty line, but
    // an empty line between two terminators is kept: "a\r\n\r\nb" gives a, "" and b.
    EXPECT_EQ(importTextZeilen("a\r\nb\rc\nd\r\n").size(), 4u);
    EXPECT_EQ(importTextZeilen("a\r\n\r\nb").size(), 3u);
    EXPECT_TRUE(importTextZeilen("").empty());
}

TEST(PlanImportZeilen, FrageZeigtHoechstens29Zeilen)
{
    // Fields are joined with " | ", rows end with CR, and the question names the row count.
    std::vector<ImportZeile> zeilen(2, ImportZeile{"1", "2.9.2026", "20:00", "A", "B"});
    EXPECT_EQ(importFrage(zeilen), "Folgende Daten wurden ermittelt :\r\r1 | 2.9.2026 | 20:00 | A | B\r"
                                   "1 | 2.9.2026 | 20:00 | A | B\r\rSollen die 2 Spiele jetzt aufgenommen werden ?");
    // Counts occurrences, restarting one character after each hit.
    const auto zaehle = [](const std::string& s, const std::string& teil) {
        std::size_t n = 0;
        for (auto p = s.find(teil); p != std::string::npos; p = s.find(teil, p + 1))
            ++n;
        return n;
    };
    // At most 29 rows are listed. 29 and 30 rows both list 29 without the "......" marker, and
    // only 31 rows add it. The question always names the full row count.
    for (const auto& [anzahl, punkte] : {std::pair{29, false}, std::pair{30, false}, std::pair{31, true}}) {
        zeilen.assign(static_cast<std::size_t>(anzahl), ImportZeile{"1", "", "", "A", "B"});
        const std::string frage = importFrage(zeilen);
        EXPECT_EQ(zaehle(frage, "| A | B"), 29u) << anzahl;
        EXPECT_EQ(frage.find("......") != std::string::npos, punkte) << anzahl;
        EXPECT_NE(frage.find("Sollen die " + std::to_string(anzahl) + " Spiele"), std::string::npos);
    }
}

TEST(PlanImportZeilen, DatumLesen)
{
    struct Fall {
        const char* text;
        const char* erwartet;  // nullptr: unreadable
    };
    // The result is zero-padded, and a missing year takes the season year passed in, 2026. A
    // two-digit 80 gives 1980, while 75 gives 2075 and 06 gives 2006. Refused are impossible days
    // (31.02, or 29.2 in 2027), month 13, day 0, year 0, a five-digit year, empty parts, a
    // trailing dot, a sign and letters.
    for (const Fall& f :
        {Fall{"11.11.06", "11.11.2006"}, Fall{"1.9.2026", "01.09.2026"}, Fall{" 01.09.2026 ", "01.09.2026"},
            Fall{"1.9.80", "01.09.1980"}, Fall{"1.9.75", "01.09.2075"}, Fall{"29.2.28", "29.02.2028"},
            Fall{"1.9", "01.09.2026"}, Fall{"31.02.2026", nullptr}, Fall{"29.2.2027", nullptr}, Fall{"", nullptr},
            Fall{"a.b.c", nullptr}, Fall{"1.9.20266", nullptr}, Fall{"1.13.2026", nullptr}, Fall{"0.1.2026", nullptr},
            Fall{"1.1.0", nullptr}, Fall{"1..2026", nullptr}, Fall{"1.9.2026.", nullptr}, Fall{"-1.9.2026", nullptr}}) {
        const auto d = importDatumLesen(f.text, 2026);
        if (f.erwartet)
            EXPECT_EQ(d ? d->text() : "-", f.erwartet) << f.text;
        else
            EXPECT_FALSE(d) << f.text;
    }
}

TEST_F(ImportTest, TeamSuche)
{
    liga.Nummerierung = 0;
    struct Fall {
        const char* text;
        int team;
    };
    // Matching ignores case, also for Ü, and surrounding blanks, and a trailing Arabic or Roman
    // number picks the team number. A bare name finds slot 1 for the two-team club and slot 3,
    // numbered 3, for the one-team club. A number no team has, a partial name and empty text give
    // 0.
    for (const Fall& f : {Fall{"TSV Importstadt", 1}, Fall{"tsv importstadt", 1}, Fall{"TSV Importstadt 2", 2},
             Fall{"TSV IMPORTSTADT II", 2}, Fall{"  TSV Importstadt 2 ", 2}, Fall{"ASV Erfolgsstadt", 3},
             Fall{"ASV Erfolgsstadt 3", 3}, Fall{"asv erfolgsstadt iii", 3}, Fall{"SV GRÜN", 4}, Fall{"SV Grün I", 4},
             Fall{"TSV Importstadt 3", 0}, Fall{"TSV", 0}, Fall{"", 0}}) {
        EXPECT_EQ(importTeamSuchen(liga, f.text), f.team) << f.text;
    }
}

TEST_F(ImportTest, ImportFuelltDieRunde)
{
    // A fixture in slot 50 makes the half non-empty, so the overwrite question comes first; the
    // second Yes confirms the import.
    liga.Paarungen[2][50].Heim = 1;  // replaced after the question
    t.dialoge.antworte(Antwort::Ja).antworte(Antwort::Ja);
    // The first row gives the away team with its team number; the second has no number, a time
    // with seconds and lowercase or Roman names; the third has no tab and is no data row.
    const std::string plan = "13\t11.11.06\t20:00\tTSV Importstadt\tASV Erfolgsstadt 3\r\n"
                             "\t12.11.2006\t19:30:00\tsv grün\tTSV Importstadt II\r\n"
                             "Kopfzeile;ohne;Trenner\r\n";
    EXPECT_TRUE(PlanImportieren(t.sitzung, 2, plan, {}));

    ASSERT_EQ(t.dialoge.meldungen.size(), 2u);
    EXPECT_EQ(t.dialoge.meldungen[0].text, "Sollen die bisherigen Spiele wirklich überschrieben werden ?");
    const std::string daten = "Folgende Daten wurden ermittelt :\r\r13 | 11.11.06 | 20:00 | ";
    EXPECT_EQ(t.dialoge.meldungen[1].text.rfind(daten, 0), 0u);
    // Slot 50 is cleared although no row targets it, because the half is emptied before storing.
    EXPECT_EQ(liga.Paarungen[2][50].Heim, 0);

    const PaarungEintrag& p13 = liga.Paarungen[2][13];
    EXPECT_EQ(p13.Heim, 1);
    EXPECT_EQ(p13.Gast, 3);
    EXPECT_EQ(p13.Datum.text(), "11.11.2006");
    EXPECT_EQ(p13.Zeit.text(), "20:00");
    EXPECT_EQ(p13.SpielNr.text(), "13");
    EXPECT_EQ(p13.Status, 3);
    // Game number 13 picks slot 13.
    const PaarungEintrag& p1 = liga.Paarungen[2][1];  // no number: lowest free slot
    EXPECT_EQ(p1.Heim, 4);
    EXPECT_EQ(p1.Gast, 2);
    // The stored time is cut to hours and minutes.
    EXPECT_EQ(p1.Zeit.text(), "19:30");
    EXPECT_EQ(hoechstePaarung(liga, 2), 13);
    // Half 1 is left untouched.
    EXPECT_FALSE(hatPaarungen(liga, 1));
}

TEST_F(ImportTest, NummernOhneEigenenPlatzGehenAufDenNiedrigstenFreien)
{
    struct Fall {
        int spielNummern;
        const char* nummern[3];
        std::vector<int> plaetze;
    };
    // Each row also uses its number text as the time. With SpielNummern 0, a number whose slot is
    // free picks that slot, and the rest go to the lowest free slot: 141, 0 and 2 end in 1, 2 and
    // 3; a repeated 5 takes 1, then 1 takes 2; "-4" and "abc" take 1 and 2 while 140 keeps 140.
    // With SpielNummern 1 the rows fill 1, 2 and 3 regardless of their numbers.
    for (const Fall& f : {Fall{0, {"141", "0", "2"}, {1, 2, 3}}, Fall{0, {"5", "5", "1"}, {5, 1, 2}},
             Fall{0, {"-4", "abc", "140"}, {1, 2, 140}}, Fall{1, {"7", "1234", "x"}, {1, 2, 3}}}) {
        test::TestSitzung s;
        team(ligaEinrichten(s.sitzung), 1, "Alpha", 1);
        team(ligaEinrichten(s.sitzung), 2, "Beta", 1);
        ligaEinrichten(s.sitzung).SpielNummern = static_cast<Flag>(f.spielNummern);
        s.dialoge.antworte(Antwort::Ja);
        std::string plan;
        for (const char* nr : f.nummern)
            plan += std::string(nr) + "\t1.9.2026\t" + nr + "\tAlpha\tBeta\n";
        EXPECT_TRUE(PlanImportieren(s.sitzung, 1, plan, {}));
        for (int i = 0; i < 3; ++i) {
            const PaarungEintrag& p = s.sitzung.liga().Paarungen[1][f.plaetze[static_cast<std::size_t>(i)]];
            // The stored time keeps at most five characters and the game number at most three, so
            // "1234" is stored as "123".
            EXPECT_EQ(p.Zeit.text(), std::string(f.nummern[i]).substr(0, 5)) << f.nummern[i];
            EXPECT_EQ(p.SpielNr.text(), std::string(f.nummern[i]).substr(0, 3));
        }
        // The half starts empty, so only the confirmation is asked.
        EXPECT_EQ(s.dialoge.meldungen.size(), 1u);
    }
}

TEST_F(ImportTest, FehlerWerdenGesammeltUndZeilenAusgelassen)
{
    t.dialoge.antworte(Antwort::Ja);
    const std::string plan = "1\t1.9.2026\t20:00\tTSV Importstadt\tUnbekannt\n"  // 01
                             "2\t1.9.2026\t20:00\tNiemand\tUnbekannt\n"  // 02
                             "3\t31.9.2026\t20:00\tTSV Importstadt\tSV Grün\n"  // 03
                             "4\tirgendwann\t20:00\tNiemand\tSV Grün\n"  // 04
                             "5\t1.9.2026\t20:00\t\tSV Grün\n"  // 05: skipped silently
                             "6\t2.9.2026\t20:00\tSV Grün\tASV Erfolgsstadt\n"  // 06: taken
                             "7\t3.9.2026\t20:00\tSV Grün\tUnbekannt\n"  // 07
                             "8\t3.9.2026\t20:00\tSV Grün\tTSV Importstadt\n"  // 08: taken
                             "9\t3.9.2026\t20:00\tSV Grün\tTSV Importstadt\n"  // 09: taken
                             "10\t3.9.2026\t20:00\tSV Grün\tUnbekannt\n";  // 10
    EXPECT_TRUE(PlanImportieren(t.sitzung, 1, plan, {}));
    ASSERT_EQ(t.dialoge.meldungen.size(), 2u);
    // One general date line comes first once any date fails. Then come a line per unknown team,
    // home before away, and one per bad date, each with the row number zero-padded to two digits.
    // A row without a home team is skipped without a line.
    EXPECT_EQ(t.dialoge.meldungen[1].text, "Folgende Fehler traten auf :\r\r"
                                           "- Das Datumsformat konnte nicht erkannt werden !\r"
                                           "- Spiel 01 - Unbekannt\r"
                                           "- Spiel 02 - Niemand\r"
                                           "- Spiel 02 - Unbekannt\r"
                                           "- Spiel 03 - Datumsformat konnte nicht erkannt werden !\r"
                                           "- Spiel 04 - Niemand\r"
                                           "- Spiel 07 - Unbekannt\r"
                                           "- Spiel 10 - Unbekannt\r"
                                           "Achtung !! Diese Spiele wurden nicht aufgenommen !!");
    std::vector<int> belegt;
    for (int m = 1; m <= kPaarungen; ++m)
        if (liga.Paarungen[1][m].Heim != 0)
            belegt.push_back(m);
    // Rows with an error take no slot, rows 8 and 9 with the same pair are both stored, and each
    // stored row lands on its own number.
    EXPECT_EQ(belegt, (std::vector<int>{6, 8, 9}));
}

TEST_F(ImportTest, AbbruecheUndLeereEingaben)
{
    const auto belegen = [&] { liga.Paarungen[1][3].Heim = 1; };
    const std::string zeile = "1\t1.9.2026\t20:00\tSV Grün\tASV Erfolgsstadt\n";
    std::string zuViele;
    // 141 rows are one more than the 140 allowed; the import stops with that message before any
    // question and leaves slot 3 filled.
    for (int i = 0; i < 141; ++i)
        zuViele += zeile;

    belegen();
    EXPECT_FALSE(PlanImportieren(t.sitzung, 1, zuViele, {}));
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{"Es können maximal 140 Spiele aufgenommen werden !"});
    EXPECT_EQ(liga.Paarungen[1][3].Heim, 1);

    t.dialoge.leeren();
    // Empty text ends at once without showing anything.
    EXPECT_FALSE(PlanImportieren(t.sitzung, 1, "", {}));
    EXPECT_TRUE(t.dialoge.meldungen.empty());

    t.dialoge.antworte(Antwort::Nein);
    EXPECT_FALSE(PlanImportieren(t.sitzung, 1, zeile, {}));
    EXPECT_EQ(liga.Paarungen[1][3].Heim, 1) << "No to the overwrite question keeps the plan";

    // Past that question the half is emptied, whatever comes next.
    t.dialoge.leeren();
    t.dialoge.antworte(Antwort::Ja);
    EXPECT_FALSE(PlanImportieren(t.sitzung, 1, "Nur;Semikolons;hier;und;da\n", {}));
    EXPECT_EQ(t.dialoge.texte().back(), "Es wurde kein Spiel zum Importieren gefunden.");
    // The half stays empty even though nothing was imported.
    EXPECT_FALSE(hatPaarungen(liga, 1));

    belegen();
    // Yes empties the half and No declines the confirmation; the half is still left empty.
    t.dialoge.antworte(Antwort::Ja).antworte(Antwort::Nein);
    EXPECT_FALSE(PlanImportieren(t.sitzung, 1, zeile, {}));
    EXPECT_FALSE(hatPaarungen(liga, 1));

    std::string genau140;
    // 140 rows numbered 1 to 140 fill every slot; the half is empty now, so a single Yes for the
    // confirmation is enough.
    for (int i = 0; i < 140; ++i)
        genau140 += std::to_string(i + 1) + "\t1.9.2026\t20:00\tSV Grün\tASV Erfolgsstadt\n";
    t.dialoge.antworte(Antwort::Ja);
    EXPECT_TRUE(PlanImportieren(t.sitzung, 1, genau140, {}));
    EXPECT_EQ(hoechstePaarung(liga, 1), 140);
    EXPECT_EQ(liga.Paarungen[1][140].SpielNr.text(), "140");
}

// The plan is what the import stores: the same slots, teams and error lines,
// worked out on an empty half whatever the half holds before.
TEST_F(ImportTest, PlanIstWasDerImportSpeichert)
{
    // Slots 1 to 3 are taken beforehand, yet the plan below assigns slots 1 to 3 anew.
    for (int m = 1; m <= 3; ++m)
        liga.Paarungen[1][m].Heim = 2;
    const std::string plan = "5\t1.9.2026\t20:00\tTSV Importstadt\tASV Erfolgsstadt\n"
                             "5\t2.9.2026\t\tSV Grün\tTSV Importstadt 2\n"  // taken number: lowest free
                             "\t1.9.2026\t\t\tSV Grün\n"  // no home team: passed over
                             "1\t3.9.2026\t\tNiemand\tSV Grün\n"  // error: takes no slot
                             "\t3.9.2026\t19:00\tSV Grün\tASV Erfolgsstadt\n"
                             "2\tirgendwann\t\tSV Grün\tASV Erfolgsstadt\n"
                             "141\t4.9.26\t\tasv erfolgsstadt iii\tsv grün\n";
    struct Erwartet {
        int ziel, heim, gast;
        std::vector<std::string> fehler;
    };
    // Row 2 repeats number 5 and takes slot 1, the lowest free. Row 3 has no teams and gets
    // neither slot nor error. Row 4 keeps its resolved away team but no slot, and row 5 takes slot
    // 2. Row 6 resolves its teams, but its date adds the general line and its own. Row 7's number
    // 141 is out of range, so it takes slot 3, and 4.9.26 reads as 04.09.2026.
    const Erwartet erwartet[] = {
        {5, 1, 3, {}},
        {1, 4, 2, {}},
        {0, 0, 0, {}},
        {0, 0, 4, {"Spiel 04 - Niemand"}},
        {2, 4, 3, {}},
        {0, 4, 3,
            {"Das Datumsformat konnte nicht erkannt werden !",
                "Spiel 06 - Datumsformat konnte nicht erkannt werden !"}},
        {3, 3, 4, {}},
    };
    const auto zeilen = importZeilenLesen(plan, {});
    const ImportPlan p = importPlanen(liga, zeilen, 2026);
    ASSERT_EQ(p.zeilen.size(), std::size(erwartet));
    EXPECT_FALSE(p.voll);
    for (std::size_t i = 0; i < std::size(erwartet); ++i) {
        const ImportPlanZeile& z = p.zeilen[i];
        // nummer counts every data row from 1, including rows that take no slot, which is why the
        // errors name Spiel 04 and Spiel 06.
        EXPECT_EQ(z.nummer, static_cast<int>(i) + 1);
        EXPECT_EQ(std::vector<int>({z.ziel, z.heim, z.gast}),
            std::vector<int>({erwartet[i].ziel, erwartet[i].heim, erwartet[i].gast}))
            << "row " << i + 1;
        EXPECT_EQ(z.fehler, erwartet[i].fehler) << "row " << i + 1;
    }
    EXPECT_TRUE(p.zeilen[2].ohneTeams);
    EXPECT_EQ(p.zeilen[6].datum ? p.zeilen[6].datum->text() : "-", "04.09.2026");
    // Four rows get a slot: 5, 1, 2 and 3.
    EXPECT_EQ(p.aufgenommen(), 4);

    t.dialoge.antworte(Antwort::Ja).antworte(Antwort::Ja);
    ASSERT_TRUE(PlanImportieren(t.sitzung, 1, plan, {}));
    // Each slot either holds exactly the planned row's teams and date or is empty, so the slots
    // filled before are gone.
    for (int m = 1; m <= kPaarungen; ++m) {
        const PaarungEintrag& gespeichert = liga.Paarungen[1][m];
        const auto it = std::find_if(p.zeilen.begin(), p.zeilen.end(), [m](const auto& z) { return z.ziel == m; });
        if (it == p.zeilen.end()) {
            EXPECT_EQ(gespeichert.Heim, 0) << m;
            continue;
        }
        EXPECT_EQ(std::vector<int>({gespeichert.Heim, gespeichert.Gast}), std::vector<int>({it->heim, it->gast})) << m;
        EXPECT_EQ(gespeichert.Datum.text(), it->datum->text());
    }
    std::string meldung = "Folgende Fehler traten auf :\r\r";
    // The error dialog must equal the plan's own error lines, each prefixed with "- ".
    for (const std::string& f : p.fehler())
        meldung += "- " + f + "\r";
    EXPECT_EQ(t.dialoge.texte().back(), meldung + "Achtung !! Diese Spiele wurden nicht aufgenommen !!");
}

TEST_F(ImportTest, PlanEndetWennKeinPlatzFrei)
{
    // kPaarungen good rows fill every slot. The next row still gets its date error, then planning
    // stops with voll set, so the last row is never read.
    std::vector<ImportZeile> zeilen(kPaarungen, ImportZeile{"", "1.9.2026", "", "SV Grün", "ASV Erfolgsstadt"});
    zeilen.push_back({"", "kein Datum", "", "SV Grün", "ASV Erfolgsstadt"});
    zeilen.push_back({"", "1.9.2026", "", "SV Grün", "ASV Erfolgsstadt"});
    const ImportPlan p = importPlanen(liga, zeilen, 2026);
    EXPECT_TRUE(p.voll);
    ASSERT_EQ(p.zeilen.size(), static_cast<std::size_t>(kPaarungen) + 1) << "the rows after the stop are not read";
    EXPECT_EQ(p.zeilen[kPaarungen - 1].ziel, kPaarungen);
    EXPECT_EQ(p.zeilen.back().ziel, 0);
    // fehler() then holds only the general date line.
    EXPECT_EQ(p.fehler(), std::vector<std::string>{"Das Datumsformat konnte nicht erkannt werden !"});
}

TEST_F(ImportTest, NummerWieDieUebersichtSieZeigt)
{
    liga.PaarungenJeRunde = 20;
    liga.SpielNrPrefix.setzen("A-");
    struct Fall {
        int spielNummern, half;
        const char* spielNr;
        const char* text;
    };
    // With SpielNummern 0, half 2 adds PaarungenJeRunde to the slot: 7 becomes 27, and a row
    // without a number, placed in slot 1, shows 21. With SpielNummern 1 the prefix goes before the
    // first three characters ("A-123"), and a row without its own number shows its slot-based
    // number with a star.
    for (const Fall& f : {Fall{0, 1, "7", "7"}, Fall{0, 2, "7", "27"}, Fall{0, 2, "", "21"},
             Fall{1, 1, "1234", "A-123"}, Fall{1, 2, "", "21*"}}) {
        liga.SpielNummern = static_cast<Flag>(f.spielNummern);
        const ImportPlan p
            = importPlanen(liga, {ImportZeile{f.spielNr, "1.9.2026", "", "SV Grün", "TSV Importstadt"}}, 2026);
        ASSERT_EQ(p.zeilen.size(), 1u);
        EXPECT_EQ(importNummerText(liga, f.half, p.zeilen[0]), f.text) << f.spielNummern << " " << f.spielNr;
    }
    const ImportPlan fehler = importPlanen(liga, {ImportZeile{"3", "1.9.2026", "", "Niemand", "SV Grün"}}, 2026);
    EXPECT_EQ(importNummerText(liga, 1, fehler.zeilen.at(0)), "") << "a row that is not stored gets no number";
}

TEST_F(ImportTest, ZusammenfassungNenntAnlegenUndLoeschen)
{
    const std::string gut = "1\t1.9.2026\t\tSV Grün\tASV Erfolgsstadt\n";
    const std::string schlecht = "2\t1.9.2026\t\tNiemand\tASV Erfolgsstadt\n";
    std::string zuViele;
    // kMaxImportZeilen + 1 rows, one more than allowed.
    for (int i = 0; i <= kMaxImportZeilen; ++i)
        zuViele += gut;
    struct Fall {
        std::string text;
        int belegt;
        const char* satz;
    };
    // Only half 2's filled slots count for the deletion clause, which is worded in singular or
    // plural and left out when none are filled. Empty text gives an empty summary, and too many
    // rows give the limit message alone.
    const Fall faelle[] = {
        {"", 3, ""},
        {zuViele, 0, "Es können maximal 140 Spiele aufgenommen werden !"},
        {"Kopf;zeile\n", 2,
            "Es wurde kein Spiel zum Importieren gefunden. Die 2 bisherigen Paarungen der Rückrunde werden gelöscht."},
        {gut, 0, "1 Paarung wird angelegt."},
        {gut + gut + schlecht, 1,
            "2 Paarungen werden angelegt, 1 Zeile wird nicht aufgenommen. Die bisherige Paarung der Rückrunde wird "
            "gelöscht."},
        {schlecht + schlecht, 45,
            "0 Paarungen werden angelegt, 2 Zeilen werden nicht aufgenommen. Die 45 bisherigen "
            "Paarungen der Rückrunde werden gelöscht."},
    };
    for (const Fall& f : faelle) {
        for (int m = 1; m <= kPaarungen; ++m)
            liga.Paarungen[2][m].Heim = m <= f.belegt ? 1 : 0;
        liga.Paarungen[1][1].Heim = 1;  // the other half counts for nothing
        const ImportPlan p = importPlanen(liga, importZeilenLesen(f.text, {}), 2026);
        EXPECT_EQ(importZusammenfassung(liga, 2, f.text, p), f.satz);
    }
}

TEST_F(ImportTest, UnsinnFuehrtNieZumAbsturz)
{
    t.dialoge.immer(Antwort::Ja);
    // The fixed seed 11 makes the 300 runs repeatable. Each text joins up to 59 pieces, among them
    // separators, line breaks, invalid UTF-8 bytes, a NUL byte and long digit runs, under random
    // column roles and separator.
    std::mt19937 zufall(11);
    const std::string bausteine[] = {"\t", ",", ".", "-", "#", " ", "\r", "\n", "\r\n", "\xff\xfe", "\xc3", "SV Grün",
        "31.12.99", "999999999999", std::string(1, '\0'), "1.9.2026", "Ä", ";"};
    for (int fall = 0; fall < 300; ++fall) {
        std::string text;
        const int teile = static_cast<int>(zufall() % 60);
        for (int i = 0; i < teile; ++i)
            text += bausteine[zufall() % std::size(bausteine)];
        ImportEinstellung e;
        for (auto& s : e.spalten)
            s = static_cast<ImportRolle>(zufall() % 6);
        e.trenner = "\t,.-# "[zufall() % 6];
        // Every question is answered Yes, so any text with data rows reaches the storing step.
        PlanImportieren(t.sitzung, 1 + static_cast<int>(zufall() % 2), text, e);
        for (int half = 1; half <= 2; ++half)
            for (const PaarungEintrag& p : liga.Paarungen[half])
                if (p.Heim != 0) {
                    // After every run, each stored fixture must name teams among the four slots
                    // set up and hold a readable date.
                    ASSERT_TRUE(p.Heim <= 4 && p.Gast >= 1 && p.Gast <= 4);
                    ASSERT_TRUE(Datum::lesen(p.Datum.roh())) << p.Datum.text();
                }
    }
}

}  // namespace
}  // namespace brax
