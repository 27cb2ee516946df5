#pragma once

#include "core/Datum.h"

#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace brax {

// How a number cell is shown.
enum class Zahlformat {
    Standard,
    Datum,  // the day number as dd.mm.yyyy
    Vorzeichen,  // "+" before a positive value
};

struct Zelle {
    // Text stays text: a result such as "9:5" or a phone number is never read as a number or date.
    std::variant<std::monostate, std::string, double> wert;
    Zahlformat format = Zahlformat::Standard;
    bool fett = false;
    bool rechts = false;
    bool titel = false;  // the sheet title's large font
};

// A cell range in spreadsheet terms: rows from 1, columns 'A'...
struct Bereich {
    int zeile1;
    char spalte1;
    int zeile2;
    char spalte2;
};

// One worksheet as the spreadsheet writer lays it out.
class Tabellenblatt {
public:
    explicit Tabellenblatt(std::string name)
        : name_(std::move(name))
    {
    }

    // The title in A1 over the merged cells A1:C1.
    void titel(const std::string& text);
    // Bold column heads from column A on.
    void kopfzeile(int zeile, std::initializer_list<std::string> koepfe);
    // Widths of the columns from A on.
    void breiten(std::initializer_list<double> breiten);
    void breite(char spalte, double breite);

    // An empty text leaves the cell empty.
    Zelle& text(int zeile, char spalte, const std::string& text);
    Zelle& zahl(int zeile, char spalte, double wert, Zahlformat format = Zahlformat::Standard);
    Zelle& datum(int zeile, char spalte, Datum d);
    void verbinden(Bereich b) { verbunden_.push_back(b); }
    // Thin lines around and between all cells of the range.
    void rahmen(Bereich b) { rahmen_.push_back(b); }

    const std::string& name() const { return name_; }
    // Cells by (row, column index from 0), in row order.
    const std::map<std::pair<int, int>, Zelle>& zellen() const { return zellen_; }
    const std::vector<Bereich>& verbunden() const { return verbunden_; }
    const std::vector<Bereich>& umrandet() const { return rahmen_; }
    const std::map<int, double>& spaltenBreiten() const { return breiten_; }

private:
    Zelle& zelle(int zeile, char spalte) { return zellen_[{zeile, spalte - 'A'}]; }

    std::string name_;
    std::map<std::pair<int, int>, Zelle> zellen_;
    std::vector<Bereich> verbunden_;
    std::vector<Bereich> rahmen_;
    std::map<int, double> breiten_;
};

}  // namespace brax
