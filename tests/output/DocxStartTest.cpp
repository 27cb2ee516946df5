/*
 * Tests how a Word export begins: whether a template document is used, whether the league
 * letterhead is written, where the file lands and how failures reach the user. The DocxStart
 * fixture fills the league's letterhead fields and creates the templates folder. vorlageAnlegen
 * packs a small template with its own paragraph and a footer part, so tests can tell template
 * content from freshly written content. tabelle() runs the export for table row 1, checks the file
 * name and the temp folder, and parses the result.
 */
#include "output/docx/DocxStart.h"

#include "../stats/TabellenLiga.h"
#include "DocxLesen.h"
#include "output/docx/DocxAuswahl.h"

#include <filesystem>

namespace brax::test {
namespace {

namespace fs = std::filesystem;

class DocxStart : public TabellenLiga {
public:
    void SetUp() override
    {
        // The base fixture sets up its league first; the fields below then overwrite its
        // letterhead values.
        TabellenLiga::SetUp();
        liga().Kurzname.setzen("KLA");
        liga().Region.setzen("Bezirk Süd");
        liga().Liga.setzen("Kreisliga A");
        Anschrift& s = liga().Staffelleiter;
        s.Vorname.setzen("Eva");
        s.Name.setzen("Maier");
        s.Strasse.setzen("Weg 1");
        s.PlzOrt.setzen("12345 Dorf");
        s.Telefon.setzen("0711 1");
        s.Mobil.setzen("0170 2");
        s.Email.setzen("eva@example.org");
        liga().Homepage.setzen("www.example.org");
        // Templates are looked for beneath the program path; creating the folder lets each test
        // place a template there or leave it out.
        vorlagenOrdner = t.sitzung.ordner.ProgrammPfad / "Templates";
        fs::create_directories(vorlagenOrdner);
    }

    // A template with one paragraph of its own and a footer part.
    void vorlageAnlegen(const fs::path& datei)
    {
        // The paragraph "Vorlagentext" marks template content in the output, and the footer part
        // shows whether the template's own parts were carried over.
        DocxTeile teile
            = neueTeile(dokumentAnfang() + "<w:p><w:r><w:t>Vorlagentext</w:t></w:r></w:p>" + dokumentEnde());
        teile.emplace_back("word/footer1.xml", "<w:ftr/>");
        dateiSchreiben(datei, docxPacken(teile));
    }

    DocxInhalt tabelle()
    {
        // The file name joins the statistic name with the league's Kurzname, here
        // Tabelle_KLA.docx.
        const auto datei = docxErstellen(t.sitzung, Statistikart::Tabelle, 1);
        EXPECT_TRUE(datei);
        EXPECT_EQ(datei->filename(), "Tabelle_KLA.docx");
        EXPECT_EQ(datei->parent_path(), t.sitzung.ordner.TempPfad);
        return DocxInhalt(*datei);
    }

    static std::vector<std::string> anfang(const DocxInhalt& inhalt, std::size_t n)
    {
        std::vector<std::string> t = inhalt.texte();
        // Keeps at most n leading texts; a shorter document returns all of its texts instead of
        // failing.
        t.resize(std::min(n, t.size()));
        return t;
    }

