/*
 * Drives the PDF letterhead designer window on a demo league whose letterhead shows only component
 * 1, the league's name. Tests pick components through the KompoListe list and change controls
 * found by object name. They check that each change lands in the league's PDFKopf entries as an
 * undoable edit and that the preview image moves by the same points. They also check that pictures
 * are validated, that settings come from another league file or the defaults, and that the test
 * button writes a PDF. dokumentOeffnen and dateiWahl are replaced by lambdas, so no viewer or file
 * dialog opens.
 */
#include "Finden.h"
#include "LigaFixtures.h"
#include "Zugaenglichkeit.h"
#include "core/BriefkopfVorgabe.h"
#include "core/Sitzung.h"
#include "output/pdf/ui/KopfVorschau.h"
#include "output/pdf/ui/TPDFConfigForm.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace brax {
namespace {

struct BriefkopfDesigner : ::testing::Test {
    test::TestSitzung t;
    std::unique_ptr<TPDFConfigForm> fenster;
    // Paths handed to dokumentOeffnen, recorded instead of opening a viewer.
    std::vector<std::filesystem::path> geoeffnet;

    // Only the league's name is shown, so the preview's ink is its line.
    void SetUp() override
    {
        ASSERT_TRUE(test::demoLigaAusInstallation(t, BRAX_BUILD_DIR, 6, 4, 2025));
        t.sitzung.bearbeiten("Vorbereitung", Aenderung::von(Ligateil::Grunddaten), [](LigaDaten& liga) {
            liga.Liga.setzen("Bezirksliga Nord");
            liga.Kurzname.setzen("Nord");
            liga.PDFKopfIndividuell = 1;
            // Starts from the standard values, hides every component and then shows component 1
            // alone, so any ink in the preview belongs to the name.
            kopfStandardwerte(liga);
            for (auto& k : liga.PDFKopf)
                k.Sichtbar = 0;
            liga.PDFKopf[1].Sichtbar = 1;
        });
        // Clears the dialog log left by the setup edit, so each test sees only its own messages.
        t.dialoge.leeren();
        fenster = std::make_unique<TPDFConfigForm>(t.sitzung, nullptr);
        fenster->dokumentOeffnen = [this](const std::filesystem::path& p) { geoeffnet.push_back(p); };
        fenster->zeigen();
    }
    template <class W>
    W* finde(const char* name)
    {
        return test::steuerelement<W>(*fenster, name);
    }
    // Reads the stored element straight from the session, so checks see what was saved rather than
    // what the boxes display.
    const PDFKopfElement& k(int nr) const { return t.sitzung.liga().PDFKopf[static_cast<std::size_t>(nr)]; }
    // List rows count from 0 and components from 1, so waehlen(6) selects row 5.
    void waehlen(int nr) { finde<QListWidget>("KompoListe")->setCurrentRow(nr - 1); }

