/*
 * Tests schedule generation from the pairing matrix. The fixture copies the shipped Original.Par
 * into the session's Files folder, reads it through ligaMatrixLesen and sets season 2026 with
 * default match days. Each test fills teams and calls SpielplanErzeugen for one half with scripted
 * answers. spiele() turns stored fixtures back into match day, home and away by counting weeks
 * from the Monday before the first match day. Checked are round-robin completeness, counts, derby
 * start and preview, dates and times from the home team, the home-right and numbering questions,
 * refusals that must leave the league bytes unchanged, matrix file choice and default dates.
 */
#include "schedule/Spielplanerzeugung.h"

#include "LigaFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace brax {
namespace {

const std::filesystem::path kOriginal = BRAX_BUILD_DIR "/Files/Original.Par";

// Defaulted comparisons let plans be compared as values and kept in sets ordered by day, then
// home, then away.
struct Spiel {
    int tag;  // match day, from the date's week
    int heim;
    int gast;
    bool operator==(const Spiel&) const = default;
    auto operator<=>(const Spiel&) const = default;
};

struct Erzeugung : ::testing::Test {
    test::TestSitzung t;
    LigaDaten& liga = ligaEinrichten(t.sitzung);
    SpielplanEinstellung e;

    Erzeugung()
    {
        // The generator reads the matrix from the session's Files folder, so the shipped file is
        // copied there first.
        std::filesystem::copy_file(kOriginal, t.sitzung.ordner.FilesPfad / "Original.Par");
        const auto m = ligaMatrixLesen(t.sitzung);
        if (!m)
            ADD_FAILURE() << kOriginal << " fehlt";
        e.matrix = m.value_or(Paarungsmatrix{});
        liga.Saison = 2026;
        liga.SpielSystem = 4;
        // Default match days start in the standard first week of the 2026 Hinrunde.
        e.spieltage = standardSpieltage(standardStartwoche(2026, 1), 2026);
    }

    void teams(int anzahl)
    {
        // All kTeams slots are rewritten, so a smaller count after a larger one leaves the extra
        // names empty. Weekdays cycle as s % 7, and odd slots play at 19:30, even ones at 20:00.
        for (int s = 1; s <= kTeams; ++s) {
            TeamEintrag& team = liga.Teams[s];
            team.Name.setzen(s <= anzahl ? "Team " + std::to_string(s) : "");
            team.TeamNr = 1;
            team.Spieltag = static_cast<Byte>(s % 7);
            team.Zeit.setzen(s % 2 ? "19:30" : "20:00");
        }
    }

    bool erzeugen(int half)
    {
        e.half = half;
        return SpielplanErzeugen(t.sitzung, e);
    }

