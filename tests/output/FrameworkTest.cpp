/*
 * Tests the framework that ties several league sites into one: the fixed-layout Frame.wrk record
 * holding the chosen leagues, the rows built by matching that record against the league files of a
 * folder, and the run that writes the frameset, navigation, start, table and weekly pages. The
 * record tests write, read back and compare raw bytes, and also read an older, shorter form. The
 * row tests show how stored names are matched, cut, reordered and reset. The Framework fixture
 * saves two played demo leagues into the Files folder, and the run tests parse the written pages
 * and follow their links.
 */
#include "HtmlScanner.h"
#include "LigaFixtures.h"

#include "core/LigaDatei.h"
#include "output/framework/FrameworkDatei.h"
#include "output/framework/FrameworkLauf.h"
#include "output/framework/FrameworkSeiten.h"
#include "output/framework/FrameworkZeilen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>

namespace brax::test {

namespace {

namespace fs = std::filesystem;

std::string bytes(const FrameworkDaten& d)
{
    // Views the record's raw bytes so it can be compared byte for byte with the file's contents.
    return {reinterpret_cast<const char*>(&d), sizeof d};
}

TEST(FrameworkDatei, RecordKeepsEveryFieldAtItsOffset)
{
    TempOrdner o;
    // The braces zero every field that the lines below do not set.
    FrameworkDaten d{};
    d.Ligen[0].setzen("Liga A");
    d.LinkNamen[49].setzen("Z");
    d.Nehmen[3] = 1;
    d.Gruppen[7] = 5;
    d.Titel.setzen("Übersicht");
    d.Wochen = 1;
    d.HomeLinkAn = 1;
    d.HomeAdresse.setzen("ab");
    d.EmailAdresse.setzen("abc");
    d.HomeTitel.setzen("abcd");
    d.EmailTitel.setzen("abcde");
    SkriptDialoge dialoge;
    ASSERT_TRUE(frameworkSchreiben(o / "Frame.wrk", d, dialoge));

    const std::string roh = dateiLesen(o / "Frame.wrk");
    // The size is checked first so that the offset reads below stay inside the string.
    ASSERT_EQ(roh.size(), 3019u);
    // Rows: name 0, link name 49, flag 3, group 7; title in Windows-1252; the four switches; the string lengths.
    const std::vector<std::pair<std::size_t, unsigned char>> erwartet{
        {0, 6},
        {1, 'L'},
        {2574, 1},
        {2575, 'Z'},
        {2603, 1},
        {2657, 5},
        {2700, 9},
        {2701, 0xDC},
        {2751, 1},
        {2752, 0},
        {2753, 1},
        {2754, 0},
        {2755, 2},
        {2856, 3},
        {2957, 4},
        {2988, 5},
    };
    // Each byte is reported with its offset, so a field that moved shows where the layout shifted.
    for (const auto& [offset, wert] : erwartet)
        EXPECT_EQ(static_cast<unsigned char>(roh[offset]), wert) << "offset " << offset;

    const auto gelesen = frameworkLesen(o / "Frame.wrk", dialoge);
    ASSERT_TRUE(gelesen.has_value());
    // Reading the file back must give the very bytes that were written.
    EXPECT_EQ(bytes(*gelesen), roh);
    // A successful write and read show no dialog.
    EXPECT_TRUE(dialoge.texte().empty());
}

TEST(FrameworkDatei, OlderFormGivesItsTwentyFiveRowsAndNothingElse)
{
    TempOrdner o;
    // The older record has 25 rows; fields are set in its first and last row, and alt.rest1350 is
    // filled with 0x07 so that any of it carried into newer fields would show.
    FrameworkDatenAlt alt{};
    alt.Ligen[0].setzen("Erste");
    alt.Ligen[24].setzen("Letzte");
    alt.LinkNamen[24].setzen("Link 25");
    alt.Nehmen[24] = 1;
    alt.Gruppen[24] = 4;
    std::memset(alt.rest1350, 0x07, sizeof alt.rest1350);
    dateiSchreiben(o / "Frame.wrk", std::string(reinterpret_cast<const char*>(&alt), sizeof alt));

    SkriptDialoge dialoge;
    const auto d = frameworkLesen(o / "Frame.wrk", dialoge);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->Ligen[0].text(), "Erste");
    EXPECT_EQ(d->Ligen[24].text(), "Letzte");
    EXPECT_EQ(d->LinkNamen[24].text(), "Link 25");
    EXPECT_EQ(d->Nehmen[24], 1);
    EXPECT_EQ(d->Gruppen[24], 4);
    // Rows past the 25th and every field the older form lacks must come back empty or zero.
    for (std::size_t i = 25; i < kFrameworkZeilen; ++i)
        EXPECT_TRUE(d->Ligen[i].leer() && d->LinkNamen[i].leer() && d->Nehmen[i] == 0) << i;
    EXPECT_TRUE(d->Titel.leer());
    EXPECT_EQ(d->Wochen + d->WochenJeGruppe + d->HomeLinkAn + d->EmailAn, 0);
    EXPECT_TRUE(d->HomeAdresse.leer() && d->EmailAdresse.leer() && d->HomeTitel.leer() && d->EmailTitel.leer());
}

TEST(FrameworkDatei, MissingOrShortFileIsReported)
{
    TempOrdner o;
    // A 1568-byte file is refused as too short to load, while a missing file gets a different
    // message.
    dateiSchreiben(o / "kurz.wrk", std::string(1568, 'x'));
    for (const auto& [datei, meldung] : std::vector<std::pair<std::string, std::string>>{
             {"fehlt.wrk", "Die Frameworkdatei konnte nicht gefunden werden !"},
             {"kurz.wrk", "Die Frameworkdaten konnten nicht geladen werden."}}) {
        SkriptDialoge dialoge;
        EXPECT_FALSE(frameworkLesen(o / datei, dialoge).has_value());
        EXPECT_EQ(dialoge.texte(), std::vector<std::string>{meldung}) << datei;
    }
}

TEST(FrameworkDatei, FailedSaveIsReported)
{
    TempOrdner o;
    SkriptDialoge dialoge;
    // Saving into a folder that does not exist fails, and the failure is reported.
    EXPECT_FALSE(frameworkSchreiben(o / "fehlt" / "Frame.wrk", FrameworkDaten{}, dialoge));
    EXPECT_EQ(dialoge.texte(), std::vector<std::string>{"Beim Speichern der Framework-Daten trat ein Fehler auf !"});
}

// ---- rows

struct Erwartet {
    std::string name;
    std::string link;
    bool nehmen;
    int gruppe;
};

// Compares rows field by field; the last check requires each row's file name to begin with its
// league name.
void vergleiche(const std::vector<FrameworkZeile>& zeilen, const std::vector<Erwartet>& erwartet)
{
    ASSERT_EQ(zeilen.size(), erwartet.size());
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        EXPECT_EQ(zeilen[i].name, erwartet[i].name) << i;
        EXPECT_EQ(zeilen[i].linkName, erwartet[i].link) << i;
        EXPECT_EQ(zeilen[i].nehmen, erwartet[i].nehmen) << i;
        EXPECT_EQ(zeilen[i].gruppe, erwartet[i].gruppe) << i;
        EXPECT_EQ(zeilen[i].datei.filename().string().substr(0, zeilen[i].name.size()), zeilen[i].name) << i;
    }
}

