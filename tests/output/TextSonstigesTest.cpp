#include "output/text/TextSonstiges.h"
#include "output/text/TextAuswahl.h"

#include "TextSpalten.h"

#include "../stats/EinzelLiga.h"
#include "../stats/TabellenLiga.h"

namespace brax::test {
namespace {

// Today is 13.12.2026.
class TextSonstiges : public TabellenLiga {
public:
    void SetUp() override
    {
        TabellenLiga::SetUp();
        liga().GebDatPflicht = 1;
        teams(3);
    }
    void spieler(int team, int platz, int id, const std::string& geburt)
    {
        liga().Spieler[id].Vorname.setzen("V" + std::to_string(id));
        liga().Spieler[id].Nachname.setzen("N" + std::to_string(id));
        liga().Spieler[id].GebDatum.setzen(geburt);
        liga().Teams[team].Kader[platz].SpielerId = static_cast<Byte>(id);
    }
};

TEST(AlterInJahren, DreiStellenUndKomma)
{
    EXPECT_EQ(alterInJahren(412.0), "34,3");  // 34.333 years
    EXPECT_EQ(alterInJahren(120.0), "10");
    EXPECT_EQ(alterInJahren(1206.0), "100");  // 100.5 years
    EXPECT_EQ(alterInJahren(114.0), "9,5");
}

// Table order 2, 1, 3; team 1 has players aged 30y0m and 20y7m, team 2
// one player aged 40y11m, team 3 nobody with a birth date.
TEST_F(TextSonstiges, DurchschnittsalterInTabellenfolge)
{
    spiel(1, 2, 1, 9, 3);
    spiel(1, 1, 3, 9, 5);
    spieler(1, 1, 1, "13.12.1996");
    spieler(1, 2, 2, "13.05.2006");
    spieler(2, 1, 3, "01.01.1986");
    spieler(3, 1, 4, "");
    const auto zeilen = textStatistik(t.sitzung, Statistikart::Sonstiges, 9);
    ASSERT_TRUE(zeilen);
    // team 1: (360 + 247) / 2 = 303.5 months = 25.29 years; oldest 30, youngest 20
    // team 2: 491 months = 40.92 years; league: (303.5 + 491) / 2 = 397.25 months = 33.10 years
    const std::vector<std::string> erwartet = {
        "Durchschnittsalter",
        "",
        "      Verein                     Schnitt  Altester  Jüngster",
        "",
        "      Team 2" + b(23) + "40,9" + b(6) + "40" + b(8) + "40",
        "      Team 1" + b(23) + "25,3" + b(6) + "30" + b(8) + "20",
        "      Team 3" + b(23),
        "",
        "      Gesamte Liga                 33,1" + b(6) + "40" + b(8) + "20",
    };
    // The league heading (six lines) comes first, as on every statistic but the player lists.
    const std::vector<std::string> alle = texteVon(*zeilen);
    ASSERT_EQ(alle.size(), erwartet.size() + 6);
    EXPECT_EQ(alle[1], liga().Region.text());
    EXPECT_EQ(std::vector<std::string>(alle.begin() + 6, alle.end()), erwartet);
    EXPECT_EQ((*zeilen)[6].schrift, (Schrift{"Arial", 14, true, Ausrichtung::Mitte}));
    EXPECT_EQ((*zeilen)[10].schrift, (Schrift{"Courier New", 12, false, Ausrichtung::Links}));
}

TEST_F(TextSonstiges, OhneGeburtsdatenKeineLigazeile)
{
    const auto zeilen = textStatistik(t.sitzung, Statistikart::Sonstiges, 9);
    ASSERT_TRUE(zeilen);
    EXPECT_EQ(zeilen->size(), 6u + 7u);
    EXPECT_EQ(zeilen->back().text, "      Team 3" + b(23));
}

// Player 1 youth in team 1, player 2 a second-kind substitute with JES in
// team 2 (not youth-listed), player 3 blocked substitute of team 3.
TEST_F(TextSonstiges, SpielerlistenNachZeile)
{
    spieler(1, 1, 1, "13.12.1996");
    spieler(2, 1, 2, "02.01.2010");
    spieler(3, 1, 3, "30.06.1980");
    spieler(1, 2, 2, "02.01.2010");
    liga().Spieler[1].Jugend = 1;
    liga().Spieler[2].JES = 1;
    liga().Teams[2].Kader[1].Ersatz = 2;
    liga().Teams[3].Kader[1].Ersatz = 1;
    liga().Spieler[3].Sperrvermerk = 1;
    liga().Teams[2].Sperrliste[1].setzen("Otto Alt");
    liga().Teams[2].SperrlisteNr[1].setzen("1.2");

    const std::string kopf = "           Spieler                       Team                    Geburtsdatum";
    auto zeile = [&](const std::string& name, const std::string& team, const std::string& geb) {
        return "           " + name + b(30 - static_cast<int>(name.size())) + team
               + b(24 - static_cast<int>(team.size())) + geb;
    };
    struct Fall {
        int zeile;
        std::vector<std::string> erwartet;
    };
    const std::vector<Fall> faelle = {
        {1, {"Liste der Jugendspieler (JFG/JES)", "", kopf, zeile("V1 N1", "Team 1 ", "13.12.1996"),
                zeile("V2 N2", "Team 1 ", "02.01.2010")}},
        {3, {"Liste der Ersatzspieler", "", kopf, zeile("V2 N2", "Team 2 ", "02.01.2010"),
                zeile("V3 N3", "Team 3 ", "30.06.1980")}},
        {5, {"Liste der Spieler mit Sperrvermerk", "", kopf, zeile("V3 N3", "Team 3 ", "30.06.1980"), "",
                "Für diese Liga gesperrte Spieler", "",
                "           Spieler                       Team                     Position",
                "           Otto Alt" + b(22) + "Team 2 " + b(18) + "1.2"}},
    };
    for (const Fall& f : faelle) {
        const auto zeilen = textStatistik(t.sitzung, Statistikart::Sonstiges, f.zeile);
        ASSERT_TRUE(zeilen) << f.zeile;
        EXPECT_EQ(texteVon(*zeilen), f.erwartet) << f.zeile;
    }
}

// Three birthdays: 30.06.1980, 13.12.1996, 02.01.2010. By age the oldest
// first; by day of the year January, June, December. Team: the first roster
// holding the player other than as a second-kind substitute.
TEST_F(TextSonstiges, Geburtstagslisten)
{
    spieler(1, 1, 1, "13.12.1996");
    spieler(2, 1, 2, "02.01.2010");
    spieler(3, 1, 3, "30.06.1980");
    liga().Teams[2].Kader[1].Ersatz = 2;
    auto zeile = [&](const std::string& geb, const std::string& name, const std::string& team) {
        return "        " + geb + b(6) + name + b(25) + team + b(17);
    };
    const std::string kopf = "        Geburtsdatum    Spieler                       Team                    ";
    const auto alter = textStatistik(t.sitzung, Statistikart::Sonstiges, 7);
    ASSERT_TRUE(alter);
    EXPECT_EQ(texteVon(*alter), (std::vector<std::string>{"Geburtstagsliste (Nach Alter sortiert)", "", kopf,
                                    zeile("30.06.1980", "V3 N3", "Team 3 "), zeile("13.12.1996", "V1 N1", "Team 1 "),
                                    "        02.01.2010      V2 N2" + b(25) + b(24)}));
    const auto jahr = textStatistik(t.sitzung, Statistikart::Sonstiges, 8);
    ASSERT_TRUE(jahr);
    ASSERT_EQ(jahr->size(), 6u);
    EXPECT_EQ((*jahr)[3].text, "        02.01.2010      V2 N2" + b(25) + b(24));
    EXPECT_EQ((*jahr)[4].text, zeile("30.06.1980", "V3 N3", "Team 3 "));
    EXPECT_EQ((*jahr)[5].text, zeile("13.12.1996", "V1 N1", "Team 1 "));
}

// Team 1 (players 1..6) at home against team 2 (players 11..16).
class TextSonstigesBilanzen : public EinzelLiga {
public:
    const std::string kopf = "           Spieler                       Team                    ";