    // The first and last pixel row of the preview with dark ink; -1 when blank.
    std::pair<int, int> tinte() const
    {
        // Converting to RGB32 makes pixel() return comparable colour values whatever the preview's
        // own format.
        const QImage bild = fenster->vorschau()->bild().convertToFormat(QImage::Format_RGB32);
        int oben = -1;
        int unten = -1;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (qGray(bild.pixel(x, y)) < 100) {
                    oben = oben < 0 ? y : oben;
                    unten = y;
                    break;
                }
        // Both values stay -1 when no row has ink.
        return {oben, unten};
    }
};

TEST_F(BriefkopfDesigner, BoxesFollowTheComponentAndEveryChangeIsStoredAsAnEdit)
{
    EXPECT_EQ(fenster->komponente(), 1) << "component 1 is selected on opening";
    EXPECT_EQ(finde<QComboBox>("SchriftGrossBox")->currentText(), "20");
    EXPECT_EQ(finde<QComboBox>("FettBox")->currentText(), "Ja");
    EXPECT_EQ(finde<QComboBox>("FeldBreiteBox")->currentText(), "500");
    // The button of the current alignment is the one disabled, so component 1 starts centred.
    EXPECT_FALSE(finde<QPushButton>("AlignCB")->isEnabled()) << "the current alignment's button is the disabled one";
    EXPECT_TRUE(finde<QPushButton>("AlignLB")->isEnabled());
    // The picture path button is off for text components and only enabled for component 12.
    EXPECT_FALSE(finde<QPushButton>("PfadChange")->isEnabled());

    waehlen(6);
    finde<QComboBox>("SchriftGrossBox")->setCurrentText(QStringLiteral("14"));
    finde<QComboBox>("FettBox")->setCurrentText(QStringLiteral("Ja"));
    finde<QComboBox>("FeldBreiteBox")->setCurrentText(QStringLiteral("250"));
    finde<QComboBox>("VisibleBox")->setCurrentText(QStringLiteral("Ja"));
    QTest::mouseClick(finde<QPushButton>("AlignRB"), Qt::LeftButton);
    EXPECT_EQ(k(6).Schriftgroesse, 14);
    EXPECT_EQ(k(6).Fett, 1);
    EXPECT_EQ(k(6).Breite, 250);
    EXPECT_EQ(k(6).Sichtbar, 1);
    EXPECT_EQ(k(6).Ausrichtung, 2);
    EXPECT_FALSE(finde<QPushButton>("AlignRB")->isEnabled());
    EXPECT_FALSE(t.sitzung.dokument().gesichert());
    // The undo name is that of the last edit only, here the alignment click.
    EXPECT_EQ(t.sitzung.dokument().rueckgaengigName(), "Briefkopf-Ausrichtung");

    waehlen(12);
    // Component 12 is the picture: all font and alignment controls are disabled, while visibility
    // and the path stay usable.
    for (const char* name : {"SchriftGrossBox", "FettBox", "FeldBreiteBox", "AlignLB", "AlignCB", "AlignRB"})
        EXPECT_FALSE(fenster->findChild<QWidget*>(QString::fromUtf8(name))->isEnabled()) << name;
    EXPECT_TRUE(finde<QPushButton>("PfadChange")->isEnabled());
    EXPECT_TRUE(finde<QComboBox>("VisibleBox")->isEnabled());
    waehlen(6);
    EXPECT_EQ(finde<QComboBox>("SchriftGrossBox")->currentText(), "14") << "the boxes show the stored values again";
}

// What the preview shows is the writer's page: moving the name moves its ink by the same points.
TEST_F(BriefkopfDesigner, ArrowsMoveTheComponentOnThePreviewAndRepeatWhileHeld)
{
    const auto [oben, unten] = tinte();
    ASSERT_GE(oben, 0) << "the league's name is drawn";
    const double m = fenster->vorschau()->massstab();
    // massstab converts points to preview pixels; top 30 is allowed 6 points either way.
    EXPECT_NEAR(oben, 30 * m, 6 * m) << "its line starts near top 30";

    QPushButton* runter = finde<QPushButton>("RunterButton");
    for (int i = 0; i < 5; ++i)
        QTest::mouseClick(runter, Qt::LeftButton);
    // Five clicks move top from 30 to 40, so one click steps 2 points.
    EXPECT_EQ(k(1).Oben, 40);
    // The ink moves by the same 10 points scaled, within 2 pixels of rounding.
    EXPECT_NEAR(tinte().first - oben, 10 * m, 2);

    // Held down: one step at once, more after the first 300 ms; nothing once released.
    QPushButton* links = finde<QPushButton>("LinksButton");
    QTest::mousePress(links, Qt::LeftButton);
    // Pressing alone already steps once; repeating only starts after the 300 ms delay.
    EXPECT_EQ(k(1).Links, 45);
    QTest::qWait(800);
    QTest::mouseRelease(links, Qt::LeftButton);
    const int nachLoslassen = k(1).Links;
    // After 800 ms held, at least two more repeat steps of 2 have taken it from 45 to 40 or lower.
    EXPECT_LE(nachLoslassen, 40);
    QTest::qWait(400);
    EXPECT_EQ(k(1).Links, nachLoslassen);
    // Leaving the button while holding it stops the repeat as well.
    QPushButton* rechts = finde<QPushButton>("RechtsButton");
    QTest::mousePress(rechts, Qt::LeftButton);
    // Moving the pointer off the button while still pressed must stop the repeat before release.
    QTest::mouseMove(rechts, QPoint(-30, -30));
    const int nachVerlassen = k(1).Links;
    QTest::qWait(600);
    EXPECT_EQ(k(1).Links, nachVerlassen);
    QTest::mouseRelease(rechts, Qt::LeftButton, {}, QPoint(-30, -30));

    // The arrow keys on the preview move it too, and the limits hold (up stops below 16).
    fenster->vorschau()->setFocus();
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(fenster->vorschau(), Qt::Key_Up);
    // Twenty key steps up from 40 would go far below zero, but the lower limit keeps top at 14.
    EXPECT_EQ(k(1).Oben, 14);
}

TEST_F(BriefkopfDesigner, ClickOnThePreviewSelectsTheComponentUnderThePointer)
{
    const double m = fenster->vorschau()->massstab();
    // "Telefon" sits at left 200, top 70; the league's name is much wider but not there.
    QTest::mouseClick(fenster->vorschau(), Qt::LeftButton, {}, QPoint(int(210 * m), int(75 * m)));
    EXPECT_EQ(fenster->komponente(), 6);
    // At 300, 35 only the league's name lies under the pointer, so component 1 is selected again.
    QTest::mouseClick(fenster->vorschau(), Qt::LeftButton, {}, QPoint(int(300 * m), int(35 * m)));
    EXPECT_EQ(fenster->komponente(), 1);
}

TEST_F(BriefkopfDesigner, PictureIsCheckedTakenAndShown)
{
    // A real black JPEG and a text file named .jpg, so that the content check and not the
    // extension decides.
    const auto logo = t.ordner / "Wappen.jpg";
    QImage bild(80, 40, QImage::Format_RGB32);
    bild.fill(Qt::black);
    ASSERT_TRUE(bild.save(QString::fromStdString(logo.string()), "JPG"));
    const auto keinBild = t.ordner / "Notiz.jpg";
    test::dateiSchreiben(keinBild, "kein Bild");

    waehlen(12);
    std::filesystem::path angeboten;
    // The lambda records the folder the dialog would open in and returns the text file.
    fenster->dateiWahl = [&](QWidget*, const std::filesystem::path& start) {
        angeboten = start;
        return std::optional(keinBild);
    };
    QTest::mouseClick(finde<QPushButton>("PfadChange"), Qt::LeftButton);
    EXPECT_EQ(angeboten, t.sitzung.ordner.ProgrammPfad) << "the dialog starts in the program folder";
    // A rejected file leaves PDFKopf2 empty and produces exactly one message.
    EXPECT_TRUE(t.sitzung.liga().PDFKopf2.leer());
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{"Die Datei kann nicht als JPEG-Grafik gelesen werden."});

