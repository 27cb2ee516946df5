/*
 * Reads and writes .docx packages as lists of named parts with libzip, and builds or fills their
 * XML. docxLesen loads every file entry of a template, and vorlageFuellen merges a generated body
 * into its word/document.xml with pugixml. neueTeile makes the five parts of a new document around
 * body XML framed by dokumentAnfang and dokumentEnde. docxPacken zips any part list in memory.
 * Failures throw DocxFehler with a German message.
 */
#include "output/docx/DocxPaket.h"

#include "output/docx/DocxXml.h"

#include <memory>
#include <pugixml.hpp>
#include <zip.h>

namespace brax {

namespace {

constexpr const char* kW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr const char* kR = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
// Far beyond any document part; a larger entry is not a template but a zip bomb.
constexpr zip_uint64_t kMaxTeil = 64u << 20;
// A fixed time, so the same document gives the same bytes.
constexpr time_t kZeit = 1767225600;

// Turns a libzip error record into its message text.
std::string zipFehlerText(zip_error_t* fehler)
{
    return zip_error_strerror(fehler);
}

// Used on archives opened for reading, so they are dropped without writing anything back.
struct ZipSchliessen {
    void operator()(zip_t* z) const { zip_discard(z); }
};

std::string teilLesen(zip_t* zip, zip_uint64_t i, const std::string& name)
{
    zip_stat_t st;
    zip_stat_init(&st);
    // The size must be known and at most kMaxTeil (64 MiB) before a buffer of that size is made.
    if (zip_stat_index(zip, i, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || st.size > kMaxTeil)
        throw DocxFehler("Der Teil " + name + " der Vorlage kann nicht gelesen werden.");
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> datei(zip_fopen_index(zip, i, 0), &zip_fclose);
    if (!datei)
        throw DocxFehler("Der Teil " + name + " der Vorlage kann nicht gelesen werden.");
    std::string inhalt(static_cast<std::size_t>(st.size), '\0');
    // A short read counts as a failure, so a part is returned whole or not at all.
    if (zip_fread(datei.get(), inhalt.data(), st.size) != static_cast<zip_int64_t>(st.size))
        throw DocxFehler("Der Teil " + name + " der Vorlage kann nicht gelesen werden.");
    return inhalt;
}

std::string ersetzen(std::string s, const std::string& alt, const std::string& neu)
{
    // The search resumes after the inserted text, so a replacement that contains the old text is
    // not scanned again and the loop ends.
    for (std::size_t p = s.find(alt); p != std::string::npos; p = s.find(alt, p + neu.size()))
        s.replace(p, alt.size(), neu);
    return s;
}

// A byte sink for pugixml's save.
struct StringSchreiber : pugi::xml_writer {
    std::string text;
    // Appends each chunk pugixml hands over, so after saving, text holds the whole document.
    void write(const void* daten, std::size_t n) override { text.append(static_cast<const char*>(daten), n); }
};

// Keeps the XML declaration and whitespace-only text nodes, so text that is only blanks survives
// the round trip.
constexpr unsigned kParse = pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata;

}  // namespace

DocxTeile docxLesen(const std::filesystem::path& datei)
{
    int code = 0;
    std::unique_ptr<zip_t, ZipSchliessen> zip(zip_open(datei.c_str(), ZIP_RDONLY, &code));
    // zip_open reports a failure only as a code; it is wrapped in an error record to get its text,
    // and the record is released before throwing.
    if (!zip) {
        zip_error_t fehler;
        zip_error_init_with_code(&fehler, code);
        const std::string text = zipFehlerText(&fehler);
        zip_error_fini(&fehler);
        throw DocxFehler("Die Vorlage " + datei.string() + " kann nicht geöffnet werden: " + text);
    }
    DocxTeile teile;
    bool dokument = false;
    const zip_int64_t n = zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* name = zip_get_name(zip.get(), static_cast<zip_uint64_t>(i), 0);
        // Directory entries end with '/' and carry no content; entries without a name are skipped
        // too.
        if (!name || std::string(name).ends_with('/'))
            continue;
        teile.emplace_back(name, teilLesen(zip.get(), static_cast<zip_uint64_t>(i), name));
        // The package must contain the main document part, at any position in the entry order.
        dokument = dokument || teile.back().first == "word/document.xml";
    }
    if (!dokument)
        throw DocxFehler("Die Vorlage " + datei.string() + " ist kein Word-Dokument (.docx).");
    return teile;
}

std::string docxPacken(const DocxTeile& teile)
{
    zip_error_t fehler;
    zip_error_init(&fehler);
    // An empty in-memory buffer becomes the archive's storage.
    zip_source_t* quelle = zip_source_buffer_create(nullptr, 0, 0, &fehler);
    if (!quelle)
        throw DocxFehler("Das Dokument kann nicht gepackt werden: " + zipFehlerText(&fehler));
    // Keeps the buffer alive past zip_close, which would otherwise free it, so the bytes can be
    // read back afterwards.
    zip_source_keep(quelle);
    zip_t* zip = zip_open_from_source(quelle, ZIP_TRUNCATE, &fehler);
    // Frees whatever is still open and throws; every failure path below goes through it.
    auto abbruch = [&](const std::string& text) {
        if (zip)
            zip_discard(zip);
        zip_source_free(quelle);
        zip_error_fini(&fehler);
        throw DocxFehler("Das Dokument kann nicht gepackt werden: " + text);
    };
    if (!zip)
        abbruch(zipFehlerText(&fehler));
    for (const auto& [name, inhalt] : teile) {
        // The part's bytes are referenced, not copied, so teile must stay unchanged until
        // zip_close writes the archive.
        zip_source_t* teil = zip_source_buffer(zip, inhalt.data(), inhalt.size(), 0);
        const zip_int64_t index = teil ? zip_file_add(zip, name.c_str(), teil, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // libzip takes over the source only when adding succeeds, so on failure it is freed
            // here.
            if (teil)
                zip_source_free(teil);
            abbruch(zip_strerror(zip));
        }
        // Every entry gets kZeit instead of the current time.
        zip_file_set_mtime(zip, static_cast<zip_uint64_t>(index), kZeit, 0);
    }
    if (zip_close(zip) != 0)
        abbruch(zip_strerror(zip));
    zip = nullptr;

    std::string bytes;
    // The archive now lies in the buffer. Its length is found by seeking to the end, then it is
    // read from the start in one call, and a short read empties the result.
    if (zip_source_open(quelle) == 0) {
        zip_source_seek(quelle, 0, SEEK_END);
        const zip_int64_t groesse = zip_source_tell(quelle);
        zip_source_seek(quelle, 0, SEEK_SET);
        if (groesse > 0) {
            bytes.resize(static_cast<std::size_t>(groesse));
            if (zip_source_read(quelle, bytes.data(), static_cast<zip_uint64_t>(groesse)) != groesse)
                bytes.clear();
        }
        zip_source_close(quelle);
    }
    zip_source_free(quelle);
    zip_error_fini(&fehler);
    // A buffer that cannot be opened, an empty buffer and a short read all end here.
    if (bytes.empty())
        throw DocxFehler("Das Dokument kann nicht gepackt werden.");
    return bytes;
}

std::string dokumentAnfang()
{
    // Opens the document and its body and binds the w and r prefixes; dokumentEnde closes both.
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<w:document xmlns:w=\"") + kW
           + "\" xmlns:r=\"" + kR + "\"><w:body>";
}

