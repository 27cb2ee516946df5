#pragma once

#include "output/docx/DocxPaket.h"
#include "output/docx/DocxTabelle.h"
#include "output/docx/DocxXml.h"

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brax {

// A word-processor document built in memory through a cursor at its end, as
// a user types: text goes into the current paragraph in the current font,
// the alignment holds for the current paragraph and the ones after it, a
// table is put in before the current paragraph. Saved as a .docx file.
class DocxDokument {
public:
    DocxDokument();
    // A document that starts with the body of a template; throws DocxFehler
    // when the template cannot be read.
    static DocxDokument ausVorlage(const std::filesystem::path& vorlage);

    bool ausVorlage() const { return vorlage_.has_value(); }

    // Font of what follows.
    void schrift(std::string name, int groesse, bool fett = false);
    void schriftart(std::string name) { schrift_.name = std::move(name); }
    void groesse(int punkte) { schrift_.groesse = punkte; }
    void fett(bool an) { schrift_.fett = an; }
    const DocxSchrift& schrift() const { return schrift_; }
    void ausrichtung(DocxAusrichtung a);

    // Types text into the current paragraph; "\n" inside starts a new paragraph.
    void schreiben(std::string_view text);
    // Ends the current paragraph and starts a new one.
    void absatz();
    // Text and paragraph end.
    void zeile(std::string_view text)
    {
        schreiben(text);
        absatz();
    }
    void seitenumbruch();
    // A table before the current paragraph, its cells in the current font.
    // The reference stays valid as long as the document lives.
    DocxTabelle& tabelle(int zeilen, int spalten);

    // The body elements (paragraphs and tables) as XML.
    std::string koerperXml() const;
    // Every part of the package.
    DocxTeile teile() const;
    // Writes the .docx atomically; throws DocxFehler.
    void speichern(const std::filesystem::path& ziel) const;

private:
    struct Absatz {
        std::string laeufe;  // run XML
        DocxAusrichtung ausrichtung = DocxAusrichtung::Links;
        DocxSchrift marke;
    };
    enum class Art { Absatz, Tabelle, Umbruch };
    struct Block {
        Art art;
        std::size_t index;  // into absaetze_ or tabellen_
    };

    Absatz& aktuell() { return absaetze_.back(); }
    void neuerAbsatz();

    DocxSchrift schrift_;
    std::vector<Absatz> absaetze_;
    std::deque<DocxTabelle> tabellen_;
    std::vector<Block> bloecke_;  // the current paragraph is always the last block
    std::optional<DocxTeile> vorlage_;
};

}  // namespace brax
