#include "EinzelLiga.h"

#include <cstring>
#include <ostream>

namespace brax::test {
namespace {

using Zahlen = std::vector<int>;

// --- Groups of positions --------------------------------------------------

struct Gruppierung {
    const char* name;
    int system;
    int groupMode;
    bool singleGroup;
    Zahlen siegGruppe;  // group of the win of the home player at position p
    Zahlen verlustGruppe;  // group of the loss of his opponent (the guest partner position)
    Zahlen einsatzGruppe;  // group of the home player's appearance
};

const Gruppierung kGruppierungen[] = {
    {"DreiPaarkreuze", kSechserKreuze, 1, false, {1, 1, 2, 2, 3, 3}, {1, 1, 2, 2, 3, 3}, {1, 1, 2, 2, 3, 3}},
    {"ZweiPaarkreuze", kViererKreuze, 1, false, {1, 1, 2, 2}, {1, 1, 2, 2}, {1, 1, 2, 2}},
    // Every position its own group: the game is booked by the opponent's position.
    {"VierPositionenNachGegner", kViererPositionen, 0, false, {2, 1, 4, 3}, {1, 2, 3, 4}, {1, 2, 3, 4}},
    {"VierPositionenAlsZweiKreuze", kViererPositionen, 1, false, {1, 1, 2, 2}, {1, 1, 2, 2}, {1, 1, 2, 2}},
    {"OhneGruppierung", kSechserOhne, 1, false, {1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}},
    {"EineGruppeErzwungen", kSechserKreuze, 1, true, {1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}},
};

void PrintTo(const Gruppierung& g, std::ostream* os)
{
    *os << g.name;
}

class Gruppen : public EinzelLiga, public ::testing::WithParamInterface<Gruppierung> { };

Zahlen eineInGruppe(int gruppe, bool sieg)
{
    Zahlen z(8, 0);
    z[static_cast<std::size_t>(gruppe - 1 + (sieg ? 0 : 4))] = 1;
    return z;
}

TEST_P(Gruppen, PositionenLandenInIhrerGruppe)
{
    const Gruppierung& g = GetParam();
    liga().SpielSystem = static_cast<Byte>(g.system);
    const int n = static_cast<int>(g.siegGruppe.size());
    std::vector<int> codes(static_cast<std::size_t>(1 + n), 1);  // the double and the crossing singles
    spiel(1, g.system, codes);

    bauen(0, g.groupMode, g.singleGroup);

    for (int p = 1; p <= n; ++p) {
        const auto i = static_cast<std::size_t>(p - 1);
        const int partner = p % 2 == 1 ? p + 1 : p - 1;
        EXPECT_EQ(wl(p), eineInGruppe(g.siegGruppe[i], true)) << "position " << p;
        EXPECT_EQ(wl(10 + partner), eineInGruppe(g.verlustGruppe[i], false)) << "position " << p;
        Zahlen e(4, 0);
        e[static_cast<std::size_t>(g.einsatzGruppe[i] - 1)] = 1;
        EXPECT_EQ(einsaetze(p), e) << "position " << p;
    }
    EXPECT_EQ(t.sitzung.aktiv.Nummer, g.system);
}

INSTANTIATE_TEST_SUITE_P(Spielerbilanz, Gruppen, ::testing::ValuesIn(kGruppierungen),
    [](const auto& fall) { return std::string(fall.param.name); });

using Spielerbilanz = EinzelLiga;

TEST_F(Spielerbilanz, DritteStelleMitZweiSiegenUndEinerNiederlage)
{
    t.sitzung.katalog.Eintraege[5] = testSystem("Drei Einzel", {3, 6, 0, 2, 0, 0}, {3, 3, 3}, {1, 2, 3});
    spiel(1, 5, {1, 2, 6});

    bauen();

    EXPECT_EQ(wl(3), (Zahlen{0, 2, 0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(einsaetze(3), (Zahlen{0, 1, 0, 0}));
}

// --- Walkover games and pseudo-players ------------------------------------

struct Sonderfall {
    const char* name;
    int heimSpieler;  // home position 1 ...
    int gastSpieler;  // ... meets guest position 2 in game 2
    bool kl;
    int code;
    int spiel3;  // code of game 3 (home 2 against guest 1)
    int doppelKampflos;
    Zahlen heim, gast;  // w/l of both players (group 1 of 3)
    Zahlen kampflos1, kampflos2;  // team 1 and 2 walkovers in group 1: won, lost
};

constexpr int kKA = EinzelLiga::kKampflosA;
constexpr int kKB = EinzelLiga::kKampflosB;

const Sonderfall kSonderfaelle[] = {
    {"Normal", 1, 12, false, 2, 0, 0, {1, 0}, {0, 1}, {0, 0}, {0, 0}},
    {"KLHeimGewinnt", 1, 12, true, 1, 0, 0, {0, 0}, {0, 0}, {1, 0}, {0, 1}},
    {"KLGastGewinnt", 1, 12, true, 5, 0, 0, {0, 0}, {0, 0}, {0, 1}, {1, 0}},
    {"KampflosSpielerHeim", kKA, 12, false, 6, 0, 0, {0, 0}, {0, 0}, {0, 1}, {1, 0}},
    {"KampflosSpielerGast", 1, kKA, false, 1, 0, 0, {0, 0}, {0, 0}, {1, 0}, {0, 1}},
    // Nobody played: counted by scoring as a both-walkover game, booked nowhere.
    {"KampflosSpielerBeide", kKA, kKB, false, 0, 0, 1, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
    // Two games won, so games 1 and 2 are examined: the one without a result reads as a home win.
    {"OhneErgebnisAlsHeimsieg", 1, 12, false, 0, 1, 0, {1, 0}, {0, 1}, {0, 0}, {0, 0}},
};

void PrintTo(const Sonderfall& f, std::ostream* os)
{
    *os << f.name;
}

class Sonderfaelle : public EinzelLiga, public ::testing::WithParamInterface<Sonderfall> { };

TEST_P(Sonderfaelle, BuchungVonSpielerUndTeam)
{
    const Sonderfall& f = GetParam();
    PaarungEintrag& p = spiel(1, kSechserKreuze, {1, f.code, f.spiel3}, {f.heimSpieler, 2, 3, 4, 5, 6},
        {11, f.gastSpieler, 13, 14, 15, 16}, f.doppelKampflos);
    p.SpielKampflos[2] = f.kl ? 1 : 0;

    bauen();

    const auto w1l1 = [&](int s) { return Zahlen{bilanz(s).Siege[1], bilanz(s).Niederlagen[1]}; };
    EXPECT_EQ(w1l1(f.heimSpieler), f.heim);
    EXPECT_EQ(w1l1(f.gastSpieler), f.gast);
    EXPECT_EQ((Zahlen{kampflos(1, 1).Gewonnen, kampflos(1, 1).Verloren}), f.kampflos1);
    EXPECT_EQ((Zahlen{kampflos(2, 1).Gewonnen, kampflos(2, 1).Verloren}), f.kampflos2);
    // Appearances count whoever stood at the position.
    EXPECT_EQ(bilanz(f.heimSpieler).Einsaetze[1], 1);
}

INSTANTIATE_TEST_SUITE_P(Spielerbilanz, Sonderfaelle, ::testing::ValuesIn(kSonderfaelle),
    [](const auto& fall) { return std::string(fall.param.name); });

// A doubles game that neither side played still belongs to the games with a
// result: without it the last played single would go missing.
TEST_F(Spielerbilanz, BeidseitigKampflosesDoppelVerdraengtKeinEinzel)
{
    spiel(1, kSechserKreuze, {0, 1, 1, 1, 1, 1, 1, 6, 6, 6, 6, 6, 1}, {1, 2, 3, 4, 5, 6}, {11, 12, 13, 14, 15, 16}, 1);

    bauen();
    stat.teamPlayerBalance(1, 6);

    EXPECT_EQ(wl(6), (Zahlen{0, 0, 2, 0, 0, 0, 0, 0}));
    EXPECT_EQ(wl(16), (Zahlen{0, 0, 0, 0, 0, 0, 2, 0}));
    EXPECT_EQ(stat.SpielerTeamBilanz.Siege[3], 2);
}

TEST_F(Spielerbilanz, NurVollstaendigeSpieleZaehlen)
{
    for (int status : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(status);
        naechste[1] = 0;
        spiel(1, kSechserKreuze, {1, 1, 1, 6}).Status = static_cast<Byte>(status);

        bauen();

        EXPECT_EQ(einsaetze(1), (Zahlen{0, 0, 0, 0}));
        EXPECT_EQ(wl(1), Zahlen(8, 0));
        EXPECT_EQ(wl(11), Zahlen(8, 0));
    }
}

// --- Whole-match walkovers --------------------------------------------------

struct MatchKampflos {
    const char* name;
    int kampflos;
    bool einzelWerten;
    int teamFilter;
    int einsatzHeim, einsatzGast;  // Einsaetze[1] of home player 1 and guest player 11
    Zahlen team1, team2;  // walkovers won in groups 1..3, then lost in groups 1..3
};

const Zahlen kKeine(6, 0);
// Games 2..9 (the walkover score is 9) hold singles at positions 1,2,3,4,5,6,1,2.
const Zahlen kGewonnen{4, 2, 2, 0, 0, 0};
const Zahlen kVerloren{0, 0, 0, 4, 2, 2};

const MatchKampflos kMatchKampflos[] = {
    {"OhneTeamfilterNichts", 2, false, 0, 0, 0, kKeine, kKeine},
    {"GegenGastFuerHeim", 2, false, 1, 0, 0, kGewonnen, kKeine},
    {"GegenGastFuerGast", 2, false, 2, 0, 0, kKeine, kVerloren},
    {"GegenHeimFuerGast", 1, false, 2, 0, 0, kKeine, kGewonnen},
    {"GegenBeideFuerHeim", 3, false, 1, 0, 0, kVerloren, kKeine},
    {"EinzelWertenOhneFilter", 2, true, 0, 1, 1, kKeine, kKeine},
    {"EinzelWertenMitFilter", 2, true, 1, 1, 0, kKeine, kKeine},
};

void PrintTo(const MatchKampflos& f, std::ostream* os)
{
    *os << f.name;
}

class GanzKampflos : public EinzelLiga, public ::testing::WithParamInterface<MatchKampflos> { };

TEST_P(GanzKampflos, SpielerUndTeamKampflos)
{
    const MatchKampflos& f = GetParam();
    liga().EinzelErgebWerten = f.einzelWerten ? 1 : 0;
    spiel(1, kSechserKreuze, {1, 1, 1, 1, 1, 1, 1, 1, 1}).Kampflos = static_cast<Byte>(f.kampflos);

    bauen(f.teamFilter);

    const auto zaehler = [&](int team) {
        Zahlen z;
        for (int g = 1; g <= 3; ++g)
            z.push_back(kampflos(team, g).Gewonnen);
        for (int g = 1; g <= 3; ++g)
            z.push_back(kampflos(team, g).Verloren);
        return z;
    };
    EXPECT_EQ(bilanz(1).Einsaetze[1], f.einsatzHeim);
    EXPECT_EQ(bilanz(11).Einsaetze[1], f.einsatzGast);
    EXPECT_EQ(bilanz(1).Siege[1], 2 * f.einsatzHeim);  // player 1 wins games 2 and 8 when booked
    EXPECT_EQ(zaehler(1), f.team1);
    EXPECT_EQ(zaehler(2), f.team2);
}

INSTANTIATE_TEST_SUITE_P(Spielerbilanz, GanzKampflos, ::testing::ValuesIn(kMatchKampflos),
    [](const auto& fall) { return std::string(fall.param.name); });

// --- Substitutes, filters, dates, systems -----------------------------------

TEST_F(Spielerbilanz, ErsatzAusAndererMannschaftOhnePunkte)
{
    struct Fall {
        bool nichtWerten;
        int team;
        int ersatz;
        int siege;
    };
    // Only a second-kind substitute place in the team he played for withholds the win.
    for (const Fall f : {Fall{true, 1, 2, 0}, Fall{false, 1, 2, 1}, Fall{true, 1, 1, 1}, Fall{true, 3, 2, 1}}) {
        SCOPED_TRACE(testing::Message() << f.nichtWerten << " team " << f.team << " kind " << f.ersatz);
        liga().Teams[1].Kader = {};
        liga().Teams[3].Kader = {};
        kader(f.team, 5, 7, f.ersatz, "II/1");
        liga().ErsatzPktNichtWerten = f.nichtWerten ? 1 : 0;
        naechste[1] = 0;
        spiel(1, kSechserKreuze, {1, 1}, {7, 2, 3, 4, 5, 6});

        bauen();

        EXPECT_EQ(bilanz(7).Siege[1], f.siege);
        EXPECT_EQ(bilanz(7).Einsaetze[1], 1);
        EXPECT_EQ(bilanz(12).Niederlagen[1], 1);
    }
}

TEST_F(Spielerbilanz, TeamfilterBuchtNurDieSeiteDesTeams)
{
    spiel(1, kSechserKreuze, {1, 1, 6});

    bauen(2);

    EXPECT_EQ(einsaetze(1), (Zahlen{0, 0, 0, 0}));
    EXPECT_EQ(wl(2), Zahlen(8, 0));
    EXPECT_EQ(einsaetze(11), (Zahlen{1, 0, 0, 0}));
    EXPECT_EQ(wl(11), (Zahlen{1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(wl(12), (Zahlen{0, 0, 0, 0, 1, 0, 0, 0}));
}

TEST_F(Spielerbilanz, StichtagSchliesstSeinenTagAus)
{
    spiel(1, kSechserKreuze, {1, 1}).Datum.setzen("31.10.2008");
    spiel(1, kSechserKreuze, {1, 1}).Datum.setzen("01.11.2008");
    spiel(1, kSechserKreuze, {1, 1}).Datum.setzen("");  // no date: counted, as in the table
    spiel(2, kSechserKreuze, {1, 1}).Datum.setzen("02.11.2008");

    stat.buildPlayerBalances(Halbserie::Saison, 0, 6, Datum::ausTag(2008, 11, 1), false, 1);
    EXPECT_EQ(bilanz(1).Einsaetze[1], 2);
    EXPECT_EQ(bilanz(1).Siege[1], 2);

    stat.buildPlayerBalances(Halbserie::Rueckrunde, 0, 6, std::nullopt, false, 1);
    EXPECT_EQ(bilanz(1).Einsaetze[1], 1);
    stat.buildPlayerBalances(Halbserie::Hinrunde, 0, 6, std::nullopt, false, 1);
    EXPECT_EQ(bilanz(1).Einsaetze[1], 3);
}

TEST_F(Spielerbilanz, JedesSpielInSeinemSystem)
{
    PaarungEintrag& ohne = spiel(1, 0, {1, 1, 1, 1, 1});  // no system yet: the league's
    spiel(1, kViererKreuze, {1, 1, 1, 1, 1}, {1, 2, 3, 4, 0, 0});  // its own: position 3 is the lower cross
    bilanz(3).Quotient = 1234;

    bauen();

    EXPECT_EQ(ohne.System, kSechserKreuze);
    EXPECT_EQ(wl(3), (Zahlen{0, 2, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(einsaetze(3), (Zahlen{0, 2, 0, 0}));
    EXPECT_EQ(einsaetze(5), (Zahlen{0, 0, 1, 0}));
    EXPECT_EQ(t.sitzung.aktiv.Nummer, kSechserKreuze);
    EXPECT_EQ(bilanz(3).Quotient, 1234);
}

TEST_F(Spielerbilanz, ZerstoerteSpielcodesWerdenUebersprungen)
{
    t.sitzung.katalog.Eintraege[5] = testSystem("Defekt", {4, 6, 0, 3, 0, 0}, {8, 1, 2, 0}, {1, 9, 1, 1});
    spiel(1, 5, {1, 1, 1, 1});

    bauen();

    // Game 1 and 2 name no real position on one side; game 3 is a real single;
    // game 4 has no home position.
    EXPECT_EQ(wl(2), (Zahlen{1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(wl(11), (Zahlen{0, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(wl(1), Zahlen(8, 0));
}

TEST_F(Spielerbilanz, GegnerpositionenFuerNiedersachsen)
{
    for (int quotient : {11, 2}) {
        SCOPED_TRACE(quotient);
        liga().ExtraQuotient = static_cast<Byte>(quotient);
        naechste[1] = 0;
        // Game 2: home 1 against guest 2, won; game 8: home 1 against guest 1, lost.
        spiel(1, kSechserKreuze, {1, 1, 1, 1, 1, 1, 1, 6});

        bauen();

        const SpielerBilanzEintrag& b = bilanz(1);
        const bool an = quotient == 11;
        EXPECT_EQ(b.SiegeGegenPos[2], an ? 1 : 0);
        EXPECT_EQ(b.NiederlagenGegenPos[1], an ? 1 : 0);
        EXPECT_EQ(bilanz(12).NiederlagenGegenPos[1], an ? 1 : 0);
        EXPECT_EQ(bilanz(11).SiegeGegenPos[1], an ? 1 : 0);
    }
}

// --- One player for one team -------------------------------------------------

TEST_F(Spielerbilanz, ErsatzspielerInEinemTeam)
{
    constexpr int kErsatz = 7;
    kader(4, 12, kErsatz, 2, "I/1");
    // Team 4 at home: the substitute at position 5 wins game 6 (5 against 6).
    PaarungEintrag& a = spiel(1, kSechserKreuze, {1, 1, 1, 1, 1, 1}, {1, 2, 3, 4, kErsatz, 6});
    a.Heim = 4;
    a.Gast = 3;
    // Team 4 as guest: at position 1 he loses game 3 (home 2 against guest 1).
    PaarungEintrag& b = spiel(2, kSechserKreuze, {1, 1, 1}, {11, 12, 13, 14, 15, 16}, {kErsatz, 2, 3, 4, 5, 6});
    b.Heim = 1;
    b.Gast = 4;
    // Not counted: a fixture of team 4 with status 1 and a match for team 1.
    PaarungEintrag& c = spiel(1, kSechserKreuze, {1, 1, 1, 1, 1, 1}, {1, 2, 3, 4, kErsatz, 6});
    c.Heim = 4;
    c.Status = 1;
    spiel(1, kSechserKreuze, {1, 1}, {kErsatz, 2, 3, 4, 5, 6});

    bauen();
    const std::vector<char> vorher(reinterpret_cast<const char*>(&stat.SpielerBilanz),
        reinterpret_cast<const char*>(&stat.SpielerBilanz) + sizeof(stat.SpielerBilanz));
    stat.teamPlayerBalance(4, kErsatz);

    const SpielerTeamBilanzEintrag& tb = stat.SpielerTeamBilanz;
    EXPECT_EQ((Zahlen{tb.Siege[1], tb.Siege[2], tb.Siege[3], tb.Siege[4]}), (Zahlen{0, 0, 1, 0}));
    EXPECT_EQ(
        (Zahlen{tb.Niederlagen[1], tb.Niederlagen[2], tb.Niederlagen[3], tb.Niederlagen[4]}), (Zahlen{1, 0, 0, 0}));
    EXPECT_EQ(std::memcmp(vorher.data(), &stat.SpielerBilanz, vorher.size()), 0);
}

TEST_F(Spielerbilanz, TeambilanzZaehltKLAberKeineKampflosgegner)
{
    // Game 2: player 1 against guest 2 marked KL, won: counts like any game.
    spiel(1, kSechserKreuze, {1, 1}).SpielKampflos[2] = 1;
    // Against a walkover pseudo-player: nothing.
    spiel(1, kSechserKreuze, {1, 1}, {1, 2, 3, 4, 5, 6}, {11, kKA, 13, 14, 15, 16});
    // A whole-match walkover and a match against a withdrawn team: skipped.
    spiel(1, kSechserKreuze, {1, 1}).Kampflos = 2;
    spiel(2, kSechserKreuze, {1, 1}).Gast = 5;
    liga().Teams[5].Zurueckgezogen = 1;

    stat.teamPlayerBalance(1, 1);

    EXPECT_EQ(stat.SpielerTeamBilanz.Siege[1], 1);
    EXPECT_EQ(stat.SpielerTeamBilanz.Niederlagen[1], 0);
}

}  // namespace
}  // namespace brax::test
