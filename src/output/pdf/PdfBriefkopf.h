#pragma once

#include "core/BriefkopfVorgabe.h"
#include "output/pdf/PdfDokument.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brax {

struct LigaDaten;

// "Ligabezeichnung" .. "Wappen/Logo".
std::string_view kopfKomponentenName(int nr);

// The text of component 1..11 from the league and its manager.
std::string kopfText(const LigaDaten& liga, int nr);

struct KopfElement {
    int nr;
    std::string text;
    double links;
    double oben;
    double breite;
    PdfSchrift schrift;
    PdfAusrichtung ausrichtung;
    bool sichtbar;
};

// The eleven text items: placed by PDFKopf when `individuell`, else by the
// built-in layout.
std::vector<KopfElement> kopfElemente(const LigaDaten& liga, bool individuell);

struct KopfBild {
    std::filesystem::path pfad;
    double links;
    double oben;
};

// The picture of the individual layout when it is to be shown and its file exists.
std::optional<KopfBild> kopfBild(const LigaDaten& liga, bool individuell);

// The letterhead of the first page: the designer's layout when `individuell`,
// else the built-in one.
void briefkopfSchreiben(PdfDokument& dokument, const LigaDaten& liga, bool individuell);
// By PDFKopfIndividuell.
void briefkopfSchreiben(PdfDokument& dokument, const LigaDaten& liga);

}  // namespace brax
