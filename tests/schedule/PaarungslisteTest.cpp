/*
 * Tests the match list of each half, 1 for the Hinrunde and 2 for the Rückrunde: sorting by date
 * and time, deleting one or all matches, renumbering, game number text, the displayed numbers and
 * the repair of invalid dates. setze writes a match directly with Gast one above Heim, so a test
 * can see that whole records move together. sortierenWieBeschrieben is a slow reference sort, and
 * random halves sorted both ways must match byte for byte.
 */
#include "schedule/Paarungsliste.h"

#include "LigaFixtures.h"
#include "core/Zuruecksetzen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace brax {
namespace {

using test::SkriptDialoge;

void setze(LigaDaten& liga, int half, int m, int heim, const std::string& datum, const std::string& zeit = "20:00")
{
    PaarungEintrag& p = liga.Paarungen[half][m];
    p.Heim = static_cast<Byte>(heim);
    // Gast is derived from Heim so its value reveals whether the whole record moved.
    p.Gast = static_cast<Byte>(heim + 1);
    p.Datum.setzen(datum);
    p.Zeit.setzen(zeit);
}

// Home teams of slots 1 to bis, where 0 marks a free slot.
std::vector<int> heimteams(const LigaDaten& liga, int half, int bis)
{
    std::vector<int> h;
    for (int m = 1; m <= bis; ++m)
        h.push_back(liga.Paarungen[half][m].Heim);
    return h;
}

// The overview's pass, literally: exchange with the previous slot when that is
// free or later, and start again at slot 2 after every exchange.
void sortierenWieBeschrieben(LigaDaten& liga, int half)
{
    auto& r = liga.Paarungen[half];
    const auto spaeter = [](const PaarungEintrag& vor, const PaarungEintrag& s) {
        const auto dv = Datum::lesen(vor.Datum.roh()), ds = Datum::lesen(s.Datum.roh());
        // An unreadable date counts as the latest possible. Equal dates compare the raw time
        // strings, so "9:00" sorts after "20:00" because '9' > '2'.
        const double tv = dv ? dv->tage : 1e300, ts = ds ? ds->tage : 1e300;
        return tv > ts || (tv == ts && s.Zeit.roh() < vor.Zeit.roh());
    };
    for (bool getauscht = true; getauscht;) {
        getauscht = false;
        // Only a used slot moves forward, passing a free slot or a later one. After each swap the
        // scan restarts, and it ends after a pass with no swap.
        for (int s = 2; s <= kPaarungen && !getauscht; ++s) {
            if (r[s].Heim != 0 && (r[s - 1].Heim == 0 || spaeter(r[s - 1], r[s]))) {
                std::swap(r[s], r[s - 1]);
                getauscht = true;
            }
        }
    }
}

TEST(Paarungsliste, SortierenNachDatumUndZeit)
{
    struct Fall {
        const char* zeit2;
        const char* zeit5;
        std::vector<int> erwartet;  // home teams of slots 1..4
    };
    // Equal dates are ordered by time; with equal times slot 2 stays ahead of slot 5. In every
    // case the three used matches close up into slots 1 to 3.
    for (const Fall& f : {Fall{"19:30", "20:00", {2, 5, 1, 0}}, Fall{"20:00", "19:30", {5, 2, 1, 0}},
             Fall{"20:00", "20:00", {2, 5, 1, 0}}}) {
        test::TestSitzung t;
        LigaDaten& liga = ligaEinrichten(t.sitzung);
        setze(liga, 1, 1, 1, "03.10.2026", "18:00");
        setze(liga, 1, 2, 2, "01.09.2026", f.zeit2);
        setze(liga, 1, 5, 5, "01.09.2026", f.zeit5);
        PaarungenSortieren(liga, 1);
        EXPECT_EQ(heimteams(liga, 1, 4), f.erwartet) << f.zeit2 << " / " << f.zeit5;
        EXPECT_EQ(hoechstePaarung(liga, 1), 3);
        EXPECT_EQ(liga.Paarungen[1][2].Gast, f.erwartet[1] + 1) << "whole records move";
    }
}

TEST(Paarungsliste, SortierenGleichtDemSchrittweisenTausch)
{
    // A fixed seed keeps the random leagues the same on every run.
    std::mt19937 zufall(7);
    // "1.9.2026" is the same day as "01.09.2026" written differently, and "kaputt" and "" cannot
    // be read.
    const char* daten[] = {"01.09.2026", "02.09.2026", "1.9.2026", "31.12.2025", "kaputt", ""};
    const char* zeiten[] = {"19:30", "20:00", "9:00", ""};
    for (int runde = 0; runde < 5; ++runde) {
        test::TestSitzung t;
        LigaDaten& liga = ligaEinrichten(t.sitzung);
        for (int m = 1; m <= kPaarungen; ++m) {
            // About a third of the slots stay free.
            if (zufall() % 3 == 0)
                continue;
            setze(liga, 2, m, static_cast<int>(zufall() % 15) + 1, daten[zufall() % 6], zeiten[zufall() % 4]);
            liga.Paarungen[2][m].SpielNr.setzen(std::to_string(m));  // tells equal keys apart
        }
        // The copy is taken before either sort runs, so both start from the same state.
        LigaDaten erwartet = liga;
        sortierenWieBeschrieben(erwartet, 2);
        PaarungenSortieren(liga, 2);
        EXPECT_EQ(test::ersterUnterschied(test::bytesVon(liga), test::bytesVon(erwartet)), "") << "runde " << runde;
    }
}

TEST(Paarungsliste, LoeschenLaesstFolgendeStehenUndEntferntDenBericht)
{
    test::TestSitzung t;
    LigaDaten& liga = ligaEinrichten(t.sitzung);
    liga.Kurzname.setzen("Liga");
    setze(liga, 2, 3, 1, "01.09.2026");
    setze(liga, 2, 4, 3, "01.09.2026");
    liga.Paarungen[2][3].System = 4;
    // The report sits under BerichtPfad, in a folder named after Kurzname, in a file named
    // "half_slot".
    const auto bericht = t.sitzung.ordner.BerichtPfad / "Liga" / "2_3.txt";
    std::filesystem::create_directories(bericht.parent_path());
    test::dateiSchreiben(bericht, "Bericht");

    PaarungLoeschen(t.sitzung, 2, 3);
    // Only slot 3 is cleared, and System goes back to 1; slot 4 does not move up.
    EXPECT_EQ(liga.Paarungen[2][3].Heim, 0);
    EXPECT_EQ(liga.Paarungen[2][3].System, 1);
    EXPECT_EQ(liga.Paarungen[2][4].Heim, 3);
    EXPECT_FALSE(std::filesystem::exists(bericht));
    PaarungLoeschen(t.sitzung, 2, 3);  // no report file any more: silent
    EXPECT_TRUE(t.dialoge.meldungen.empty());
}

TEST(Paarungsliste, AlleLoeschenFragtNurBeiPaarungen)
{
    test::TestSitzung t;
    LigaDaten& liga = ligaEinrichten(t.sitzung);
    // An empty half returns false without asking.
    EXPECT_FALSE(AllePaarungenLoeschenNachFrage(t.sitzung, 2));  // empty half: no question
    EXPECT_TRUE(t.dialoge.meldungen.empty());

    setze(liga, 2, 140, 1, "01.09.2026");
    setze(liga, 1, 1, 1, "01.09.2026");
    t.dialoge.antworte(Antwort::Nein);
    EXPECT_FALSE(AllePaarungenLoeschenNachFrage(t.sitzung, 2));
    EXPECT_EQ(liga.Paarungen[2][140].Heim, 1);
    t.dialoge.antworte(Antwort::Ja);
    // Only half 2 is cleared, including slot 140.
    EXPECT_TRUE(AllePaarungenLoeschenNachFrage(t.sitzung, 2));
    EXPECT_FALSE(hatPaarungen(liga, 2));
    EXPECT_EQ(liga.Paarungen[1][1].Heim, 1) << "the other half stays";
    const std::string frage = "Sollen wirklich alle Paarungen der Rückrunde gelöscht werden ?";
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>(2, frage));
}