// Fills stored row i as taken, with the given name, link name and group.
void zeile(FrameworkDaten& d, std::size_t i, const std::string& name, const std::string& link, int gruppe)
{
    d.Ligen[i].setzen(name);
    d.LinkNamen[i].setzen(link);
    d.Nehmen[i] = 1;
    d.Gruppen[i] = static_cast<Byte>(gruppe);
}

TEST(FrameworkZeilen, RenamedLeagueDropsOutAndReappearsAsNewRow)
{
    TempOrdner o;
    // Both .Lga and .lga count as league files; Notiz.txt is not listed.
    for (const char* name : {"Alpha.Lga", "Beta.Lga", "Gamma.lga", "Notiz.txt"})
        dateiSchreiben(o / name, "x");
    FrameworkDaten d{};
    // Stored rows with a file keep their stored order, Weg has no file and is dropped, and Gamma,
    // which is not stored, follows untaken with its own name as link and group 1. Alpha's stored
    // group 12 comes back as 1.
    zeile(d, 0, "Beta", "B-Liga", 3);
    zeile(d, 1, "Weg", "Nicht mehr da", 2);
    zeile(d, 2, "Alpha", "A-Liga", 12);
    vergleiche(frameworkZeilenAufbauen(d, frameworkLigaDateien(o.pfad())),
        {{"Beta", "B-Liga", true, 3}, {"Alpha", "A-Liga", true, 1}, {"Gamma", "Gamma", false, 1}});

    // After the rename, Beta's stored row has no file and disappears, and Delta comes in as a new
    // untaken row.
    fs::rename(o / "Beta.Lga", o / "Delta.Lga");
    vergleiche(frameworkZeilenAufbauen(d, frameworkLigaDateien(o.pfad())),
        {{"Alpha", "A-Liga", true, 1}, {"Delta", "Delta", false, 1}, {"Gamma", "Gamma", false, 1}});
}

