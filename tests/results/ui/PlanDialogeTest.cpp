/*
 * Drives the plan dialogs reached from the results overview window: generation settings,
 * generation with preview, game numbering and plan import. The fixture builds a six-team demo
 * league, copies the Original.Par matrix file into its files folder and shows the window. Message
 * boxes go through t.dialoge, which answers from a queue of replies and records every text.
 * Helpers find each dialog as a child of the window and its controls by object name. The generated
 * plan is compared byte for byte with what SpielplanGenerieren makes from the same settings in a
 * second session.
 */
#include "results/ui/TErgebnisse.h"

#include "Finden.h"
#include "LigaFixtures.h"
#include "Zugaenglichkeit.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "results/ui/UebersichtModell.h"
#include "schedule/Paarungsliste.h"
#include "schedule/Spielplanerzeugung.h"
#include "schedule/ui/TNummerierung.h"
#include "schedule/ui/TPlanEinstellung.h"
#include "schedule/ui/TPlanGenerieren.h"
#include "schedule/ui/TPlanImport.h"
#include "ui/Fensterhilfen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace brax {
namespace {

// Six teams give 6·5/2 = 15 pairings on 5 match days per round. The expectations below rely on
// these numbers.
constexpr int kTeamsDerLiga = 6;

struct PlanDialoge : ::testing::Test {
    test::TestSitzung t;
    std::unique_ptr<TErgebnisse> fenster;