TEST(Paarungsliste, NeuNumerierenFragtUndGleichtDieStartnummerAn)
{
    struct Fall {
        std::vector<Antwort> antworten;
        bool sortiert;
        int paarungenJeRunde;
        std::size_t fragen;
    };
    // Nein leaves the half unsorted and asks once. After Ja a second question decides whether
    // PaarungenJeRunde takes 12, the highest used slot of the first half, or stays at 9.
    for (const Fall& f : {Fall{{Antwort::Nein}, false, 9, 1}, Fall{{Antwort::Ja, Antwort::Nein}, true, 9, 2},
             Fall{{Antwort::Ja, Antwort::Ja}, true, 12, 2}}) {
        test::TestSitzung t;
        LigaDaten& liga = ligaEinrichten(t.sitzung);
        setze(liga, 1, 12, 1, "01.09.2026");
        liga.PaarungenJeRunde = 9;
        setze(liga, 2, 2, 4, "01.02.2027");
        for (Antwort a : f.antworten)
            t.dialoge.antworte(a);
        EXPECT_EQ(PaarungenNeuNumerieren(t.sitzung, 2), f.sortiert);
        EXPECT_EQ(liga.Paarungen[2][1].Heim, f.sortiert ? 4 : 0);
        EXPECT_EQ(liga.PaarungenJeRunde, f.paarungenJeRunde);
        ASSERT_EQ(t.dialoge.meldungen.size(), f.fragen);
        EXPECT_EQ(t.dialoge.meldungen[0].text, "Sollen die Paarungen der Rückrunde neu durchnumeriert werden ?");
        if (f.fragen == 2) {
            EXPECT_EQ(t.dialoge.meldungen[1].text, "Soll die Startspielnummer an die Hinrunde angepasst werden ?");
        }
    }

    test::TestSitzung leer;
    // An empty league returns false with no question.
    EXPECT_FALSE(PaarungenNeuNumerieren(leer.sitzung, 1));
    EXPECT_TRUE(leer.dialoge.meldungen.empty());
}

