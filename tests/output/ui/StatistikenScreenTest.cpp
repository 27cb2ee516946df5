#include "output/ui/TStatistiken.h"

#include "CliLauf.h"
#include "Finden.h"
#include "LigaFixtures.h"
#include "Zugaenglichkeit.h"
#include "core/LigaDatei.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "exchange/ui/TDatenExport.h"
#include "output/basis/Katalog.h"
#include "output/html/HtmlLauf.h"
#include "output/ui/TInterneStat.h"
#include "ui/Hintergrundlauf.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <regex>

namespace brax {
namespace {

struct StatistikenScreen : ::testing::Test {
    test::TestSitzung t;
    std::unique_ptr<TStatistiken> fenster;

    void SetUp() override
    {
        ASSERT_TRUE(test::demoLigaAusInstallation(t, BRAX_BUILD_DIR, 6, 4, 2025));
        t.dialoge.leeren();
        fenster = std::make_unique<TStatistiken>(t.sitzung, nullptr);
        fenster->zeigen();
    }
    template <class W>
    W* finde(const QString& name)
    {
        return test::steuerelement<W>(*fenster, name.toUtf8().constData());
    }
    void klick(const QString& name) { QTest::mouseClick(finde<QPushButton>(name), Qt::LeftButton); }
    // The visible rows of the panel: "n text", radio rows and boxes alike.
    std::vector<std::string> zeilen()
    {
        std::vector<std::string> z;
        for (int n = 1; n <= 12; ++n) {
            auto* r = finde<QRadioButton>(QStringLiteral("SelBox%1").arg(n));
            auto* b = finde<QCheckBox>(QStringLiteral("HTMLSelBox%1").arg(n));
            if (r->isVisible())
                z.push_back(std::to_string(n) + " " + r->text().toStdString());
            if (b->isVisible())
                z.push_back(std::to_string(n) + " " + b->text().toStdString());
        }
        return z;
    }
    std::vector<std::string> katalog(Ausgabeart a, Statistikart s)
    {
        std::vector<std::string> z;
        for (const KatalogZeile& k : katalogPanel(a, s, t.sitzung.liga(), t.sitzung.jetzt()).zeilen)
            z.push_back(std::to_string(k.zeile) + " " + k.text);
        return z;
    }
    const LigaDaten& liga() const { return t.sitzung.liga(); }
};

// A PDF's creation date and file id differ from run to run; the rest must not.
std::string ohneZeitstempel(const std::string& datei)
{
    static const std::regex stempel(R"(/(CreationDate|ModDate) ?\([^)]*\)|/ID ?\[[^\]]*\])");
    return std::regex_replace(datei, stempel, "");
}

constexpr std::array<std::pair<const char*, Ausgabeart>, 4> kAusgaben{{{"InternBut", Ausgabeart::Intern},
    {"WordBut", Ausgabeart::Word}, {"HTMLBut", Ausgabeart::HTML}, {"PDFBut", Ausgabeart::PDF}}};
constexpr std::array<std::pair<const char*, Statistikart>, 9> kArten{{{"TabelleBut", Statistikart::Tabelle},
    {"SpielplanBut", Statistikart::Spielplan}, {"AdressenBut", Statistikart::Anschriften},
    {"EinzelBut", Statistikart::Einzel}, {"DoppelBut", Statistikart::Doppel}, {"TeamBut", Statistikart::Bilanzen},
    {"JugendBut", Statistikart::Sonstiges}, {"KreuzBut", Statistikart::Kreuz},
    {"HTMLFrameBut", Statistikart::Bericht}}};

// Every pair of output kind and statistic kind shows the catalogue's rows under its captions; a kind the output
// kind does not offer is greyed, with the caption the catalogue gives.
TEST_F(StatistikenScreen, JedesPaarZeigtDieZeilenDesKatalogs)
{
    EXPECT_EQ(fenster->ausgabe(), Ausgabeart::Word) << "Word is chosen when the screen opens";
    for (const auto& [ausgabeName, ausgabe] : kAusgaben) {
        klick(ausgabeName);
        for (const auto& [artName, art] : kArten) {
            auto* knopf = finde<QPushButton>(artName);
            const KnopfZustand z = knopfZustand(ausgabe, art);
            EXPECT_EQ(knopf->text().toStdString(), z.beschriftung) << ausgabeName << " " << artName;
            EXPECT_EQ(knopf->isEnabled(), z.aktiv) << ausgabeName << " " << artName;
            if (!z.aktiv)
                continue;
            klick(artName);
            EXPECT_EQ(zeilen(), katalog(ausgabe, art)) << ausgabeName << " " << artName;
            const KatalogPanel p = katalogPanel(ausgabe, art, liga(), t.sitzung.jetzt());
            EXPECT_EQ(finde<QLabel>("StatArtLab")->text().toStdString(), p.ueberschrift);
            EXPECT_EQ(finde<QPushButton>("ExportExe")->text().toStdString(), p.startKnopf);
            EXPECT_EQ(finde<QPushButton>("HTMLAllBut")->isVisible(),
                ausgabe == Ausgabeart::HTML && art == Statistikart::Bericht);
            if (ausgabe != Ausgabeart::HTML && !p.zeilen.empty()) {
                EXPECT_EQ(fenster->gewaehlteZeile(), p.zeilen.front().zeile) << "the first row is chosen";
            }
        }
    }
}

// The HTML boxes are the league's remembered choices: each click one edit, the first box of a table kind ticks
// itself again, that of Sonstiges may be cleared; a click on the output kind already chosen keeps the selection.
TEST_F(StatistikenScreen, HtmlBoxenSindDieGemerkteAuswahl)
{
    klick("HTMLBut");
    klick("TabelleBut");
    auto* box2 = finde<QCheckBox>("HTMLSelBox2");
    const bool vorher = box2->isChecked();
    QTest::mouseClick(box2, Qt::LeftButton);
    EXPECT_EQ(liga().HTMLAuswahl[1][2] != 0, !vorher);
    EXPECT_EQ(t.sitzung.dokument().rueckgaengigName(), "HTML-Auswahl");
    auto* box1 = finde<QCheckBox>("HTMLSelBox1");
    ASSERT_TRUE(box1->isChecked());
    QTest::mouseClick(box1, Qt::LeftButton);
    EXPECT_TRUE(box1->isChecked()) << "the table page is always made";
    EXPECT_EQ(liga().HTMLAuswahl[1][1], 1);

    klick("JugendBut");
    auto* sonst1 = finde<QCheckBox>("HTMLSelBox1");
    sonst1->setChecked(true);
    QTest::mouseClick(sonst1, Qt::LeftButton);
    EXPECT_FALSE(sonst1->isChecked());
    EXPECT_EQ(liga().HTMLAuswahl[6][1], 0);

    klick("WordBut");
    klick("SpielplanBut");
    finde<QRadioButton>("SelBox2")->setChecked(true);
    klick("WordBut");
    EXPECT_EQ(fenster->gewaehlteZeile(), 2) << "choosing the active output kind again changes nothing";
}

// "Intern" opens the text window on the chosen row: the text is what brax-cli text prints.
TEST_F(StatistikenScreen, InternOeffnetDieTextansicht)
{
    klick("InternBut");
    klick("EinzelBut");
    finde<QRadioButton>("SelBox1")->setChecked(true);
    klick("ExportExe");
    ASSERT_TRUE(fenster->interneStat().isVisible());
    EXPECT_TRUE(fenster->interneStat().text().toPlainText().contains(QStringLiteral("Einzel-Rangliste")));
    fenster->interneStat().hide();

    klick("SpeedButton4");
    auto* export_ = fenster->findChild<TDatenExport*>();
    ASSERT_NE(export_, nullptr);
    EXPECT_TRUE(export_->isVisible()) << "\" Daten\" opens the data export";
}

// Word and PDF write the document the command line writes for the chosen row and hand it to the desktop.
TEST_F(StatistikenScreen, WordUndPdfSchreibenWasDieKommandozeileSchreibt)
{
    std::vector<std::filesystem::path> geoeffnet;
    fenster->dokumentOeffnen = [&](const std::filesystem::path& p) {
        geoeffnet.push_back(p);
        return true;
    };
    const std::string liga = (t.ordner / "Demo.Lga").string();
    t.liga().Kurzname.setzen("Demo");
    t.sitzung.dokument().LigaPfad = liga;
    ASSERT_TRUE(LigaSchreiben(t.sitzung, false));
    struct Fall {
        const char* ausgabe;
        const char* art;
        int zeile;
        const char* befehl;
    };
    for (const Fall f :
        {Fall{"WordBut", "EinzelBut", 1, "docx einzel 1"}, Fall{"PDFBut", "TabelleBut", 4, "pdf tabelle 4"},
            Fall{"WordBut", "SpielplanBut", 2, "docx spielplan 2"}}) {
        klick(f.ausgabe);
        klick(f.art);
        finde<QRadioButton>(QStringLiteral("SelBox%1").arg(f.zeile))->setChecked(true);
        geoeffnet.clear();
        klick("ExportExe");
        ASSERT_EQ(geoeffnet.size(), 1u) << f.befehl;
        EXPECT_TRUE(fenster->isEnabled());
        const auto cli = (t.ordner / "cli" / f.ausgabe).string();
        std::string befehl = f.befehl;
        const auto leer = befehl.find(' ');
        const auto e = test::starteCli(
            befehl.substr(0, leer) + " " + liga + befehl.substr(leer) + " --out " + cli + " --basis " + BRAX_BUILD_DIR,
            t.ordner);
        ASSERT_EQ(e.status, 0) << e.fehler;
        const std::filesystem::path vonCli = e.aus.substr(0, e.aus.size() - 1);
        EXPECT_EQ(vonCli.filename(), geoeffnet.front().filename());
        EXPECT_TRUE(ohneZeitstempel(test::dateiLesen(vonCli)) == ohneZeitstempel(test::dateiLesen(geoeffnet.front())))
            << f.befehl;
    }
}

// The site run goes on in the background and writes the pages the engine writes for the same choices; then it asks
// whether to look at the main page of the kind.
TEST_F(StatistikenScreen, HtmlLaufImHintergrund)
{
    std::vector<std::filesystem::path> geoeffnet;
    fenster->dokumentOeffnen = [&](const std::filesystem::path& p) {
        geoeffnet.push_back(p);
        return true;
    };
    t.liga().Kurzname.setzen("Demo");
    klick("HTMLBut");
    klick("TabelleBut");
    QTest::mouseClick(finde<QCheckBox>("HTMLSelBox5"), Qt::LeftButton);
    t.dialoge.antworte(Antwort::Ja);
    klick("ExportExe");
    ASSERT_TRUE(fenster->laeuft());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fenster->laeuft(); }, 30000));
    EXPECT_EQ(t.dialoge.texte().back(), "Wollen Sie die die Datei jetzt ansehen ?");
    const auto site = t.sitzung.ordner.HTMLPfad / "Demo";
    ASSERT_EQ(geoeffnet, std::vector<std::filesystem::path>{site / "Tabelle.htm"});

    test::TestSitzung zwilling;
    ASSERT_TRUE(test::demoLigaAusInstallation(zwilling, BRAX_BUILD_DIR, 6, 4, 2025));
    zwilling.liga() = liga();
    ASSERT_TRUE(htmlErstellen(zwilling.sitzung, HtmlArt::Tabelle).anzeigen);
    const auto zwillingSite = zwilling.sitzung.ordner.HTMLPfad / "Demo";
    for (const char* seite : {"Tabelle.htm", "TabelleHiHe.htm"})
        EXPECT_TRUE(test::dateiLesen(site / seite) == test::dateiLesen(zwillingSite / seite)) << seite;
}

