/*
 * Drives the statistics options window through its named controls and checks what reaches the
 * league record. Each test starts from a six-team demo league whose minimums SetUp writes
 * directly, then opens a fresh window. Clicking Zurueck writes the controls back, and the tests
 * then read the session's record or the saved script file. Controls are looked up by object name,
 * so a renamed control fails the lookup before its check runs.
 */
#include "Finden.h"
#include "LigaFixtures.h"
#include "Zugaenglichkeit.h"
#include "core/EigenesSkript.h"
#include "output/pdf/ui/TPDFConfigForm.h"
#include "stats/Ranglisten.h"
#include "stats/ui/TStatistikOptionen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace brax {
namespace {

struct StatistikOptionenScreen : ::testing::Test {
    test::TestSitzung t;
    std::unique_ptr<TStatistikOptionen> fenster;

    void SetUp() override
    {
        // The demo league needs the catalogue and pairing matrix of the build folder; without them
        // every test stops here.
        ASSERT_TRUE(test::demoLigaAusInstallation(t, BRAX_BUILD_DIR, 6, 4, 2025));
        t.liga().Kurzname.setzen("Demo");
        // These writes go straight into the record before the window exists, so the window loads
        // them as the stored state: a season minimum of 7, and half minimums of 2 and 3 for the
        // manual mode to show.
        t.liga().MinEinzel = 7;
        t.liga().MinManuell = 0;
        t.liga().MinEinzelH = 2;
        t.liga().MinEinzelR = 3;
        // Drops the messages left by generating the demo league, so later checks see only the
        // window's own.
        t.dialoge.leeren();
        fenster = std::make_unique<TStatistikOptionen>(t.sitzung, nullptr);
        fenster->zeigen();
    }
    template <class W>
    W* finde(const char* name)
    {
        // A missing name already fails the running test through an expectation and yields null.
        return test::steuerelement<W>(*fenster, name);
    }
    const LigaDaten& liga() const { return t.sitzung.liga(); }
    void zurueck() { QTest::mouseClick(finde<QPushButton>("Zurueck"), Qt::LeftButton); }
};

// Automatic half minimums are half the season's, rounded half to even; manual ones are the boxes'.
TEST_F(StatistikOptionenScreen, HalfMinimumsAreEmptyAndGreyUntilSetByHand)
{
    QComboBox* hin = finde<QComboBox>("MinEinzelH");
    EXPECT_FALSE(hin->isEnabled());
    EXPECT_EQ(hin->currentIndex(), -1);
    // Automatic mode: the season minimum of 7 halves to 3.5, which rounds to the even 4.
    EXPECT_EQ(einzelMinimum(liga(), Halbserie::Hinrunde), 4);

    finde<QRadioButton>("Manuell")->click();
    EXPECT_TRUE(hin->isEnabled());
    // Switching to manual fills the boxes from the half minimums stored in SetUp.
    EXPECT_EQ(hin->currentText(), "2 Spiele");
    EXPECT_EQ(finde<QComboBox>("MinEinzelR")->currentText(), "3 Spiele");
    // The box index is stored as the value, as the check after Zurueck shows with 5.
    finde<QComboBox>("MinDoppelR")->setCurrentIndex(5);
    zurueck();
    EXPECT_EQ(liga().MinManuell, 1);
    EXPECT_EQ(liga().MinDoppelR, 5);
    EXPECT_EQ(einzelMinimum(liga(), Halbserie::Hinrunde), 2);
    EXPECT_EQ(einzelMinimum(liga(), Halbserie::Rueckrunde), 3);

    // Showing the window again reloads it from the record just saved.
    fenster->zeigen();
    finde<QRadioButton>("Automatisch")->click();
    zurueck();
    EXPECT_EQ(liga().MinManuell, 0);
    EXPECT_EQ(liga().MinDoppelR, 5) << "the manual values stay stored";
}

TEST_F(StatistikOptionenScreen, LinkScriptAndTemplateFieldsFollowTheirBoxes)
{
    // The tab is switched as a user would; the lookups search the whole window by name, whether a
    // control is visible or not.
    finde<QTabWidget>("Tabs")->setCurrentIndex(1);
    // The address field stays disabled until its check box is checked.
    EXPECT_FALSE(finde<QLineEdit>("HTMLLinkAdresse")->isEnabled());
    finde<QCheckBox>("HTMLLink")->click();
    finde<QLineEdit>("HTMLLinkBezeichnung")->setText(QStringLiteral("Verband"));
    finde<QLineEdit>("HTMLLinkAdresse")->setText(QStringLiteral("www.example.org"));
    finde<QComboBox>("Farben[2].Platz1")->setCurrentIndex(1);
    finde<QComboBox>("Farben[2].Platz2")->setCurrentIndex(2);
    EXPECT_EQ(finde<QComboBox>("Farben[1].Farbe")->currentText(), "Zartgrün") << "a new league's colours have names";
    finde<QComboBox>("Farben[2].Farbe")->setCurrentText(QStringLiteral("Hellgrün"));
    EXPECT_EQ(finde<QComboBox>("Farben[2].Platz1")->count(), 7) << "\"-\" and the six teams";

    finde<QCheckBox>("HTMLScript")->click();
    finde<QPlainTextEdit>("Script")->setPlainText(QStringLiteral("<script>zaehler();</script>\nzweite Zeile"));
    // The template box may start either way, so it is first brought to unchecked, which gives the
    // next two checks a known starting state.
    if (finde<QCheckBox>("WordTemplate")->isChecked())
        finde<QCheckBox>("WordTemplate")->click();
    EXPECT_FALSE(finde<QCheckBox>("WordBriefkopf")->isEnabled());
    finde<QCheckBox>("WordTemplate")->click();
    EXPECT_TRUE(finde<QCheckBox>("WordBriefkopf")->isEnabled());
    finde<QCheckBox>("WordBriefkopf")->click();
    zurueck();

    EXPECT_EQ(liga().HTMLLink, 1);
    EXPECT_EQ(liga().HTMLLinkAdresse.text(), "www.example.org");
    EXPECT_EQ(liga().Farben[2].Platz1, 1);
    EXPECT_EQ(liga().Farben[2].Platz2, 2);
    EXPECT_EQ(liga().Farben[2].Farbe, 0xCEEFC6) << "light green, kept as blue-green-red";
    EXPECT_EQ(liga().HTMLScript, 1);
    // The script is saved under the league's short name ("Demo" from SetUp), one element for each
    // line of the text.
    EXPECT_EQ(eigenesSkriptLesen(t.sitzung.ordner.FilesPfad, liga().Kurzname.text()),
        (std::vector<std::string>{"<script>zaehler();</script>", "zweite Zeile"}));
    EXPECT_EQ(liga().WordBriefkopf, 1);

    // An emptied script removes its file.
    fenster->zeigen();
    // Reopening reads the file back, with its lines joined by newlines.
    EXPECT_EQ(finde<QPlainTextEdit>("Script")->toPlainText(), "<script>zaehler();</script>\nzweite Zeile");
    finde<QPlainTextEdit>("Script")->clear();
    zurueck();
    EXPECT_FALSE(std::filesystem::exists(eigenesSkriptPfad(t.sitzung.ordner.FilesPfad, liga().Kurzname.text())));
}

TEST_F(StatistikOptionenScreen, MissingTemplateIsMarkedAndTheLetterheadChoiceCountsAtOnce)
{
    finde<QTabWidget>("Tabs")->setCurrentIndex(3);
    // Replaces the file dialog behind Durchsuchen with a lambda that returns a fixed path.
    fenster->dateiWahl = [](QWidget*, const std::filesystem::path&) {
        return std::optional(std::filesystem::path("/gibt/es/nicht.dot"));
    };
    // Brings the template box to checked, whatever its starting state.
    if (!finde<QCheckBox>("WordTemplate")->isChecked())
        finde<QCheckBox>("WordTemplate")->click();
    QTest::mouseClick(finde<QPushButton>("Durchsuchen"), Qt::LeftButton);
    EXPECT_NE(finde<QLineEdit>("WordTemplatePfad")->text(), "/gibt/es/nicht.dot") << "a missing file is not taken";
    const auto vorlage = t.ordner / "Vorlage.dot";
    test::dateiSchreiben(vorlage, "x");
    // The lambda captures the path by reference and is only called during the next click.
    fenster->dateiWahl = [&](QWidget*, const std::filesystem::path&) { return std::optional(vorlage); };
    QTest::mouseClick(finde<QPushButton>("Durchsuchen"), Qt::LeftButton);
    EXPECT_EQ(finde<QLineEdit>("WordTemplatePfad")->text(), QString::fromStdString(vorlage.string()));
    EXPECT_FALSE(finde<QLabel>("DateiFehlt")->isVisible());
    std::filesystem::remove(vorlage);
    // With the file now gone, unchecking and checking again makes the window look at the path
    // anew, and the label appears.
    finde<QCheckBox>("WordTemplate")->click();
    finde<QCheckBox>("WordTemplate")->click();
    EXPECT_TRUE(finde<QLabel>("DateiFehlt")->isVisible()) << "\"Die Datei existiert nicht !\"";

    finde<QTabWidget>("Tabs")->setCurrentIndex(4);
    QPushButton* konfigurieren = finde<QPushButton>("BriefkopfKonfigurieren");
    finde<QRadioButton>("StandardBriefkopf")->click();
    EXPECT_FALSE(konfigurieren->isEnabled()) << "the designer is for the individual letterhead only";
    finde<QRadioButton>("IndividuellerBriefkopf")->click();
    EXPECT_EQ(liga().PDFKopfIndividuell, 1) << "stored when clicked";
    ASSERT_TRUE(konfigurieren->isEnabled());
    QTest::mouseClick(konfigurieren, Qt::LeftButton);
    // ASSERT rather than EXPECT, because the lines below dereference the designer.
    ASSERT_NE(fenster->designer(), nullptr);
    EXPECT_TRUE(fenster->designer()->isVisible());
    EXPECT_EQ(fenster->designer()->windowModality(), Qt::WindowModal) << "the options wait for the designer";
    EXPECT_EQ(fenster->designer()->windowTitle(), "PDF Briefkopf-Designer");
}

// The picture for the documentation: set BRAX_SCREENSHOTS to a folder.
TEST_F(StatistikOptionenScreen, Bildschirmfoto)
{
    const QString ordner = qEnvironmentVariable("BRAX_SCREENSHOTS");
    if (ordner.isEmpty())
        GTEST_SKIP() << "BRAX_SCREENSHOTS not set";
    finde<QTabWidget>("Tabs")->setCurrentIndex(1);
    // Lets the event loop lay out and paint the window before it is grabbed.
    QTest::qWait(200);
    EXPECT_TRUE(fenster->grab().save(ordner + "/statistik-optionen.png"));
}

TEST_F(StatistikOptionenScreen, EveryControlOnEveryTabHasAName)
{
    QTabWidget* tabs = finde<QTabWidget>("Tabs");
    // Only the current tab's controls are visible, and unbenannteSteuerelemente skips hidden ones,
    // so each tab is made current in turn.
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        // Joining the names and comparing them with an empty string lists every unnamed control in
        // the failure message, together with the tab index.
        EXPECT_EQ(test::unbenannteSteuerelemente(*fenster).join(QStringLiteral(", ")).toStdString(), "") << tab;
    }
}

}  // namespace
}  // namespace brax