TEST(Paarungsliste, NummernText)
{
    struct Fall {
        int start, stellen, multiplikator;
        std::vector<std::string> erwartet;
    };
    // Numbers count up from start in steps of the multiplier and are padded to the given digits,
    // but never cut short: 7/1/2 gives "11". The 998 case wraps to "000", and a multiplier of 0
    // counts by one.
    for (const Fall& f : {Fall{101, 3, 2, {"101", "103", "105"}}, Fall{998, 0, 1, {"998", "999", "000"}},
             Fall{1, 3, 5, {"001", "006", "011"}}, Fall{7, 2, 1, {"07", "08", "09"}}, Fall{7, 1, 2, {"7", "9", "11"}},
             Fall{95, 3, 10, {"095", "105", "115"}}, Fall{1, 0, 0, {"1", "2", "3"}}}) {
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(spielNummerText(f.start, f.stellen, f.multiplikator, i), f.erwartet[i - 1])
                << f.start << "/" << f.stellen << "/" << f.multiplikator << " #" << i;
    }
    // 1 + 139 × 10 = 1391, which wraps to "391".
    EXPECT_EQ(spielNummerText(1, 3, 10, 140), "391");

    // A leading space and a sign are accepted; trailing characters, decimals, hex and values too
    // large are refused.
    for (const char* gut : {"1", "101", " 7", "+5", "-3"})
        EXPECT_TRUE(startwertLesen(gut)) << gut;
    for (const char* schlecht : {"", " ", "abc", "1a", "1.5", "0x1", "99999999999"})
        EXPECT_FALSE(startwertLesen(schlecht)) << schlecht;
}