// The count question of the player pages comes from the background run and is answered on the GUI thread; "Nein"
// ends the run there, so no question to look at the result follows.
TEST_F(StatistikenScreen, ZaehlfrageAusDemHintergrund)
{
    t.liga().Kurzname.setzen("Demo");
    t.liga().HTMLAuswahl[5][11] = 1;
    klick("HTMLBut");
    klick("TeamBut");
    t.dialoge.antworte(Antwort::Nein);
    klick("ExportExe");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fenster->laeuft(); }, 30000));
    const auto texte = t.dialoge.texte();
    ASSERT_FALSE(texte.empty());
    EXPECT_EQ(texte.back().rfind("Es werden jetzt ", 0), 0u) << texte.back();
    EXPECT_NE(texte.back().find(" Spielerseiten generiert !"), std::string::npos) << texte.back();
}

// The work runs on its own copy of the league; the engine's questions come to the session's dialogs, and a cancel
// ends the work at its next progress report without running what was to follow.
TEST_F(StatistikenScreen, HintergrundlaufFragtUndBrichtAb)
{
    std::atomic<bool> gefragt{false};
    std::optional<bool> ende;
    t.dialoge.antworte(Antwort::Ja);
    bool danach = false;
    auto* lauf = Hintergrundlauf::starten(t.sitzung, fenster.get(), QStringLiteral("Test"),
        [&](Sitzung& kopie, const Hintergrundlauf::Fortschritt& f) -> std::function<void()> {
            EXPECT_NE(&kopie, &t.sitzung);
            gefragt = kopie.dialoge().frageJaNein("Weiter ?");
            for (int i = 0;; ++i) {
                f(i % 100, 100);
                QThread::msleep(5);
            }
            return [&] { danach = true; };
        });
    QObject::connect(lauf, &Hintergrundlauf::beendet, [&](bool abgebrochen) { ende = abgebrochen; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return gefragt.load(); }, 10000));
    EXPECT_EQ(t.dialoge.texte().back(), "Weiter ?");
    ASSERT_TRUE(QTest::qWaitFor([&] { return lauf->fortschrittsDialog().value() > 0; }, 10000));
    emit lauf->fortschrittsDialog().canceled();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ende.has_value(); }, 10000));
    EXPECT_TRUE(*ende);
    EXPECT_FALSE(danach);
}

TEST_F(StatistikenScreen, JedesSteuerelementHatEinenNamen)
{
    for (const auto& [ausgabeName, ausgabe] : kAusgaben) {
        klick(ausgabeName);
        klick("HTMLFrameBut");
        EXPECT_EQ(test::unbenannteSteuerelemente(*fenster), QStringList{}) << ausgabeName;
    }
}

// The picture for the documentation: set BRAX_SCREENSHOTS to a folder.
TEST_F(StatistikenScreen, Bildschirmfoto)
{
    const QString ordner = qEnvironmentVariable("BRAX_SCREENSHOTS");
    if (ordner.isEmpty())
        GTEST_SKIP() << "BRAX_SCREENSHOTS not set";
    klick("HTMLBut");
    klick("TabelleBut");
    QTest::qWait(200);
    EXPECT_TRUE(fenster->grab().save(ordner + "/statistiken.png"));
}

}  // namespace
}  // namespace brax
