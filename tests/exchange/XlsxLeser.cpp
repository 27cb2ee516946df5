/*
 * Reads an .xlsx workbook back into plain structs for tests to check. zipEintrag pulls one part
 * out of the archive, and parsen loads it into a pugixml document. xlsxLesen first loads the
 * workbook, its relationships and the styles, plus the shared strings when present, and then walks
 * each listed sheet. stileLesen turns every cellXfs entry into a Stil once, so each cell only
 * copies the Stil its s index picks. Texts come from shared strings, inline strings or formula
 * strings; any other cell with a value is read as a number and gets a text from zahlText.
 */
#include "XlsxLeser.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <pugixml.hpp>
#include <tuple>
#include <zip.h>

namespace brax::test {

namespace {

// One cellXfs entry with its font, border and number-format indices already looked up; cells copy
// these fields.
struct Stil {
    bool fett = false;
    bool rahmen = false;
    bool rechts = false;
    double groesse = 0;
    std::string format;
};

// Builds lookup tables first: custom number formats by numFmtId, fonts and borders by position. It
// then resolves each xf in order, so an index in the result equals a cell's s attribute. An index
// past a table leaves the default: fontId 3 with only two fonts gives fett false and groesse 0.
std::vector<Stil> stileLesen(const pugi::xml_document& doc)
{
    const pugi::xml_node styles = doc.child("styleSheet");
    std::map<int, std::string> formate;
    // Only formats listed in numFmts are known; a built-in numFmtId finds nothing and gives an
    // empty format.
    for (pugi::xml_node f : styles.child("numFmts").children("numFmt"))
        formate[f.attribute("numFmtId").as_int()] = f.attribute("formatCode").value();
    std::vector<std::pair<bool, double>> fonts;
    for (pugi::xml_node f : styles.child("fonts").children("font"))
        fonts.emplace_back(static_cast<bool>(f.child("b")), f.child("sz").attribute("val").as_double());
    std::vector<bool> borders;
    for (pugi::xml_node b : styles.child("borders").children("border")) {
        // A border counts only when all four sides are thin; a missing side has an empty style,
        // and one medium side makes it false.
        bool alle = true;
        for (const char* seite : {"left", "right", "top", "bottom"})
            alle = alle && std::string(b.child(seite).attribute("style").value()) == "thin";
        borders.push_back(alle);
    }
    std::vector<Stil> stile;
    for (pugi::xml_node xf : styles.child("cellXfs").children("xf")) {
        Stil s;
        // A missing attribute reads as 0 and picks the first entry; a negative one wraps to a huge
        // size_t and fails the bounds check.
        const auto font = static_cast<std::size_t>(xf.attribute("fontId").as_int());
        const auto border = static_cast<std::size_t>(xf.attribute("borderId").as_int());
        if (font < fonts.size())
            std::tie(s.fett, s.groesse) = fonts[font];
        s.rahmen = border < borders.size() && borders[border];
        s.rechts = std::string(xf.child("alignment").attribute("horizontal").value()) == "right";
        const auto it = formate.find(xf.attribute("numFmtId").as_int());
        s.format = it == formate.end() ? "" : it->second;
        stile.push_back(s);
    }
    return stile;
}

std::string zahlText(double d)
{
    // %.15g keeps at most fifteen significant digits and drops trailing zeros: 3.0 gives "3", 0.1
    // gives "0.1" and 1e20 gives "1e+20".
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%.15g", d);
    return puffer;
}

std::string textVon(pugi::xml_node si)
{
    // A plain string keeps its text in t; a rich one splits it into r runs, which are appended in
    // order after any direct t.
    std::string s = si.child("t").text().get();
    for (pugi::xml_node r : si.children("r"))
        s += r.child("t").text().get();
    return s;
}

bool parsen(const std::filesystem::path& datei, const std::string& name, pugi::xml_document& doc)
{
    const auto text = zipEintrag(datei, name);
    // Fails when the entry is missing, cannot be read whole, or is not well-formed XML.
    return text && doc.load_buffer(text->data(), text->size());
}

int zeileVon(const std::string& ref)
{
    // Skips the leading column letters and parses the digits after them, so "AB12" gives 12. A
    // reference that starts with anything other than A to Z gives 0 from atoi, and so does one
    // with no digits.
    std::size_t i = 0;
    while (i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z')
        ++i;
    return std::atoi(ref.c_str() + i);
}

}  // namespace

std::optional<std::string> zipEintrag(const std::filesystem::path& archiv, const std::string& name)
{
    int fehler = 0;
    zip_t* za = zip_open(archiv.c_str(), ZIP_RDONLY, &fehler);
    if (!za)
        return std::nullopt;
    std::optional<std::string> inhalt;
    zip_stat_t st;
    if (zip_stat(za, name.c_str(), 0, &st) == 0) {
        if (zip_file_t* f = zip_fopen(za, name.c_str(), 0)) {
            // The buffer has the entry's uncompressed size from zip_stat; a short read leaves the
            // result empty rather than returning part of the text.
            std::string puffer(st.size, '\0');
            if (zip_fread(f, puffer.data(), st.size) == static_cast<zip_int64_t>(st.size))
                inhalt = std::move(puffer);
            zip_fclose(f);
        }
    }
    zip_close(za);
    return inhalt;
}

const XlsxZelle& XlsxBlatt::zelle(const std::string& ref) const
{
    static const XlsxZelle leer;
    const auto it = zellen.find(ref);
    return it == zellen.end() ? leer : it->second;
}

std::vector<std::string> XlsxBlatt::zeile(int nummer, char von, char bis) const
{
    std::vector<std::string> werte;
    // Handles single-letter columns only: von 'A', bis 'C' and row 3 ask for A3, B3 and C3. A von
    // after bis gives an empty vector.
    for (char c = von; c <= bis; ++c)
        werte.push_back(zelle(std::string(1, c) + std::to_string(nummer)).text);
    return werte;
}

int XlsxBlatt::letzteZeile() const
{
    int letzte = 0;
    // The map is ordered as text, so "A10" sorts before "A2" and every entry has to be scanned.
    // Cells that hold only formatting have empty text and are ignored; numbers always have text
    // and count.
    for (const auto& [ref, z] : zellen)
        if (!z.text.empty())
            letzte = std::max(letzte, zeileVon(ref));
    return letzte;
}

bool XlsxBlatt::leer() const
{
    // True even when styled but empty cells exist, because letzteZeile skips them.
    return letzteZeile() == 0;
}

std::vector<XlsxBlatt> xlsxLesen(const std::filesystem::path& datei)
{
    pugi::xml_document mappe, bezuege, texte, stileDoc;
    if (!parsen(datei, "xl/workbook.xml", mappe) || !parsen(datei, "xl/_rels/workbook.xml.rels", bezuege)
        || !parsen(datei, "xl/styles.xml", stileDoc))
        return {};
    std::vector<std::string> gemeinsam;
    if (parsen(datei, "xl/sharedStrings.xml", texte))
        for (pugi::xml_node si : texte.child("sst").children("si"))
            gemeinsam.push_back(textVon(si));
    const std::vector<Stil> stile = stileLesen(stileDoc);

    std::map<std::string, std::string> ziele;
    for (pugi::xml_node r : bezuege.child("Relationships").children("Relationship"))
        ziele[r.attribute("Id").value()] = r.attribute("Target").value();

    std::vector<XlsxBlatt> blaetter;
    for (pugi::xml_node s : mappe.child("workbook").child("sheets").children("sheet")) {
        XlsxBlatt blatt;
        blatt.name = s.attribute("name").value();
        pugi::xml_document doc;
        // An id with no relationship inserts an empty target, leaving the path as just "xl/", so
        // the whole read fails. Any unreadable sheet empties the result.
        if (!parsen(datei, "xl/" + ziele[s.attribute("r:id").value()], doc))
            return {};
        const pugi::xml_node ws = doc.child("worksheet");
        for (pugi::xml_node col : ws.child("cols").children("col"))
            for (int c = col.attribute("min").as_int(); c <= col.attribute("max").as_int(); ++c)
                blatt.breiten[static_cast<char>('A' + c - 1)] = col.attribute("width").as_double();
        for (pugi::xml_node m : ws.child("mergeCells").children("mergeCell"))
            blatt.verbunden.push_back(m.attribute("ref").value());
        for (pugi::xml_node row : ws.child("sheetData").children("row")) {
            for (pugi::xml_node c : row.children("c")) {
                XlsxZelle z;
                const std::string typ = c.attribute("t").value();
                const auto stil = static_cast<std::size_t>(c.attribute("s").as_int());
                if (stil < stile.size()) {
                    z.fett = stile[stil].fett;
                    z.rahmen = stile[stil].rahmen;
                    z.rechts = stile[stil].rechts;
                    z.schriftgroesse = stile[stil].groesse;
                    z.zahlformat = stile[stil].format;
                }
                // An index past the shared strings still marks the cell as text, with an empty
                // string.
                if (typ == "s") {
                    z.istText = true;
                    const auto i = static_cast<std::size_t>(c.child("v").text().as_int());
                    z.text = i < gemeinsam.size() ? gemeinsam[i] : "";
                } else if (typ == "inlineStr" || typ == "str") {
                    z.istText = true;
                    z.text = typ == "str" ? c.child("v").text().get() : textVon(c.child("is"));
                } else if (c.child("v")) {
                    z.zahl = c.child("v").text().as_double();
                    z.text = zahlText(z.zahl);
                }
                // When a reference appears twice, the later cell wins.
                blatt.zellen[c.attribute("r").value()] = z;
            }
        }
        blaetter.push_back(std::move(blatt));
    }
    return blaetter;
}

}  // namespace brax::test
