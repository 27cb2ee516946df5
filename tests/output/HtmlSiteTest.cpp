/*
 * Tests the whole-site run and single-family runs on the demo league. It covers link resolution,
 * escaping, the footer, deleting old pages, templates, the user script, collected write errors,
 * runs in a replacement folder, and how questions and empty choices end a run. Each test sets
 * choices in the league record, queues answers on t.dialoge before any run that asks, and calls
 * htmlErstellen, htmlAllesErstellen or htmlImErsatzordner. It then inspects the files under site()
 * and the recorded dialogue texts. The HtmlLauf result carries the page to show in anzeigen and
 * the collected write failures in fehler.
 */
#include "HtmlScanner.h"
#include "HtmlSeitenDemo.h"
#include "LigaFixtures.h"

#include "core/LigaDaten.h"
#include "demo/DemoLiga.h"
#include "output/html/HtmlErsatzordner.h"
#include "output/html/HtmlLauf.h"
#include "schedule/Paarungsmatrix.h"
#include "systems/SystemKatalog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

namespace brax::test {

namespace {

namespace fs = std::filesystem;

class HtmlSite : public HtmlSeitenDemo {
public:
    // Sets cells of HTMLAuswahl[8]. frame({1, 2, 7, 8}) yields the four Navi entries checked at
    // the end of the first test.
    void frame(std::initializer_list<int> zeilen)
    {
        for (int z : zeilen)
            liga().HTMLAuswahl[8][static_cast<std::size_t>(z)] = 1;
    }

