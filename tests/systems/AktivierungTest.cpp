/*
 * Checks what activateSystem derives into the session's active system from one catalogue slot, and
 * how it falls back to slot 1 when the slot is empty or out of range. SetUp puts only the
 * six-player pair-cross system in slot 1 and fills the active record with a byte pattern, so any
 * field that activation fails to write shows up as wrong. Each case checks the active record, the
 * league's system number and the recorded messages.
 */
#include "LigaFixtures.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "systems/SystemKatalog.h"

#include "SkriptDialoge.h"
#include "TempOrdner.h"
#include "TestKatalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace brax {
namespace {

// The expected texts are compared character for character with what the dialogs recorded.
constexpr const char* kGruppierungsFehler = "Es gabe einen Fehler bei der Bilanzwertung. Zur Fehlervermeidung\r"
                                            "wurde Sie automatisch auf \"Keine Differenzierung\" geändert.\r"
                                            "Sie können dies über den Systemeditor ändern.";

// The number appears just as activateSystem received it, out-of-range values such as -1 included.
std::string leererPlatzText(const std::string& nummer)
{
    return "Bislang war das Spielsystem mit der Nummer " + nummer
           + " eingestelt\rDieser Speicherplatz in der Spielsystem-Datei nicht belegt !!\r"
             "Es wird automatisch auf \"6er - Mod. Paarkreuz\" umgestellt.";
}

SystemEintrag systemEintrag(
    const char* name, test::SystemWerte w, std::initializer_list<int> heim, std::initializer_list<int> gast)
{
    return test::testSystem(name, w, heim, gast);
}

// The six-player pair-cross system: doubles 1-2, 2-1, 3-3, twelve singles, 1-1.
SystemEintrag sechserPaarkreuz()
{
    // The braced values follow SystemWerte: 16 games, 6 players, 3 doubles, 9 win points, balance
    // rating 0 and minimum 0.
    return systemEintrag("6er - Mod. Paarkreuz", {16, 6, 3, 9, 0, 0},
        {11, 12, 13, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 11}, {12, 11, 13, 2, 1, 4, 3, 6, 5, 1, 2, 3, 4, 5, 6, 11});
}

class Aktivierung : public ::testing::Test {
protected:
    test::TempOrdner tmp;
    test::SkriptDialoge d;
    // A fixed clock, so nothing under test depends on the day the test runs.
    Sitzung s{Ordner::standard(tmp.pfad()), d, [] { return Datum::ausTag(2026, 12, 13); }};