// Section properties come last in the body; sectPrInhalt goes in front of the page size and
// margins.
std::string dokumentEnde(const std::string& sectPrInhalt)
{
    // A4 portrait, 2 cm margins.
    return "<w:sectPr>" + sectPrInhalt
           + "<w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"1134\" w:right=\"1134\" w:bottom=\"1134\" "
             "w:left=\"1134\" w:header=\"567\" w:footer=\"567\" w:gutter=\"0\"/></w:sectPr></w:body></w:document>";
}

DocxTeile neueTeile(std::string dokumentXml)
{
    const std::string kopf = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
    const std::string typ = "application/vnd.openxmlformats-officedocument.wordprocessingml.";
    // The package holds the content types, the package relation to word/document.xml, the
    // document's relation to styles.xml, the styles, and the document.
    DocxTeile t;
    t.emplace_back("[Content_Types].xml",
        kopf
            + "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
              "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
              "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
              "<Override PartName=\"/word/document.xml\" ContentType=\""
            + typ
            + "document.main+xml\"/>"
              "<Override PartName=\"/word/styles.xml\" ContentType=\""
            + typ + "styles+xml\"/></Types>");
    t.emplace_back(
        "_rels/.rels", kopf
                           + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                             "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                             "relationships/officeDocument\" Target=\"word/document.xml\"/></Relationships>");
    t.emplace_back("word/_rels/document.xml.rels",
        kopf
            + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
              "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
              "relationships/styles\" Target=\"styles.xml\"/></Relationships>");
    // The defaults are Arial, w:sz 20 half-points (10 pt), German as the language, no space after
    // paragraphs and single line spacing; tables get no indent and cell margins only left and
    // right.
    t.emplace_back("word/styles.xml",
        kopf + "<w:styles xmlns:w=\"" + kW
            + "\"><w:docDefaults><w:rPrDefault><w:rPr>"
              "<w:rFonts w:ascii=\"Arial\" w:hAnsi=\"Arial\" w:cs=\"Arial\" w:eastAsia=\"Arial\"/>"
              "<w:sz w:val=\"20\"/><w:szCs w:val=\"20\"/><w:lang w:val=\"de-DE\"/></w:rPr></w:rPrDefault>"
              "<w:pPrDefault><w:pPr><w:spacing w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/></w:pPr>"
              "</w:pPrDefault></w:docDefaults>"
              "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Standard\"><w:name w:val=\"Normal\"/>"
              "</w:style><w:style w:type=\"table\" w:default=\"1\" w:styleId=\"NormaleTabelle\">"
              "<w:name w:val=\"Normal Table\"/><w:tblPr><w:tblInd w:w=\"0\" w:type=\"dxa\"/><w:tblCellMar>"
              "<w:top w:w=\"0\" w:type=\"dxa\"/><w:left w:w=\"57\" w:type=\"dxa\"/><w:bottom w:w=\"0\" "
              "w:type=\"dxa\"/><w:right w:w=\"57\" w:type=\"dxa\"/></w:tblCellMar></w:tblPr></w:style>"
              "</w:styles>");
    t.emplace_back("word/document.xml", std::move(dokumentXml));
    return t;
}

