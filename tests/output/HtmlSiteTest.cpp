#include "HtmlScanner.h"
#include "HtmlSeitenDemo.h"
#include "LigaFixtures.h"

#include "core/LigaDaten.h"
#include "demo/DemoLiga.h"
#include "output/HtmlLauf.h"
#include "schedule/Paarungsmatrix.h"
#include "systems/SystemKatalog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace brax::test {

namespace {

namespace fs = std::filesystem;

class HtmlSite : public HtmlSeitenDemo {
public:
    void frame(std::initializer_list<int> zeilen)
    {
        for (int z : zeilen)
            liga().HTMLAuswahl[8][static_cast<std::size_t>(z)] = 1;
    }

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
    const auto zeigen = htmlAllesErstellen(t.sitzung, [&](int p, int m) { schritte.emplace_back(p, m); });
    ASSERT_TRUE(zeigen.has_value());
    EXPECT_EQ(*zeigen, site() / "index.htm");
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
            if (ziel.rfind("http://", 0) == 0 || ziel.rfind("mailto:", 0) == 0 || ziel.rfind("JavaScript:", 0) == 0)
                continue;
            ++geprueft;
            if (!fs::exists(seite.parent_path() / ziel))
                offen.insert(ziel);
        }
    EXPECT_GT(geprueft, 50);
    for (const std::string& ziel : offen)
        EXPECT_EQ(ziel.rfind("Team/", 0), 0u) << ziel;

    const std::string navi = dateiLesen(site() / "Navi.htm");
    EXPECT_NE(navi.find("<a href=\"Allgemein.htm\" target=\"Main\">Allgemein</a>\r\n"
                        "<a href=\"Tabelle.htm\" target=\"Main\">Tabelle</a>\r\n"
                        "<a href=\"Besten4.htm\" target=\"Main\">Top4</a>\r\n"
                        "<a href=\"Letzten4.htm\" target=\"Main\">Last4</a>\r\n</div>"),
              std::string::npos);
}

TEST_F(HtmlSite, UserScriptOnlyWhenSetAndPresentAndInsertedUnchanged)
{
    liga().HTMLScript = 1;
    ASSERT_TRUE(htmlErstellen(t.sitzung, HtmlArt::Tabelle));
    std::string html = dateiLesen(site() / "Tabelle.htm");
    EXPECT_EQ(html.find("Benutzer-Script"), std::string::npos);

    dateiSchreiben(t.sitzung.ordner.FilesPfad / "Demo.inc", "<script>var a = 1 < 2 && 3;</script>\r\n<!-- x -->\n");
    ASSERT_TRUE(htmlErstellen(t.sitzung, HtmlArt::Tabelle));
    html = dateiLesen(site() / "Tabelle.htm");
    EXPECT_NE(html.find("</head>\r\n\r\n<!-- Eingebettetes Benutzer-Script aus BRAX -->\r\n"
                        "<script>var a = 1 < 2 && 3;</script>\r\n<!-- x -->\r\n\r\n"),
              std::string::npos);

    liga().HTMLScript = 0;
    ASSERT_TRUE(htmlErstellen(t.sitzung, HtmlArt::Tabelle));
    EXPECT_EQ(dateiLesen(site() / "Tabelle.htm").find("<script>"), std::string::npos);
}

