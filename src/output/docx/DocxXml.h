#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace brax {

// A failure while a document is made or saved; its text is shown to the user.
struct DocxFehler : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class DocxAusrichtung { Links, Mitte, Rechts };

struct DocxSchrift {
    std::string name = "Arial";
    int groesse = 10;  // points
    bool fett = false;
    bool operator==(const DocxSchrift&) const = default;
};

// Text as XML character data or attribute value: & < > " ' escaped, bytes
// that are not valid UTF-8 replaced by "?", and the control characters XML
// cannot carry dropped (tab and line feed stay; the caller decides on them).
std::string xmlEscape(std::string_view text);

// One run (w:r) of text in a font; "\n" becomes a line break, "\t" a tab.
// Blanks are kept as they are: fixed-pitch lines rely on them.
std::string laufXml(std::string_view text, const DocxSchrift& schrift);

// One paragraph (w:p) around runs; the paragraph mark carries `marke`, so an
// empty paragraph is as high as a line in that font.
std::string absatzXml(const std::string& laeufe, DocxAusrichtung ausrichtung, const DocxSchrift& marke);

// The page break paragraph.
std::string seitenumbruchXml();

}  // namespace brax
