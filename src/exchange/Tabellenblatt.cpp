/*
 * Builds one worksheet in memory. Every writer goes through zelle, which creates the cell in the
 * row-ordered map on first use. A later write to the same place replaces the value, and zahl also
 * replaces the number format, while the bold, right and title flags stay as they were.
 */
#include "exchange/Tabellenblatt.h"

namespace brax {

void Tabellenblatt::titel(const std::string& text)
{
    this->text(1, 'A', text).titel = true;
    verbinden({1, 'A', 1, 'C'});
}

void Tabellenblatt::kopfzeile(int zeile, std::initializer_list<std::string> koepfe)
{
    char spalte = 'A';
    for (const std::string& kopf : koepfe)
        text(zeile, spalte++, kopf).fett = true;
}

void Tabellenblatt::breiten(std::initializer_list<double> breiten)
{
    char spalte = 'A';
    for (const double b : breiten)
        breite(spalte++, b);
}

void Tabellenblatt::breite(char spalte, double breite)
{
    // Widths are keyed by column index from 0 ('C' gives 2), the same column numbering the cell
    // keys use.
    breiten_[spalte - 'A'] = breite;
}

Zelle& Tabellenblatt::text(int zeile, char spalte, const std::string& text)
{
    Zelle& z = zelle(zeile, spalte);
    if (text.empty())
        z.wert = std::monostate{};
    else
        z.wert = text;
    return z;
}

Zelle& Tabellenblatt::zahl(int zeile, char spalte, double wert, Zahlformat format)
{
    Zelle& z = zelle(zeile, spalte);
    z.wert = wert;
    z.format = format;
    return z;
}

Zelle& Tabellenblatt::datum(int zeile, char spalte, Datum d)
{
    return zahl(zeile, spalte, d.tage, Zahlformat::Datum);
}

}  // namespace brax