    void SetUp() override
    {
        d.leeren();
        s.katalog = SystemKatalog{};
        // Empty slots fall back to slot 1, so slot 1 must hold a system in every test.
        s.katalog.Eintraege[1] = sechserPaarkreuz();
        // Leftovers of an earlier activation must not survive the next one.
        std::memset(&s.aktiv, 0xAB, sizeof s.aktiv);
    }
};

struct Fall {
    const char* name;
    SystemEintrag eintrag;
    // expected
    std::uint8_t spieleAuswerten, kampflosPunkte;
    std::uint8_t maxEinzelHeim, maxEinzelGast, maxDoppelHeim, maxDoppelGast;
    std::uint8_t paarkreuze;
    bool gruppierungsFehler;
};

TEST_F(Aktivierung, AbgeleiteteWerte)
{
    // With minimum 0, both the games to evaluate and the walkover points equal the win points (9).
    // With minimum 16, both are 16. With minimum 4 under 6 win points, 4 games are evaluated and
    // walkovers give 6. The maxima are the highest singles position (1 to 6) or doubles position
    // (11 to 13) in the played rows.
    const std::vector<Fall> faelle = {
        {"bis 9 entschieden", sechserPaarkreuz(), 9, 9, 6, 6, 3, 3, 3, false},
        {"alle 16 ausgespielt",
            systemEintrag("a", {16, 6, 3, 9, 0, 16}, {11, 12, 13, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 11},
                {12, 11, 13, 2, 1, 4, 3, 6, 5, 1, 2, 3, 4, 5, 6, 11}),
            16, 16, 6, 6, 3, 3, 3, false},
        {"MindestSpiele unter SiegPunkte", systemEintrag("b", {10, 4, 2, 6, 0, 4}, {11, 12, 1, 2}, {12, 11, 2, 1}), 4,
            6, 2, 2, 2, 2, 2, false},
        // Doubles maxima come from the rows, not from AnzahlDoppel.
        {"Doppel 3 nur beim Gast",
            systemEintrag("c", {16, 6, 3, 9, 0, 0}, {11, 12, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 11, 12},
                {12, 13, 2, 1, 4, 3, 6, 5, 1, 2, 3, 4, 5, 6, 11, 12}),
            9, 9, 6, 6, 2, 3, 3, false},
        {"ohne Doppel",
            systemEintrag("d", {9, 3, 0, 5, 1, 0}, {1, 2, 3, 2, 1, 3, 2, 3, 1}, {1, 2, 3, 1, 3, 2, 3, 1, 2}), 5, 5, 3,
            3, 0, 0, 3, false},
        // Rows beyond AnzahlSpiele are not part of the match.
        {"Reihe hinter AnzahlSpiele", systemEintrag("e", {2, 2, 1, 2, 2, 0}, {1, 2, 6, 13}, {2, 1, 6, 13}), 2, 2, 2, 2,
            0, 0, 1, false},
        {"Paarkreuze bei 6 Spielern", systemEintrag("f", {1, 6, 0, 1, 0, 0}, {1}, {1}), 1, 1, 1, 1, 0, 0, 3, false},
        {"Paarkreuze bei 3 Spielern", systemEintrag("g", {1, 3, 0, 1, 0, 0}, {1}, {1}), 1, 1, 1, 1, 0, 0, 1, true},
        {"Einzelwertung bei 4 Spielern", systemEintrag("h", {1, 4, 0, 1, 1, 0}, {1}, {1}), 1, 1, 1, 1, 0, 0, 4, false},
        {"Einzelwertung bei 6 Spielern", systemEintrag("i", {1, 6, 0, 1, 1, 0}, {1}, {1}), 1, 1, 1, 1, 0, 0, 1, true},
        {"keine Differenzierung", systemEintrag("j", {1, 6, 0, 1, 2, 0}, {1}, {1}), 1, 1, 1, 1, 0, 0, 1, false},
        // A damaged entry: unknown codes do not count, 7 players are 6.
        {"unbekannte Codes", systemEintrag("k", {3, 7, 5, 2, 0, 0}, {8, 200, 2}, {10, 14, 0}), 2, 2, 2, 0, 0, 0, 3,
            false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // SetUp runs again for each case, so the catalogue, the messages and the pattern in the
        // active record start fresh.
        SetUp();
        s.katalog.Eintraege[4] = f.eintrag;

        activateSystem(s, 4);

        const AktivesSystem& a = s.aktiv;
        EXPECT_EQ(a.Nummer, 4);
        EXPECT_EQ(a.AnzahlSpiele, f.eintrag.AnzahlSpiele);
        EXPECT_EQ(a.SiegPunkte, f.eintrag.SiegPunkte);
        // Players are capped at 6 and doubles at 3, as the damaged entry with 7 and 5 shows.
        EXPECT_EQ(a.AnzahlSpieler, std::min<std::uint8_t>(f.eintrag.AnzahlSpieler, 6));
        EXPECT_EQ(a.AnzahlDoppel, std::min<std::uint8_t>(f.eintrag.AnzahlDoppel, 3));
        EXPECT_EQ(a.SpieleAuswerten, f.spieleAuswerten);
        EXPECT_EQ(a.KampflosPunkte, f.kampflosPunkte);
        EXPECT_EQ(a.MaxEinzelHeim, f.maxEinzelHeim);
        EXPECT_EQ(a.MaxEinzelGast, f.maxEinzelGast);
        EXPECT_EQ(a.MaxDoppelHeim, f.maxDoppelHeim);
        EXPECT_EQ(a.MaxDoppelGast, f.maxDoppelGast);
        // Balance rating 0 gives 3 with 6 players, and 1 plus the error message with 3 players.
        // Rating 1 gives 4 with 4 players, and 1 plus the message with 6 players. Rating 2 gives
        // 1.
        EXPECT_EQ(a.Paarkreuze, f.paarkreuze);
        // Positions past AnzahlSpiele, up to 20, must come out as 0, so the pattern written in
        // SetUp must not survive there.
        for (std::size_t k = 1; k <= 20; ++k) {
            const bool gespielt = k <= f.eintrag.AnzahlSpiele;
            EXPECT_EQ(a.ReihenfolgeHeim[k], gespielt ? f.eintrag.ReihenfolgeHeim[k] : 0) << "Spiel " << k;
            EXPECT_EQ(a.ReihenfolgeGast[k], gespielt ? f.eintrag.ReihenfolgeGast[k] : 0) << "Spiel " << k;
        }
        if (f.gruppierungsFehler)
            EXPECT_EQ(d.texte(), std::vector<std::string>{kGruppierungsFehler});
        else
            EXPECT_TRUE(d.meldungen.empty());
    }
}

// A row has 20 games; a damaged count must not reach past it.
TEST_F(Aktivierung, MehrAls20SpieleWerdenAuf20Begrenzt)
{
    // The 25 games are capped at 20. Each row repeats 1 to 6, so position 20 holds (20 - 1) % 6 +
    // 1 = 2, and every position 1 to 6 appears, giving a maximum of 6.
    SystemEintrag e = systemEintrag("x", {25, 6, 0, 9, 2, 0}, {}, {});
    for (std::size_t k = 1; k <= 20; ++k)
        e.ReihenfolgeHeim[k] = e.ReihenfolgeGast[k] = static_cast<std::uint8_t>((k - 1) % 6 + 1);
    s.katalog.Eintraege[2] = e;

    activateSystem(s, 2);

    EXPECT_EQ(s.aktiv.AnzahlSpiele, 20);
    EXPECT_EQ(s.aktiv.ReihenfolgeHeim[20], 2);
    EXPECT_EQ(s.aktiv.MaxEinzelHeim, 6);
}

TEST_F(Aktivierung, BelegterPlatzLaesstDieLigaUnveraendert)
{
    // Slot 5 holds a system while the league is set to system 1.
    s.katalog.Eintraege[5] = systemEintrag("x", {1, 2, 0, 1, 1, 0}, {1}, {2});
    ligaEinrichten(s).SpielSystem = 1;

    activateSystem(s, 5);

    EXPECT_EQ(s.aktiv.Nummer, 5);
    EXPECT_EQ(s.liga().SpielSystem, 1) << "a fixture's system does not change the league's";
    EXPECT_TRUE(d.meldungen.empty());
}

// An empty slot, or a number no slot has (a damaged file), falls back to
// system 1: one message per activation, and the league switches to 1.
TEST_F(Aktivierung, LeererPlatzStelltAufSystemEinsUm)
{
    // Only slot 1 holds a system after SetUp, so each of these numbers meets either an empty slot
    // or a number no slot has.
    for (const int nummer : {3, 20, 0, 21, 255, -1}) {
        SCOPED_TRACE(nummer);
        SetUp();
        ligaEinrichten(s).SpielSystem = 3;

        activateSystem(s, nummer);

        EXPECT_EQ(d.texte(), std::vector<std::string>{leererPlatzText(std::to_string(nummer))});
        EXPECT_EQ(s.liga().SpielSystem, 1);
        EXPECT_EQ(s.aktiv.Nummer, 1);
        // The expected values are those of the fallback system that SetUp placed in slot 1.
        EXPECT_EQ(s.aktiv.AnzahlSpiele, 16);
        EXPECT_EQ(s.aktiv.AnzahlSpieler, 6);
        EXPECT_EQ(s.aktiv.AnzahlDoppel, 3);
        EXPECT_EQ(s.aktiv.SiegPunkte, 9);
        EXPECT_EQ(s.aktiv.SpieleAuswerten, 9);
        EXPECT_EQ(s.aktiv.Paarkreuze, 3);
        EXPECT_EQ(s.aktiv.ReihenfolgeHeim[1], 11);
        EXPECT_EQ(s.aktiv.ReihenfolgeGast[1], 12);
        EXPECT_EQ(s.aktiv.ReihenfolgeGast[16], 11);
    }
}

TEST_F(Aktivierung, MeldungJeAktivierung)
{
    // Slot 7 is empty; the second activation repeats the message rather than staying silent.
    activateSystem(s, 7);
    activateSystem(s, 7);
    EXPECT_EQ(d.meldungen.size(), 2u);
}

}  // namespace
}  // namespace brax