    fenster->dateiWahl = [&](QWidget*, const std::filesystem::path&) { return std::optional(logo); };
    QTest::mouseClick(finde<QPushButton>("PfadChange"), Qt::LeftButton);
    EXPECT_EQ(t.sitzung.liga().PDFKopf2.text(), logo.string());
    EXPECT_EQ(k(12).Sichtbar, 1) << "a chosen picture is shown";
    EXPECT_EQ(finde<QLineEdit>("BildPfad")->text().toStdString(), logo.string());
    // The black picture at its default place (450, 15) is on the page.
    const double m = fenster->vorschau()->massstab();
    const QImage seite = fenster->vorschau()->bild();
    // Worked point: the 80 by 40 picture at 450, 15 covers 450 to 530 across and 15 to 55 down, so
    // 490, 35 must be dark.
    EXPECT_LT(qGray(seite.pixel(int(490 * m), int(35 * m))), 60);
}

TEST_F(BriefkopfDesigner, SettingsAreTakenFromAnotherLeagueOrTheDefaults)
{
    auto andere = std::make_unique<LigaDaten>(t.sitzung.liga());
    andere->PDFKopf[1].Oben = 44;
    andere->PDFKopf[3].Schriftgroesse = 16;
    test::dateiSchreiben(t.sitzung.ordner.FilesPfad / "Sued.Lga", test::bytesVon(*andere));
    // The same league is saved under its own short name as well, so the list can be checked for
    // leaving it out.
    test::dateiSchreiben(t.sitzung.ordner.FilesPfad / "Nord.Lga", test::bytesVon(t.sitzung.liga()));
    // Showing the window again rereads the league folder, which now holds both files.
    fenster->zeigen();

    QComboBox* uebernahme = finde<QComboBox>("OvertakeBox");
    QStringList eintraege;
    for (int i = 0; i < uebernahme->count(); ++i)
        eintraege << uebernahme->itemText(i);
    // The list holds an empty first entry, the defaults and Sued, but not Nord, the league's own
    // short name.
    EXPECT_EQ(eintraege, (QStringList{QString(), QStringLiteral("-Standardwerte-"), QStringLiteral("Sued")}));

    // The answer is queued before the choice, because choosing an entry asks at once.
    t.dialoge.antworte(Antwort::Ja);
    uebernahme->setCurrentText(QStringLiteral("Sued"));
    EXPECT_EQ(k(1).Oben, 44);
    EXPECT_EQ(k(3).Schriftgroesse, 16);
    // The box returns to the empty entry, so choosing the same entry again still fires.
    EXPECT_EQ(uebernahme->currentIndex(), 0) << "ready for the next choice";
    EXPECT_NEAR(tinte().first, 44 * fenster->vorschau()->massstab(), 6 * fenster->vorschau()->massstab());

    // Answering Nein leaves every value as it was.
    t.dialoge.antworte(Antwort::Nein);
    uebernahme->setCurrentText(QStringLiteral("-Standardwerte-"));
    EXPECT_EQ(k(1).Oben, 44);
    t.dialoge.antworte(Antwort::Ja);
    uebernahme->setCurrentText(QStringLiteral("-Standardwerte-"));
    // The defaults put component 1 back at top 30.
    EXPECT_EQ(k(1).Oben, 30);
    EXPECT_EQ(t.dialoge.texte(), (std::vector<std::string>{"Sollen die Einstellungen aus Sued übernommen werden?",
                                     "Sollen die Standardwerte wiederhergestellt werden?",
                                     "Sollen die Standardwerte wiederhergestellt werden?"}));
}