DocxTeile vorlageFuellen(DocxTeile vorlage, const std::string& koerper)
{
    for (auto& [name, inhalt] : vorlage) {
        // A template's content type is switched to that of a document, so the filled package opens
        // as a document rather than a template.
        if (name == "[Content_Types].xml")
            inhalt = ersetzen(inhalt, "wordprocessingml.template.main+xml", "wordprocessingml.document.main+xml");
        // Every other part passes through unchanged.
        if (name != "word/document.xml")
            continue;
        pugi::xml_document dok;
        const pugi::xml_node wurzel
            = dok.load_buffer(inhalt.data(), inhalt.size(), kParse) ? dok.child("w:document") : pugi::xml_node{};
        pugi::xml_node body = wurzel.child("w:body");
        // The root must bind w to kW, the namespace the copied body nodes use with that prefix.
        if (!body || std::string(wurzel.attribute("xmlns:w").value()) != kW)
            throw DocxFehler("Das Dokument der Vorlage kann nicht gelesen werden.");
        pugi::xml_document teil;
        // The body is a sequence of elements without one root, and its w prefix is unbound; the
        // wrapper h gives it both, so pugixml can parse it.
        const std::string huelle = std::string("<h xmlns:w=\"") + kW + "\">" + koerper + "</h>";
        if (!teil.load_buffer(huelle.data(), huelle.size(), kParse))
            throw DocxFehler("Der Text des Dokuments ist fehlerhaft.");
        // Finds the last element of the body, skipping trailing text or comments; only a w:sectPr
        // there is kept as the anchor.
        pugi::xml_node sectPr = body.last_child();
        while (sectPr && sectPr.type() != pugi::node_element)
            sectPr = sectPr.previous_sibling();
        if (sectPr && std::string(sectPr.name()) != "w:sectPr")
            sectPr = {};
        // Inserting before w:sectPr keeps the section properties last in the body, after the
        // template's content and the new body.
        for (pugi::xml_node k : teil.child("h").children()) {
            if (sectPr)
                body.insert_copy_before(k, sectPr);
            else
                body.append_copy(k);
        }
        StringSchreiber aus;
        // Written in UTF-8 without added indentation or line breaks.
        dok.save(aus, "", pugi::format_raw, pugi::encoding_utf8);
        inhalt = std::move(aus.text);
    }
    return vorlage;
}

}  // namespace brax
