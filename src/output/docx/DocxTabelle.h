#pragma once

#include "output/docx/DocxXml.h"

#include <string>
#include <string_view>
#include <vector>

namespace brax {

// A table of a document. Rows and columns count from 1, as the word
// processor counts them; an index outside the table throws DocxFehler.
class DocxTabelle {
public:
    DocxTabelle(int zeilen, int spalten, DocxSchrift schrift);

    int zeilen() const { return static_cast<int>(zellen_.size()); }
    int spalten() const { return spalten_; }

    // The cell's text in the table's font unless set otherwise; "\n" breaks the line.
    void text(int zeile, int spalte, std::string_view text);
    void schrift(int zeile, int spalte, const DocxSchrift& schrift);
    void fett(int zeile, int spalte, bool fett);
    // Every cell of a row.
    void zeileFett(int zeile, bool fett = true);
    void ausrichtung(int zeile, int spalte, DocxAusrichtung a);
    // The alignment of one column in every row.
    void spaltenAusrichtung(int spalte, DocxAusrichtung a);

    void breite(int spalte, double punkte);
    void zeilenHoehe(int zeile, double punkte);
    // Whole table: single lines around and between the cells, or none.
    void rahmen(bool an) { rahmen_ = an; }
    // One cell without (or with) its four lines.
    void zellRahmen(int zeile, int spalte, bool an);
    // Background of a cell, as six hex digits "RRGGBB".
    void schattieren(int zeile, int spalte, std::string_view farbe);
    // Cells von..bis of a row become one; the first keeps its text.
    void verbinden(int zeile, int von, int bis);
    // Cells of a column in rows von..bis become one.
    void verbindenSenkrecht(int spalte, int von, int bis);
    // A new last row in the table's font; returns its number.
    int zeileAnfuegen();

    std::string xml() const;

private:
    enum class Senkrecht { Nein, Anfang, Weiter };
    struct Zelle {
        std::string text;
        DocxSchrift schrift;
        DocxAusrichtung ausrichtung = DocxAusrichtung::Links;
        std::string farbe;
        bool rahmen = true;
        int spanne = 1;  // 0: part of the cell to its left
        Senkrecht senkrecht = Senkrecht::Nein;
    };

    Zelle& zelle(int zeile, int spalte);
    std::string zelleXml(const Zelle& z, int spalte) const;
    int breiteTwips(int spalte, int spanne) const;

    int spalten_;
    DocxSchrift schrift_;
    std::vector<std::vector<Zelle>> zellen_;
    std::vector<int> breiten_;  // twips, 0 = not set
    std::vector<int> hoehen_;
    bool rahmen_ = true;
};

}  // namespace brax