TEST(FrameworkZeilen, StoredRowsAreCutAndFoundAgain)
{
    TempOrdner o;
    const std::string lang = "Bezirksoberliga Nord-West 2025";  // 30 characters
    dateiSchreiben(o / (lang + ".Lga"), "x");
    dateiSchreiben(o / "Kreis.Lga", "x");
    auto zeilen = frameworkZeilenAufbauen(FrameworkDaten{}, frameworkLigaDateien(o.pfad()));
    ASSERT_EQ(zeilen.size(), 2u);
    zeilen[0].nehmen = true;
    zeilen[0].gruppe = 6;
    zeilen[0].linkName = "Ein Linkname, der viel zu lang ist";
    // Moving row 1 up swaps the two rows, so the long-named league becomes second; row 0 cannot
    // move up and the last row cannot move down.
    ASSERT_TRUE(frameworkZeileHoch(zeilen, 1));
    EXPECT_FALSE(frameworkZeileHoch(zeilen, 0));
    EXPECT_FALSE(frameworkZeileRunter(zeilen, 1));

    FrameworkDaten d{};
    // Saving clears stored row 2, which the two current rows do not reach.
    zeile(d, 2, "Alt", "Alt", 1);
    frameworkZeilenSpeichern(zeilen, d);
    // Names and link names are cut to 25 characters when stored; the 30-character name keeps its
    // first 25.
    EXPECT_EQ(d.Ligen[1].text(), lang.substr(0, 25));
    EXPECT_EQ(d.LinkNamen[1].text(), "Ein Linkname, der viel zu");
    EXPECT_TRUE(d.Ligen[2].leer() && d.LinkNamen[2].leer() && d.Nehmen[2] == 0 && d.Gruppen[2] == 0);

    // Rebuilding finds the long file again from its cut name and shows the full name, while the
    // link name stays cut.
    vergleiche(frameworkZeilenAufbauen(d, frameworkLigaDateien(o.pfad())),
        {{"Kreis", "Kreis", false, 1}, {lang, "Ein Linkname, der viel zu", true, 6}});
}

TEST(FrameworkZeilen, ResetAsksThenEmptiesEveryRow)
{
    TempOrdner o;
    dateiSchreiben(o / "Kreis.Lga", "x");
    const auto dateien = frameworkLigaDateien(o.pfad());
    FrameworkStand stand;
    zeile(stand.daten, 0, "Kreis", "Mein Kreis", 4);
    // Row 30 has no file, so it is absent from the rows but is still cleared by the reset.
    zeile(stand.daten, 30, "Weg", "Weg", 2);
    stand.zeilen = frameworkZeilenAufbauen(stand.daten, dateien);

    SkriptDialoge dialoge;
    // Scripted answers are used in order: the first reset is cancelled and changes nothing, the
    // second is confirmed.
    dialoge.antworte(Antwort::Abbrechen).antworte(Antwort::Ok);
    EXPECT_FALSE(frameworkZuruecksetzen(stand, dateien, dialoge));
    vergleiche(stand.zeilen, {{"Kreis", "Mein Kreis", true, 4}});
    EXPECT_TRUE(frameworkZuruecksetzen(stand, dateien, dialoge));
    // After the reset the row is untaken, its link name falls back to the league name, and its
    // group is 1.
    vergleiche(stand.zeilen, {{"Kreis", "Kreis", false, 1}});
    EXPECT_TRUE(stand.daten.Ligen[0].leer() && stand.daten.Ligen[30].leer() && stand.daten.Nehmen[0] == 0);
    const std::string frage = "Achtung ! Sollen die Einstellungen zurückgesetzt werden ?";
    EXPECT_EQ(dialoge.texte(), std::vector<std::string>(2, frage));
}