    // Collects every .htm file in the site folder and its subfolders.
    std::vector<fs::path> seiten() const
    {
        std::vector<fs::path> p;
        for (const auto& e : fs::recursive_directory_iterator(site()))
            if (e.path().extension() == ".htm")
                p.push_back(e.path());
        return p;
    }
};

TEST_F(HtmlSite, WholeSiteLinksResolveToWrittenFiles)
{
    frame({1, 2, 7, 8});
    for (int z = 2; z <= 9; ++z)
        liga().HTMLAuswahl[1][static_cast<std::size_t>(z)] = 1;
    std::vector<std::pair<int, int>> schritte;
    // anzeigen is optional. A whole-site run shows index.htm.
    const auto zeigen = htmlAllesErstellen(t.sitzung, [&](int p, int m) { schritte.emplace_back(p, m); }).anzeigen;
    ASSERT_TRUE(zeigen.has_value());
    EXPECT_EQ(*zeigen, site() / "index.htm");
    // No text was shown: no question, no error and no missing template.
    EXPECT_TRUE(t.dialoge.texte().empty());

    std::set<std::string> erwartet{"index.htm", "Navi.htm", "Top.htm", "Start.htm", "Allgemein.htm", "Tabelle.htm",
        "TabelleHe.htm", "TabelleRuAu.htm", "Besten4.htm", "Letzten4.htm"};
    for (const std::string& name : erwartet)
        EXPECT_TRUE(fs::exists(site() / name)) << name;

    // Team pages belong to a page family this build does not write yet.
    std::set<std::string> offen;
    int geprueft = 0;
    for (const fs::path& seite : seiten())
        for (const std::string& ziel : verweise(dateiLesen(seite))) {
            // External, mail and script links are skipped. The rest resolve against the folder of
            // the page that holds them, so a relative link from a subfolder page is checked
            // correctly.
            if (ziel.rfind("http://", 0) == 0 || ziel.rfind("mailto:", 0) == 0 || ziel.rfind("JavaScript:", 0) == 0)
                continue;
            ++geprueft;
            if (!fs::exists(seite.parent_path() / ziel))
                offen.insert(ziel);
        }
    // Requiring more than 50 checked links keeps the scan from passing on a nearly empty site.
    EXPECT_GT(geprueft, 50);
    for (const std::string& ziel : offen)
        EXPECT_EQ(ziel.rfind("Team/", 0), 0u) << ziel;

    const std::string navi = dateiLesen(site() / "Navi.htm");
    // The Navi entries must appear in this exact order with CRLF endings, and the closing div must
    // follow the last one.
    EXPECT_NE(navi.find("<a href=\"Allgemein.htm\" target=\"Main\">Allgemein</a>\r\n"
                        "<a href=\"Tabelle.htm\" target=\"Main\">Tabelle</a>\r\n"
                        "<a href=\"Besten4.htm\" target=\"Main\">Top4</a>\r\n"
                        "<a href=\"Letzten4.htm\" target=\"Main\">Last4</a>\r\n</div>"),
        std::string::npos);
}

// A fixture without its guest, and one with a damaged team number, keep every page writable.
TEST_F(HtmlSite, FixtureWithoutGuestOrWithADamagedTeamNumber)
{
    // Setting every cell of every row asks for all pages.
    for (auto& art : liga().HTMLAuswahl)
        for (auto& zeile : art)
            zeile = 1;
    // Fixture 1 of round 1 loses its guest and gets status 3. Fixture 2 of round 2 gets home team
    // 20, which is beyond the ten demo teams.
    PaarungEintrag& ohneGast = liga().Paarungen[1][1];
    ASSERT_NE(ohneGast.Heim, 0);
    ohneGast.Gast = 0;
    ohneGast.Status = 3;
    liga().Paarungen[2][2].Heim = 20;
    // Four Ok answers are queued for the questions the full run asks.
    for (int i = 0; i < 4; ++i)
        t.dialoge.antworte(Antwort::Ok);
    ASSERT_TRUE(htmlAllesErstellen(t.sitzung).anzeigen);
    const std::string plan = dateiLesen(site() / "Spielplan.htm");
    // The home team of the guestless fixture is still linked on the schedule page.
    EXPECT_NE(plan.find(teamLink(liga(), ohneGast.Heim, "")), std::string::npos);
}

// A page that cannot be written does not stop the run: the other pages are
// written, and the failures come back together, to be shown once.
TEST_F(HtmlSite, PagesThatCannotBeWrittenAreCollectedAndShownOnce)
{
    // A directory named Tabelle.htm blocks writing that page.
    fs::create_directories(site() / "Tabelle.htm" / "im Weg");
    const auto vorher = t.dialoge.meldungen.size();
    const HtmlLauf lauf = htmlErstellen(t.sitzung, HtmlArt::Tabelle);
    ASSERT_TRUE(lauf.anzeigen);
    // The failure is only collected during the run; nothing is shown until melden.
    EXPECT_EQ(t.dialoge.meldungen.size(), vorher) << "nothing shown while the run goes on";
    ASSERT_EQ(lauf.fehler.eintraege().size(), 1u);
    EXPECT_EQ(lauf.fehler.eintraege()[0].datei, site() / "Tabelle.htm");
    // melden puts the collected failure into one message that names the file and the reason, a
    // folder of that name in the way.
    EXPECT_FALSE(lauf.fehler.melden(t.dialoge));
    EXPECT_EQ(t.dialoge.texte().back(), "Fehler beim Schreiben in die Datei " + (site() / "Tabelle.htm").string()
                                            + " (ein Ordner dieses Namens ist im Weg)");
    // The other files, such as index.htm, are still written.
    EXPECT_TRUE(fs::exists(site() / "index.htm"));
}

// A run in the replacement folder: a cancel leaves the site byte for byte as it was and no copy behind;
// a finished run replaces the site, keeps the pages it did not write and shows its page in the site.
TEST_F(HtmlSite, ErsatzordnerTauschtNurEinenGanzenLauf)
{
    // A first run gives a site to compare against.
    ASSERT_TRUE(htmlErstellen(t.sitzung, HtmlArt::Tabelle).anzeigen);
    // Takes a snapshot of every regular file as a map from its path relative to the site to its
    // content.
    const auto inhalt = [&] {
        std::map<std::string, std::string> dateien;
        for (const auto& e : fs::recursive_directory_iterator(site()))
            if (e.is_regular_file())
                dateien[e.path().lexically_relative(site()).string()] = dateiLesen(e.path());
        return dateien;
    };
    const auto vorher = inhalt();
    const auto html = t.sitzung.ordner.HTMLPfad;
    // A standing Yes answers every question of the following runs.
    t.dialoge.immer(Antwort::Ja);
    EXPECT_THROW(htmlImErsatzordner(t.sitzung,
                     [](Sitzung& s) {
                         // The progress callback throws LaufAbgebrochen on the first call past
                         // position 0, which cancels the run midway. The exception leaves
                         // htmlImErsatzordner.
                         return htmlErstellen(s, HtmlArt::Bilanzen, [](int position, int) {
                             if (position > 0)
                                 throw LaufAbgebrochen{};
                         });
                     }),
        LaufAbgebrochen);
    // After the cancel, the site is unchanged byte for byte and HTMLPfad is restored.
    EXPECT_EQ(inhalt(), vorher);
    EXPECT_EQ(t.sitzung.ordner.HTMLPfad, html);
    // No entry starting with a dot may remain in the HTML folder.
    for (const auto& e : fs::directory_iterator(html))
        EXPECT_EQ(e.path().filename().string().rfind(".", 0), std::string::npos) << e.path() << " left behind";

    const HtmlLauf lauf = htmlImErsatzordner(t.sitzung, [](Sitzung& s) { return htmlErstellen(s, HtmlArt::Einzel); });
    ASSERT_TRUE(lauf.anzeigen);
    // The page to show lies in the site folder, not in the folder the run wrote to.
    EXPECT_EQ(lauf.anzeigen->parent_path(), site());
    EXPECT_TRUE(fs::exists(*lauf.anzeigen));
    EXPECT_EQ(dateiLesen(site() / "Tabelle.htm"), vorher.at("Tabelle.htm")) << "the other pages stay";
    for (const auto& e : fs::directory_iterator(html))
        EXPECT_EQ(e.path().filename().string().rfind(".", 0), std::string::npos) << e.path() << " left behind";
}

TEST_F(HtmlSite, UserScriptOnlyWhenSetAndPresentAndInsertedUnchanged)
{
    // The script is switched on, but Demo.inc does not exist yet, so no script block may appear.
    liga().HTMLScript = 1;
    ASSERT_TRUE(htmlErstellen(t.sitzung, HtmlArt::Tabelle).anzeigen);
    std::string html = dateiLesen(site() / "Tabelle.htm");
    EXPECT_EQ(html.find("Benutzer-Script"), std::string::npos);

    // The include file is named after the short name "Demo". It holds a raw "<", "&&" and a bare
    // "\n" ending.
    dateiSchreiben(t.sitzung.ordner.FilesPfad / "Demo.inc", "<script>var a = 1 < 2 && 3;</script>\r\n<!-- x -->\n");
    ASSERT_TRUE(htmlErstellen(t.sitzung, HtmlArt::Tabelle).anzeigen);
    html = dateiLesen(site() / "Tabelle.htm");
    // The script is inserted right after </head>, unescaped, between a comment line and blank
    // lines, with its bare "\n" turned into "\r\n".
    EXPECT_NE(html.find("</head>\r\n\r\n<!-- Eingebettetes Benutzer-Script aus BRAX -->\r\n"
                        "<script>var a = 1 < 2 && 3;</script>\r\n<!-- x -->\r\n\r\n"),
        std::string::npos);

    // Switched off again, no script is inserted even though the file exists.
    liga().HTMLScript = 0;
    ASSERT_TRUE(htmlErstellen(t.sitzung, HtmlArt::Tabelle).anzeigen);
    EXPECT_EQ(dateiLesen(site() / "Tabelle.htm").find("<script>"), std::string::npos);
}

TEST_F(HtmlSite, RecordTextIsEscapedOnEveryPage)
{
    frame({1, 2, 7, 8});
    // Text with a script tag and an ampersand goes into the region, league, manager, link label
    // and every named team.
    const std::string boese = "<script>alert(1)</script> & Co";
    liga().Region.setzen(boese);
    liga().Liga.setzen(boese);
    liga().Staffelleiter.Name.setzen(boese);
    liga().Staffelleiter.Strasse.setzen(boese);
    // The mail address contains a quote that would end an attribute value if written unescaped.
    liga().Staffelleiter.Email.setzen("a\"onmouseover=\"x");
    liga().HTMLLink = 1;
    liga().HTMLLinkBezeichnung.setzen(boese);
    for (int k = 1; k <= kTeams; ++k)
        if (!liga().Teams[static_cast<std::size_t>(k)].Name.leer()) {
            liga().Teams[static_cast<std::size_t>(k)].NameLang.setzen(boese);
            liga().Teams[static_cast<std::size_t>(k)].Name.setzen(boese);
        }
    liga().Teams[10].Zurueckgezogen = 1;
    ASSERT_TRUE(htmlAllesErstellen(t.sitzung).anzeigen);
    int mitText = 0;
    for (const fs::path& seite : seiten()) {
        const std::string html = dateiLesen(seite);
        EXPECT_EQ(html.find("<script>"), std::string::npos) << seite;
        EXPECT_EQ(html.find("\"onmouseover"), std::string::npos) << seite;
        if (html.find("&lt;script&gt;alert(1)&lt;/script&gt; &amp; Co") != std::string::npos)
            ++mitText;
    }
    // At least seven pages must show the escaped text.
    EXPECT_GE(mitText, 7);
}

TEST_F(HtmlSite, FooterNamesTheManagerAndToday)
{
    // Without a mail address, the footer names the manager as plain text after the date.
    liga().Staffelleiter.Vorname.setzen("Eva");
    liga().Staffelleiter.Name.setzen("Maier");
    liga().Staffelleiter.Email.leeren();
    ASSERT_TRUE(htmlErstellen(t.sitzung, HtmlArt::Tabelle).anzeigen);
    EXPECT_NE(dateiLesen(site() / "Tabelle.htm").find("Stand vom 13.12.2026 (Eva Maier)<br>"), std::string::npos);
    // With a mail address, the manager's name becomes a mailto link.
    liga().Staffelleiter.Email.setzen("eva@example.org");
    ASSERT_TRUE(htmlErstellen(t.sitzung, HtmlArt::Tabelle).anzeigen);
    EXPECT_NE(dateiLesen(site() / "Tabelle.htm")
                  .find("Stand vom 13.12.2026 (<a href=\"mailto:eva@example.org\">Eva Maier</a>)<br>"),
        std::string::npos);
}

TEST_F(HtmlSite, OldPagesGoOnlyWhenAskedAndTemplatesAreNeverOverwritten)
{
    fs::create_directories(site() / "Team");
    fs::create_directories(site() / "Doppel");
    dateiSchreiben(site() / "Team" / "01.htm", "alt");
    dateiSchreiben(site() / "Doppel" / "001.htm", "alt");
    dateiSchreiben(site() / "Alt.htm", "alt");
    dateiSchreiben(site() / "Bild.png", "png");
    dateiSchreiben(site() / "Style.css", "eigen");

    // With HTMLLoeschen 0, old pages and folders stay.
    ASSERT_TRUE(htmlErstellen(t.sitzung, HtmlArt::Tabelle).anzeigen);
    EXPECT_TRUE(fs::exists(site() / "Alt.htm"));
    EXPECT_TRUE(fs::exists(site() / "Team" / "01.htm"));

    // With HTMLLoeschen 1, old .htm pages at the top level and the Team folder go. Doppel/001.htm,
    // Bild.png and the existing Style.css stay.
    liga().HTMLLoeschen = 1;
    ASSERT_TRUE(htmlErstellen(t.sitzung, HtmlArt::Tabelle).anzeigen);
    EXPECT_FALSE(fs::exists(site() / "Alt.htm"));
    EXPECT_FALSE(fs::exists(site() / "Team"));
    EXPECT_TRUE(fs::exists(site() / "Doppel" / "001.htm"));
    EXPECT_TRUE(fs::exists(site() / "Bild.png"));
    EXPECT_TRUE(fs::exists(site() / "Tabelle.htm"));
    // index.htm was deleted with the pages and comes back from the template.
    EXPECT_EQ(dateiLesen(site() / "index.htm"), "<html></html>");
    // The existing Style.css keeps its content; the template does not replace it.
    EXPECT_EQ(dateiLesen(site() / "Style.css"), "eigen");
    EXPECT_TRUE(t.dialoge.texte().empty());
}

TEST_F(HtmlSite, MissingTemplatesAreReportedAndTheRunGoesOn)
{
    // Removing the Vorlage folder makes both template copies fail.
    fs::remove_all(t.sitzung.ordner.HTMLPfad / "Vorlage");
    ASSERT_TRUE(htmlErstellen(t.sitzung, HtmlArt::Tabelle).anzeigen);
    EXPECT_TRUE(fs::exists(site() / "Tabelle.htm"));
    const auto m = t.dialoge.texte();
    // There are exactly two messages, index.htm first, then Style.css, and Tabelle.htm is still
    // written.
    ASSERT_EQ(m.size(), 2u);
    EXPECT_NE(
        m[0].find("Die Datei index.htm konnte nicht aus dem Vorlagen-Verzeichnis kopiert werden !"), std::string::npos);
    EXPECT_NE(
        m[1].find("Die Datei Style.css konnte nicht aus dem Vorlagen-Verzeichnis kopiert werden !"), std::string::npos);
}

// Questions and empty choices that end a single-kind run but only skip a part of the whole site.
TEST_F(HtmlSite, DeclinedFixturePagesLeaveNoSchedulePageBehind)
{
    // Four schedule cells are chosen, and Abbrechen answers the "Es werden jetzt ..." question.
    for (int z : {1, 2, 4, 8})
        liga().HTMLAuswahl[2][static_cast<std::size_t>(z)] = 1;
    t.dialoge.antworte(Antwort::Abbrechen);
    // A single-kind run that is cancelled has no page to show.
    EXPECT_FALSE(htmlErstellen(t.sitzung, HtmlArt::Spielplan).anzeigen);
    ASSERT_EQ(t.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(t.dialoge.meldungen[0].text.rfind("Es werden jetzt ", 0), 0u);
    // Only the index.htm template copy remains; no schedule page was written.
    for (const fs::path& seite : seiten())
        EXPECT_EQ(seite.filename(), "index.htm");  // the template copy only

    frame({2, 3});
    t.dialoge.antworte(Antwort::Abbrechen);
    // In the whole-site run, the same cancel skips only the schedule part. Table and navigation
    // are still written, and index.htm is shown.
    EXPECT_EQ(htmlAllesErstellen(t.sitzung).anzeigen, site() / "index.htm");
    EXPECT_TRUE(fs::exists(site() / "Tabelle.htm"));
    EXPECT_TRUE(fs::exists(site() / "Navi.htm"));
    for (const char* datei : {"Spielplan.htm", "Spielplan2.htm", "SpielBerichte.htm", "Paarung"})
        EXPECT_FALSE(fs::exists(site() / datei)) << datei;

    // With Ok, the schedule is written, and every Paarung/ link on it must resolve to a written
    // file.
    t.dialoge.antworte(Antwort::Ok);
    EXPECT_EQ(htmlErstellen(t.sitzung, HtmlArt::Spielplan).anzeigen, site() / "Spielplan.htm");
    int paarungsLinks = 0;
    for (const std::string& ziel : verweise(dateiLesen(site() / "Spielplan.htm")))
        if (ziel.rfind("Paarung/", 0) == 0) {
            ++paarungsLinks;
            EXPECT_TRUE(fs::exists(site() / ziel)) << ziel;
        }
    EXPECT_GT(paarungsLinks, 0);
}

TEST_F(HtmlSite, PlayerPagesAreCountedAndAskedForAfterTheTeamPages)
{
    // Cell 11 of HTMLAuswahl[5] asks for player pages. The question counts players with a
    // non-empty Nachname.
    liga().HTMLAuswahl[5][11] = 1;
    int m = 0;
    for (int id = 1; id <= kSpieler; ++id)
        m += liga().Spieler[static_cast<std::size_t>(id)].Nachname.leer() ? 0 : 1;
    ASSERT_GT(m, 0);
    const std::string frage = "Es werden jetzt " + std::to_string(m) + " Spielerseiten generiert !";

    // After a cancel, the team pages already exist but neither Spieler nor Doppel does, so the
    // question comes after the team pages.
    t.dialoge.antworte(Antwort::Abbrechen);
    EXPECT_FALSE(htmlErstellen(t.sitzung, HtmlArt::Bilanzen).anzeigen);
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{frage});
    EXPECT_TRUE(fs::exists(site() / "Team" / "01.htm"));
    EXPECT_FALSE(fs::exists(site() / "Spieler"));
    EXPECT_FALSE(fs::exists(site() / "Doppel"));

    // The whole-site run goes on past the same cancel and still shows index.htm.
    frame({4});
    t.dialoge.antworte(Antwort::Abbrechen);
    EXPECT_EQ(htmlAllesErstellen(t.sitzung).anzeigen, site() / "index.htm");
    EXPECT_TRUE(fs::exists(site() / "Navi.htm"));
    EXPECT_FALSE(fs::exists(site() / "Spieler"));

    // leeren clears the recorded texts, so only this run's question is compared.
    t.dialoge.leeren();
    t.dialoge.antworte(Antwort::Ok);
    // Accepted, the Bilanzen run writes the player and doubles folders and shows Vereine.htm.
    EXPECT_EQ(htmlErstellen(t.sitzung, HtmlArt::Bilanzen).anzeigen, site() / "Vereine.htm");
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{frage});
    EXPECT_TRUE(fs::exists(site() / "Spieler"));
    EXPECT_TRUE(fs::exists(site() / "Doppel"));
}

TEST_F(HtmlSite, NavigationRunWritesTheTeamOverviewsItLinksTo)
{
    // Cell 8 of HTMLAuswahl[5] adds the Aufstellung entry to Navi. The frame run writes the three
    // overview pages it links to.
    liga().HTMLAuswahl[5][8] = 1;
    EXPECT_EQ(htmlErstellen(t.sitzung, HtmlArt::Frame).anzeigen, site() / "index.htm");
    EXPECT_NE(dateiLesen(site() / "Navi.htm").find("<a href=\"Team/Ubersicht.htm\" target=\"Main\">Aufstellung</a>"),
        std::string::npos);
    for (const char* datei : {"Ubersicht.htm", "UbersichtH.htm", "UbersichtR.htm"})
        EXPECT_TRUE(fs::exists(site() / "Team" / datei)) << datei;
}

TEST_F(HtmlSite, MiscellaneousPagesWithNothingChosenSaySoAndWriteNothing)
{
    liga().GebDatPflicht = 0;
    // Without mandatory birth dates, this only choice is not offered, so nothing is chosen.
    liga().HTMLAuswahl[6][6] = 1;  // a birthday list, not offered without birth dates
    const std::string meldung = "Bitte wählen Sie mindestens eine Statistik aus !";
    EXPECT_FALSE(htmlErstellen(t.sitzung, HtmlArt::Sonstiges).anzeigen);
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{meldung});
    EXPECT_FALSE(fs::exists(site() / "Sonst.htm"));

    t.dialoge.leeren();
    // In a whole-site run, the same message is shown once, and the other parts are still written.
    frame({2, 10});
    EXPECT_EQ(htmlAllesErstellen(t.sitzung).anzeigen, site() / "index.htm");
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{meldung});
    EXPECT_FALSE(fs::exists(site() / "Sonst.htm"));
    EXPECT_TRUE(fs::exists(site() / "Tabelle.htm"));
    EXPECT_TRUE(fs::exists(site() / "Navi.htm"));
}

TEST_F(HtmlSite, ShortNameThatCannotNameAFolderWritesNothing)
{
    // ".." cannot name a site folder. One message is shown and no page is written into HTMLPfad.
    liga().Kurzname.setzen("..");
    EXPECT_FALSE(htmlErstellen(t.sitzung, HtmlArt::Tabelle).anzeigen);
    EXPECT_EQ(t.dialoge.texte().size(), 1u);
    EXPECT_FALSE(fs::exists(t.sitzung.ordner.HTMLPfad / "Tabelle.htm"));
}

}  // namespace

}  // namespace brax::test
