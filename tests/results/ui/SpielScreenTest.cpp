/*
 * Tests the match window TSpielEig over a played six-team demo league. The tests type results as
 * plain scores and as sets, enter walkovers and header results, create a new fixture, take over
 * doubles suggestions, write a fee letter and pick a variable playing system. Most tests drive the
 * window by keyboard and mouse, then check the stored fixture. The two typing tests also build the
 * same input for MatchSpeichern in a twin session and compare both leagues byte for byte. Message
 * boxes are answered and recorded through t.dialoge.
 */
#include "Finden.h"
#include "LigaFixtures.h"
#include "Zugaenglichkeit.h"
#include "core/Sitzung.h"
#include "results/AufstellungVorschlag.h"
#include "results/Wertung.h"
#include "results/ui/AufstellungSeite.h"
#include "results/ui/ErgebnisSeite.h"
#include "results/ui/GebuehrFeld.h"
#include "results/ui/SpieldatenSeite.h"
#include "results/ui/TDoppelauswahl.h"
#include "results/ui/TSpielEig.h"
#include "systems/SystemKatalog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>

namespace brax {
namespace {

// The match screen over fixture 1 of the first half of a played six-team demo league.
struct SpielScreen : ::testing::Test {
    test::TestSitzung t;
    std::unique_ptr<TSpielEig> fenster;

