/*
 * Drives the TGrunddaten window over the installed demo league. The tests find controls by object
 * name, change them, leave through Zurueck, and then check what was written to the session's
 * league, the undo label and the dialog texts. They cover storing on leaving, the quotient fields,
 * the season arrows with their warning and limits, the variable-system dialog, the warning on
 * entering the system box, import into the controls, the calendar link and the naming of every
 * control. A last test takes optional screenshots.
 */
#include "Finden.h"
#include "LigaFixtures.h"
#include "Zugaenglichkeit.h"
#include "core/DateiSchreiben.h"
#include "schedule/ui/TKalender.h"
#include "stats/LigaOptionen.h"
#include "stats/Statistik.h"
#include "stats/ui/TGrunddaten.h"
#include "stats/ui/TVarSystem.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace brax {
namespace {

struct GrunddatenScreen : ::testing::Test {
    test::TestSitzung t;
    std::unique_ptr<TGrunddaten> fenster;

    void SetUp() override
    {
        ASSERT_TRUE(test::demoLigaAusInstallation(t, BRAX_BUILD_DIR, 6, 4, 2025));
        // Drops the messages from loading, so that each test sees only what the window itself
        // shows.
        t.dialoge.leeren();
        fenster = std::make_unique<TGrunddaten>(t.sitzung, nullptr);
        fenster->zeigen();
    }
    template <class W>
    W* finde(const char* name)
    {
        // Looks a control up by object name; renaming a control in the window breaks these tests.
        return test::steuerelement<W>(*fenster, name);
    }
    // Sends a real mouse click, so the button's signal path runs as it does for a user.
    void klick(const char* knopf) { QTest::mouseClick(finde<QAbstractButton>(knopf), Qt::LeftButton); }
    const LigaDaten& liga() const { return t.sitzung.liga(); }
};

TEST_F(GrunddatenScreen, OpensOnTheLeagueNameAndStoresEverythingOnLeaving)
{
    EXPECT_EQ(fenster->windowTitle(), "Braxmoor - Stammdaten");
    EXPECT_EQ(finde<QTabWidget>("Tabs")->currentIndex(), 0);
    EXPECT_EQ(finde<QLineEdit>("Liga")->text(), QString::fromStdString(liga().Liga.text()));
    EXPECT_EQ(finde<QLabel>("Saison")->text(), "2025/2026");

    finde<QLineEdit>("Liga")->setText(QStringLiteral("Kreisliga Süd"));
    // The combo index is Punkte minus one: index 1 stores 2, and the import test maps Punkte 4 to
    // index 3.
    finde<QComboBox>("Punkte")->setCurrentIndex(1);  // S=3
    finde<QLineEdit>("Staffelleiter.Email")->setText(QStringLiteral("sl@example.org"));
    // Builds a fresh table from the session and returns the leader's plus points, so the new
    // scoring shows up in the standings.
    const auto sieger = [&] {
        Statistik s(t.sitzung);
        s.buildLeagueTable(Halbserie::Saison, Spielort::Alle);
        return s.TeamBilanz[static_cast<std::size_t>(s.Tabellenplatz[1])].PlusPunkte;
    };
    const int vorher = sieger();
    // Marking the document saved first lets the test prove that leaving makes it unsaved again.
    t.sitzung.dokument().gesichertMarkieren();
    klick("Zurueck");

    EXPECT_FALSE(fenster->isVisible());
    EXPECT_EQ(liga().Liga.text(), "Kreisliga Süd");
    EXPECT_EQ(liga().Punkte, 2);
    EXPECT_EQ(liga().Staffelleiter.Email.text(), "sl@example.org");
    EXPECT_GT(sieger(), vorher) << "a win now counts three points";
    EXPECT_FALSE(t.sitzung.dokument().gesichert());
    EXPECT_EQ(t.sitzung.dokument().rueckgaengigName(), "Stammdaten geändert");
    EXPECT_TRUE(t.dialoge.texte().empty());
}

TEST_F(GrunddatenScreen, QuotientSystemShowsItsFieldsAndKeepsTheFactors)
{
    finde<QTabWidget>("Tabs")->setCurrentIndex(2);
    QComboBox* quotient = finde<QComboBox>("ExtraQuotient");
    // Index 0 leaves the basis field disabled.
    quotient->setCurrentIndex(0);
    EXPECT_FALSE(finde<QLineEdit>("QuotientBasis")->isEnabled());
    // Index 11 shows the factor field in place of the basis field.
    quotient->setCurrentIndex(11);
    EXPECT_TRUE(finde<QLineEdit>("QuotErfolg")->isVisible());
    EXPECT_FALSE(finde<QLineEdit>("QuotientBasis")->isVisible());
    // Entered with a decimal comma; the stored value is 2.5.
    finde<QLineEdit>("QuotErfolg")->setText(QStringLiteral("2,5"));
    klick("Zurueck");
    EXPECT_EQ(liga().ExtraQuotient, 11);
    EXPECT_DOUBLE_EQ(liga().QuotErfolg, 2.5);

    // The window reopens on the stored values, and the test then switches to a mode that hides the
    // factors.
    fenster->zeigen();
    finde<QTabWidget>("Tabs")->setCurrentIndex(2);
    quotient->setCurrentIndex(3);
    EXPECT_FALSE(finde<QLineEdit>("QuotErfolg")->isVisible());
    EXPECT_TRUE(finde<QLineEdit>("QuotientBasis")->isEnabled());
    finde<QLineEdit>("QuotientBasis")->setText(QStringLiteral("100"));
    klick("Zurueck");
    EXPECT_EQ(liga().ExtraQuotient, 3);
    EXPECT_EQ(liga().QuotientBasis, 100);
    EXPECT_DOUBLE_EQ(liga().QuotErfolg, 2.5) << "hidden factors keep their values";
}

TEST_F(GrunddatenScreen, SeasonArrowsWarnOnceAndStopAtTheirLimits)
{
    // Starting from 2025/2026, two steps up and one down end at 2026/2027.
    klick("SaisonHoch");
    klick("SaisonHoch");
    klick("SaisonRunter");
    EXPECT_EQ(finde<QLabel>("Saison")->text(), "2026/2027");
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{kSaisonWarnung}) << "only the first click warns";
    klick("Zurueck");
    EXPECT_EQ(liga().Saison, 2026);