TEST_F(BriefkopfDesigner, TestPreviewWritesTheTableAndOpensIt)
{
    // xpButton1 writes the table as a PDF under ExportPfad in a folder named after the short name
    // and passes it to dokumentOeffnen. On failure the first dialog text is printed.
    QTest::mouseClick(finde<QPushButton>("xpButton1"), Qt::LeftButton);
    ASSERT_EQ(geoeffnet.size(), 1u) << (t.dialoge.texte().empty() ? "" : t.dialoge.texte()[0]);
    EXPECT_EQ(geoeffnet[0], t.sitzung.ordner.ExportPfad / "PDF_Nord" / "Tabelle.pdf");
    EXPECT_TRUE(std::filesystem::is_regular_file(geoeffnet[0]));

    // Escape closes the window, hiding it rather than destroying it.
    QTest::keyClick(fenster.get(), Qt::Key_Escape);
    EXPECT_FALSE(fenster->isVisible()) << "Escape goes back";
}

// The picture for the documentation: set BRAX_SCREENSHOTS to a folder.
TEST_F(BriefkopfDesigner, Bildschirmfoto)
{
    const QString ordner = qEnvironmentVariable("BRAX_SCREENSHOTS");
    if (ordner.isEmpty())
        GTEST_SKIP() << "BRAX_SCREENSHOTS not set";
    // Fills every address field and makes components 1 to 10 visible, so the picture shows a full
    // letterhead.
    t.sitzung.bearbeiten("Bild", Aenderung::von(Ligateil::Grunddaten), [](LigaDaten& liga) {
        liga.Region.setzen("Tischtennisverband Braxmoor");
        Anschrift& a = liga.Staffelleiter;
        a.Vorname.setzen("Jörg");
        a.Name.setzen("Weiß");
        a.Strasse.setzen("Am Sportplatz 4");
        a.PlzOrt.setzen("12345 Braxmoor");
        a.Telefon.setzen("01234 5678");
        a.Email.setzen("staffel@example.org");
        liga.Homepage.setzen("www.example.org");
        for (int nr = 1; nr <= 10; ++nr)
            liga.PDFKopf[static_cast<std::size_t>(nr)].Sichtbar = 1;
    });
    fenster->zeigen();
    waehlen(3);
    // The short wait lets the window paint before grab takes the picture.
    QTest::qWait(200);
    EXPECT_TRUE(fenster->grab().save(ordner + "/briefkopf-designer.png"));
}

TEST_F(BriefkopfDesigner, EveryControlHasAName)
{
    // Both a text component and the picture are checked, because each enables a different set of
    // controls.
    for (const int nr : {1, 12}) {
        waehlen(nr);
        EXPECT_EQ(test::unbenannteSteuerelemente(*fenster).join(QStringLiteral(", ")).toStdString(), "") << nr;
    }
}

}  // namespace
}  // namespace brax