    void SetUp() override
    {
        EinzelLiga::SetUp();
        liga().ErsatzPktNichtWerten = 0;
        for (int p = 1; p <= 6; ++p) {
            kader(1, p, p);
            kader(2, p, 10 + p);
        }
    }

    // A Hinrunde fixture of the league's system whose singles the home side wins.
    PaarungEintrag& heimSiege(Aufstellung heim = {1, 2, 3, 4, 5, 6})
    {
        const int spieler = t.sitzung.katalog.Eintraege[liga().SpielSystem].AnzahlSpieler;
        return spiel(1, liga().SpielSystem, std::vector<int>(static_cast<std::size_t>(1 + 2 * spieler), 1), heim);
    }

    std::vector<std::string> liste(int zeile)
    {
        const auto z = textStatistik(t.sitzung, Statistikart::Sonstiges, zeile);
        EXPECT_TRUE(z) << zeile;
        return z ? texteVon(*z) : std::vector<std::string>{};
    }
};

// Youth player 3 wins his two singles at position 3.
TEST_F(TextSonstigesBilanzen, BilanzspaltenJeGruppenzahl)
{
    liga().Spieler[3].Jugend = 1;
    struct Fall {
        int system;
        std::string koepfe;
        std::vector<std::string> zellen;
    };
    const std::vector<Fall> faelle = {
        {kSechserKreuze, "  Ob.Pk  Mi.Pk  Un.Pk", {"S3 Spieler", "Team 1", "", "2: 0", ""}},
        {kViererKreuze, "  Ob.Pk  Un.Pk", {"S3 Spieler", "Team 1", "", "2: 0"}},
        // four single positions are shown as two crosses
        {kViererPositionen, "  Ob.Pk  Un.Pk", {"S3 Spieler", "Team 1", "", "2: 0"}},
        {kSechserOhne, "  Ergebnis", {"S3 Spieler", "Team 1", "2: 0"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.koepfe);
        liga().SpielSystem = static_cast<Byte>(f.system);
        naechste[1] = 0;
        heimSiege();
        const auto z = liste(2);
        ASSERT_EQ(z.size(), 4u);
        EXPECT_EQ(z[0], "Liste der Jugendspieler (mit Bilanzen)");
        EXPECT_EQ(z[2], kopf + f.koepfe);
        EXPECT_EQ(zellenUnter(z[2], z[3]), f.zellen);
    }
}

// Player 5 of team 1 (blocking note) also stands in team 3's roster as a
// substitute from another team and plays position 1 for team 3 (1:1); for
// team 1 he wins two singles at position 5. The substitute list counts the
// matches of the roster listing him, the other lists the whole league.
TEST_F(TextSonstigesBilanzen, ErsatzspielerMitBilanzDesTeams)
{
    liga().Spieler[5].Sperrvermerk = 1;
    kader(3, 1, 5, 2, "I/5");
    liga().Teams[2].Sperrliste[1].setzen("Otto Alt");
    liga().Teams[2].SperrlisteNr[1].setzen("II/6");
    heimSiege();
    PaarungEintrag& p = heimSiege({5, 2, 3, 4, 1, 6});
    p.Heim = 3;
    p.Ergebnis[2] = 6;
    --p.PunkteHeim;
    ++p.PunkteGast;

    const auto ersatz = liste(4);
    ASSERT_EQ(ersatz.size(), 4u);
    EXPECT_EQ(ersatz[0], "Liste der Ersatzspieler (mit Bilanzen)");
    EXPECT_EQ(zellenUnter(ersatz[2], ersatz[3]), (std::vector<std::string>{"S5 Spieler", "Team 3", "1: 1", "", ""}));

    const auto sperr = liste(6);
    ASSERT_EQ(sperr.size(), 10u);
    EXPECT_EQ(sperr[0], "Liste der Spieler mit Sperrvermerk (mit Bilanzen)");
    EXPECT_EQ(sperr[2], kopf + "  Ob.Pk  Mi.Pk  Un.Pk");
    EXPECT_EQ(zellenUnter(sperr[2], sperr[3]), (std::vector<std::string>{"S5 Spieler", "Team 1", "1: 1", "", "2: 0"}));
    EXPECT_EQ(zellenUnter(sperr[2], sperr[4]), (std::vector<std::string>{"S5 Spieler", "Team 3", "1: 1", "", "2: 0"}));
    EXPECT_EQ(sperr[6], "Für diese Liga gesperrte Spieler");
    EXPECT_EQ(zellenUnter(sperr[8], sperr[9]), (std::vector<std::string>{"Otto Alt", "Team 2", "II/6"}));
}

}  // namespace
}  // namespace brax::test