    void SetUp() override
    {
        // Builds the demo league from the installed files in the build directory; setup stops the
        // test if that fails.
        ASSERT_TRUE(test::demoLigaAusInstallation(t, BRAX_BUILD_DIR, 6, 4, 2025));
        // Drops setup messages so that texte().back() and the message counts see only the test's
        // own.
        t.dialoge.leeren();
        fenster = std::make_unique<TSpielEig>(t.sitzung, nullptr);
    }
    template <class W>
    W* finde(const char* name)
    {
        return test::steuerelement<W>(*fenster, name);
    }
    // Each key to whatever has the focus now, as a person typing.
    void tippen(const QString& text)
    {
        // One key event per character, each sent to the widget that has the focus at that moment.
        // The window's focus moves, such as the jump after "31" completes, therefore take effect
        // mid-text.
        for (const QChar c : text)
            QTest::keyClicks(fenster->focusWidget(), QString(c));
    }
    const LigaDaten& liga() const { return t.sitzung.liga(); }
    // Reads fixture entries of the first half from the live league, so the results of saving can
    // be seen.
    const PaarungEintrag& paarung(int nummer = 1) const { return liga().Paarungen[1][nummer]; }
    // The playing system the catalogue gives for fixture 1, the one the window scores with.
    AktivesSystem system() const { return paarungsWerte(t.sitzung.katalog, liga(), paarung()); }
    // The same league in a second session, to save a match through the engine alone.
    std::unique_ptr<test::TestSitzung> zwilling() const
    {
        // The twin gets the same catalogue and a copy of the league data, so MatchSpeichern there
        // leaves this session's league untouched.
        auto z = std::make_unique<test::TestSitzung>();
        z->sitzung.katalog = t.sitzung.katalog;
        z->liga() = liga();
        return z;
    }
};

// Typing "31" in a result field completes "3:1" and moves on: a whole match without the mouse,
// stored exactly as the engine stores the same results.
TEST_F(SpielScreen, AMatchTypedByKeyboardIsStoredAsTheEngineStoresIt)
{
    fenster->oeffnen(1, 1);
    ASSERT_TRUE(fenster->isVisible());
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    // Tab index 2 is the results page.
    EXPECT_EQ(fenster->reiter().currentIndex(), 2) << "opens on the results";
    EXPECT_EQ(test::unbenannteSteuerelemente(*fenster).join(QStringLiteral(", ")).toStdString(), "");
    ErgebnisSeite& seite = fenster->ergebnisse();
    t.dialoge.immer(Antwort::Ja);
    // The demo fixture is already played; deleting its results, with the confirmation answered Ja,
    // gives empty fields to type into.
    QTest::mouseClick(finde<QPushButton>("ErgebnisLoeschen"), Qt::LeftButton);
    const AktivesSystem s = system();
    // The line-up the page reads from the stored fixture. It goes unchanged into the twin's input.
    const Aufstellung aufstellung = fenster->aufstellung().aufstellung();
    EXPECT_EQ(aufstellung.einzelHeim[1], paarung().EinzelHeim[1]);
    EXPECT_EQ(aufstellung.doppelGast[1][2], paarung().DoppelGast[1][2]);

    // Home wins every game but the second: the match is decided after SiegPunkte + 1 games.
    seite.ergebnisFeld(1)->setFocus();
    int tasten = 0;
    std::vector<std::string> texte;
    // SiegPunkte + 1 games: home wins all but game 2. If SiegPunkte were 9, ten games would end
    // 9:1 and the match would be decided.
    for (int k = 1; k <= s.SiegPunkte + 1; ++k) {
        // "13" completes to "1:3" just as "31" completes to "3:1".
        const char* text = k == 2 ? "13" : "31";
        tippen(QString::fromLatin1(text));
        tasten += 2;
        texte.emplace_back(k == 2 ? "1:3" : "3:1");
        EXPECT_EQ(seite.ergebnisFeld(k)->currentText().toStdString(), texte.back()) << k;
    }
    // After the decision the remaining result fields are disabled.
    for (int k = s.SiegPunkte + 2; k <= s.AnzahlSpiele; ++k)
        EXPECT_FALSE(seite.ergebnisFeld(k)->isEnabled()) << "game " << k << " is no longer played";
    EXPECT_NE(finde<QLabel>("Endergebnis")->text().indexOf(QStringLiteral("%1 : 1").arg(s.SiegPunkte)), -1)
        << finde<QLabel>("Endergebnis")->text().toStdString();

    auto z = zwilling();
    // The input the window passes on save: typed results, the league's default free order,
    // walkover flags and given-up flags.
    MatchEingabe erwartet;
    erwartet.aufstellung = aufstellung;
    for (std::size_t k = 0; k < texte.size(); ++k)
        erwartet.ergebnisse.spiele[k].ergebnis = texte[k];
    erwartet.ergebnisse.freieReihenfolge = z->liga().FreiReihenfolgeStandard != 0;
    // Walkover flags are indexed from 1, the input's games from 0, hence k + 1. A game counts as
    // walkover from the line-up or from the stored per-game flag.
    const auto kl = walkoverGameFlags(z->liga(), s, paarung());
    for (std::size_t k = 0; k < 20; ++k)
        erwartet.ergebnisse.spiele[k].kl = kl[k + 1] != 0 || paarung().SpielKampflos[k + 1] != 0;
    for (std::size_t k = 0; k < 20; ++k)
        erwartet.ergebnisse.spiele[k].agg = paarung().SpielAufgegeben[k + 1] != 0;
    MatchSpeichern(z->sitzung, 1, 1, erwartet);

    // Snapshot before saving, for the undo check below.
    const std::string vorher = test::bytesVon(liga());
    // Ctrl+S saves and closes the window.
    QTest::keyClick(fenster->focusWidget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(fenster->isVisible());
    ++tasten;
    // ersterUnterschied returns an empty string when the two byte images are identical.
    EXPECT_EQ(test::ersterUnterschied(test::bytesVon(z->liga()), test::bytesVon(liga())), "");
    EXPECT_EQ(paarung().Status, 0);
    EXPECT_EQ(paarung().PunkteHeim, s.SiegPunkte);
    EXPECT_EQ(t.sitzung.dokument().rueckgaengigName(), "Ergebnis Hinrunde Nr. 1");
    ASSERT_TRUE(t.sitzung.dokument().rueckgaengig());
    // One undo brings back the exact bytes from before, so the save is a single undo step.
    EXPECT_EQ(test::ersterUnterschied(vorher, test::bytesVon(liga())), "") << "one undo step";
    // Records the number of keys used as a property in the test report.
    RecordProperty("tasten", tasten);
}

// Set mode as the league's default: a whole six-player match typed as sets, a blank between sets and after
// the deciding one, stored exactly as the engine stores the same sets.
TEST_F(SpielScreen, AWholeMatchTypedAsSets)
{
    // Set input as the league default, so the window opens with the set fields showing.
    t.liga().ErgebEingabeSaetze = 1;
    fenster->oeffnen(1, 1);
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    ErgebnisSeite& seite = fenster->ergebnisse();
    ASSERT_TRUE(seite.saetzeSichtbar());
    t.dialoge.immer(Antwort::Ja);
    QTest::mouseClick(finde<QPushButton>("ErgebnisLoeschen"), Qt::LeftButton);
    const AktivesSystem s = system();
    ASSERT_EQ(s.AnzahlSpieler, 6);

    // Guest wins games 2 and 5 (in five sets), home the others until it has SiegPunkte.
    struct Spiel {
        const char* getippt;
        const char* ergebnis;
        std::array<const char*, 5> saetze;
    };
    // A trailing blank after the deciding set moves the focus on to the next game's first set
    // field.
    const Spiel heim{"4 -9 7 8 ", "3:1", {"+4", "-9", "+7", "+8", ""}};
    const Spiel gastFuenf{"9 -5 -3 11 -12 ", "2:3", {"+9", "-5", "-3", "+11", "-12"}};
    std::vector<Spiel> spiele;
    int heimSiege = 0;
    // Guest wins games 2 and 5, so the list holds SiegPunkte + 2 games once home has reached
    // SiegPunkte.
    for (int k = 1; heimSiege < s.SiegPunkte; ++k) {
        spiele.push_back(k == 2 ? Spiel{"-5 -7 -9 ", "0:3", {"-5", "-7", "-9", "", ""}} : k == 5 ? gastFuenf : heim);
        heimSiege += k == 2 || k == 5 ? 0 : 1;
    }
    seite.satzFeld(1, 1)->setFocus();
    int tasten = 0;
    for (std::size_t i = 0; i < spiele.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        // The focus must already be on this game's first set field, carried there by the last keys
        // of the game before.
        ASSERT_EQ(fenster->focusWidget(), seite.satzFeld(k, 1)) << "game " << k << " starts where the last ended";
        tippen(QString::fromLatin1(spiele[i].getippt));
        tasten += static_cast<int>(std::strlen(spiele[i].getippt));
        EXPECT_EQ(seite.ergebnisFeld(k)->currentText().toStdString(), spiele[i].ergebnis) << k;
    }

    auto z = zwilling();
    MatchEingabe erwartet;
    erwartet.aufstellung = fenster->aufstellung().aufstellung();
    for (std::size_t i = 0; i < spiele.size(); ++i) {
        erwartet.ergebnisse.spiele[i].ergebnis = spiele[i].ergebnis;
        for (std::size_t n = 0; n < 5; ++n)
            erwartet.ergebnisse.spiele[i].saetze[n] = spiele[i].saetze[n];
    }
    erwartet.ergebnisse.freieReihenfolge = z->liga().FreiReihenfolgeStandard != 0;
    const auto kl = walkoverGameFlags(z->liga(), s, paarung());
    for (std::size_t k = 0; k < 20; ++k) {
        erwartet.ergebnisse.spiele[k].kl = kl[k + 1] != 0 || paarung().SpielKampflos[k + 1] != 0;
        erwartet.ergebnisse.spiele[k].agg = paarung().SpielAufgegeben[k + 1] != 0;
    }
    MatchSpeichern(z->sitzung, 1, 1, erwartet);

    QTest::keyClick(fenster->focusWidget(), Qt::Key_S, Qt::ControlModifier);
    ++tasten;
    EXPECT_FALSE(fenster->isVisible());
    EXPECT_EQ(test::ersterUnterschied(test::bytesVon(z->liga()), test::bytesVon(liga())), "");
    EXPECT_EQ(paarung().PunkteHeim, s.SiegPunkte);
    // The guest scores two points, from games 2 and 5.
    EXPECT_EQ(paarung().PunkteGast, 2);
    // "-12" is stored as -13, one step further from zero, as in the scorer's set storage.
    EXPECT_EQ(paarung().Saetze[5][5], -13);
    RecordProperty("tasten", tasten);
}

// Set mode: "+4 -9 +7 +8" typed with blanks fills game 1 with 3:1 and greys the fifth box.
TEST_F(SpielScreen, SetsTypedWithBlanksDecideTheGame)
{
    fenster->oeffnen(1, 1);
    ErgebnisSeite& seite = fenster->ergebnisse();
    // Switches to set input only if the league does not already show it.
    if (!seite.saetzeSichtbar())
        QTest::mouseClick(finde<QPushButton>("Umschalten"), Qt::LeftButton);
    for (int s = 1; s <= 5; ++s)
        seite.satzFeld(1, s)->clear();
    seite.satzFeld(1, 1)->setFocus();
    // No trailing blank, so the focus stays in game 1.
    tippen(QStringLiteral("4 -9 7 8"));
    EXPECT_EQ(seite.ergebnisFeld(1)->currentText(), "3:1");
    EXPECT_EQ(seite.satzFeld(1, 1)->text(), "+4");
    EXPECT_EQ(seite.satzFeld(1, 3)->text(), "+7");
    // 3:1 is decided after four sets, so the fifth box is disabled.
    EXPECT_FALSE(seite.satzFeld(1, 5)->isEnabled());
    QTest::mouseClick(finde<QPushButton>("Speichern"), Qt::LeftButton);
    EXPECT_EQ(paarung().Ergebnis[1], 2);
    // Stored sets are one further from zero: +4 becomes 5, -9 becomes -10 and +8 becomes 9. The
    // unplayed fifth set stays 0.
    EXPECT_EQ(paarung().Saetze[1][1], 5);
    EXPECT_EQ(paarung().Saetze[1][2], -10);
    EXPECT_EQ(paarung().Saetze[1][4], 9);
    EXPECT_EQ(paarung().Saetze[1][5], 0);
}

// A walkover covers the line-up and results; a header result likewise and is stored with status 5.
TEST_F(SpielScreen, WalkoverAndHeaderResult)
{
    fenster->oeffnen(1, 2);
    fenster->reiter().setCurrentIndex(0);
    auto* kampflos = finde<QComboBox>("Kampflos");
    // Choosing a walkover entry makes the line-up tab's stack show a text page instead of the
    // line-up.
    kampflos->setCurrentIndex(2);
    auto* stapel = qobject_cast<QStackedWidget*>(fenster->reiter().widget(1));
    ASSERT_NE(stapel, nullptr);
    EXPECT_EQ(stapel->currentIndex(), 1);
    // The walkover points come from the fixture's own system, and the page text states them.
    const int punkte = paarungsWerte(t.sitzung.katalog, liga(), paarung(2)).KampflosPunkte;
    // The page's last label holds the explanation text.
    const QLabel* text = stapel->currentWidget()->findChildren<QLabel*>().last();
    EXPECT_TRUE(text->text().startsWith(QStringLiteral("Da das Spiel mit %1:0 gegen ").arg(punkte)))
        << text->text().toStdString();
    QTest::mouseClick(finde<QPushButton>("Speichern"), Qt::LeftButton);
    EXPECT_EQ(paarung(2).Kampflos, 2);

    fenster->oeffnen(1, 3);
    fenster->reiter().setCurrentIndex(0);
    // Index punkte + 1 gives home the walkover points, as the message below shows.
    finde<QComboBox>("MeldekopfHeim")->setCurrentIndex(punkte + 1);
    auto* gast = finde<QComboBox>("MeldekopfGast");
    gast->setCurrentIndex(3);
    // QComboBox emits activated only on user interaction, so the test emits it to run the window's
    // handler.
    emit gast->activated(3);
    // Index 3 of the guest box gives 2, following the same offset of one as the home box.
    EXPECT_EQ(t.dialoge.texte().back(), "Das Ergebnis wurde auf " + std::to_string(punkte) + ":2 gesetzt");
    QTest::mouseClick(finde<QPushButton>("Speichern"), Qt::LeftButton);
    EXPECT_EQ(paarung(3).Status, 5);
    EXPECT_EQ(paarung(3).PunkteHeim, punkte);
    EXPECT_EQ(paarung(3).PunkteGast, 2);
}

// A new fixture: the other tabs refuse until it is stored; the save button waits for both teams.
TEST_F(SpielScreen, NewFixtureIsStoredInTheFirstFreeSlot)
{
    // Opens the window for a new fixture in the first half.
    fenster->neuOeffnen(1);
    EXPECT_EQ(fenster->windowTitle(), "Braxmoor - Neue Spielpaarung hinzufügen");
    // The results tab is refused: the window returns to tab 0 and shows a message.
    fenster->reiter().setCurrentIndex(2);
    EXPECT_EQ(fenster->reiter().currentIndex(), 0);
    EXPECT_EQ(t.dialoge.texte().back().rfind("Dieser Bereich steht nur zur Verfügung für :", 0), 0u);
    auto* speichern = finde<QPushButton>("Speichern");
    EXPECT_FALSE(speichern->isVisible());
    auto* heim = finde<QComboBox>("Heimverein");
    auto* gast = finde<QComboBox>("Gastverein");
    heim->setCurrentIndex(2);
    // activated is emitted by hand because setCurrentIndex does not emit it.
    emit heim->activated(2);
    gast->setCurrentIndex(2);
    emit gast->activated(2);
    // The same team as home is refused and the guest box is reset to its empty entry.
    EXPECT_EQ(gast->currentIndex(), 0) << "the same team on both sides is refused";
    gast->setCurrentIndex(5);
    emit gast->activated(5);
    EXPECT_TRUE(speichern->isVisible());
    // The first free slot is the first with Heim 0, where the new fixture must land.
    int frei = 1;
    while (paarung(frei).Heim != 0)
        ++frei;
    // Answers Nein to every question raised during saving.
    t.dialoge.immer(Antwort::Nein);
    QTest::mouseClick(speichern, Qt::LeftButton);
    EXPECT_EQ(paarung(frei).Heim, 2);
    EXPECT_EQ(paarung(frei).Gast, 5);
    EXPECT_EQ(paarung(frei).Status, 3);
    EXPECT_FALSE(fenster->isVisible());
}

// "Doppel automatisch einstellen": stepping to the second suggestion and taking it over fills the boxes.
TEST_F(SpielScreen, DoublesSuggestionsFillTheBoxes)
{
    // Fixture 5 of the second half, opened on the line-up tab.
    fenster->oeffnen(2, 5);
    fenster->reiter().setCurrentIndex(1);
    AufstellungSeite& seite = fenster->aufstellung();
    QTest::mouseClick(finde<QPushButton>("DoppelAutomatisch"), Qt::LeftButton);
    TDoppelauswahl& dialog = seite.doppelauswahl();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(test::unbenannteSteuerelemente(dialog).join(QStringLiteral(", ")).toStdString(), "");
    // The engine's doubles suggestions for the home team, which the dialog must step through in
    // the same order.
    const auto vorschlaege = doppelVorschlaege(liga(), liga().Paarungen[2][5].Heim);
    ASSERT_GE(vorschlaege.size(), 2u);
    EXPECT_EQ(
        test::steuerelement<QLabel>(dialog, "NummerHeim")->text(), QStringLiteral("1/%1").arg(vorschlaege.size()));
    QTest::mouseClick(test::steuerelement<QPushButton>(dialog, "WeiterHeim"), Qt::LeftButton);
    EXPECT_EQ(
        test::steuerelement<QLabel>(dialog, "NummerHeim")->text(), QStringLiteral("2/%1").arg(vorschlaege.size()));
    // Zurueck takes over the shown suggestion, now the second, and closes the dialog.
    QTest::mouseClick(test::steuerelement<QPushButton>(dialog, "Zurueck"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    const Aufstellung a = seite.aufstellung();
    // Only suggested players who are among the home candidates are checked; the boxes cannot hold
    // the others.
    const auto liste = kandidaten(a.kandidatenHeim);
    const int paare = system().AnzahlDoppel;
    for (int paar = 1; paar <= paare; ++paar)
        for (int sp = 1; sp <= 2; ++sp) {
            // vorschlaege is zero-based, so index 1 is the second suggestion; pairs and players
            // count from 1.
            const int id = vorschlaege[1][static_cast<std::size_t>(paar)][static_cast<std::size_t>(sp)];
            if (std::find(liste.begin(), liste.end(), id) != liste.end())
                EXPECT_EQ(a.doppelHeim[static_cast<std::size_t>(paar)][static_cast<std::size_t>(sp)], id)
                    << paar << "/" << sp;
        }
}

// "Gebühr": the exempt team is named first; the amount is kept and the letter handed to the word processor.
TEST_F(SpielScreen, FeeLetterForTheHomeTeam)
{
    const int heim = paarung(4).Heim;
    // The home team of fixture 4 is marked exempt, so the fee message must name it.
    t.sitzung.bearbeiten("befreit", Aenderung::fuerTeam(heim), [&](LigaDaten& l) { l.Teams[heim].VerlegBefreit = 1; });
    fenster->oeffnen(1, 4);
    fenster->reiter().setCurrentIndex(0);
    t.dialoge.leeren();
    // Exactly one message, listing the exempt teams with the home team first.
    QTest::mouseClick(finde<QPushButton>("GebuehrEinfordern"), Qt::LeftButton);
    ASSERT_EQ(t.dialoge.texte().size(), 1u);
    EXPECT_EQ(t.dialoge.texte()[0].rfind(
                  "Achtung ! Folgende Teams sind von der Gebühr befreit :\r\r- " + liga().Teams[heim].Name.text(), 0),
        0u);
    GebuehrFeld& feld = fenster->spieldaten().gebuehr();
    ASSERT_TRUE(feld.isVisible());
    std::filesystem::path geoeffnet;
    // Replaces the opener with a function that records the path and reports success, so no word
    // processor is started.
    feld.dokumentOeffnen = [&](const std::filesystem::path& p) {
        geoeffnet = p;
        return true;
    };
    auto* betrag = finde<QLineEdit>("Betrag");
    // Selects the current amount so that the typed text replaces it.
    betrag->selectAll();
    QTest::keyClicks(betrag, QStringLiteral("15,00"));
    QTest::mouseClick(finde<QPushButton>("VonHeimteam"), Qt::LeftButton);
    // The amount is kept in the league data.
    EXPECT_EQ(liga().Gebuehr.text(), "15,00");
    EXPECT_TRUE(std::filesystem::exists(geoeffnet)) << geoeffnet;
    EXPECT_EQ(geoeffnet.extension(), ".docx");
    EXPECT_FALSE(feld.isVisible());
}

// Variable choice: the box lists the allowed systems and preselects the fixture's; another system
// reads the line-up again from the rosters, lays out its own games and is stored with the fixture.
TEST_F(SpielScreen, VariableSystemwahl)
{
    const AktivesSystem master = system();
    int anderes = 0;
    // Searches catalogue entries 1 to 20 for a named system whose player count differs from the
    // fixture's.
    for (int n = 1; n <= 20 && anderes == 0; ++n)
        if (!t.sitzung.katalog.Eintraege[n].Name.leer()
            && systemWerte(t.sitzung.katalog, n).AnzahlSpieler != master.AnzahlSpieler)
            anderes = n;
    ASSERT_NE(anderes, 0) << "the shipped catalogue holds systems of different sizes";
    LigaDaten& l = t.liga();
    // Allows exactly the league system and the other one, and pins fixture 1 to the league system.
    l.SystemVariabel = 1;
    l.VarSysteme[l.SpielSystem] = 1;
    l.VarSysteme[anderes] = 1;
    l.Paarungen[1][1].System = l.SpielSystem;

    fenster->oeffnen(1, 1);
    auto* box = finde<QComboBox>("VarSystemBox");
    ASSERT_TRUE(box->isVisible());
    // Two allowed systems give two entries.
    ASSERT_EQ(box->count(), 2);
    EXPECT_EQ(box->currentData().toInt(), l.SpielSystem);
    const int ziel = box->findData(anderes);
    ASSERT_GE(ziel, 0);
    box->setFocus();
    // With two entries one arrow key in the right direction reaches the other system.
    QTest::keyClick(box, ziel > box->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(box->currentData().toInt(), anderes);

    const AktivesSystem neu = systemWerte(t.sitzung.katalog, anderes);
    const Aufstellung a = fenster->aufstellung().aufstellung();
    int besetzt = 0;
    // Counts occupied home singles positions 1 to 6 after the switch.
    for (int pos = 1; pos <= 6; ++pos)
        besetzt += a.einzelHeim[static_cast<std::size_t>(pos)] != 0 ? 1 : 0;
    // The line-up is read again from the roster, filling as many positions as the new system
    // allows.
    EXPECT_EQ(besetzt, std::min<int>(neu.MaxEinzelHeim, neu.AnzahlSpieler)) << "the roster's first players";
    // The new system's last game field is visible and the next one is hidden.
    EXPECT_TRUE(fenster->ergebnisse().ergebnisFeld(neu.AnzahlSpiele)->isVisibleTo(fenster.get()));
    if (neu.AnzahlSpiele < 20)
        EXPECT_FALSE(fenster->ergebnisse().ergebnisFeld(neu.AnzahlSpiele + 1)->isVisibleTo(fenster.get()));

    t.dialoge.immer(Antwort::Ja);
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    // Ctrl+S works from the system box as well, and the fixture stores the chosen system.
    QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(fenster->isVisible());
    EXPECT_EQ(paarung().System, anderes);
    EXPECT_EQ(paarung().EinzelHeim[1], a.einzelHeim[1]);

    // Without variable choice there is no box.
    l.SystemVariabel = 0;
    fenster->oeffnen(1, 2);
    EXPECT_FALSE(box->isVisible());
}

TEST_F(SpielScreen, EveryControlOnEveryTabHasAName)
{
    fenster->oeffnen(1, 1);
    for (int reiter = 0; reiter < fenster->reiter().count(); ++reiter) {
        fenster->reiter().setCurrentIndex(reiter);
        // Clicks each visible option button so that the controls it shows are checked too.
        for (const char* name : {"OptionenHeim", "OptionenGast", "Optionen", "GebuehrEinfordern"})
            if (auto* k = fenster->findChild<QPushButton*>(QString::fromLatin1(name)); k && k->isVisible())
                k->click();
        // The report names any unnamed control, with the tab index for context.
        EXPECT_EQ(test::unbenannteSteuerelemente(*fenster).join(QStringLiteral(", ")).toStdString(), "") << reiter;
    }
}

TEST_F(SpielScreen, Bildschirmfoto)
{
    const QString ordner = qEnvironmentVariable("BRAX_SCREENSHOTS");
    if (ordner.isEmpty())
        GTEST_SKIP() << "BRAX_SCREENSHOTS not set";
    fenster->oeffnen(1, 1);
    ErgebnisSeite& seite = fenster->ergebnisse();
    if (!seite.saetzeSichtbar())
        QTest::mouseClick(finde<QPushButton>("Umschalten"), Qt::LeftButton);
    // Gives the window time to lay out and paint before grab() takes each picture.
    QTest::qWait(200);
    EXPECT_TRUE(fenster->grab().save(ordner + "/spiel-ergebnisse.png"));
    fenster->reiter().setCurrentIndex(1);
    QTest::qWait(200);
    EXPECT_TRUE(fenster->grab().save(ordner + "/spiel-aufstellung.png"));
    fenster->reiter().setCurrentIndex(0);
    QTest::qWait(200);
    EXPECT_TRUE(fenster->grab().save(ordner + "/spiel-spieldaten.png"));
}

}  // namespace
}  // namespace brax