TEST_F(HtmlSite, RecordTextIsEscapedOnEveryPage)
{
    frame({1, 2, 7, 8});
    const std::string boese = "<script>alert(1)</script> & Co";
    liga().Region.setzen(boese);
    liga().Liga.setzen(boese);
    liga().Staffelleiter.Name.setzen(boese);
    liga().Staffelleiter.Strasse.setzen(boese);
    liga().Staffelleiter.Email.setzen("a\"onmouseover=\"x");
    liga().HTMLLink = 1;
    liga().HTMLLinkBezeichnung.setzen(boese);
    for (int k = 1; k <= kTeams; ++k)
        if (!liga().Teams[static_cast<std::size_t>(k)].Name.leer()) {
            liga().Teams[static_cast<std::size_t>(k)].NameLang.setzen(boese);
            liga().Teams[static_cast<std::size_t>(k)].Name.setzen(boese);
        }
    liga().Teams[10].Zurueckgezogen = 1;
    ASSERT_TRUE(htmlAllesErstellen(t.sitzung));
    int mitText = 0;
    for (const fs::path& seite : seiten()) {
        const std::string html = dateiLesen(seite);
        EXPECT_EQ(html.find("<script>"), std::string::npos) << seite;
        EXPECT_EQ(html.find("\"onmouseover"), std::string::npos) << seite;
        if (html.find("&lt;script&gt;alert(1)&lt;/script&gt; &amp; Co") != std::string::npos)
            ++mitText;
    }
    EXPECT_GE(mitText, 7);
}

TEST_F(HtmlSite, FooterNamesTheManagerAndToday)
{
    liga().Staffelleiter.Vorname.setzen("Eva");
    liga().Staffelleiter.Name.setzen("Maier");
    liga().Staffelleiter.Email.leeren();
    ASSERT_TRUE(htmlErstellen(t.sitzung, HtmlArt::Tabelle));
    EXPECT_NE(dateiLesen(site() / "Tabelle.htm").find("Stand vom 13.12.2026 (Eva Maier)<br>"), std::string::npos);
    liga().Staffelleiter.Email.setzen("eva@example.org");
    ASSERT_TRUE(htmlErstellen(t.sitzung, HtmlArt::Tabelle));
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

    ASSERT_TRUE(htmlErstellen(t.sitzung, HtmlArt::Tabelle));
    EXPECT_TRUE(fs::exists(site() / "Alt.htm"));
    EXPECT_TRUE(fs::exists(site() / "Team" / "01.htm"));

    liga().HTMLLoeschen = 1;
    ASSERT_TRUE(htmlErstellen(t.sitzung, HtmlArt::Tabelle));
    EXPECT_FALSE(fs::exists(site() / "Alt.htm"));
    EXPECT_FALSE(fs::exists(site() / "Team"));
    EXPECT_TRUE(fs::exists(site() / "Doppel" / "001.htm"));
    EXPECT_TRUE(fs::exists(site() / "Bild.png"));
    EXPECT_TRUE(fs::exists(site() / "Tabelle.htm"));
    // index.htm was deleted with the pages and comes back from the template.
    EXPECT_EQ(dateiLesen(site() / "index.htm"), "<html></html>");
    EXPECT_EQ(dateiLesen(site() / "Style.css"), "eigen");
    EXPECT_TRUE(t.dialoge.texte().empty());
}

TEST_F(HtmlSite, MissingTemplatesAreReportedAndTheRunGoesOn)
{
    fs::remove_all(t.sitzung.ordner.HTMLPfad / "Vorlage");
    ASSERT_TRUE(htmlErstellen(t.sitzung, HtmlArt::Tabelle));
    EXPECT_TRUE(fs::exists(site() / "Tabelle.htm"));
    const auto m = t.dialoge.texte();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_NE(m[0].find("Die Datei index.htm konnte nicht aus dem Vorlagen-Verzeichnis kopiert werden !"),
              std::string::npos);
    EXPECT_NE(m[1].find("Die Datei Style.css konnte nicht aus dem Vorlagen-Verzeichnis kopiert werden !"),
              std::string::npos);
}

TEST_F(HtmlSite, ShortNameThatCannotNameAFolderWritesNothing)
{
    liga().Kurzname.setzen("..");
    EXPECT_FALSE(htmlErstellen(t.sitzung, HtmlArt::Tabelle));
    EXPECT_EQ(t.dialoge.texte().size(), 1u);
    EXPECT_FALSE(fs::exists(t.sitzung.ordner.HTMLPfad / "Tabelle.htm"));
}

} // namespace

} // namespace brax::test
