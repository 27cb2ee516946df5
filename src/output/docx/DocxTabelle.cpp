/*
 * Holds a table as a grid of cell records and turns it into WordprocessingML. Each cell setter
 * goes through zelle(), which throws DocxFehler for any index outside the grid, so an edit is
 * range-checked before it touches zellen_, breiten_ or hoehen_. Widths and heights are kept in
 * twips, with 0 meaning unset. Horizontal merges live in each cell's spanne and vertical ones in
 * its senkrecht mark. xml() reads all of this at once: table properties, column grid, then the
 * rows, leaving out cells merged into their left neighbour.
 */
#include "output/docx/DocxTabelle.h"

#include <cmath>

namespace brax {

namespace {

int twips(double punkte)
{
    // Twenty twips to the point, rounded: 240 points give 4800, 10.55 gives 211.
    return static_cast<int>(std::lround(punkte * 20.0));
}

const char* const kRahmenSeiten[] = {"top", "left", "bottom", "right"};

std::string linien(const char* const* seiten, std::size_t n, bool an)
{
    // One border element per side name. With `an` each side gets the fixed single line; without it
    // each side gets val "nil", which removes that border.
    std::string s;
    for (std::size_t i = 0; i < n; ++i)
        s += std::string("<w:") + seiten[i]
             + (an ? " w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>" : " w:val=\"nil\"/>");
    return s;
}

}  // namespace

DocxTabelle::DocxTabelle(int zeilen, int spalten, DocxSchrift schrift)
    : spalten_(spalten)
    , schrift_(std::move(schrift))
    , breiten_(static_cast<std::size_t>(spalten > 0 ? spalten : 0))
{
    // Allowed are at least one row and 1 to 63 columns; anything else throws.
    if (zeilen < 1 || spalten < 1 || spalten > 63)
        throw DocxFehler("Eine Tabelle mit " + std::to_string(zeilen) + " Zeilen und " + std::to_string(spalten)
                         + " Spalten kann nicht angelegt werden.");
    // Rows from the constructor go through zeileAnfuegen too, so they match rows added later.
    for (int z = 0; z < zeilen; ++z)
        zeileAnfuegen();
}

int DocxTabelle::zeileAnfuegen()
{
    Zelle leer;
    leer.schrift = schrift_;
    // Each new row is spalten_ copies of an empty cell in the table's font. hoehen_ grows in step,
    // and xml() relies on both having the same length.
    zellen_.emplace_back(static_cast<std::size_t>(spalten_), leer);
    hoehen_.push_back(0);
    return zeilen();
}

DocxTabelle::Zelle& DocxTabelle::zelle(int zeile, int spalte)
{
    // This is the single range check every cell access relies on.
    if (zeile < 1 || zeile > zeilen() || spalte < 1 || spalte > spalten_)
        throw DocxFehler(
            "Die Tabellenzelle (" + std::to_string(zeile) + ", " + std::to_string(spalte) + ") gibt es nicht.");
    return zellen_[static_cast<std::size_t>(zeile - 1)][static_cast<std::size_t>(spalte - 1)];
}

void DocxTabelle::text(int zeile, int spalte, std::string_view text)
{
    zelle(zeile, spalte).text = text;
}
void DocxTabelle::schrift(int zeile, int spalte, const DocxSchrift& schrift)
{
    zelle(zeile, spalte).schrift = schrift;
}
void DocxTabelle::fett(int zeile, int spalte, bool fett)
{
    zelle(zeile, spalte).schrift.fett = fett;
}

void DocxTabelle::zeileFett(int zeile, bool fett)
{
    for (int s = 1; s <= spalten_; ++s)
        zelle(zeile, s).schrift.fett = fett;
}

void DocxTabelle::ausrichtung(int zeile, int spalte, DocxAusrichtung a)
{
    zelle(zeile, spalte).ausrichtung = a;
}

void DocxTabelle::spaltenAusrichtung(int spalte, DocxAusrichtung a)
{
    for (int z = 1; z <= zeilen(); ++z)
        zelle(z, spalte).ausrichtung = a;
}

void DocxTabelle::breite(int spalte, double punkte)
{
    // zelle(1, spalte) is called only for its range check; row 1 always exists, so in effect this
    // tests the column.
    zelle(1, spalte);
    breiten_[static_cast<std::size_t>(spalte - 1)] = twips(punkte);
}

void DocxTabelle::zeilenHoehe(int zeile, double punkte)
{
    // Range check only, through column 1 of the row.
    zelle(zeile, 1);
    hoehen_[static_cast<std::size_t>(zeile - 1)] = twips(punkte);
}

void DocxTabelle::zellRahmen(int zeile, int spalte, bool an)
{
    zelle(zeile, spalte).rahmen = an;
}
void DocxTabelle::schattieren(int zeile, int spalte, std::string_view farbe)
{
    zelle(zeile, spalte).farbe = farbe;
}

void DocxTabelle::verbinden(int zeile, int von, int bis)
{
    // Both ends are checked before anything is written, so a rejected call leaves the row
    // unchanged. A first cell with spanne 0 already lies inside another merge.
    Zelle& erste = zelle(zeile, von);
    zelle(zeile, bis);
    if (bis <= von || erste.spanne == 0)
        throw DocxFehler("Die Zellen " + std::to_string(von) + " bis " + std::to_string(bis) + " der Zeile "
                         + std::to_string(zeile) + " können nicht verbunden werden.");
    // Any cell in the range that is already a merge start (spanne above 1) or a continuation (0)
    // is refused. Merging 2..4 then gives cell 2 spanne 3, and cells 3 and 4 spanne 0.
    for (int s = von + 1; s <= bis; ++s)
        if (zelle(zeile, s).spanne != 1)
            throw DocxFehler(
                "Die Zelle (" + std::to_string(zeile) + ", " + std::to_string(s) + ") ist schon verbunden.");
    erste.spanne = bis - von + 1;
    for (int s = von + 1; s <= bis; ++s)
        zelle(zeile, s).spanne = 0;
}

void DocxTabelle::verbindenSenkrecht(int spalte, int von, int bis)
{
    // bis is checked here, and von is checked by the zelle call that writes it. Vertical marks
    // already in the range are overwritten.
    zelle(bis, spalte);
    if (bis <= von)
        throw DocxFehler(
            "Die Zeilen " + std::to_string(von) + " bis " + std::to_string(bis) + " können nicht verbunden werden.");
    zelle(von, spalte).senkrecht = Senkrecht::Anfang;
    for (int z = von + 1; z <= bis; ++z)
        zelle(z, spalte).senkrecht = Senkrecht::Weiter;
}

int DocxTabelle::breiteTwips(int spalte, int spanne) const
{
    // Adds up the widths of the columns the cell covers: 2400 and 2400 with spanne 2 give 4800.
    // Any unset column in the span returns 0, so the cell falls back to auto width.
    int summe = 0;
    for (int s = spalte; s < spalte + spanne; ++s) {
        const int b = breiten_[static_cast<std::size_t>(s - 1)];
        if (b == 0)
            return 0;
        summe += b;
    }
    return summe;
}

std::string DocxTabelle::zelleXml(const Zelle& z, int spalte) const
{
    // The properties are appended in the order the WordprocessingML schema lists them (width,
    // span, vertical merge, borders, shading); keep that order when adding one.
    std::string tcPr = "<w:tcPr>";
    const int b = breiteTwips(spalte, z.spanne);
    tcPr += b > 0 ? "<w:tcW w:w=\"" + std::to_string(b) + "\" w:type=\"dxa\"/>" : "<w:tcW w:w=\"0\" w:type=\"auto\"/>";
    if (z.spanne > 1)
        tcPr += "<w:gridSpan w:val=\"" + std::to_string(z.spanne) + "\"/>";
    if (z.senkrecht == Senkrecht::Anfang)
        tcPr += "<w:vMerge w:val=\"restart\"/>";
    else if (z.senkrecht == Senkrecht::Weiter)
        tcPr += "<w:vMerge/>";
    // A cell without borders sets all four sides to nil and so hides the table's lines around it.
    // A cell with borders writes nothing and keeps the table's.
    if (!z.rahmen)
        tcPr += "<w:tcBorders>" + linien(kRahmenSeiten, 4, false) + "</w:tcBorders>";
    if (!z.farbe.empty())
        tcPr += "<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"" + xmlEscape(z.farbe) + "\"/>";
    tcPr += "</w:tcPr>";
    // An empty text gives a paragraph with no run; the paragraph mark still carries the cell font.
    const std::string laeufe = z.text.empty() ? std::string{} : laufXml(z.text, z.schrift);
    return "<w:tc>" + tcPr + absatzXml(laeufe, z.ausrichtung, z.schrift) + "</w:tc>";
}

std::string DocxTabelle::xml() const
{
    static const char* const alle[] = {"top", "left", "bottom", "right", "insideH", "insideV"};
    // A total width and fixed layout are written only when every column has a width; one unset
    // column switches the whole table to auto.
    bool alleBreiten = true;
    int gesamt = 0;
    for (const int b : breiten_) {
        alleBreiten = alleBreiten && b > 0;
        gesamt += b;
    }
    std::string x = "<w:tbl><w:tblPr>";
    x += alleBreiten ? "<w:tblW w:w=\"" + std::to_string(gesamt) + "\" w:type=\"dxa\"/>"
                     : std::string("<w:tblW w:w=\"0\" w:type=\"auto\"/>");
    x += "<w:tblBorders>" + linien(alle, 6, rahmen_) + "</w:tblBorders>";
    if (alleBreiten)
        x += "<w:tblLayout w:type=\"fixed\"/>";
    x += "<w:tblCellMar><w:left w:w=\"57\" w:type=\"dxa\"/><w:right w:w=\"57\" w:type=\"dxa\"/></w:tblCellMar>";
    x += "<w:tblLook w:val=\"0000\"/></w:tblPr><w:tblGrid>";
    for (const int b : breiten_)
        x += "<w:gridCol w:w=\"" + std::to_string(b > 0 ? b : 1000) + "\"/>";
    x += "</w:tblGrid>";
    for (std::size_t z = 0; z < zellen_.size(); ++z) {
        x += "<w:tr>";
        // A row height is written only when one was set; "atLeast" lets longer content grow the
        // row.
        if (hoehen_[z] > 0)
            x += "<w:trPr><w:trHeight w:val=\"" + std::to_string(hoehen_[z]) + "\" w:hRule=\"atLeast\"/></w:trPr>";
        for (std::size_t s = 0; s < zellen_[z].size(); ++s)
            if (zellen_[z][s].spanne > 0)
                x += zelleXml(zellen_[z][s], static_cast<int>(s + 1));
        x += "</w:tr>";
    }
    return x + "</w:tbl>";
}

}  // namespace brax
