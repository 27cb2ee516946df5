#pragma once

#include "output/pdf/PdfDokument.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace brax {

class Sitzung;

// The documents of the PDF export; each has a fixed file name and title.
enum class PdfDatei {
    Tabelle,
    Tabelle4er,
    Spielplan,
    Einzel,
    Doppel,
    Aufstellungen,
    AufstellungenH,
    AufstellungenR,
    Teams,
    Anschriften,
    Kreuztabelle,
};

// "Tabelle.pdf", ...
std::string pdfDateiName(PdfDatei datei);
// "BRAX - Tabelle " + Liga, ...
std::string pdfTitel(PdfDatei datei, const std::string& liga);

// ExportPfad / "PDF_" + Kurzname, created with its parents when missing.
// Throws PdfFehler when the name is no folder name or the folder cannot be made.
std::filesystem::path pdfOrdner(const Sitzung& sitzung);

// One document with the frame all statistics share: the letterhead on the
// first page, the footer on every page and the running line y that breaks
// to a new page (at y = 20, without letterhead) past the page limit.
class PdfRahmen {
public:
    static constexpr double kErsteZeile = 130;
    static constexpr double kFolgeZeile = 20;
    static constexpr double kFusszeile = 810;
    static constexpr double kBreite = 600;

    PdfRahmen(Sitzung& sitzung, PdfDatei datei, double seitenGrenze = 800);

    // The current line.
    double y = kErsteZeile;

    // A text item on the current line in style 0..4.
    void text(std::string_view utf8, double links, double breite, int stil,
        PdfAusrichtung ausrichtung = PdfAusrichtung::Links);
    void text(std::string_view utf8, double links, double breite, PdfSchrift schrift,
        PdfAusrichtung ausrichtung = PdfAusrichtung::Links);
    // A title centred over the page width in style 0.
    void titel(std::string_view utf8);
    // A grey bar behind a header row of the given height on the current line.
    void balken(double links, double breite, double hoehe);
    // A grey bar with its top at the current line.
    void flaeche(double links, double breite, double hoehe);
    // y += dy, and a new page when y passes the limit.
    void vorschub(double dy);
    // A new page first when a block of this height would pass the limit.
    void platzFuer(double hoehe);
    void neueSeite();
    int seitenNummer() const { return dokument_.seitenNummer(); }

    // Writes the file into pdfOrdner and returns its path.
    std::filesystem::path schreiben();

private:
    void fusszeile();

    Sitzung& sitzung_;
    PdfDatei datei_;
    double grenze_;
    std::string autor_;
    PdfDokument dokument_;
};

}  // namespace brax