    // The used fixtures of the half in slot order, each with its match day.
    std::vector<Spiel> spiele(int half) const
    {
        // wochentag counts from 0 on Monday, as WochentagDesHeimteams shows, so this is the Monday
        // of the first match day's week. A fixture 12 days after it gets day 12/7 + 1 = 2.
        const Datum montag = e.spieltage[0].plusTage(-e.spieltage[0].wochentag());
        std::vector<Spiel> liste;
        for (const PaarungEintrag& p : liga.Paarungen[half]) {
            if (p.Heim == 0)
                continue;
            const auto datum = Datum::lesen(p.Datum.roh());
            EXPECT_TRUE(datum) << p.Datum.text();
            // An unreadable date fails the check and counts as day 1.
            liste.push_back({static_cast<int>(datum.value_or(montag).tage - montag.tage) / 7 + 1, p.Heim, p.Gast});
        }
        return liste;
    }
};

// Every schedule: each pair once per pass, nobody twice on a match day, the
// bye team free, the home team's weekday and time, the second pass mirrored.
TEST_F(Erzeugung, JederPlanIstEinVollstaendigesJederGegenJeden)
{
    t.dialoge.immer(Antwort::Ja);
    // For odd T one team rests each day, so a day has T/2 games; T = 5 gives 2 games on each of 5
    // days, 10 in all.
    for (int T = 3; T <= 16; ++T) {
        for (const bool doppel : {false, true}) {
            if (doppel && !doppelrundeMoeglich(T))
                continue;
            teams(T);
            e.doppelrunde = doppel;
            std::map<std::pair<int, int>, int> hinrunde;  // home right of the first half
            for (int half = 1; half <= 2; ++half) {
                SCOPED_TRACE(
                    "T=" + std::to_string(T) + (doppel ? " Doppelrunde" : "") + " half " + std::to_string(half));
                // Messages from earlier halves are skipped; no generated half may ask the
                // home-right question.
                const std::size_t fragen = t.dialoge.meldungen.size();
                ASSERT_TRUE(erzeugen(half));
                for (std::size_t i = fragen; i < t.dialoge.meldungen.size(); ++i)
                    EXPECT_NE(t.dialoge.meldungen[i].art, test::SkriptDialoge::Art::JaNeinAlle);

                const int D = spieltageJeDurchgang(T);
                const int durchgaenge = doppel ? 2 : 1;
                const auto plan = spiele(half);
                // Each pass holds T*(T-1)/2 pairs.
                ASSERT_EQ(plan.size(), static_cast<std::size_t>(durchgaenge * T * (T - 1) / 2));
                std::set<std::tuple<int, int, int>> paare;  // pass, pair
                std::set<std::pair<int, int>> amTag;
                std::set<Spiel> alle(plan.begin(), plan.end());
                for (const Spiel& s : plan) {
                    ASSERT_TRUE(s.heim >= 1 && s.heim <= T && s.gast >= 1 && s.gast <= T && s.heim != s.gast);
                    ASSERT_TRUE(s.tag >= 1 && s.tag <= durchgaenge * D) << s.tag;
                    // Days after D belong to the second pass, which must repeat day tag-D with
                    // home and away exchanged.
                    const int durchgang = s.tag > D ? 2 : 1;
                    EXPECT_TRUE(paare.insert({durchgang, std::min(s.heim, s.gast), std::max(s.heim, s.gast)}).second)
                        << s.heim << "-" << s.gast << " twice in pass " << durchgang;
                    EXPECT_TRUE(amTag.insert({s.tag, s.heim}).second) << "team " << s.heim << " day " << s.tag;
                    EXPECT_TRUE(amTag.insert({s.tag, s.gast}).second) << "team " << s.gast << " day " << s.tag;
                    if (durchgang == 2) {
                        EXPECT_TRUE(alle.count({s.tag - D, s.gast, s.heim})) << "second pass mirrors the first";
                    }
                    // In a single round, the Rückrunde must play each Hinrunde pair the other way
                    // round.
                    if (half == 1 && !doppel)
                        hinrunde[{s.heim, s.gast}] = 1;
                    if (half == 2 && !doppel) {
                        EXPECT_TRUE(hinrunde.count({s.gast, s.heim})) << "home right exchanged";
                    }
                }
                for (int tag = 1; tag <= durchgaenge * D; ++tag) {
                    const auto spieleAmTag
                        = std::count_if(plan.begin(), plan.end(), [&](const Spiel& s) { return s.tag == tag; });
                    EXPECT_EQ(spieleAmTag, T / 2) << "day " << tag;
                }
                for (const PaarungEintrag& p : liga.Paarungen[half]) {
                    EXPECT_EQ(p.System, 4);
                    if (p.Heim == 0)
                        continue;
                    // The date's weekday is the home team's Spieltag and the time is its time;
                    // every slot, used or not, carries System 4 as set in the fixture.
                    EXPECT_EQ(Datum::lesen(p.Datum.roh()).value_or(Datum{0}).wochentag(), liga.Teams[p.Heim].Spieltag);
                    EXPECT_EQ(p.Zeit.text(), liga.Teams[p.Heim].Zeit.text());
                    EXPECT_EQ(p.Status, 3);
                }
                // PaarungenJeRunde follows the Hinrunde's game count.
                EXPECT_EQ(liga.PaarungenJeRunde, static_cast<int>(spiele(1).size()));
            }
        }
    }
}

TEST_F(Erzeugung, AnzahlenUndDoppelrunde)
{
    struct Fall {
        int T;
        bool doppel;
        std::size_t spiele;
        int spieltage;
    };
    // A double round doubles games and days: T = 4 gives 12 games on 6 days, T = 8 gives 56 on 14;
    // a single round for 16 teams gives 120 on 15.
    for (const Fall& f : {Fall{5, false, 10, 5}, Fall{16, false, 120, 15}, Fall{4, true, 12, 6}, Fall{3, true, 6, 6},
             Fall{8, true, 56, 14}}) {
        t.dialoge.leeren();
        teams(f.T);
        e.doppelrunde = f.doppel;
        t.dialoge.immer(Antwort::Ja);
        ASSERT_TRUE(erzeugen(1)) << f.T;
        const auto plan = spiele(1);
        EXPECT_EQ(plan.size(), f.spiele) << f.T;
        EXPECT_EQ(std::max_element(plan.begin(), plan.end())->tag, f.spieltage) << f.T;
        if (f.T == 4) {  // days 4..6 repeat days 1..3 with home and away exchanged
            std::set<Spiel> erste, zweite;
            for (const Spiel& s : plan)
                (s.tag <= 3 ? erste : zweite).insert(s.tag <= 3 ? s : Spiel{s.tag - 3, s.gast, s.heim});
            EXPECT_EQ(erste.size(), 6u);
            EXPECT_EQ(erste, zweite);
        }
    }
    // By the refusal message, a double round needs fewer than 8 match days per pass: T = 8 has 7,
    // T = 9 has 9.
    for (const auto& [T, moeglich] :
        {std::pair{3, true}, std::pair{8, true}, std::pair{9, false}, std::pair{16, false}})
        EXPECT_EQ(doppelrundeMoeglich(T), moeglich) << T;

    teams(9);
    e.doppelrunde = true;
    // Slot 1 is filled so that the refusal can be seen to delete nothing, despite the Yes offered.
    liga.Paarungen[1][1].Heim = 1;
    t.dialoge.leeren();
    t.dialoge.antworte(Antwort::Ja);
    EXPECT_FALSE(erzeugen(1));
    EXPECT_EQ(t.dialoge.texte().back(), "Eine Doppelrunde ist nur bei weniger als 8 Spieltagen möglich.");
    EXPECT_EQ(liga.Paarungen[1][1].Heim, 1);
}

// The derby's matrix day becomes match day 1; the days after it follow the
// matrix round; the preview shows exactly what is generated.
TEST_F(Erzeugung, DerbyUndVorschau)
{
    teams(8);
    // This is pairing 2 on day 4 of the 8-team matrix; derbyMatrixTag finds it even with the away
    // team given first.
    const MatrixPaarung derby = e.matrix.paarung(8, 4, 2);
    ASSERT_EQ(derbyMatrixTag(e.matrix, 8, derby.gast, derby.heim), 4);
    e.derby = {derby.gast, derby.heim};
    EXPECT_EQ(startMatrixTag(e, 8), 4);
    t.dialoge.immer(Antwort::Nein);  // no renumbering: slot order is generation order
    ASSERT_TRUE(erzeugen(1));
    const auto plan = spiele(1);
    // Generation starts at matrix day 4 and wraps, so match day n uses matrix day (n+2) % 7 + 1,
    // and pairing k of day n sits in slot (n-1)*4 + k.
    const std::vector<int> matrixTage = {4, 5, 6, 7, 1, 2, 3};
    for (int tag = 1; tag <= 7; ++tag)
        for (int k = 1; k <= 4; ++k) {
            const MatrixPaarung p = e.matrix.paarung(8, matrixTage[static_cast<std::size_t>(tag - 1)], k);
            EXPECT_EQ(plan[static_cast<std::size_t>((tag - 1) * 4 + k - 1)], (Spiel{tag, p.heim, p.gast}));
        }

    // A reordered 7-team Doppelrunde in the Rückrunde: preview n equals generated day n.
    teams(7);
    // Slots 1 to 7 are permuted; the rest stay in place.
    e.reihenfolge = {3, 7, 1, 5, 2, 6, 4, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    e.derby = {6, 4};
    for (const bool doppel : {false, true}) {
        e.doppelrunde = doppel;
        // The overwrite question only comes once half 2 already holds fixtures, that is on the
        // second pass of the loop.
        if (hatPaarungen(liga, 2))
            t.dialoge.antworte(Antwort::Ja);
        ASSERT_TRUE(erzeugen(2));
        const auto rueck = spiele(2);
        const int tage = doppel ? 14 : 7;
        // Days outside 1..tage give an empty preview.
        EXPECT_TRUE(spieltagVorschau(e, 7, tage + 1).empty());
        EXPECT_TRUE(spieltagVorschau(e, 7, 0).empty());
        for (int n = 1; n <= tage; ++n) {
            std::vector<Spiel> vorschau, erzeugt;
            for (const VorschauPaarung& v : spieltagVorschau(e, 7, n))
                vorschau.push_back({n, v.heim, v.gast});
            std::copy_if(
                rueck.begin(), rueck.end(), std::back_inserter(erzeugt), [&](const Spiel& s) { return s.tag == n; });
            std::sort(vorschau.begin(), vorschau.end());
            std::sort(erzeugt.begin(), erzeugt.end());
            EXPECT_EQ(vorschau, erzeugt) << "day " << n;
            if (n == 1) {
                // Match day 1 holds the derby in either direction.
                EXPECT_TRUE(std::count(erzeugt.begin(), erzeugt.end(), Spiel{1, 6, 4})
                            + std::count(erzeugt.begin(), erzeugt.end(), Spiel{1, 4, 6}));
            }
        }
    }
}

TEST_F(Erzeugung, WochentagDesHeimteams)
{
    teams(4);
    const Datum samstag = Datum::ausTag(2026, 9, 19);
    ASSERT_EQ(samstag.wochentag(), 5);
    // Every match day is Saturday 19.09.2026, weekday 5. A fixture lands on that week's Monday
    // plus the home team's weekday: 4 gives Friday the 18th, 6 Sunday the 20th, 0 Monday the 14th.
    e.spieltage.fill(samstag);
    struct Fall {
        int spieltag;
        const char* datum;
    };
    for (const Fall& f : {Fall{4, "18.09.2026"}, Fall{6, "20.09.2026"}, Fall{0, "14.09.2026"}, Fall{5, "19.09.2026"}}) {
        for (int s = 1; s <= 4; ++s)
            liga.Teams[s].Spieltag = static_cast<Byte>(f.spieltag);
        t.dialoge.immer(Antwort::Ja);
        ASSERT_TRUE(erzeugen(1));
        EXPECT_EQ(liga.Paarungen[1][1].Datum.text(), f.datum) << f.spieltag;
    }
}

TEST_F(Erzeugung, HeimrechtFrage)
{
    teams(4);
    for (int s = 1; s <= 4; ++s)
        liga.Teams[s].Spieltag = 5;  // same date for every fixture of a day: the sort keeps the order
    for (int s = 1; s <= 4; ++s)
        liga.Teams[s].Zeit.setzen("20:00");
    t.dialoge.immer(Antwort::Ja);
    ASSERT_TRUE(erzeugen(2));
    // Copying the generated Rückrunde into the Hinrunde means every pair generated again already
    // exists there, so each of the six fixtures raises the home-right question.
    liga.Paarungen[1] = liga.Paarungen[2];  // the Hinrunde already holds every Rückrunde fixture
    const auto vorher = spiele(1);
    // Replaces the dialogs with a fresh script before the cases run.
    t.dialoge = {};

    struct Fall {
        std::vector<Antwort> antworten;
        std::string getauscht;  // per fixture: 1 = home and away swapped
    };
    // One answer per question, in fixture order; JaFuerAlle and NeinFuerAlle settle the rest
    // without asking. So Ja, Nein, JaFuerAlle swaps fixtures 1, 3, 4, 5 and 6, while six single
    // answers decide each fixture on its own.
    for (const Fall& f :
        {Fall{{Antwort::Ja, Antwort::Nein, Antwort::JaFuerAlle}, "101111"}, Fall{{Antwort::NeinFuerAlle}, "000000"},
            Fall{{Antwort::Nein, Antwort::Ja, Antwort::Nein, Antwort::Nein, Antwort::Ja, Antwort::Nein}, "010010"}}) {
        t.dialoge.meldungen.clear();
        t.dialoge.antworte(Antwort::Ja);  // delete the half
        for (Antwort a : f.antworten)
            t.dialoge.antworte(a);
        t.dialoge.antworte(Antwort::Ja).antworte(Antwort::Ja);  // renumber, align the start number
        ASSERT_TRUE(erzeugen(2));
        t.dialoge.antworten.clear();
        EXPECT_EQ(std::count_if(t.dialoge.meldungen.begin(), t.dialoge.meldungen.end(),
                      [](const auto& m) { return m.art == test::SkriptDialoge::Art::JaNeinAlle; }),
            static_cast<long>(f.antworten.size()));
        const auto plan = spiele(2);
        ASSERT_EQ(plan.size(), 6u);
        for (std::size_t i = 0; i < 6; ++i) {
            const Spiel erwartet
                = f.getauscht[i] == '1' ? Spiel{vorher[i].tag, vorher[i].gast, vorher[i].heim} : vorher[i];
            EXPECT_EQ(plan[i], erwartet) << i;
        }
        ASSERT_GE(t.dialoge.meldungen.size(), 2u);
        // Message 0 is the delete question; message 1 is the first home-right question, naming the
        // first fixture as stored in the Hinrunde.
        EXPECT_EQ(t.dialoge.meldungen[1].art, test::SkriptDialoge::Art::JaNeinAlle);
        EXPECT_EQ(t.dialoge.meldungen[1].text,
            "Die Paarung Team " + std::to_string(vorher[0].heim) + "-Team " + std::to_string(vorher[0].gast)
                + " gibt es bereits in der Hinrunde.\rSoll das Heimrecht getauscht werden ?");
    }
}

TEST_F(Erzeugung, FragenUndNummern)
{
    teams(4);
    // A fixture in slot 7 brings up the delete question; No ends generation with the fixture kept.
    liga.Paarungen[1][7].Heim = 2;
    t.dialoge.antworte(Antwort::Nein);
    EXPECT_FALSE(erzeugen(1));
    EXPECT_EQ(t.dialoge.texte(),
        std::vector<std::string>{"Achtung alles bisherigen Spiele der Hinrunde werden gelöscht !\rTrotzdem weiter ??"});
    EXPECT_EQ(liga.Paarungen[1][7].Heim, 2);

    t.dialoge.leeren();
    t.dialoge.antworte(Antwort::Ja).antworte(Antwort::Ja);
    EXPECT_TRUE(erzeugen(1));
    EXPECT_EQ(t.dialoge.texte().back(), "Sollen die Paarungen der Hinrunde neu durchnumeriert werden ?");
    // Four teams give 6 fixtures, in slots 1 to 6.
    EXPECT_EQ(hoechstePaarung(liga, 1), 6);
    EXPECT_EQ(liga.PaarungenJeRunde, 6);

    // With individual numbers: numbered in date order, no question on an empty half.
    liga.SpielNummern = 1;
    // Start value "101" with step 2 numbers the slots 101, 103 and so on up to 111, that is 99 +
    // 2m.
    e.nummern = {"101", 3, 2};
    EXPECT_TRUE(erzeugen(2));
    // Half 2 is empty, so no question is added to the two messages from before.
    EXPECT_EQ(t.dialoge.meldungen.size(), 2u);
    const auto rueck = spiele(2);
    for (int m = 1; m <= 6; ++m)
        EXPECT_EQ(liga.Paarungen[2][m].SpielNr.text(), std::to_string(99 + 2 * m));
    EXPECT_TRUE(
        std::is_sorted(rueck.begin(), rueck.end(), [](const Spiel& a, const Spiel& b) { return a.tag < b.tag; }));
    EXPECT_EQ(liga.PaarungenJeRunde, 6) << "the Rückrunde leaves it to the numbering";
}

TEST_F(Erzeugung, AblehnungenLoeschenNichts)
{
    // Builds a damaged copy of the good matrix.
    const auto kaputt = [&](auto aendern) {
        Paarungsmatrix m = e.matrix;
        aendern(m);
        return m;
    };
    const Paarungsmatrix gut = e.matrix;
    struct Fall {
        int T;
        Paarungsmatrix matrix;
        std::array<int, 2> derby;
        const char* startwert;
        std::string meldung;
    };
    const std::string mangel = "Die Paarungsmatrix ist fehlerhaft:\r";
    const Fall faelle[] = {
        {2, gut, {0, 0}, "1", "Sorry, aber es kann kein Spielplan für weniger als 3 Teams generiert werden !"},
        {6, kaputt([](Paarungsmatrix& m) {
             // A zero byte on day 5 of the 6-team block.
             m.setzen(6, 5, 3, {0, 4});
         }),
            {0, 0}, "1", mangel},
        {6, kaputt([](Paarungsmatrix& m) {
             // Slot 7 in the 6-team block.
             m.setzen(6, 2, 1, {7, m.paarung(6, 2, 1).gast});
         }),
            {0, 0}, "1", mangel},
        {5, kaputt([](Paarungsmatrix& m) { std::swap(m.bytes[12], m.bytes[14]); }), {0, 0}, "1", mangel},
        {6, kaputt([](Paarungsmatrix& m) {  // same slots each day, but pairs repeat
             const auto p = m.paarung(6, 1, 1), q = m.paarung(6, 1, 2);
             m.setzen(6, 2, 1, p);
             m.setzen(6, 2, 2, q);
             m.setzen(6, 2, 3, m.paarung(6, 1, 3));
         }),
            {0, 0}, "1", mangel},
        {6, gut, {2, 2}, "1", "Bitte wählen Sie 2 Vereine aus oder klicken auf \"Nein\" !"},
        {6, gut, {3, 0}, "1", "Bitte wählen Sie 2 Vereine aus oder klicken auf \"Nein\" !"},
        {6, gut, {3, 7}, "1", "Bitte wählen Sie 2 Vereine aus oder klicken auf \"Nein\" !"},
        {6, gut, {0, 0}, "x", "Der Startwert ist keine korrekte Zahl !"},
    };
    // With SpielNummern 1 the start value is checked, so "x" is refused.
    liga.SpielNummern = 1;
    for (const Fall& f : faelle) {
        teams(f.T);
        e.matrix = f.matrix;
        e.derby = f.derby;
        e.nummern.startwert = f.startwert;
        liga.Paarungen[1][3].Heim = 1;
        // A snapshot of the whole league as bytes; ersterUnterschied must find no change after the
        // refusal.
        const std::string vorher = test::bytesVon(liga);
        t.dialoge.leeren();
        t.dialoge.immer(Antwort::Ja);
        EXPECT_FALSE(erzeugen(1));
        ASSERT_FALSE(t.dialoge.meldungen.empty());
        EXPECT_EQ(t.dialoge.meldungen.back().art, test::SkriptDialoge::Art::Fehler);
        EXPECT_EQ(t.dialoge.meldungen.back().text.rfind(f.meldung, 0), 0u) << t.dialoge.meldungen.back().text;
        EXPECT_EQ(test::ersterUnterschied(test::bytesVon(liga), vorher), "") << f.meldung;
    }

    teams(6);
    // A repeated slot in the order is refused as well, and slot 3 stays filled.
    e.reihenfolge = {1, 2, 3, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    e.matrix = gut;
    e.derby = {0, 0};
    e.nummern.startwert = "1";
    t.dialoge.leeren();
    EXPECT_FALSE(erzeugen(1));
    EXPECT_EQ(liga.Paarungen[1][3].Heim, 1);
}

TEST_F(Erzeugung, MatrixDateiLesen)
{
    const auto& files = t.sitzung.ordner.FilesPfad;
    const std::string original = test::dateiLesen(kOriginal);
    struct Fall {
        const char* datei;
        std::string inhalt;
        const char* name;
        std::vector<std::string> meldungen;
    };
    const std::string offen = "Die Datei Matrixdatei konnte nicht geöffnet werden !";
    const Fall faelle[] = {
        {"Lang.par", original + "Anhang", "Lang", {}},  // read by its first 742 bytes
        {"GROSS.PAR", original, "gross", {}},
        {"Kurz.Par", original.substr(0, 741), "Kurz", {offen}},
        {"Da.Par", original, "Fehlt", {offen, "Der Plan kann nicht erstellt werden !"}},
    };
    for (const Fall& f : faelle) {
        test::dateiSchreiben(files / f.datei, f.inhalt);
        t.dialoge.leeren();
        const auto m = matrixWaehlen(t.sitzung, f.name);
        // The chosen name is stored as given, even when reading fails.
        EXPECT_EQ(liga.Paarungsmatrix.text(), f.name);
        EXPECT_EQ(t.dialoge.texte(), f.meldungen) << f.datei;
        EXPECT_EQ(m.has_value(), f.meldungen.empty()) << f.datei;
        if (m) {
            EXPECT_TRUE(std::equal(m->bytes.begin(), m->bytes.end(), original.begin())) << f.datei;
        }
    }

    const std::vector<std::string> namen = {"Alt", "Original", "Zweit"};
    liga.Paarungsmatrix.setzen("Zweit");
    // matrixVorauswahl gives the list index of the stored name, and 0 when the name is not in the
    // list.
    EXPECT_EQ(matrixVorauswahl(namen, liga), 2);
    liga.Paarungsmatrix.setzen("Unbekannt");
    EXPECT_EQ(matrixVorauswahl(namen, liga), 0);
}

TEST(Spieltage, StandardDaten)
{
    // The default first week is 15.09 of the season year for the Hinrunde and 15.01 of the next
    // year for the Rückrunde.
    EXPECT_EQ(standardStartwoche(2026, 1).text(), "15.09.2026");
    EXPECT_EQ(standardStartwoche(2026, 2).text(), "15.01.2027");
    struct Fall {
        Datum start;
        std::vector<const char*> erwartet;  // days 1..3
    };
    // Match days follow weekly from the start but stay within 01.01.2026 to 31.12.2027 for season
    // 2026. 20.12.2025 and 27.12.2025 both become 01.01.2026, and 03.01.2028 becomes 31.12.2027. A
    // start with a fraction of a day still yields whole-day dates, as the check on day 16 shows.
    for (const Fall& f : {Fall{Datum::ausTag(2026, 9, 15), {"15.09.2026", "22.09.2026", "29.09.2026"}},
             Fall{Datum::ausTag(2027, 12, 20), {"20.12.2027", "27.12.2027", "31.12.2027"}},
             Fall{Datum::ausTag(2025, 12, 20), {"01.01.2026", "01.01.2026", "03.01.2026"}},
             Fall{Datum{Datum::ausTag(2026, 9, 15).tage + 0.75}, {"15.09.2026", "22.09.2026", "29.09.2026"}}}) {
        const auto tage = standardSpieltage(f.start, 2026);
        for (std::size_t n = 0; n < 3; ++n)
            EXPECT_EQ(tage[n].text(), f.erwartet[n]) << f.start.text() << " #" << n + 1;
        EXPECT_EQ(tage[15].tage, std::floor(tage[15].tage));
    }
}

}  // namespace
}  // namespace brax