    fs::path vorlagenOrdner;
};

// The letterhead lines as the export writes them from the SetUp fields; the Email line starts with
// a space.
const std::vector<std::string> kKopf = {"Bezirk Süd", "Kreisliga A", "Staffelleiter : Eva Maier, Weg 1, 12345 Dorf",
    "Tel: 0711 1, Mobil: 0170 2", " Email: eva@example.org, Internet: www.example.org"};

TEST_F(DocxStart, OhneVorlagendateiNeuesDokumentMitKopf)
{
    liga().WordTemplate = 1;
    liga().WordBriefkopf = 0;
    // The template switch is on but the file does not exist, so the export starts a new document
    // and writes the letterhead, even with WordBriefkopf at 0.
    liga().WordTemplatePfad.setzen((vorlagenOrdner / "fehlt.docx").string());
    const DocxInhalt inhalt = tabelle();
    EXPECT_EQ(
        anfang(inhalt, 6), (std::vector<std::string>{kKopf[0], kKopf[1], kKopf[2], kKopf[3], kKopf[4], "Tabelle"}));
    EXPECT_FALSE(inhalt.hatTeil("word/footer1.xml"));
    // the heading's sizes: 18, 14, 10 and 8 point, bold and centred
    std::vector<int> groessen;
    // Only the five letterhead paragraphs are measured; the "Tabelle" title after them is not
    // counted.
    for (const DocxElement& e : inhalt.elemente)
        if (!e.istTabelle && !e.text.empty() && groessen.size() < 5) {
            groessen.push_back(e.halbpunkte);
            EXPECT_TRUE(e.fett);
            EXPECT_EQ(e.ausrichtung, "center");
        }
    EXPECT_EQ(groessen, (std::vector<int>{36, 28, 20, 16, 16}));
}

TEST_F(DocxStart, VorlageOhneBriefkopfSchreibtKeinenKopf)
{
    vorlageAnlegen(vorlagenOrdner / "Meine.docx");
    liga().WordTemplate = 1;
    liga().WordBriefkopf = 0;
    liga().WordTemplatePfad.setzen((vorlagenOrdner / "Meine.docx").string());
    const DocxInhalt inhalt = tabelle();
    // With a readable template and WordBriefkopf at 0, the template's text is followed directly by
    // the title and no letterhead appears.
    EXPECT_EQ(anfang(inhalt, 2), (std::vector<std::string>{"Vorlagentext", "Tabelle"}));
    EXPECT_TRUE(inhalt.hatTeil("word/footer1.xml"));
}

TEST_F(DocxStart, VorlageMitBriefkopfUndVorlageAus)
{
    vorlageAnlegen(vorlagenOrdner / "Meine.docx");
    liga().WordTemplatePfad.setzen((vorlagenOrdner / "Meine.docx").string());
    liga().WordTemplate = 1;
    liga().WordBriefkopf = 1;
    // With the letterhead on, it comes after the template's own paragraph, not before it.
    EXPECT_EQ(anfang(tabelle(), 3), (std::vector<std::string>{"Vorlagentext", kKopf[0], kKopf[1]}));

    // With the template switched off, the same path is ignored: the letterhead starts the document
    // and the template's footer part is absent.
    liga().WordTemplate = 0;
    const DocxInhalt ohne = tabelle();
    EXPECT_EQ(anfang(ohne, 1), (std::vector<std::string>{kKopf[0]}));
    EXPECT_FALSE(ohne.hatTeil("word/footer1.xml"));
}

TEST_F(DocxStart, DocPfadFindetDieDocxDaneben)
{
    // the default path names "WordTemplate.doc"; the .docx beside it is the one that can be read
    vorlageAnlegen(vorlagenOrdner / "WordTemplate.docx");
    liga().WordTemplatePfad.setzen((vorlagenOrdner / "WordTemplate.doc").string());
    // wordVorlage yields the .docx beside the configured .doc path while WordTemplate is 1, and
    // nothing once WordTemplate is 0.
    ASSERT_TRUE(wordVorlage(liga()));
    EXPECT_EQ(*wordVorlage(liga()), vorlagenOrdner / "WordTemplate.docx");
    liga().WordTemplate = 0;
    EXPECT_FALSE(wordVorlage(liga()));

    // An old .doc alone cannot be read: the document starts new, as without a template.
    liga().WordTemplate = 1;
    fs::remove(vorlagenOrdner / "WordTemplate.docx");
    // The .doc now exists but holds no Word package, and with no .docx beside it no template is
    // found, so the letterhead starts the document.
    dateiSchreiben(vorlagenOrdner / "WordTemplate.doc", "altes Binaerformat");
    EXPECT_FALSE(wordVorlage(liga()));
    EXPECT_EQ(anfang(tabelle(), 1), (std::vector<std::string>{kKopf[0]}));
}

TEST_F(DocxStart, UnlesbareVorlageMeldetDenFehlerUndSchreibtNichts)
{
    dateiSchreiben(vorlagenOrdner / "kaputt.docx", "kein Word-Dokument");
    liga().WordTemplate = 1;
    liga().WordTemplatePfad.setzen((vorlagenOrdner / "kaputt.docx").string());
    bool geoeffnet = false;
    // The callback stands in for opening the finished document; it must not run when the export
    // fails.
    const auto datei = wordExport(t.sitzung, Statistikart::Tabelle, 1, {}, [&](const fs::path&) {
        geoeffnet = true;
        return true;
    });
    EXPECT_FALSE(datei);
    EXPECT_FALSE(geoeffnet);
    ASSERT_EQ(t.dialoge.meldungen.size(), 1u);
    // rfind at position 0 tests a prefix: the message must begin with the export error text and
    // two carriage returns, and the detail after that is not checked.
    EXPECT_EQ(t.dialoge.meldungen[0].text.rfind("Es trat ein Fehler beim Export auf : \r\r", 0), 0u);
    // A failed export leaves no partial document in the temp folder.
    EXPECT_FALSE(fs::exists(t.sitzung.ordner.TempPfad / "Tabelle_KLA.docx"));
}

TEST_F(DocxStart, ExportOeffnetDasDokumentUndMeldetEinScheitern)
{
    std::vector<fs::path> geoeffnet;
    // The opener returns false, as if no viewer could show the file; the export still returns the
    // path, and the user is told which file could not be shown.
    const auto datei = wordExport(t.sitzung, Statistikart::Tabelle, 1, {}, [&](const fs::path& p) {
        geoeffnet.push_back(p);
        return false;
    });
    ASSERT_TRUE(datei);
    EXPECT_EQ(geoeffnet, std::vector<fs::path>{*datei});
    ASSERT_EQ(t.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(t.dialoge.meldungen[0].text, "Das Word-Dokument konnte nicht angezeigt werden :\r\r" + datei->string());
}

TEST_F(DocxStart, ZeilenDieDerKatalogNichtZeigtMachenKeinDokument)
{
    // Spielplan row 3 is refused with the "no selection" message.
    EXPECT_FALSE(docxErstellen(t.sitzung, Statistikart::Spielplan, 3));
    ASSERT_EQ(t.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(t.dialoge.meldungen[0].text, "Es wurde keine Auswahl getroffen !");
    // With ExtraQuotient at 0, three more rows are refused, and the message count stays at one, so
    // these refusals add no message.
    liga().ExtraQuotient = 0;
    EXPECT_FALSE(docxErstellen(t.sitzung, Statistikart::Einzel, 7));
    EXPECT_FALSE(docxErstellen(t.sitzung, Statistikart::Bericht, 9));
    EXPECT_FALSE(docxErstellen(t.sitzung, Statistikart::Kreuz, 3));
    EXPECT_EQ(t.dialoge.meldungen.size(), 1u);
    // No document was written, so the temp folder was never created.
    EXPECT_FALSE(fs::exists(t.sitzung.ordner.TempPfad));
}

}  // namespace
}  // namespace brax::test
