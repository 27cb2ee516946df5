#pragma once

#include "core/Datum.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace brax {

// A failure while a PDF is made; what() is the German text shown to the user.
class PdfFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class PdfAusrichtung { Links = 0, Mitte = 1, Rechts = 2, Block = 3 };

struct PdfSchrift {
    double groesse;
    bool fett;
};

// The text styles of the documents: 0 = 16 pt bold, 1 = 12 pt, 2 = 12 pt bold,
// 3 = 10 pt, 4 = 11 pt.
PdfSchrift pdfStil(int stil);

// Whether the writer can place the file as a JPEG picture.
bool pdfJpegLesbar(const std::filesystem::path& pfad);

// The report's document information.
struct PdfBericht {
    std::string titel;
    std::string autor;
    std::string ersteller;
    std::string thema;
    Datum erstellt;
};

// Writes A4 pages of text items, grey bars and one JPEG. Coordinates are
// points with the origin at the top left of the page. Every libharu failure
// becomes a PdfFehler; nothing is written under the target name until the
// whole document is complete.
class PdfDokument {
public:
    static constexpr double kSeitenHoehe = 841.89;

    explicit PdfDokument(const PdfBericht& bericht);
    ~PdfDokument();
    PdfDokument(const PdfDokument&) = delete;
    PdfDokument& operator=(const PdfDokument&) = delete;

    // One line of UTF-8 text whose box starts at (links, oben) and is `breite`
    // wide; the alignment places it in that box. A single line has no
    // following line, so justified text is set flush left. Size 0 draws nothing.
    void text(std::string_view utf8, double links, double oben, double breite, PdfSchrift schrift,
        PdfAusrichtung ausrichtung = PdfAusrichtung::Links);
    // A bar in light grey (RGB 224,224,224) without outline, drawn under the text.
    void balken(double links, double oben, double breite, double hoehe);
    // The JPEG at its natural size (one pixel one point). False, and nothing
    // placed, when the file is missing or not a JPEG the writer can read.
    bool bild(const std::filesystem::path& jpeg, double links, double oben);
    // Emits the current page and starts the next one.
    void neueSeite();
    // 1 for the first page.
    int seitenNummer() const;
    // Emits the last page and writes the document to `ziel` by way of a
    // temporary file in the same folder.
    void speichern(const std::filesystem::path& ziel);
    // The same document as bytes, for a preview; ends the document like speichern.
    std::vector<std::byte> daten();

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

}  // namespace brax
