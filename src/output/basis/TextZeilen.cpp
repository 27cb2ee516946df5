/*
 * Formatting helpers for the fixed-pitch text view. Widths are measured in UTF-8 characters, so an
 * umlaut pads like one column. Numbers get blanks and signs that line them up in columns, and
 * names are shortened or given a team numeral. ligaKopf writes the heading lines into a TextBlatt
 * and sets a font before each group, since every line keeps the font that is current when it is
 * added. alsText flattens the collected lines.
 */
#include "output/basis/TextZeilen.h"

#include "core/LigaDaten.h"
#include "core/TeamAnzeige.h"

namespace brax {

std::size_t zeichenZahl(std::string_view utf8)
{
    std::size_t n = 0;
    // Counts every byte that is not a continuation byte (10xxxxxx): "ü" is two bytes but counts
    // once.
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

std::string auffuellen(std::string text, std::size_t w)
{
    const std::size_t n = zeichenZahl(text);
    if (n < w)
        text.append(w - n, ' ');
    return text;
}

std::string rechtsBuendig(const std::string& text, std::size_t w)
{
    const std::size_t n = zeichenZahl(text);
    return n < w ? std::string(w - n, ' ') + text : text;
}

std::string mitBlankUnter10(int n)
{
    // Negative values are below 10 too and also get the blank.
    return (n < 10 ? " " : "") + std::to_string(n);
}

std::string vorzeichen(int d)
{
    if (d > 0)
        return "+" + std::to_string(d);
    // Zero gets a blank so it is as wide as "+1" or "-1".
    if (d == 0)
        return " 0";
    return std::to_string(d);
}

std::string differenzBreit(int d)
{
    std::string s = vorzeichen(d);
    // Pads to four characters for any value from -999 to 999: 5 gives "+5", then " +5", then "
    // +5"; -42 gives " -42"; 0 gives "   0".
    if (d >= -9 && d <= 9)
        s = " " + s;
    if (d >= -99 && d <= 99)
        s = " " + s;
    return s;
}

std::string kurzName(const LigaDaten& liga, int spielerId)
{
    const SpielerEintrag& s = liga.Spieler[static_cast<std::size_t>(spielerId)];
    std::string vor = s.Vorname.text();
    // two characters, not two bytes
    std::size_t ende = 0;
    // Each step takes one lead byte and then all continuation bytes after it; a one-letter or
    // empty first name yields what there is.
    for (int zeichen = 0; zeichen < 2 && ende < vor.size(); ++zeichen) {
        ++ende;
        while (ende < vor.size() && (static_cast<unsigned char>(vor[ende]) & 0xC0) == 0x80)
            ++ende;
    }
    return vor.substr(0, ende) + ". " + s.Nachname.text();
}

std::string textTeamName(const LigaDaten& liga, int team)
{
    const TeamEintrag& t = liga.Teams[static_cast<std::size_t>(team)];
    // For team number 1 the numeral is empty, so the result still ends with the blank.
    const std::string numeral = t.TeamNr > 1 ? teamNumeral(t.TeamNr, liga.Nummerierung) : std::string{};
    return t.Name.text() + " " + numeral;
}

void ligaKopf(TextBlatt& blatt, const LigaDaten& liga)
{
    blatt.schrift("Arial", 20, true, Ausrichtung::Mitte);
    blatt.leer();
    blatt.zeile(liga.Region.text());
    blatt.schrift("Arial", 16, true, Ausrichtung::Mitte);
    blatt.zeile(liga.Liga.text());
    const Anschrift& a = liga.Staffelleiter;
    blatt.schrift("Arial", 12, true, Ausrichtung::Mitte);
    blatt.zeile(
        "Staffelleiter : " + a.Vorname.text() + " " + a.Name.text() + ", " + a.Strasse.text() + ", " + a.PlzOrt.text());
    std::string kontakt;
    // Adds a labelled part only when its value is not empty, with a comma before all but the
    // first. The later labels bring their own leading blank, so with Tel and Fax given the line
    // reads "Tel: x, Fax: y", and without Tel it starts with " Fax: ".
    auto teil = [&](const char* vor, const std::string& wert) {
        if (wert.empty())
            return;
        if (!kontakt.empty())
            kontakt += ",";
        kontakt += vor + wert;
    };
    teil("Tel: ", a.Telefon.text());
    teil(" Fax: ", a.Fax.text());
    teil(" Mobil: ", a.Mobil.text());
    teil(" Email: ", a.Email.text());
    teil(" Internet: ", liga.Homepage.text());
    blatt.schrift("Arial", 10, true, Ausrichtung::Mitte);
    blatt.zeile(kontakt);
    blatt.leer();
}

std::string alsText(const std::vector<TextZeile>& zeilen)
{
    std::string s;
    for (const TextZeile& z : zeilen)
        s += z.text + "\n";
    return s;
}

}  // namespace brax
