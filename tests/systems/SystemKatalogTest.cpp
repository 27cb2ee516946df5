/*
 * Tests loading the system catalogue from disk, and building the choice list and the fixture
 * preselection from it, using hand-built catalogues. Catalogues are made with eintrag and written
 * out with bytes(), so the file image is the in-memory layout of SystemKatalog.
 * loadSystemCatalogue fills a catalogue the caller passes in and reports through SkriptDialoge.
 * systemDisplayList turns used slots into text/number entries. listenPosition, systemVorauswahl
 * and variableSystemeSpeichern translate between list positions and system numbers, which stop
 * matching as soon as the catalogue has a gap.
 */
#include "systems/SystemKatalog.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"

#include "SkriptDialoge.h"
#include "TempOrdner.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace brax {
namespace {

using test::SkriptDialoge;

SystemEintrag eintrag(const char* name, const char* kurzform, std::uint8_t spiele)
{
    // Value-initialised, so every unset field, including the unused tail of both game orders, is
    // zero.
    SystemEintrag e{};
    e.Name.setzen(name);
    e.Kurzform.setzen(kurzform);
    e.AnzahlSpiele = spiele;
    for (std::size_t k = 1; k <= spiele; ++k) {
        // The game orders cycle through 1 to 6: for k = 1, home is 2 and guest is 3; for k = 5,
        // home is 6 and guest is 1. They are not checked against the fairness rules of the shipped
        // systems.
        e.ReihenfolgeHeim[k] = static_cast<std::uint8_t>(k % 6 + 1);
        e.ReihenfolgeGast[k] = static_cast<std::uint8_t>((k + 1) % 6 + 1);
    }
    return e;
}

// Used entries 1, 2 and 5, as a catalogue with a gap.
SystemKatalog katalogMitLuecke()
{
    // Value-initialised, so slots 3, 4 and 6 to 20 have empty names and count as free.
    SystemKatalog k{};
    k.Eintraege[1] = eintrag("6er - Mod. Paarkreuz", "3D,12E,1D", 16);
    k.Eintraege[2] = eintrag("4er - Schüler", "2D,8E", 10);
    k.Eintraege[5] = eintrag("3er - Swaythling-Cup", "9E", 9);
    return k;
}

std::string bytes(const SystemKatalog& k, std::size_t laenge = kKatalogGroesse)
{
    // Views the catalogue as raw bytes. A laenge below the full size gives the image of a
    // truncated file.
    return {reinterpret_cast<const char*>(&k), laenge};
}

bool gleich(const SystemEintrag& a, const SystemEintrag& b)
{
    // A byte comparison covers every field at once, including the zeroed game-order tail.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

std::unique_ptr<LigaDaten> leereLiga()
{
    return std::make_unique<LigaDaten>();
}

// ---- loading

TEST(SystemKatalogLaden, GanzeDateiWirdUnveraendertGelesen)
{
    test::TempOrdner tmp;
    const SystemKatalog geschrieben = katalogMitLuecke();
    test::dateiSchreiben(tmp / "SplSystem.ssy", bytes(geschrieben));
    SkriptDialoge d;
    SystemKatalog k{};

    // A whole file must come back byte for byte, with gaps left where they were.
    EXPECT_EQ(loadSystemCatalogue(tmp / "SplSystem.ssy", k, d), KatalogStatus::Geladen);
    EXPECT_TRUE(d.meldungen.empty());
    EXPECT_EQ(bytes(k), bytes(geschrieben));
}

TEST(SystemKatalogLaden, FehlendeDateiMeldetUndBeendet)
{
    test::TempOrdner tmp;
    SkriptDialoge d;
    SystemKatalog k{};

    // A missing file yields Fehlt, an error message and a second message saying the program will
    // end.
    EXPECT_EQ(loadSystemCatalogue(tmp / "SplSystem.ssy", k, d), KatalogStatus::Fehlt);
    ASSERT_EQ(d.meldungen.size(), 2u);
    EXPECT_EQ(d.meldungen[0].art, SkriptDialoge::Art::Fehler);
    EXPECT_EQ(d.meldungen[0].text, "Die Spielsystemedatei konnte nicht gefunden werden !");
    EXPECT_EQ(d.meldungen[1].text, "Das Programm wird wieder beendet.");
}

// Two whole entries and half of the third: the whole ones stay, the cut one and
// everything the previous catalogue held after them count as free slots.
TEST(SystemKatalogLaden, KurzeDateiBehaeltGanzeEintraege)
{
    test::TempOrdner tmp;
    SystemKatalog geschrieben{};
    geschrieben.Eintraege[1] = eintrag("Eins", "1E", 1);
    geschrieben.Eintraege[2] = eintrag("Zwei", "2E", 2);
    geschrieben.Eintraege[3] = eintrag("Drei", "3E", 3);
    // Two whole entries plus 46 bytes, so the third entry is cut partway through.
    test::dateiSchreiben(tmp / "SplSystem.ssy", bytes(geschrieben, 2 * sizeof(SystemEintrag) + 46));
    SkriptDialoge d;
    SystemKatalog k = katalogMitLuecke();  // a catalogue loaded before

    EXPECT_EQ(loadSystemCatalogue(tmp / "SplSystem.ssy", k, d), KatalogStatus::Lesefehler);
    ASSERT_EQ(d.meldungen.size(), 1u);
    EXPECT_EQ(d.meldungen[0].art, SkriptDialoge::Art::Fehler);
    EXPECT_EQ(d.meldungen[0].text, "!! FEHLER BEIM LADEN DER SPIELSYSTEME DATEI !!");
    EXPECT_TRUE(gleich(k.Eintraege[1], geschrieben.Eintraege[1]));
    EXPECT_TRUE(gleich(k.Eintraege[2], geschrieben.Eintraege[2]));
    // Slot 5, which the previous catalogue had filled, lies in this range, so leftover data would
    // show up here.
    for (std::size_t nr = 3; nr <= 20; ++nr)
        EXPECT_TRUE(k.Eintraege[nr].Name.leer()) << "Eintrag " << nr;
}

TEST(SystemKatalogLaden, LeereDateiIstLesefehler)
{
    test::TempOrdner tmp;
    // A zero-byte file counts as a read error, not as a missing file.
    test::dateiSchreiben(tmp / "SplSystem.ssy", "");
    SkriptDialoge d;
    SystemKatalog k = katalogMitLuecke();

    EXPECT_EQ(loadSystemCatalogue(tmp / "SplSystem.ssy", k, d), KatalogStatus::Lesefehler);
    EXPECT_EQ(d.texte(), std::vector<std::string>{"!! FEHLER BEIM LADEN DER SPIELSYSTEME DATEI !!"});
    // After the failed load no slot is used, so the display list comes out empty.
    EXPECT_TRUE(systemDisplayList(k, *leereLiga(), false).empty());
}

// The installation's catalogue sits in the program's Files folder, even when
// the league files live elsewhere.
TEST(SystemKatalogLaden, SitzungLiestAusDemProgrammordner)
{
    test::TempOrdner tmp;
    SkriptDialoge d;
    Sitzung s(Ordner::standard(tmp.pfad()), d, [] { return Datum::ausTag(2026, 12, 13); });
    std::filesystem::create_directories(tmp / "Files");
    std::filesystem::create_directories(tmp / "Ligen");
    // FilesPfad now points at the league folder, yet the catalogue must still be read from
    // tmp/Files.
    s.ordner.FilesPfad = tmp / "Ligen";
    test::dateiSchreiben(tmp / "Files" / "SplSystem.ssy", bytes(katalogMitLuecke()));
    // Drops messages recorded while the session was built, so the empty check concerns loading
    // alone.
    d.leeren();

    EXPECT_EQ(loadSystemCatalogue(s), KatalogStatus::Geladen);
    EXPECT_TRUE(d.meldungen.empty());
    EXPECT_EQ(bytes(s.katalog), bytes(katalogMitLuecke()));
}

// ---- display list and the variable system list

TEST(SystemListe, ListetBelegteEintraegeMitIhrerNummer)
{
    const auto liga = leereLiga();
    const auto liste = systemDisplayList(katalogMitLuecke(), *liga, false);

    ASSERT_EQ(liste.size(), 3u);
    // Each list text is the Name followed by the Kurzform in parentheses.
    EXPECT_EQ(liste[0].text, "6er - Mod. Paarkreuz (3D,12E,1D)");
    EXPECT_EQ(liste[1].text, "4er - Schüler (2D,8E)");
    EXPECT_EQ(liste[2].text, "3er - Swaythling-Cup (9E)");
    EXPECT_EQ(liste[0].nummer, 1);
    EXPECT_EQ(liste[1].nummer, 2);
    EXPECT_EQ(liste[2].nummer, 5);

    // listenPosition maps a system number to its zero-based list index: system 5 is at index 2,
    // and the unlisted system 3 gives 0.
    EXPECT_EQ(listenPosition(liste, 5), 2u);
    EXPECT_EQ(listenPosition(liste, 3), 0u) << "not listed: first entry";
}

// The match screen's preselection: the fixture's own system once it has games, else the master;
// a system the list does not hold falls back to its first entry.
TEST(SystemListe, VorauswahlDerPaarung)
{
    auto liga = leereLiga();
    liga->SpielSystem = 2;
    const std::vector<SystemListenEintrag> liste{{"a", 2}, {"b", 5}};
    struct Fall {
        int status, system, erwartet;
    };
    // Each case is {status, fixture system, expected}, with master 2. Statuses 0 and 1 keep the
    // fixture's 5, and statuses 3 and 5 give the master 2. Fixture system 0, and the unlisted 7,
    // also give 2.
    for (const Fall f : {Fall{0, 5, 5}, Fall{1, 5, 5}, Fall{3, 5, 2}, Fall{5, 5, 2}, Fall{0, 0, 2}, Fall{0, 7, 2}}) {
        PaarungEintrag p{};
        p.Status = static_cast<Byte>(f.status);
        p.System = static_cast<Byte>(f.system);
        EXPECT_EQ(systemVorauswahl(*liga, p, liste), f.erwartet) << f.status << "/" << f.system;
    }
    liga->SpielSystem = 9;
    EXPECT_EQ(systemVorauswahl(*liga, PaarungEintrag{}, liste), 2) << "a master not listed: the first entry";
    // An empty list has no first entry, and the result is 0.
    EXPECT_EQ(systemVorauswahl(*liga, PaarungEintrag{}, {}), 0);
}

TEST(SystemListe, DritterEintragWaehltSystemFuenf)
{
    auto liga = leereLiga();
    liga->SpielSystem = 1;
    const auto liste = systemDisplayList(katalogMitLuecke(), *liga, false);

    // The last argument is a zero-based list position: 2 picks the third entry, system 5. No boxes
    // are ticked.
    variableSystemeSpeichern(*liga, liste, {false, false, false}, 2);

    EXPECT_EQ(liga->SpielSystem, 5);
    EXPECT_EQ(liga->VarSysteme[5], 1) << "the master is always allowed";
    // Flags are stored per system number. Slot 3 is free and unticked, so VarSysteme[3] stays 0.
    EXPECT_EQ(liga->VarSysteme[3], 0);
}

TEST(SystemListe, NurErlaubteZeigtEintraegeMitFlag)
{
    auto liga = leereLiga();
    liga->VarSysteme[1] = 1;
    liga->VarSysteme[3] = 1;  // free slot: never listed
    liga->VarSysteme[5] = 1;

    // With true, a slot is listed only if it is used and its flag is set; the flag on free slot 3
    // is ignored.
    const auto liste = systemDisplayList(katalogMitLuecke(), *liga, true);

    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[0].nummer, 1);
    EXPECT_EQ(liste[1].nummer, 5);
}

// The flags belong to system numbers: ticking the list entries of systems 2 and
// 5 behind a gap must allow 2 and 5, not the list positions 2 and 3.
TEST(SystemListe, HakenWerdenBeiDerSystemnummerGespeichert)
{
    auto liga = leereLiga();
    liga->VarSysteme[3] = 1;  // stale flags of an earlier choice
    liga->VarSysteme[20] = 1;
    const auto alle = systemDisplayList(katalogMitLuecke(), *liga, false);

    // Ticks at list positions 1 and 2 mean systems 2 and 5, and master position 1 means system 2.
    // The stale flags on 3 and 20 must be cleared.
    variableSystemeSpeichern(*liga, alle, {false, true, true}, 1);

    EXPECT_EQ(liga->SpielSystem, 2);
    for (std::size_t nr = 1; nr <= 20; ++nr)
        EXPECT_EQ(liga->VarSysteme[nr], (nr == 2 || nr == 5) ? 1 : 0) << "System " << nr;

    const auto erlaubt = systemDisplayList(katalogMitLuecke(), *liga, true);
    ASSERT_EQ(erlaubt.size(), 2u);
    EXPECT_EQ(erlaubt[0].nummer, 2);
    EXPECT_EQ(erlaubt[1].nummer, 5);
}

}  // namespace
}  // namespace brax