TEST(Paarungsliste, NummerierenSortiertUndNummeriertDieBelegten)
{
    test::TestSitzung t;
    LigaDaten& liga = ligaEinrichten(t.sitzung);
    liga.SpielNummern = 1;
    setze(liga, 1, 7, 1, "01.09.2026");
    setze(liga, 2, 3, 5, "10.02.2027");
    setze(liga, 2, 9, 7, "01.02.2027");
    liga.PaarungenJeRunde = 20;

    // An invalid start value is refused with one message, before any sorting or alignment.
    EXPECT_FALSE(SpielplanNummerieren(t.sitzung, 2, {"x1", 3, 1}));
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{"Der Startwert ist keine korrekte Zahl !"});
    EXPECT_EQ(liga.Paarungen[2][3].Heim, 5) << "refused before sorting";
    EXPECT_EQ(liga.PaarungenJeRunde, 20);

    EXPECT_TRUE(SpielplanNummerieren(t.sitzung, 2, {"998", 0, 1}));
    // The half is sorted first, which puts 01.02 before 10.02, and then only the used slots get
    // numbers.
    EXPECT_EQ(heimteams(liga, 2, 3), (std::vector<int>{7, 5, 0}));
    EXPECT_EQ(liga.Paarungen[2][1].SpielNr.text(), "998");
    EXPECT_EQ(liga.Paarungen[2][2].SpielNr.text(), "999");
    EXPECT_TRUE(liga.Paarungen[2][3].SpielNr.leer());
    // PaarungenJeRunde becomes 7, the highest used first-half slot, without a further question.
    EXPECT_EQ(liga.PaarungenJeRunde, 7) << "aligned without asking";
    EXPECT_EQ(t.dialoge.meldungen.size(), 1u);

    test::TestSitzung leer;
    EXPECT_FALSE(SpielplanNummerieren(leer.sitzung, 1, {"1", 0, 1}));
    EXPECT_TRUE(leer.dialoge.meldungen.empty());
}

TEST(Paarungsliste, AngezeigteNummer)
{
    test::TestSitzung t;
    LigaDaten& liga = ligaEinrichten(t.sitzung);
    liga.PaarungenJeRunde = 45;
    liga.SpielNrPrefix.setzen("BL-");
    liga.Paarungen[1][4].SpielNr.setzen("017");
    struct Fall {
        int spielNummern, half, nummer;
        const char* erwartet;
    };
    // Without game numbers the slot number is shown, with the second half offset by 45 (4 becomes
    // 49). With game numbers the prefix and the stored number are shown; a slot with no stored
    // number shows the computed number marked with "*".
    for (const Fall& f :
        {Fall{0, 1, 4, "4"}, Fall{0, 2, 4, "49"}, Fall{1, 1, 4, "BL-017"}, Fall{1, 1, 5, "5*"}, Fall{1, 2, 5, "50*"}}) {
        liga.SpielNummern = static_cast<Flag>(f.spielNummern);
        EXPECT_EQ(angezeigteSpielNummer(liga, f.half, f.nummer), f.erwartet);
    }
}

TEST(Paarungsliste, UngueltigesDatumWirdErsetzt)
{
    test::TestSitzung t;
    LigaDaten& liga = ligaEinrichten(t.sitzung);
    setze(liga, 1, 2, 1, "31.02.2026");
    setze(liga, 1, 3, 1, "01.09.2026");
    setze(liga, 2, 7, 1, "");
    liga.Paarungen[2][8].Datum.setzen("Unsinn");  // free slot: ignored

    // Only used slots are checked: the impossible 31.02 and the empty date are counted, each with
    // its own message.
    EXPECT_EQ(ungueltigeDatenReparieren(t.sitzung), 2);
    EXPECT_EQ(t.dialoge.texte(),
        (std::vector<std::string>{
            "Spiel Nr. 2 (Hinrunde) hat kein gültiges Datum.\rDas Datum wird auf den 1.1.2000 gesetzt.",
            "Spiel Nr. 7 (Rückrunde) hat kein gültiges Datum.\rDas Datum wird auf den 1.1.2000 gesetzt."}));
    EXPECT_EQ(liga.Paarungen[1][2].Datum.text(), "1.1.2000");
    EXPECT_EQ(liga.Paarungen[2][7].Datum.text(), "1.1.2000");
    EXPECT_EQ(liga.Paarungen[1][3].Datum.text(), "01.09.2026");
    EXPECT_EQ(liga.Paarungen[2][8].Datum.text(), "Unsinn");
    // The replacement date reads as valid, so a second run finds nothing.
    EXPECT_EQ(ungueltigeDatenReparieren(t.sitzung), 0) << "the repaired date reads";
}

}  // namespace
}  // namespace brax
