/*
 * Parses a saved .docx back into simple structures for assertions. DocxInhalt reads the package
 * with docxLesen and parses word/document.xml. It then walks the body's direct children, turning
 * paragraphs into DocxElement via absatzLesen and tables via tabelleLesen. The query methods are
 * plain filters over that one ordered list. Formatting is taken from the first run of a paragraph
 * or cell only, so later runs cannot change what a test sees.
 */
#pragma once

// Reads a written .docx back: the body of word/document.xml as paragraphs
// and tables in their order.

#include "output/docx/DocxPaket.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace brax::test {

struct DocxZelle {
    std::string text;
    // gridSpan; 1 when the cell has none.
    int spanne = 1;
    std::string vMerge;  // "", "restart" or "continue"
    int breite = 0;  // twips
    // The w:fill of the cell shading, empty when unshaded.
    std::string farbe;
    bool fett = false;
};

struct DocxElement {
    bool istTabelle = false;
    std::string text;  // paragraph text ("\n" for line breaks)
    bool fett = false;  // of the paragraph's first run
    int halbpunkte = 0;  // size of the first run
    std::string schrift;  // font of the first run
    std::string ausrichtung;
    bool seitenumbruch = false;
    // One width per gridCol in twips.
    std::vector<int> spalten;  // gridCol widths
    // Cells per row in document order; merged-away columns have no entry.
    std::vector<std::vector<DocxZelle>> zeilen;
    // One w:trHeight per row, 0 when the row sets none.
    std::vector<int> hoehen;

    // The texts of a table's row.
    std::vector<std::string> zeile(std::size_t z) const
    {
        std::vector<std::string> t;
        for (const DocxZelle& c : zeilen.at(z))
            t.push_back(c.text);
        return t;
    }
};

// The texts of a table's column s, the header row left out.
inline std::vector<std::string> spalte(const DocxElement& tab, std::size_t s)
{
    std::vector<std::string> t;
    // Uses at(s) so a row shorter than the column index fails loudly instead of reading past its
    // end.
    for (std::size_t z = 1; z < tab.zeilen.size(); ++z)
        t.push_back(tab.zeilen[z].at(s).text);
    return t;
}

inline std::string knotenText(pugi::xml_node n)
{
    // Collects text depth-first. A page break adds nothing, so it never shows in a paragraph's
    // text, while other w:br become "\n". Property nodes are skipped so their values cannot leak
    // into the text.
    std::string s;
    for (pugi::xml_node k : n.children()) {
        const std::string name = k.name();
        if (name == "w:t")
            s += k.text().get();
        else if (name == "w:br" && std::string(k.attribute("w:type").value()) != "page")
            s += "\n";
        else if (name == "w:tab")
            s += "\t";
        else if (name != "w:pPr" && name != "w:rPr" && name != "w:tcPr")
            s += knotenText(k);
    }
    return s;
}

inline DocxElement absatzLesen(pugi::xml_node p)
{
    DocxElement e;
    e.text = knotenText(p);
    e.ausrichtung = p.child("w:pPr").child("w:jc").attribute("w:val").value();
    const pugi::xml_node r = p.child("w:r");
    const pugi::xml_node rPr = r.child("w:rPr");
    // Only the first run is looked at; if it has no w:rPr, all three fields stay false, 0 and
    // empty.
    e.fett = static_cast<bool>(rPr.child("w:b"));
    e.halbpunkte = rPr.child("w:sz").attribute("w:val").as_int();
    e.schrift = rPr.child("w:rFonts").attribute("w:ascii").value();
    // A page break counts only when it sits in the paragraph's first run.
    e.seitenumbruch = std::string(r.child("w:br").attribute("w:type").value()) == "page";
    return e;
}

inline DocxElement tabelleLesen(pugi::xml_node t)
{
    DocxElement e;
    e.istTabelle = true;
    for (pugi::xml_node g : t.child("w:tblGrid").children("w:gridCol"))
        e.spalten.push_back(g.attribute("w:w").as_int());
    for (pugi::xml_node tr : t.children("w:tr")) {
        e.hoehen.push_back(tr.child("w:trPr").child("w:trHeight").attribute("w:val").as_int());
        std::vector<DocxZelle> zeile;
        for (pugi::xml_node tc : tr.children("w:tc")) {
            DocxZelle z;
            const pugi::xml_node tcPr = tc.child("w:tcPr");
            z.text = knotenText(tc);
            // A missing gridSpan means the cell covers one column.
            z.spanne = tcPr.child("w:gridSpan") ? tcPr.child("w:gridSpan").attribute("w:val").as_int() : 1;
            if (const pugi::xml_node v = tcPr.child("w:vMerge"))
                z.vMerge = v.attribute("w:val") ? v.attribute("w:val").value() : "continue";
            z.breite = tcPr.child("w:tcW").attribute("w:w").as_int();
            z.farbe = tcPr.child("w:shd").attribute("w:fill").value();
            // Bold is taken from the first run of the cell's first paragraph.
            z.fett = static_cast<bool>(tc.child("w:p").child("w:r").child("w:rPr").child("w:b"));
            zeile.push_back(z);
        }
        e.zeilen.push_back(zeile);
    }
    return e;
}

struct DocxInhalt {
    DocxTeile teile;
    pugi::xml_document dokument;
    std::vector<DocxElement> elemente;

    explicit DocxInhalt(const std::filesystem::path& datei)
        : teile(docxLesen(datei))
    {
        const std::string& xml = teil("word/document.xml");
        const pugi::xml_parse_result ok
            = dokument.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata);
        EXPECT_TRUE(ok) << ok.description();
        // Only direct children of w:body are read, so paragraphs inside table cells are not listed
        // as elements.
        for (pugi::xml_node k : dokument.child("w:document").child("w:body").children()) {
            const std::string name = k.name();
            if (name == "w:p")
                elemente.push_back(absatzLesen(k));
            else if (name == "w:tbl")
                elemente.push_back(tabelleLesen(k));
        }
    }

    const std::string& teil(const std::string& name) const
    {
        for (const auto& [n, inhalt] : teile)
            if (n == name)
                return inhalt;
        // A missing part records a test failure but returns an empty string, so the caller can go
        // on and report further mismatches.
        static const std::string leer;
        ADD_FAILURE() << "kein Teil " << name;
        return leer;
    }
    bool hatTeil(const std::string& name) const
    {
        for (const auto& t : teile)
            if (t.first == name)
                return true;
        return false;
    }

    // The non-empty paragraph texts in order.
    std::vector<std::string> texte() const
    {
        std::vector<std::string> t;
        for (const DocxElement& e : elemente)
            if (!e.istTabelle && !e.text.empty())
                t.push_back(e.text);
        return t;
    }
    bool hatAbsatz(const std::string& text) const
    {
        for (const DocxElement& e : elemente)
            if (!e.istTabelle && e.text == text)
                return true;
        return false;
    }
    std::vector<const DocxElement*> tabellen() const
    {
        // The pointers point into elemente and stay valid only as long as this DocxInhalt lives.
        std::vector<const DocxElement*> t;
        for (const DocxElement& e : elemente)
            if (e.istTabelle)
                t.push_back(&e);
        return t;
    }
    // Paragraph texts and "<Tabelle>" in body order, empty paragraphs left out.
    std::vector<std::string> folge() const
    {
        std::vector<std::string> t;
        for (const DocxElement& e : elemente)
            if (e.istTabelle)
                t.push_back("<Tabelle>");
            else if (!e.text.empty())
                t.push_back(e.text);
        return t;
    }
};

}  // namespace brax::test
