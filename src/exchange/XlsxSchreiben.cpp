/*
 * Writes Tabellenblatt objects as an .xlsx file through libxlsxwriter. xlsxSchreiben opens the
 * workbook, and blattSchreiben writes each sheet's column widths, then its merged ranges, then its
 * remaining cells. Formate gives out one lxw_format per distinct style and reuses it across all
 * sheets. Bordered ranges are expanded to single places so that empty bordered places still
 * receive their lines. The first error stops further sheets, but the workbook is still closed.
 */
#include "exchange/XlsxSchreiben.h"

#include <map>
#include <set>
#include <tuple>
#include <xlsxwriter.h>

namespace brax {

namespace {

using Stil = std::tuple<bool, bool, bool, Zahlformat, bool>;  // bold, right, title, number format, border

class Formate {
public:
    explicit Formate(lxw_workbook* wb)
        : wb_(wb)
    {
    }

    // A cell with no bold, alignment, title, number format or border gets a null format, which is
    // the library default. Every other combination is cached, so each style is added to the
    // workbook only once.
    lxw_format* format(const Zelle& z, bool rahmen)
    {
        const Stil stil{z.fett, z.rechts, z.titel, z.format, rahmen};
        if (stil == Stil{false, false, false, Zahlformat::Standard, false})
            return nullptr;
        auto it = cache_.find(stil);
        if (it != cache_.end())
            return it->second;
        lxw_format* f = workbook_add_format(wb_);
        if (z.fett)
            format_set_bold(f);
        if (z.rechts)
            format_set_align(f, LXW_ALIGN_RIGHT);
        if (z.titel)
            format_set_font_size(f, 16);
        if (z.format == Zahlformat::Datum)
            format_set_num_format(f, "dd.mm.yyyy");
        else if (z.format == Zahlformat::Vorzeichen)
            format_set_num_format(f, "+0;-0;0");
        if (rahmen)
            format_set_border(f, LXW_BORDER_THIN);
        cache_.emplace(stil, f);
        return f;
    }

private:
    lxw_workbook* wb_;
    std::map<Stil, lxw_format*> cache_;
};

using Ort = std::pair<int, int>;  // row from 1, column from 0

// Expands the ranges to every place they cover; a place in overlapping ranges appears once. For
// example {3,'A',4,'B'} gives (3,0), (3,1), (4,0) and (4,1).
std::set<Ort> flaeche(const std::vector<Bereich>& bereiche)
{
    std::set<Ort> orte;
    for (const Bereich& b : bereiche)
        for (int r = b.zeile1; r <= b.zeile2; ++r)
            for (int c = b.spalte1 - 'A'; c <= b.spalte2 - 'A'; ++c)
                orte.insert({r, c});
    return orte;
}

lxw_error zelleSchreiben(lxw_worksheet* ws, Ort ort, const Zelle& z, lxw_format* f)
{
    // Rows counted from 1 become the library's rows from 0. Columns are already counted from 0.
    const auto r = static_cast<lxw_row_t>(ort.first - 1);
    const auto c = static_cast<lxw_col_t>(ort.second);
    if (const auto* text = std::get_if<std::string>(&z.wert))
        return worksheet_write_string(ws, r, c, text->c_str(), f);
    if (const auto* zahl = std::get_if<double>(&z.wert))
        return worksheet_write_number(ws, r, c, *zahl, f);
    // A cell with no value is written as blank only when it has a format, so bordered gaps still
    // show their lines. Otherwise nothing is written.
    return f ? worksheet_write_blank(ws, r, c, f) : LXW_NO_ERROR;
}

lxw_error blattSchreiben(lxw_workbook* wb, Formate& formate, const Tabellenblatt& blatt)
{
    lxw_worksheet* ws = workbook_add_worksheet(wb, blatt.name().c_str());
    if (!ws)
        return LXW_ERROR_PARAMETER_VALIDATION;
    // The width keys are column indices from 0, as the library expects.
    for (const auto& [spalte, breite] : blatt.spaltenBreiten()) {
        const auto c = static_cast<lxw_col_t>(spalte);
        if (const lxw_error e = worksheet_set_column(ws, c, c, breite, nullptr))
            return e;
    }
    const std::set<Ort> umrandet = flaeche(blatt.umrandet());
    const std::set<Ort> verbunden = flaeche(blatt.verbunden());
    // This empty default cell answers lookups for bordered places that hold no cell.
    const Zelle leer;
    const auto zelleAn = [&](Ort ort) -> const Zelle& {
        const auto it = blatt.zellen().find(ort);
        return it == blatt.zellen().end() ? leer : it->second;
    };
    // Each range is merged with an empty string. The top-left cell's value is then written into
    // the same place with the same format, so the merged area shows that value.
    for (const Bereich& b : blatt.verbunden()) {
        const Ort erste{b.zeile1, b.spalte1 - 'A'};
        const Zelle& z = zelleAn(erste);
        lxw_format* f = formate.format(z, umrandet.count(erste) > 0);
        if (const lxw_error e
            = worksheet_merge_range(ws, static_cast<lxw_row_t>(b.zeile1 - 1), static_cast<lxw_col_t>(b.spalte1 - 'A'),
                static_cast<lxw_row_t>(b.zeile2 - 1), static_cast<lxw_col_t>(b.spalte2 - 'A'), "", f))
            return e;
        if (const lxw_error e = zelleSchreiben(ws, erste, z, f))
            return e;
    }
    // The places to write are all stored cells plus every bordered place, taken in row order from
    // the set.
    std::set<Ort> orte = umrandet;
    for (const auto& [ort, zelle] : blatt.zellen())
        orte.insert(ort);
    for (const Ort& ort : orte) {
        // Places inside a merged range were already written with the range, and writing them again
        // would break up the merge.
        if (verbunden.count(ort))
            continue;
        const Zelle& z = zelleAn(ort);
        if (const lxw_error e = zelleSchreiben(ws, ort, z, formate.format(z, umrandet.count(ort) > 0)))
            return e;
    }
    return LXW_NO_ERROR;
}

}  // namespace

std::string xlsxSchreiben(const std::filesystem::path& datei, const std::vector<Tabellenblatt>& blaetter)
{
    lxw_workbook* wb = workbook_new(datei.c_str());
    if (!wb)
        return "Die Arbeitsmappe konnte nicht angelegt werden.";
    Formate formate(wb);
    lxw_error fehler = LXW_NO_ERROR;
    for (const Tabellenblatt& blatt : blaetter) {
        fehler = blattSchreiben(wb, formate, blatt);
        if (fehler != LXW_NO_ERROR)
            break;
    }
    // Closing writes the file; it also frees the workbook after an error.
    const lxw_error schliessen = workbook_close(wb);
    if (fehler == LXW_NO_ERROR)
        fehler = schliessen;
    return fehler == LXW_NO_ERROR ? std::string() : std::string(lxw_strerror(fehler));
}

}  // namespace brax
