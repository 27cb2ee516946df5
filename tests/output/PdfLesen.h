#pragma once

// Reads produced PDF files back through poppler's pdftotext and checks them with qpdf.

#include <filesystem>
#include <string>
#include <vector>

namespace brax::test {

struct PdfWort {
    std::string text;
    double x;  // left, points from the left edge
    double y;  // top, points from the top edge
    double rechts;
};

using PdfSeite = std::vector<PdfWort>;

// Whether the program can be run from PATH.
bool werkzeugDa(const std::string& programm);

// The words of every page with their boxes (pdftotext -bbox).
std::vector<PdfSeite> pdfSeiten(const std::filesystem::path& pdf);

// The lines of a page, words left to right, lines top to bottom; a line is
// the words whose tops lie within 3 points. Blanks around a ":" between two
// digits are dropped, so "9", ":", "3" read "9:3".
std::vector<std::string> pdfZeilen(const PdfSeite& seite);

// The first word with this text, or null.
const PdfWort* wortSuchen(const PdfSeite& seite, const std::string& text);

// qpdf --check; empty when the file passes, else its output.
std::string qpdfFehler(const std::filesystem::path& pdf);

// The document information as pdfinfo prints it ("Title:  ...").
std::string pdfInfo(const std::filesystem::path& pdf);

// The whole file with its streams uncompressed (qpdf --qdf).
std::string pdfRoh(const std::filesystem::path& pdf);

// Number of images pdfimages lists.
int pdfBilder(const std::filesystem::path& pdf);

// The bytes of a 16 x 8 grey JPEG.
std::string kleinesJpeg();

// The index of the first line at or after `ab` that contains `teil`, or -1.
int zeileMit(const std::vector<std::string>& zeilen, const std::string& teil, int ab = 0);

}  // namespace brax::test
