// Makes data/Templates/WordTemplate.docx: an empty A4 document in "Arial" 10
// with the page number in its footer, the template the statistics documents
// start from.

#include "core/DateiSchreiben.h"
#include "output/docx/DocxPaket.h"

#include <iostream>
#include <span>

namespace {

const std::string kW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

// Inserts neu directly before the last occurrence of vor, so the new element becomes the last
// child of the closing root tag; vor must occur in text.
void einfuegenVor(std::string& text, const std::string& vor, const std::string& neu)
{
    text.insert(text.rfind(vor), neu);
}

std::string fusszeile()
{
    // w:sz counts half-points, so 16 gives 8 pt footer text.
    const std::string rPr = "<w:rPr><w:rFonts w:ascii=\"Arial\" w:hAnsi=\"Arial\" w:cs=\"Arial\"/><w:sz w:val=\"16\"/>"
                            "<w:szCs w:val=\"16\"/></w:rPr>";
    auto text
        = [&](const std::string& t) { return "<w:r>" + rPr + "<w:t xml:space=\"preserve\">" + t + "</w:t></w:r>"; };
    auto feld = [&](const std::string& name) {
        // The cached result "1" is what is displayed until Word updates the field.
        return "<w:fldSimple w:instr=\" " + name + " \"><w:r>" + rPr + "<w:t>1</w:t></w:r></w:fldSimple>";
    };
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<w:ftr xmlns:w=\"" + kW
           + "\"><w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr>" + text("Seite ") + feld("PAGE") + text(" von ")
           + feld("NUMPAGES") + "</w:p></w:ftr>";
}

}  // namespace

int main(int argc, char** argv)
{
    // Exit code 2 marks a usage error, 1 a packing or writing failure.
    if (argc != 2) {
        std::cerr << "Aufruf: brax-wordvorlage ZIEL.docx\n";
        return 2;
    }
    using namespace brax;
    // The r:id "rIdFuss" must equal the Relationship Id added to document.xml.rels below, or the
    // footer reference points nowhere.
    DocxTeile teile = neueTeile(
        dokumentAnfang() + "<w:p/>" + dokumentEnde("<w:footerReference w:type=\"default\" r:id=\"rIdFuss\"/>"));
    // Both edits are needed for the footer to be found: the content type override declares the
    // part, the relationship links it to the document.
    for (auto& [name, inhalt] : teile) {
        if (name == "[Content_Types].xml")
            einfuegenVor(inhalt, "</Types>",
                "<Override PartName=\"/word/footer1.xml\" ContentType=\"application/"
                "vnd.openxmlformats-officedocument.wordprocessingml.footer+xml\"/>");
        if (name == "word/_rels/document.xml.rels")
            einfuegenVor(inhalt, "</Relationships>",
                "<Relationship Id=\"rIdFuss\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
                "2006/relationships/footer\" Target=\"footer1.xml\"/>");
    }
    // Appended after the loop so it is not patched; its name matches the override PartName and the
    // relationship Target relative to word/.
    teile.emplace_back("word/footer1.xml", fusszeile());
    try {
        const std::string bytes = docxPacken(teile);
        if (!writeFileAtomically(argv[1], std::as_bytes(std::span(bytes.data(), bytes.size())))) {
            std::cerr << "Die Datei " << argv[1] << " kann nicht geschrieben werden.\n";
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}