    // 2001 is the lower limit: the down arrow leaves the label unchanged.
    t.liga().Saison = 2001;
    fenster->zeigen();
    klick("SaisonRunter");
    EXPECT_EQ(finde<QLabel>("Saison")->text(), "2001/2002");
    // 2098 is the upper limit for the up arrow.
    t.liga().Saison = 2098;
    fenster->zeigen();
    klick("SaisonHoch");
    EXPECT_EQ(finde<QLabel>("Saison")->text(), "2098/2099");
    // Three openings so far, each warning once.
    EXPECT_EQ(t.dialoge.texte().size(), 3u) << "the warning once per opening";

    // A league marked live hides the arrow when the window is shown again.
    t.liga().IstLive = 1;
    fenster->zeigen();
    EXPECT_FALSE(finde<QToolButton>("SaisonHoch")->isVisible()) << "an online league keeps its season";
}

TEST_F(GrunddatenScreen, VariableSystemsKeepTheMasterAndDirectChoiceDisablesTheButton)
{
    finde<QTabWidget>("Tabs")->setCurrentIndex(1);
    EXPECT_TRUE(finde<QComboBox>("SpielSystem")->isEnabled());
    // The choose button stays disabled while one fixed system is selected.
    EXPECT_FALSE(finde<QPushButton>("SystemeAuswaehlen")->isEnabled());
    finde<QRadioButton>("Variabel")->click();
    EXPECT_FALSE(finde<QComboBox>("SpielSystem")->isEnabled());
    klick("SystemeAuswaehlen");
    TVarSystem& var = fenster->varSystem();
    ASSERT_TRUE(var.isVisible());
    var.masterBox()->setCurrentIndex(1);
    // Unticking the master is refused, so it stays ticked.
    var.auswahlBox()->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(var.auswahlBox()->item(1)->checkState(), Qt::Checked) << "the master stays allowed";
    var.auswahlBox()->item(2)->setCheckState(Qt::Checked);
    var.auswahlBox()->item(0)->setCheckState(Qt::Unchecked);  // the old master was ticked on opening
    QTest::mouseClick(var.findChild<QPushButton*>("Zurueck"), Qt::LeftButton);
    // Closing the dialog moves the system combo to the chosen master.
    EXPECT_EQ(finde<QComboBox>("SpielSystem")->currentIndex(), 1);
    klick("Zurueck");
    // List item k maps to VarSysteme[k+1], and combo index 1 to SpielSystem 2.
    EXPECT_EQ(liga().SystemVariabel, 1);
    EXPECT_EQ(liga().SpielSystem, 2);
    EXPECT_EQ(liga().VarSysteme[2], 1);
    EXPECT_EQ(liga().VarSysteme[3], 1);
    EXPECT_EQ(liga().VarSysteme[1], 0);
}

