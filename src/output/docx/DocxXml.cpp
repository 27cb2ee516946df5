/*
 * Turns text and font settings into WordprocessingML fragments. xmlEscape makes arbitrary bytes
 * fit for XML, checking each UTF-8 sequence with sequenzLaenge. laufXml puts a text into a single
 * run, turning line feeds and tabs into break and tab elements. rPr supplies the font for runs and
 * paragraph marks, and absatzXml wraps runs in a paragraph with no spacing before or after.
 */
#include "output/docx/DocxXml.h"

namespace brax {

namespace {

// Length of the UTF-8 sequence starting at s[i], 0 when it is not valid.
std::size_t sequenzLaenge(std::string_view s, std::size_t i)
{
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;
    unsigned wert = 0;
    // ASCII is one byte. The lead-byte ranges below leave out 0x80–0xC1 and 0xF5 upward, which
    // cannot start a valid sequence.
    if (c < 0x80)
        return 1;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        wert = c & 0x1Fu;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        wert = c & 0x0Fu;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        wert = c & 0x07u;
    } else {
        return 0;
    }
    // A sequence cut off at the end of the text is invalid.
    if (i + n > s.size())
        return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const auto f = static_cast<unsigned char>(s[i + k]);
        if ((f & 0xC0) != 0x80)
            return 0;
        // Example: "ä" is C3 A4; the value starts as 3 and becomes (3 << 6) | 0x24 = 0xE4, so 2 is
        // returned.
        wert = (wert << 6) | (f & 0x3Fu);
    }
    // overlong forms, surrogates and code points XML does not allow
    const bool zuKurz = (n == 3 && wert < 0x800) || (n == 4 && wert < 0x10000);
    if (zuKurz || (wert >= 0xD800 && wert <= 0xDFFF) || wert == 0xFFFE || wert == 0xFFFF || wert > 0x10FFFF)
        return 0;
    return n;
}

}  // namespace

std::string xmlEscape(std::string_view text)
{
    std::string aus;
    aus.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const std::size_t n = sequenzLaenge(text, i);
        // An invalid byte becomes "?" and only one byte is skipped, so the next byte is examined
        // afresh: 0xFF then "a" gives "?a".
        if (n == 0) {
            aus += '?';
            ++i;
            continue;
        }
        // Valid multi-byte sequences are copied unchanged; only ASCII characters need escaping.
        if (n > 1) {
            aus.append(text.substr(i, n));
            i += n;
            continue;
        }
        ++i;
        switch (c) {
        case '&': aus += "&amp;"; break;
        case '<': aus += "&lt;"; break;
        case '>': aus += "&gt;"; break;
        case '"': aus += "&quot;"; break;
        case '\'': aus += "&apos;"; break;
        default:
            // Other control characters, carriage return among them, are dropped; tab and line feed
            // pass.
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n')
                aus += c;
        }
    }
    return aus;
}

}  // namespace brax

namespace brax {

namespace {

std::string rPr(const DocxSchrift& s)
{
    const std::string name = xmlEscape(s.name);
    // WordprocessingML sizes are in half points, so 10 points becomes "20".
    const std::string halbe = std::to_string(s.groesse * 2);
    // The name fills the ascii, hAnsi and cs font slots, and bold and size are also set for
    // complex-script text (bCs, szCs).
    return "<w:rPr><w:rFonts w:ascii=\"" + name + "\" w:hAnsi=\"" + name + "\" w:cs=\"" + name + "\"/>"
           + (s.fett ? "<w:b/><w:bCs/>" : "") + "<w:sz w:val=\"" + halbe + "\"/><w:szCs w:val=\"" + halbe
           + "\"/></w:rPr>";
}

const char* jc(DocxAusrichtung a)
{
    switch (a) {
    case DocxAusrichtung::Mitte: return "center";
    case DocxAusrichtung::Rechts: return "right";
    case DocxAusrichtung::Links: break;
    }
    // Links, and any value outside the enum, end here as "left".
    return "left";
}

}  // namespace

std::string laufXml(std::string_view text, const DocxSchrift& schrift)
{
    std::string r = "<w:r>" + rPr(schrift);
    std::string stueck;
    auto stueckAus = [&] {
        if (!stueck.empty())
            r += "<w:t xml:space=\"preserve\">" + xmlEscape(stueck) + "</w:t>";
        stueck.clear();
    };
    for (const char c : text) {
        // "a\nb" gives text "a", a break, then text "b", all in one run with one rPr. A carriage
        // return is dropped, so "\r\n" yields a single break.
        if (c == '\n' || c == '\t') {
            stueckAus();
            r += c == '\n' ? "<w:br/>" : "<w:tab/>";
        } else if (c != '\r') {
            stueck += c;
        }
    }
    stueckAus();
    return r + "</w:r>";
}

std::string absatzXml(const std::string& laeufe, DocxAusrichtung ausrichtung, const DocxSchrift& marke)
{
    // The paragraph has no spacing before or after, so line spacing comes from the fonts alone.
    return std::string("<w:p><w:pPr><w:spacing w:before=\"0\" w:after=\"0\"/><w:jc w:val=\"") + jc(ausrichtung) + "\"/>"
           + rPr(marke) + "</w:pPr>" + laeufe + "</w:p>";
}

std::string seitenumbruchXml()
{
    return "<w:p><w:r><w:br w:type=\"page\"/></w:r></w:p>";
}

}  // namespace brax
