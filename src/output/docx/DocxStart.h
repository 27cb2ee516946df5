#pragma once

#include "output/docx/DocxDokument.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brax {

class Sitzung;
class Statistik;
struct LigaDaten;

// What every document writer works with: the league, the engine and the
// document it appends to.
struct WordKontext {
    Sitzung& sitzung;
    Statistik& stat;
    DocxDokument& doc;

    const LigaDaten& liga() const;
};

// The template of the statistics documents: nothing when WordTemplate is off
// or no file is there. WordTemplatePfad names it; for a path ending in ".doc"
// the ".docx" beside it is taken first, since only that format can be read.
std::optional<std::filesystem::path> wordVorlage(const LigaDaten& liga);

// A new document, from the template when `mitVorlage` and there is one; the
// cursor at a new paragraph in "Arial" 10.
DocxDokument wordStart(const LigaDaten& liga, bool mitVorlage);

// The league heading; left out in a document from the template unless
// WordBriefkopf is on.
void wordKopf(DocxDokument& doc, const LigaDaten& liga);

// A title line in "Arial" bold, then "Arial" 10 regular again.
void wordTitel(DocxDokument& doc, std::string_view text, int groesse = 12);

// Name, followed for a team number above 1 by a blank and the numeral.
std::string wordTeamName(const LigaDaten& liga, int team);

// The schedule's number of fixture (half, nr): SpielNrPrefix + SpielNr with
// SpielNummern, else the number counted over both halves.
std::string wordSpielNummer(const LigaDaten& liga, int half, int nr);

// A difference with "+" before a positive value.
std::string wordDifferenz(int d);

struct WordSpalte {
    double breite;  // points
    DocxAusrichtung ausrichtung = DocxAusrichtung::Links;
};
struct WordKopfZelle {
    std::string text;
    int spanne = 1;  // columns the heading stands over
};

// A table with a bold, shaded header row that grows row by row.
class WordTabellenSchreiber {
public:
    WordTabellenSchreiber(
        DocxDokument& doc, std::vector<WordSpalte> spalten, const std::vector<WordKopfZelle>& kopf, int groesse = 9);
    // A row of cell texts; missing texts leave cells empty. Returns the row number.
    int zeile(const std::vector<std::string>& texte);
    DocxTabelle& tabelle() { return tabelle_; }

private:
    std::vector<WordSpalte> spalten_;
    DocxTabelle& tabelle_;
};

}  // namespace brax