    void SetUp() override
    {
        // Builds the demo league from the installed files in the build directory. Setup stops the
        // test if that fails.
        ASSERT_TRUE(test::demoLigaAusInstallation(t, BRAX_BUILD_DIR, kTeamsDerLiga, 4, 2025));
        // The settings dialog offers matrices from .Par files in this folder. One test deletes
        // them again to reach the "no matrix" message.
        std::filesystem::copy_file(std::filesystem::path(BRAX_BUILD_DIR) / "Files" / "Original.Par",
            t.sitzung.ordner.FilesPfad / "Original.Par");
        // Drops messages recorded during setup, so that fragteNach and texte() see only the test's
        // own.
        t.dialoge.leeren();
        fenster = std::make_unique<TErgebnisse>(t.sitzung, nullptr);
        // Shows the first half, so the generation and numbering tests act on the Hinrunde until
        // "Rueckrunde" is clicked.
        fenster->zeigen(1);
    }
    const LigaDaten& liga() const { return t.sitzung.liga(); }
    template <class D>
    D& dialog()
    {
        // Each dialog is a child of the window, so findChild finds the single instance the window
        // created.
        D* d = fenster->findChild<D*>();
        EXPECT_NE(d, nullptr);
        return *d;
    }
    // Controls of the three dialogs, by object name.
    template <class W>
    W* gen(const char* name)
    {
        return test::steuerelement<W>(dialog<TPlanGenerieren>(), name);
    }
    template <class W>
    W* ein(const char* name)
    {
        return test::steuerelement<W>(dialog<TPlanEinstellung>(), name);
    }
    template <class W>
    W* num(const char* name)
    {
        return test::steuerelement<W>(dialog<TNummerierung>(), name);
    }
    void klick(QPushButton* k) { QTest::mouseClick(k, Qt::LeftButton); }
    // Buttons of the main window itself are found by name in the window, not in a dialog.
    void klick(const char* name) { klick(test::steuerelement<QPushButton>(*fenster, name)); }
    bool fragteNach(const std::string& text) const
    {
        // Matches a substring in any recorded message, so the order and count of the questions are
        // not checked here.
        for (const auto& m : t.dialoge.meldungen)
            if (m.text.find(text) != std::string::npos)
                return true;
        return false;
    }
    // From "Plan automatisch generieren" to the open generation dialog: replacing the demo plan is confirmed.
    TPlanGenerieren& bisZurGenerierung(int derbyA = 0, int derbyB = 0)
    {
        // Queues the Ja for the question about deleting the Hinrunde's existing games.
        t.dialoge.antworte(Antwort::Ja);
        klick("PlanGenerieren");
        EXPECT_TRUE(fragteNach("Achtung alles bisherigen Spiele der Hinrunde werden gelöscht !\rTrotzdem weiter ??"));
        EXPECT_TRUE(dialog<TPlanEinstellung>().isVisible());
        // 0 means no derby. The combo boxes start with an empty entry, so index n selects team
        // slot n, as the derby {3, 5} check below confirms.
        if (derbyA != 0) {
            QTest::mouseClick(ein<QRadioButton>("DerbyJa"), Qt::LeftButton);
            ein<QComboBox>("Derby1")->setCurrentIndex(derbyA);
            ein<QComboBox>("Derby2")->setCurrentIndex(derbyB);
        }
        klick(ein<QPushButton>("Ok"));
        EXPECT_FALSE(dialog<TPlanEinstellung>().isVisible());
        EXPECT_TRUE(dialog<TPlanGenerieren>().isVisible());
        return dialog<TPlanGenerieren>();
    }
    QStringList vorschau()
    {
        auto* tabelle = gen<QTableWidget>("Vorschau");
        QStringList zeilen;
        for (int r = 0; r < tabelle->rowCount(); ++r)
            zeilen << tabelle->item(r, 0)->text() + QStringLiteral(" - ") + tabelle->item(r, 1)->text();
        return zeilen;
    }
    QString team(int slot) const
    {
        // Team names as the lists render them, with the league's numbering applied, so they match
        // the dialog texts.
        return QString::fromStdString(teamListenName(liga().Teams[slot], liga().Nummerierung));
    }
};

std::string paarungenVon(const LigaDaten& liga, int half)
{
    // Raw bytes of one half's pairing array, so that two leagues can be compared field by field in
    // a single string check.
    return {reinterpret_cast<const char*>(&liga.Paarungen[half]), sizeof(liga.Paarungen[half])};
}

// The dialogs end in the very plan the engine makes from the same settings: derby, order, dates.
TEST_F(PlanDialoge, GenerierungUeberDieDialogeGleichtDerDesKerns)
{
    TPlanGenerieren& g = bisZurGenerierung(3, 5);
    EXPECT_EQ(g.einstellung().derby, (std::array<int, 2>{3, 5}));
    // Only the five match days of a six-team round show a date field.
    for (int n = 1; n <= kSpieltageMax; ++n)
        EXPECT_EQ(gen<QDateEdit>(("Spieltag" + std::to_string(n)).c_str())->isVisible(), n <= 5) << n;
    // Match days follow one week apart from the start week.
    EXPECT_EQ(gen<QDateEdit>("Spieltag1")->date(), QDate(2025, 9, 15));
    EXPECT_EQ(gen<QDateEdit>("Spieltag2")->date(), QDate(2025, 9, 22));
    EXPECT_TRUE(vorschau().contains(team(3) + " - " + team(5)) || vorschau().contains(team(5) + " - " + team(3)))
        << "the derby is on match day 1";
    EXPECT_TRUE(gen<QLabel>("Zusammenfassung")
                    ->text()
                    .startsWith(QStringLiteral("Es werden 15 Paarungen an 5 Spieltagen angelegt. Die ")));

    // Team 1 to matrix slot 2 by keyboard; the preview goes back to match day 1, the derby stays on it.
    klick(gen<QPushButton>("NaechsterSpieltag"));
    EXPECT_EQ(g.spieltag(), 2);
    auto* reihenfolge = gen<QListWidget>("Reihenfolge");
    reihenfolge->setCurrentRow(0);
    // Ctrl+Down moves the selected entry down a row: team 1 takes matrix slot 2, team 2 slot 1,
    // and the selection follows it.
    QTest::keyClick(reihenfolge, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(reihenfolge->item(0)->text(), QStringLiteral("1) ") + team(2));
    EXPECT_EQ(reihenfolge->item(1)->text(), QStringLiteral("2) ") + team(1));
    EXPECT_EQ(reihenfolge->currentRow(), 1);
    EXPECT_EQ(g.spieltag(), 1);
    EXPECT_TRUE(vorschau().contains(team(3) + " - " + team(5)) || vorschau().contains(team(5) + " - " + team(3)));
    // A non-default date on match day 3 checks that edited dates reach the engine too.
    gen<QDateEdit>("Spieltag3")->setDate(QDate(2025, 10, 11));

    // Copies all date fields, visible or not, because the engine takes the whole array of match
    // days.
    SpielplanEinstellung erwartet = g.einstellung();
    for (int n = 1; n <= kSpieltageMax; ++n)
        erwartet.spieltage[static_cast<std::size_t>(n - 1)]
            = datum(gen<QDateEdit>(("Spieltag" + std::to_string(n)).c_str())->date());
    // A separate session with the same demo league, where the engine generates directly and every
    // question is answered Ja.
    test::TestSitzung kern;
    ASSERT_TRUE(test::demoLigaAusInstallation(kern, BRAX_BUILD_DIR, kTeamsDerLiga, 4, 2025));
    kern.dialoge.immer(Antwort::Ja);
    ASSERT_TRUE(SpielplanGenerieren(kern.sitzung, erwartet));

    t.dialoge.leeren();
    // First Ja: create all pairings. Second Ja: renumber the Hinrunde.
    t.dialoge.antworte(Antwort::Ja).antworte(Antwort::Ja);
    klick(gen<QPushButton>("Ok"));
    EXPECT_EQ(t.dialoge.texte().front(), "Sollen jetzt alle Paarungen angelegt werden ?");
    EXPECT_TRUE(fragteNach("Sollen die Paarungen der Hinrunde neu durchnumeriert werden ?"));
    EXPECT_FALSE(g.isVisible());
    EXPECT_EQ(belegtePaarungen(liga(), 1), 15);
    // The dialog path and the engine must leave the same Hinrunde bytes: derby, order and dates.
    EXPECT_EQ(paarungenVon(liga(), 1), paarungenVon(kern.sitzung.liga(), 1));
    EXPECT_EQ(liga().Paarungsmatrix.text(), "Original");
    EXPECT_EQ(t.sitzung.dokument().rueckgaengigName(), "Spielplan Hinrunde erzeugt");
    EXPECT_GT(fenster->modell().rowCount(), 15) << "the overview shows the new plan";
}

// "Doppelrunde": twice the match days, the second pass with home and away exchanged; No at the last question keeps the
// old plan.
TEST_F(PlanDialoge, DoppelrundeZeigtZehnSpieltageUndNeinLaesstDenPlan)
{
    // Snapshot of the Hinrunde, to show that declining leaves it unchanged.
    const std::string vorher = paarungenVon(liga(), 1);
    TPlanGenerieren& g = bisZurGenerierung();
    auto* doppelrunde = gen<QCheckBox>("Doppelrunde");
    ASSERT_TRUE(doppelrunde->isVisible());
    const QStringList ersterTag = vorschau();
    // A double round doubles the match days to 10, so fields 1 to 10 are visible and 11 is not.
    doppelrunde->setChecked(true);
    EXPECT_TRUE(gen<QDateEdit>("Spieltag10")->isVisible());
    EXPECT_FALSE(gen<QDateEdit>("Spieltag11")->isVisible());
    // Five steps from day 1 reach day 6, the first day of the second pass.
    for (int n = 1; n < 6; ++n)
        klick(gen<QPushButton>("NaechsterSpieltag"));
    ASSERT_EQ(g.spieltag(), 6);
    QStringList getauscht;
    // Expected rows for day 6: day 1's rows with the text on each side of " - " swapped.
    for (const QString& z : ersterTag)
        getauscht << z.section(QStringLiteral(" - "), 1) + QStringLiteral(" - ")
                         + z.section(QStringLiteral(" - "), 0, 0);
    EXPECT_EQ(vorschau(), getauscht);
    // 2 × 15 = 30 pairings over 10 match days.
    EXPECT_TRUE(gen<QLabel>("Zusammenfassung")
                    ->text()
                    .startsWith(QStringLiteral("Es werden 30 Paarungen an 10 Spieltagen angelegt.")));

    // A single Nein to the first question keeps the dialog open and writes nothing.
    t.dialoge.antworte(Antwort::Nein);
    klick(gen<QPushButton>("Ok"));
    EXPECT_TRUE(g.isVisible());
    EXPECT_EQ(paarungenVon(liga(), 1), vorher);

    // Ja creates the pairings and Nein declines renumbering; the 30 pairings are stored either
    // way.
    t.dialoge.antworte(Antwort::Ja).antworte(Antwort::Nein);
    klick(gen<QPushButton>("Ok"));
    EXPECT_EQ(belegtePaarungen(liga(), 1), 30);
}

// The settings dialog refuses an incomplete derby and stays open; without any matrix file it does not open at all.
TEST_F(PlanDialoge, EinstellungenPruefenDerbyUndMatrix)
{
    t.dialoge.antworte(Antwort::Ja);
    klick("PlanGenerieren");
    TPlanEinstellung& e = dialog<TPlanEinstellung>();
    // Defaults: the only matrix copied in setup and the start week that also leads match day 1.
    EXPECT_EQ(ein<QComboBox>("Matrix")->currentText(), QStringLiteral("Original"));
    EXPECT_EQ(ein<QDateEdit>("Startwoche")->date(), QDate(2025, 9, 15));
    EXPECT_FALSE(ein<QLineEdit>("Startwert")->isEnabled()) << "the league has no own numbers";
    auto* derby1 = ein<QComboBox>("Derby1");
    EXPECT_FALSE(derby1->isEnabled());
    // One empty entry plus one per team.
    ASSERT_EQ(derby1->count(), kTeamsDerLiga + 1);
    EXPECT_TRUE(derby1->itemText(0).isEmpty());
    QTest::mouseClick(ein<QRadioButton>("DerbyJa"), Qt::LeftButton);
    EXPECT_TRUE(derby1->isEnabled());
    // Only one derby team is chosen, so OK shows the message and the dialog stays open.
    derby1->setCurrentIndex(2);
    t.dialoge.leeren();
    klick(ein<QPushButton>("Ok"));
    EXPECT_EQ(
        t.dialoge.texte(), (std::vector<std::string>{"Bitte wählen Sie 2 Vereine aus oder klicken auf \"Nein\" !"}));
    EXPECT_TRUE(e.isVisible());
    // Both boxes now point at the same team, which is refused as well.
    ein<QComboBox>("Derby2")->setCurrentIndex(2);
    klick(ein<QPushButton>("Ok"));
    EXPECT_TRUE(e.isVisible()) << "the same team twice is no derby";
    // Cancelling the settings also skips the generation dialog.
    klick(ein<QPushButton>("Abbrechen"));
    EXPECT_FALSE(e.isVisible());
    EXPECT_FALSE(dialog<TPlanGenerieren>().isVisible());

    // Removes matrix files in both spellings of the extension, so the next try finds none.
    for (const auto& datei : std::filesystem::directory_iterator(t.sitzung.ordner.FilesPfad))
        if (datei.path().extension() == ".Par" || datei.path().extension() == ".par")
            std::filesystem::remove(datei.path());
    t.dialoge.leeren();
    t.dialoge.antworte(Antwort::Ja);
    klick("PlanGenerieren");
    // Without a matrix the settings dialog is not shown again.
    EXPECT_EQ(t.dialoge.texte().back(), "Es wurde keine Matrix gefunden ! Der Plan kann so nicht erstellt werden.");
    EXPECT_FALSE(e.isVisible());
}

// Own game numbers: the dialog shows what the fields give, refuses a start value that is no number, then numbers the
// half.
TEST_F(PlanDialoge, NummerierungVergibtEigeneSpielnummern)
{
    // Own numbers with the prefix "K-" are switched on through the session's edit path before the
    // dialog opens.
    t.sitzung.bearbeiten("eigene Nummern", Aenderung::von(Ligateil::Grunddaten), [](LigaDaten& l) {
        l.SpielNummern = 1;
        l.SpielNrPrefix.setzen("K-");
    });
    klick("NeuNumerieren");
    TNummerierung& n = dialog<TNummerierung>();
    ASSERT_TRUE(n.isVisible());
    EXPECT_EQ(num<QLabel>("Runde")->text(), QStringLiteral("Hinrunde"));
    EXPECT_EQ(num<QLabel>("Prefix")->text(), QStringLiteral("K-"));
    auto* start = num<QLineEdit>("Startwert");
    // "1x" is not a whole number, so OK shows the message and the dialog stays open.
    start->setText(QStringLiteral("1x"));
    t.dialoge.leeren();
    klick(num<QPushButton>("Ok"));
    EXPECT_EQ(t.dialoge.texte(), (std::vector<std::string>{"Der Startwert ist keine korrekte Zahl !"}));
    EXPECT_TRUE(n.isVisible());

    start->setText(QStringLiteral("101"));
    num<QComboBox>("Stellenzahl")->setCurrentText(QStringLiteral("3"));
    num<QComboBox>("Multiplikator")->setCurrentText(QStringLiteral("2"));
    // Start 101, three digits and multiplier 2 give 101, 103, 105, 107 with the prefix in front.
    EXPECT_EQ(num<QLabel>("Beispiel")->text(), QStringLiteral("Ergibt : K-101, K-103, K-105, K-107, …"));
    klick(num<QPushButton>("Ok"));
    EXPECT_FALSE(n.isVisible());
    const int anzahl = belegtePaarungen(liga(), 1);
    ASSERT_GT(anzahl, 2);
    // The stored number holds no prefix; angezeigteSpielNummer adds it for display.
    EXPECT_EQ(liga().Paarungen[1][1].SpielNr.text(), "101");
    EXPECT_EQ(liga().Paarungen[1][2].SpielNr.text(), "103");
    // The last pairing is 101 + 2·(anzahl − 1), for example 129 for 15 pairings.
    EXPECT_EQ(liga().Paarungen[1][anzahl].SpielNr.text(), std::to_string(101 + 2 * (anzahl - 1)));
    EXPECT_EQ(angezeigteSpielNummer(liga(), 1, 2), "K-103");
    EXPECT_EQ(t.sitzung.dokument().rueckgaengigName(), "Spielnummern Hinrunde vergeben");
}

// "Importieren" acts on the half shown: the pasted plan replaces the Rückrunde and the overview shows it.
TEST_F(PlanDialoge, ImportErsetztDieGezeigteRunde)
{
    // The import acts on the half the overview shows, so it switches to the Rückrunde first.
    klick("Rueckrunde");
    klick("Importieren");
    TPlanImport& import = dialog<TPlanImport>();
    ASSERT_TRUE(import.isVisible());
    const std::string heim = liga().Teams[2].Name.text();
    const std::string gast = liga().Teams[4].Name.text();
    test::steuerelement<QPlainTextEdit>(import, "Text")
        ->setPlainText(QString::fromStdString("7\t17.01.2026\t19:30\t" + heim + "\t" + gast + "\n"));
    t.dialoge.leeren();
    // Both questions are answered Ja; the first asks whether the one parsed game should be taken
    // over.
    t.dialoge.antworte(Antwort::Ja).antworte(Antwort::Ja);
    klick(test::steuerelement<QPushButton>(import, "Importieren"));
    EXPECT_TRUE(fragteNach("Sollen die 1 Spiele jetzt aufgenommen werden ?"));
    EXPECT_FALSE(import.isVisible());
    EXPECT_EQ(belegtePaarungen(liga(), 2), 1);
    // The line's game number picks slot 7 of the second half, and the team names are resolved to
    // slots 2 and 4.
    EXPECT_EQ(liga().Paarungen[2][7].Heim, 2);
    EXPECT_EQ(liga().Paarungen[2][7].Gast, 4);
    EXPECT_EQ(liga().Paarungen[2][7].Datum.text(), "17.01.2026");
    EXPECT_EQ(belegtePaarungen(liga(), 1), 15) << "the Hinrunde stays";
    // zeileVon returns a negative row when the overview does not show that fixture.
    EXPECT_GE(fenster->modell().zeileVon(7), 0) << "the overview shows the imported fixture";
}

TEST_F(PlanDialoge, JedesSteuerelementHatEinenNamen)
{
    bisZurGenerierung();
    EXPECT_EQ(test::unbenannteSteuerelemente(dialog<TPlanGenerieren>()), QStringList{});
    // Controls on the second tab are checked separately, after that tab is shown.
    gen<QTabWidget>("Seiten")->setCurrentIndex(1);
    EXPECT_EQ(test::unbenannteSteuerelemente(dialog<TPlanGenerieren>()), QStringList{});
    klick(gen<QPushButton>("Abbrechen"));

    t.dialoge.antworte(Antwort::Ja);
    klick("PlanGenerieren");
    EXPECT_EQ(test::unbenannteSteuerelemente(dialog<TPlanEinstellung>()), QStringList{});
    klick(ein<QPushButton>("Abbrechen"));

    // As in the numbering test, own numbers are switched on before the numbering dialog is opened.
    t.sitzung.bearbeiten(
        "eigene Nummern", Aenderung::von(Ligateil::Grunddaten), [](LigaDaten& l) { l.SpielNummern = 1; });
    klick("NeuNumerieren");
    EXPECT_EQ(test::unbenannteSteuerelemente(dialog<TNummerierung>()), QStringList{});
}

// The pictures for the documentation: set BRAX_SCREENSHOTS to a folder.
TEST_F(PlanDialoge, Bildschirmfoto)
{
    const QString ordner = qEnvironmentVariable("BRAX_SCREENSHOTS");
    if (ordner.isEmpty())
        GTEST_SKIP() << "BRAX_SCREENSHOTS not set";
    TPlanGenerieren& g = bisZurGenerierung(3, 5);
    gen<QTabWidget>("Seiten")->setCurrentIndex(1);
    // Gives the dialog time to lay out and paint before grab() takes the picture.
    QTest::qWait(200);
    EXPECT_TRUE(g.grab().save(ordner + "/plan-generieren.png"));
    klick(gen<QPushButton>("Abbrechen"));

    klick("Importieren");
    TPlanImport& import = dialog<TPlanImport>();
    const auto name = [&](int team) { return liga().Teams[team].Name.text(); };
    test::steuerelement<QPlainTextEdit>(import, "Text")
        ->setPlainText(QString::fromStdString("1\t13.09.2025\t18:00\t" + name(1) + "\t" + name(2)
                                              + "\n2\t13.09.2025\t19:30\t" + name(3) + "\t" + name(4)
                                              + "\n3\t14.09.2025\t10:00\t" + name(5) + "\tTSV Unbekannt\n"));
    QTest::qWait(200);
    EXPECT_TRUE(import.grab().save(ordner + "/plan-import.png"));
}

}  // namespace
}  // namespace brax