// ---- pages and the run

std::string entschluesselt(const std::string& url)
{
    // Decodes %XX escapes into single bytes, e.g. "S%C3%BCd" gives the UTF-8 bytes of "Süd"; a '%'
    // without two characters after it is kept as is.
    std::string aus;
    for (std::size_t i = 0; i < url.size(); ++i) {
        if (url[i] == '%' && i + 2 < url.size()) {
            aus += static_cast<char>(std::stoi(url.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            aus += url[i];
        }
    }
    return aus;
}

std::vector<std::string> zeilenVon(const std::string& text)
{
    std::vector<std::string> zeilen;
    std::size_t pos = 0;
    // Splits on CRLF; text after the last CRLF is not returned, so each page line must end with
    // one to be compared.
    for (std::size_t ende; (ende = text.find("\r\n", pos)) != std::string::npos; pos = ende + 2)
        zeilen.push_back(text.substr(pos, ende - pos));
    return zeilen;
}

class Framework : public ::testing::Test {
public:
    TestSitzung t;

    // League files live in FilesPfad, and the framework pages are written under HTMLPfad.
    fs::path files() const { return t.sitzung.ordner.FilesPfad; }
    fs::path basis() const { return t.sitzung.ordner.HTMLPfad; }
    std::string seite(const std::string& name) const { return dateiLesen(basis() / name); }

    void SetUp() override
    {
        // Two leagues of 6 and 5 teams with different seeds give two distinct played seasons.
        ligaDatei("Bezirksliga Süd", 6, 2);
        ligaDatei("Kreis", 5, 3);
    }

    // A played demo league as a file of the Files folder.
    void ligaDatei(const std::string& name, int teams, std::uint64_t seed)
    {
        // The league is saved in the Files folder as its name plus ".Lga", which becomes its row
        // name.
        ligaEinrichten(t.sitzung).Kurzname.setzen(name);
        ASSERT_TRUE(demoLigaAusInstallation(t, BRAX_BUILD_DIR, teams, seed, 2025));
        ligaEinrichten(t.sitzung).HTMLAuswahl[5][11] = 0;  // the frame links no player page
        t.sitzung.dokument().LigaPfad = files() / (name + ".Lga");
        ASSERT_TRUE(LigaSchreiben(t.sitzung, false));
    }

    // Every league file taken, link names "Liga 1", "Liga 2", ...
    FrameworkAuftrag auftrag() const
    {
        FrameworkAuftrag a;
        // Rows are built from the auftrag's own record data; the loop then takes every league file
        // and numbers the link names from 1.
        a.zeilen = frameworkZeilenAufbauen(a.daten, frameworkLigaDateien(files()));
        for (std::size_t i = 0; i < a.zeilen.size(); ++i) {
            a.zeilen[i].nehmen = true;
            a.zeilen[i].linkName = "Liga " + std::to_string(i + 1);
        }
        return a;
    }
};

TEST_F(Framework, FramesetLinesAsTheBrowserGetsThem)
{
    FrameworkAuftrag a = auftrag();
    a.daten.Titel.setzen("Ligen <2025> & mehr");
    // The title's angle brackets and ampersand must appear as entities in the TITLE line.
    const auto ergebnis = frameErstellen(t.sitzung, a);
    ASSERT_TRUE(ergebnis.index.has_value());
    EXPECT_EQ(*ergebnis.index, basis() / "index.htm");
    EXPECT_TRUE(ergebnis.vollstaendig);
    EXPECT_TRUE(t.dialoge.texte().empty());
    const std::vector<std::string> erwartet{
        "<HTML>",
        "<Head>",
        "<meta charset=\"utf-8\">",
        "\t<TITLE>Ligen &lt;2025&gt; &amp; mehr</TITLE>",
        "   <meta name=\"author\" content=\"BRAX Master\">",
        "   <meta name=\"keywords\" content=\"Tischtennis, Sport, Liga, Verwaltung\">",
        "   <meta name=\"keywords\" lang=\"de\" content=\"Tischtennis, Sport, Liga\">",
        "</Head>",
        "<frameset cols=\"133,*\" border=0 frameborder=0 framespacing=0>",
        "    <frame src=\"Navi.htm\" name=\"Framework\" frameborder=\"0\" framespacing=\"0\" noresize>",
        "    <frame src=\"Startseite.htm\" name=\"FrameworkMain\" frameborder=\"0\" framespacing=\"0\" noresize>",
        "</frameset>",
        "<BODY>",
        "Ihr Browser unterstützt leider keine Frames",
        "",
        "</BODY>",
        "</HTML>",
    };
    // The page is split on CRLF and compared line by line, the empty line included.
    EXPECT_EQ(zeilenVon(seite("index.htm")), erwartet);
}

TEST_F(Framework, RegeneratedLeaguesAndEveryLinkOfTheFrameResolve)
{
    FrameworkAuftrag a = auftrag();
    // alleErstellen also regenerates every league's own site; the first answer confirms that, and
    // all later prompts get Ok.
    a.alleErstellen = true;
    a.daten.Wochen = 1;
    a.script = "<p>Willkommen</p>\r\n<script>zaehler();</script>\r\n";
    t.dialoge.antworte(Antwort::Ja).immer(Antwort::Ok);  // then the page counts
    std::vector<std::pair<int, int>> schritte;
    // The progress callback receives the current and the total step count.
    const auto ergebnis = frameErstellen(t.sitzung, a, [&](int p, int m) { schritte.emplace_back(p, m); });
    ASSERT_TRUE(ergebnis.index.has_value());
    EXPECT_TRUE(ergebnis.vollstaendig);
    EXPECT_EQ(schritte, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
    EXPECT_EQ(t.sitzung.liga().Kurzname.text(), "Kreis") << "the last league produced stays open";
    // The user script is stored in the Files folder and embedded into the start page after a
    // marker comment.
    EXPECT_EQ(dateiLesen(files() / "HTMLFramework.inc"), a.script);
    EXPECT_NE(seite("Startseite.htm")
                  .find("<!-- Eingebettetes Benutzer-Script aus BRAX -->\r\n<p>Willkommen</p>\r\n"
                        "<script>zaehler();</script>\r\n"),
        std::string::npos);

    const std::string navi = seite("Navi.htm");
    // Link targets are percent-encoded UTF-8: the space and the ü of "Bezirksliga Süd" appear as
    // %20 and %C3%BC.
    EXPECT_NE(navi.find("<a href=\"Bezirksliga%20S%C3%BCd/index.htm\" target=\"FrameworkMain\">Liga 1</a>"),
        std::string::npos);
    EXPECT_NE(navi.find("<a href=\"Kreis/index.htm\" target=\"FrameworkMain\">Liga 2</a>"), std::string::npos);
    std::set<std::string> fehlend;
    int geprueft = 0;
    // Every page except the frameset is scanned; external, mail and script links are skipped, and
    // each remaining target, once decoded, must exist relative to the HTML folder.
    for (const auto& eintrag : fs::directory_iterator(basis())) {
        if (eintrag.path().extension() != ".htm" || eintrag.path().filename() == "index.htm")
            continue;
        for (const std::string& ziel : verweise(dateiLesen(eintrag.path()))) {
            if (ziel.starts_with("http://") || ziel.starts_with("mailto:") || ziel.starts_with("JavaScript:"))
                continue;
            ++geprueft;
            if (!fs::exists(basis() / fs::u8path(entschluesselt(ziel))))
                fehlend.insert(eintrag.path().filename().string() + " -> " + ziel);
        }
    }
    // More than 200 checked links show that the league sites were written, not only the frame
    // pages.
    EXPECT_GT(geprueft, 200);
    EXPECT_TRUE(fehlend.empty()) << *fehlend.begin();

    // The table overview shows each league's table as its own site does, colour marks included.
    const std::string uebersicht = seite("Tabellen.htm");
    // The Liga 2 block runs from its link up to the end of its table.
    const std::size_t ab = uebersicht.find(">Liga 2</a>");
    ASSERT_NE(ab, std::string::npos);
    const std::string block = uebersicht.substr(ab, uebersicht.find("</table>", ab) - ab);
    std::string eigene = seite("Kreis/Tabelle.htm");
    // The overview sits one folder above the league site, so each Team/ link gains a Kreis/
    // prefix. The 6 replaced characters are href=" and the step of 12 skips the inserted
    // href="Kreis/.
    for (std::size_t p = 0; (p = eigene.find("href=\"Team/", p)) != std::string::npos; p += 12)
        eigene.replace(p, 6, "href=\"Kreis/");
    // Both the cell texts and the row tags, which carry the colour marks, must match.
    EXPECT_EQ(tabellenZeilen(block), tabellenZeilen(eigene));
    EXPECT_EQ(zeilenTags(block), zeilenTags(eigene));
}

TEST_F(Framework, WeeksStopAtFortyAndHoldTheFixturesOfTheirSevenDays)
{
    FrameworkAuftrag a = auftrag();
    a.daten.Wochen = 1;
    // Seventeen months would need far more than 40 weeks, so the cap at 40 is reached.
    a.von = Datum::lesen("01.08.2025");
    a.bis = Datum::lesen("31.12.2026");
    ASSERT_TRUE(frameErstellen(t.sitzung, a).vollstaendig);
    EXPECT_TRUE(fs::exists(basis() / "Week40.htm"));
    EXPECT_FALSE(fs::exists(basis() / "Week41.htm"));

    // Weeks start at von, so 40 weeks end 280 days later; fixtures on or after that day are not
    // expected.
    const Datum ende = a.von->plusTage(40 * 7);
    int erwartet = 0;
    for (const char* name : {"Bezirksliga Süd.Lga", "Kreis.Lga"}) {
        const auto liga = ligaRecordLesen(files() / fs::u8path(name));
        ASSERT_TRUE(liga);
        for (const auto& halb : liga->Paarungen)
            for (const PaarungEintrag& p : halb) {
                const auto tag = Datum::lesen(p.Datum.roh());
                // Counts each fixture with a home team dated inside the 40 weeks, over both halves
                // of both leagues.
                erwartet += p.Heim != 0 && tag && *tag >= *a.von && *tag < ende;
            }
    }
    int gefunden = 0;
    for (int n = 1; n <= 40; ++n) {
        const std::string html = seite("Week" + std::to_string(n) + ".htm");
        const Datum start = a.von->plusTage(7 * (n - 1));
        EXPECT_NE(html.find("<Title>Wochenübersicht " + start.text() + " - " + start.plusTage(6).text() + "</Title>"),
            std::string::npos)
            << n;
        EXPECT_NE(html.find("<option value=\"Week" + std::to_string(n) + ".htm\" Selected>"), std::string::npos);
        for (const auto& zellen : tabellenZeilen(html)) {
            // Fixture rows have six cells; the heading row beginning "Nr." is skipped.
            if (zellen.size() != 6 || zellen[0] == "Nr.")
                continue;
            ++gefunden;
            const std::string datum = zellen[1].substr(zellen[1].find(", ") + 2);  // "dd.mm.yy"
            // Turns dd.mm.yy into dd.mm.20yy for Datum::lesen, e.g. 05.09.25 becomes 05.09.2025.
            const auto tag = Datum::lesen(datum.substr(0, 6) + "20" + datum.substr(6));
            ASSERT_TRUE(tag) << zellen[1];
            // Each listed fixture must fall within its page's seven days, from start to start plus
            // 6.
            EXPECT_TRUE(*tag >= start && *tag <= start.plusTage(6)) << "week " << n << ": " << zellen[1];
        }
    }
    EXPECT_GT(erwartet, 40);
    // The pages together list exactly as many fixture rows as the 40 weeks hold.
    EXPECT_EQ(gefunden, erwartet);
}

TEST_F(Framework, RecordTextIsEscaped)
{
    FrameworkAuftrag a = auftrag();
    // The link name, title, home and mail fields carry markup characters that must appear as
    // entities on every page.
    a.zeilen[0].linkName = "Süd <1> & \"Nord\"";
    a.daten.Titel.setzen("<b>Titel</b>");
    a.daten.HomeLinkAn = 1;
    a.daten.HomeAdresse.setzen("javascript:alert(1)");
    a.daten.HomeTitel.setzen("Heim & Hof");
    a.daten.EmailAn = 1;
    a.daten.EmailAdresse.setzen("a<b>@x.de");
    ASSERT_TRUE(frameErstellen(t.sitzung, a).vollstaendig);

    const std::string navi = seite("Navi.htm");
    EXPECT_NE(navi.find(">Süd &lt;1&gt; &amp; &quot;Nord&quot;</a>"), std::string::npos);
    EXPECT_NE(
        navi.find("<a href=\"http://javascript:alert(1)\" target=\"_top\">Heim &amp; Hof</a>"), std::string::npos);
    EXPECT_NE(navi.find("<a href=\"mailto:a&lt;b&gt;@x.de\">a&lt;b&gt;@x.de</a>"), std::string::npos);
    EXPECT_NE(seite("Tabellen.htm").find(">Süd &lt;1&gt; &amp; &quot;Nord&quot;</a>"), std::string::npos);
    EXPECT_NE(seite("Startseite.htm").find("&lt;b&gt;Titel&lt;/b&gt;"), std::string::npos);
    // No raw "<1>" or "<b>" from the input may remain on any of the four pages.
    for (const char* name : {"Navi.htm", "Tabellen.htm", "Startseite.htm", "index.htm"}) {
        EXPECT_EQ(seite(name).find("<1>"), std::string::npos) << name;
        EXPECT_EQ(seite(name).find("<b>"), std::string::npos) << name;
    }
}

TEST_F(Framework, LeagueWithoutLinkNameIsLinkedByItsName)
{
    FrameworkAuftrag a = auftrag();
    ASSERT_EQ(a.zeilen[1].name, "Kreis");
    // An empty link name falls back to the league name in both the navigation and the table
    // overview; the overview's link carries no target attribute.
    a.zeilen[1].linkName.clear();
    ASSERT_TRUE(frameErstellen(t.sitzung, a).vollstaendig);
    EXPECT_NE(
        seite("Navi.htm").find("<a href=\"Kreis/index.htm\" target=\"FrameworkMain\">Kreis</a>"), std::string::npos);
    EXPECT_NE(seite("Tabellen.htm").find("<a href=\"Kreis/index.htm\">Kreis</a>"), std::string::npos);
}

TEST_F(Framework, GroupsGetTheirOwnTablePages)
{
    FrameworkAuftrag a = auftrag();
    // The overview orders groups ascending, so Liga 2 in group 1 comes before Liga 1 in group 2.
    // Each group also gets its own TabellenN.htm linked from the navigation, and there is no page
    // for a third group.
    a.zeilen[0].gruppe = 2;
    a.zeilen[1].gruppe = 1;
    a.daten.WochenJeGruppe = 1;
    ASSERT_TRUE(frameErstellen(t.sitzung, a).vollstaendig);

    const std::string alle = seite("Tabellen.htm");
    EXPECT_LT(alle.find("Gruppe 1"), alle.find(">Liga 2<"));
    EXPECT_LT(alle.find(">Liga 2<"), alle.find("Gruppe 2"));
    EXPECT_LT(alle.find("Gruppe 2"), alle.find(">Liga 1<"));
    EXPECT_NE(alle.find(">Liga 1<"), std::string::npos);
    for (const auto& [datei, drin, nicht] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"Tabellen1.htm", ">Liga 2<", ">Liga 1<"}, {"Tabellen2.htm", ">Liga 1<", ">Liga 2<"}}) {
        const std::string html = seite(datei);
        EXPECT_NE(html.find(drin), std::string::npos) << datei;
        EXPECT_EQ(html.find(nicht), std::string::npos) << datei;
        EXPECT_NE(seite("Navi.htm").find("<a href=\"" + datei + "\""), std::string::npos);
    }
    EXPECT_FALSE(fs::exists(basis() / "Tabellen3.htm"));
}

TEST_F(Framework, UnreadableLeagueIsSkippedWithItsMessage)
{
    // A file of 1000 zero bytes cannot be loaded; as the first row it becomes Liga 1.
    dateiSchreiben(files() / "Alt.Lga", std::string(1000, '\0'));
    FrameworkAuftrag a = auftrag();
    ASSERT_EQ(a.zeilen[0].name, "Alt");
    const auto ergebnis = frameErstellen(t.sitzung, a);
    ASSERT_TRUE(ergebnis.index.has_value());
    // The run still writes the index but reports itself incomplete, and the unreadable league gets
    // no link. The others keep their numbers, Liga 2 and Liga 3.
    EXPECT_FALSE(ergebnis.vollstaendig);
    const std::string meldung = "!! FEHLER BEIM LADEN DER DATEI " + (files() / "Alt.Lga").string()
                                + "!!\rMöglichweise ist dies eine alte Version.";
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{meldung});
    const std::string navi = seite("Navi.htm");
    EXPECT_EQ(navi.find(">Liga 1<"), std::string::npos);
    EXPECT_NE(navi.find(">Liga 2<"), std::string::npos);
    EXPECT_NE(navi.find(">Liga 3<"), std::string::npos);
}