TEST_F(GrunddatenScreen, EnteringTheSystemBoxWithFixturesWarns)
{
    finde<QTabWidget>("Tabs")->setCurrentIndex(1);
    fenster->activateWindow();
    // Focusing with TabFocusReason acts like tabbing into the box, which triggers the warning.
    finde<QComboBox>("SpielSystem")->setFocus(Qt::TabFocusReason);
    // Delivers the focus event before the texts are checked.
    QApplication::processEvents();
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{kSystemWarnung});
}

TEST_F(GrunddatenScreen, ImportTakesTheOtherLeaguesRulesIntoTheControls)
{
    // A copy of the current league, so that only the fields changed below differ.
    auto andere = std::make_unique<LigaDaten>(liga());
    andere->Punkte = 4;
    andere->Liga.setzen("Bezirksliga Nord");
    // The owner must not be taken over, as the import keeps the league's own owner.
    andere->Inhaber.setzen("Nicht übernommen");
    const auto datei = t.ordner / "Andere.Lga";
    ASSERT_TRUE(writeFileAtomically(datei, {reinterpret_cast<const std::byte*>(andere.get()), kLigaGroesse}));
    // Replaces the file dialog with a fixed answer.
    fenster->dateiWahl = [&](QWidget*, const std::filesystem::path&) { return std::optional(datei); };
    t.dialoge.antworte(Antwort::Ja);
    klick("Importieren");
    EXPECT_EQ(finde<QLineEdit>("Liga")->text(), "Bezirksliga Nord");
    EXPECT_EQ(finde<QComboBox>("Punkte")->currentIndex(), 3);
    EXPECT_NE(finde<QLineEdit>("Inhaber")->text(), "Nicht übernommen");
}

TEST_F(GrunddatenScreen, CalendarOpensFromTheOptionsAndItsCountFollows)
{
    finde<QTabWidget>("Tabs")->setCurrentIndex(2);
    klick("ListeEditieren");
    ASSERT_TRUE(fenster->kalender().isVisible());
    // Answers the confirmation that deleting all entries asks for.
    t.dialoge.antworte(Antwort::Ja);
    QTest::mouseClick(fenster->kalender().findChild<QPushButton*>("AlleLoeschen"), Qt::LeftButton);
    QTest::mouseClick(fenster->kalender().findChild<QPushButton*>("Zurueck"), Qt::LeftButton);
    // Once the calendar closes, the options tab shows its empty-list text.
    EXPECT_EQ(finde<QLabel>("Termine")->text(), "- Keine Einträge vorhanden -");
}

TEST_F(GrunddatenScreen, EveryControlOnEveryTabHasAName)
{
    QTabWidget* tabs = finde<QTabWidget>("Tabs");
    // Each tab is made current before the check, so its page is shown while its controls are
    // inspected.
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        EXPECT_EQ(test::unbenannteSteuerelemente(*fenster).join(QStringLiteral(", ")).toStdString(), "") << tab;
    }
    // The variable-system dialog is shown so that its controls are checked as well.
    fenster->varSystem().zeigen();
    EXPECT_EQ(test::unbenannteSteuerelemente(fenster->varSystem()).join(QStringLiteral(", ")).toStdString(), "");
}

// Pictures of the four tabs for the documentation: set BRAX_SCREENSHOTS to a folder.
TEST_F(GrunddatenScreen, Bildschirmfotos)
{
    const QString ordner = qEnvironmentVariable("BRAX_SCREENSHOTS");
    if (ordner.isEmpty())
        GTEST_SKIP() << "BRAX_SCREENSHOTS not set";
    QTabWidget* tabs = finde<QTabWidget>("Tabs");
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        // Gives the new tab time to paint before it is grabbed.
        QTest::qWait(150);
        // Files are numbered from 1, for example grunddaten1.png for the first tab.
        EXPECT_TRUE(fenster->grab().save(ordner + QStringLiteral("/grunddaten%1.png").arg(tab + 1)));
    }
}

}  // namespace
}  // namespace brax