TEST_F(Framework, RunStopsBeforeAnyPageWhenNothingIsTakenOrTheDataIsNotSaved)
{
    const std::string frage = "Sollen wirklich alle Staffel-Statistiken miterstellt werden ?\r"
                              "Bei vielen Staffeln kann dies entsprechend lange dauern.";
    FrameworkAuftrag keine = auftrag();
    for (FrameworkZeile& z : keine.zeilen)
        z.nehmen = false;
    // Regenerating everything is asked about first; with no league taken, the run then stops with
    // the selection message.
    keine.alleErstellen = true;
    keine.script = "<p>Hallo</p>";
    t.dialoge.antworte(Antwort::Ja);
    EXPECT_FALSE(frameErstellen(t.sitzung, keine).index.has_value());
    EXPECT_EQ(t.dialoge.texte(), (std::vector<std::string>{frage, "Bitte wählen Sie mindestens eine Liga aus."}));
    EXPECT_EQ(dateiLesen(files() / "HTMLFramework.inc"), "<p>Hallo</p>") << "the script is saved first";

    FrameworkAuftrag alle = auftrag();
    alle.alleErstellen = true;
    // Marking the open league unsaved brings up the save question; answering Abbrechen stops the
    // run and leaves the open league's bytes unchanged.
    t.sitzung.dokument().ungesichertMarkieren();
    const std::string offen = bytesVon(t.sitzung.liga());
    t.dialoge.leeren();
    t.dialoge.antworte(Antwort::Ja).antworte(Antwort::Abbrechen);
    EXPECT_FALSE(frameErstellen(t.sitzung, alle).index.has_value());
    EXPECT_EQ(t.dialoge.texte(), (std::vector<std::string>{frage, "Haben Sie den aktuellen Datenstand gesichert ?\r"
                                                                  "Sonst werden die Änderungen verworfen"}));
    EXPECT_EQ(bytesVon(t.sitzung.liga()), offen);
    // Neither the frameset nor a league site is written when the run stops at a question.
    EXPECT_FALSE(fs::exists(basis() / "index.htm"));
    EXPECT_FALSE(fs::exists(basis() / "Kreis"));
}

}  // namespace

}  // namespace brax::test
