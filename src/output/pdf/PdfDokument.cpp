/*
 * Wraps libharu for page-by-page output. Texts, bars and pictures are collected in Impl's lists
 * for the current page; seiteAusgeben draws them onto a new A4 page when neueSeite or daten is
 * called, then empties the lists. Callers give positions from the top of the page, which are
 * flipped to PDF's bottom-up y. daten finishes the document once and sets fertig, after which
 * every adding call throws. Each library error that pruefen finds becomes a PdfFehler.
 */
#include "output/pdf/PdfDokument.h"

#include "core/Cp1252.h"
#include "core/DateiSchreiben.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <hpdf.h>
#include <span>
#include <vector>

namespace brax {

namespace {

std::string bibliotheksFehler(HPDF_STATUS code, HPDF_STATUS detail)
{
    // 96 bytes hold the fixed text and both numbers; snprintf would cut anything longer.
    char text[96];
    std::snprintf(text, sizeof text, "Fehler der PDF-Bibliothek (Code 0x%04lX, %lu)", static_cast<unsigned long>(code),
        static_cast<unsigned long>(detail));
    return text;
}

}  // namespace

// Tried in a document of its own, because a failed load leaves a half-made
// image object behind.
bool pdfJpegLesbar(const std::filesystem::path& pfad)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(pfad, ec))
        return false;
    HPDF_Doc probe = HPDF_New(nullptr, nullptr);
    if (!probe)
        return false;
    // A load counts only if it returns an image and leaves no error set.
    const bool ok = HPDF_LoadJpegImageFromFile(probe, pfad.c_str()) != nullptr && HPDF_GetError(probe) == HPDF_OK;
    HPDF_Free(probe);
    return ok;
}

PdfSchrift pdfStil(int stil)
{
    switch (stil) {
    case 0: return {16, true};
    case 1: return {12, false};
    case 2: return {12, true};
    case 3: return {10, false};
    // Unknown style numbers fall back to 11-point regular.
    default: return {11, false};
    }
}

struct PdfDokument::Impl {
    struct Text {
        std::string cp1252;
        double links, oben, breite;
        PdfSchrift schrift;
        PdfAusrichtung ausrichtung;
    };
    struct Balken {
        double links, oben, breite, hoehe;
    };
    struct Bild {
        HPDF_Image bild;
        double links, oben;
    };

    HPDF_Doc pdf = nullptr;
    HPDF_Font normal = nullptr;
    HPDF_Font fett = nullptr;
    // Pages already written; seitenNummer adds one for the page being filled.
    int ausgegeben = 0;
    // Set by daten; offen() throws once it is set.
    bool fertig = false;
    std::vector<Text> texte;
    std::vector<Balken> balken;
    std::vector<Bild> bilder;

    void pruefen() const
    {
        const HPDF_STATUS code = HPDF_GetError(pdf);
        if (code != HPDF_OK)
            throw PdfFehler(bibliotheksFehler(code, HPDF_GetErrorDetail(pdf)));
    }

    void offen() const
    {
        if (fertig)
            throw PdfFehler("Das PDF-Dokument ist bereits geschrieben.");
    }

    // PDF pages count y upwards from the bottom.
    static double unten(double oben) { return kSeitenHoehe - oben; }

    void seiteAusgeben()
    {
        HPDF_Page seite = HPDF_AddPage(pdf);
        // Checked at once, so a failed page is never drawn on.
        pruefen();
        HPDF_Page_SetSize(seite, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
        // Bars first, so that header text stands on them whatever the order of the calls.
        if (!balken.empty()) {
            HPDF_Page_SetRGBFill(seite, 224.0f / 255, 224.0f / 255, 224.0f / 255);
            for (const Balken& b : balken) {
                // The rectangle's origin is its lower edge: a bar at top 30 with height 16 starts
                // at kSeitenHoehe - 46.
                HPDF_Page_Rectangle(seite, static_cast<HPDF_REAL>(b.links),
                    static_cast<HPDF_REAL>(unten(b.oben + b.hoehe)), static_cast<HPDF_REAL>(b.breite),
                    static_cast<HPDF_REAL>(b.hoehe));
                HPDF_Page_Fill(seite);
            }
            // The fill is reset to black so that the text drawn afterwards is black.
            HPDF_Page_SetRGBFill(seite, 0, 0, 0);
        }
        for (const Bild& b : bilder) {
            // Pictures are drawn at their own pixel size.
            const double breite = HPDF_Image_GetWidth(b.bild);
            const double hoehe = HPDF_Image_GetHeight(b.bild);
            HPDF_Page_DrawImage(seite, b.bild, static_cast<HPDF_REAL>(b.links),
                static_cast<HPDF_REAL>(unten(b.oben + hoehe)), static_cast<HPDF_REAL>(breite),
                static_cast<HPDF_REAL>(hoehe));
        }
        for (const Text& t : texte)
            textAusgeben(seite, t);
        pruefen();
        // The lists are cleared only after a successful check; a throw leaves them in place.
        texte.clear();
        balken.clear();
        bilder.clear();
        ++ausgegeben;
    }

    void textAusgeben(HPDF_Page seite, const Text& t)
    {
        HPDF_Font font = t.schrift.fett ? fett : normal;
        const auto groesse = static_cast<HPDF_REAL>(t.schrift.groesse);
        HPDF_Page_BeginText(seite);
        HPDF_Page_SetFontAndSize(seite, font, groesse);
        // Measured after the font and size are set, because the alignment depends on it. With
        // width 42, a text 20 wide and Mitte, x = links + 11.
        const double breite = HPDF_Page_TextWidth(seite, t.cp1252.c_str());
        double x = t.links;
        if (t.ausrichtung == PdfAusrichtung::Mitte)
            x += (t.breite - breite) / 2;
        else if (t.ausrichtung == PdfAusrichtung::Rechts)
            x += t.breite - breite;
        // oben is the top of the text; the baseline sits lower by the font's ascent, given per
        // 1000 units, so an ascent of 700 at size 10 lowers it by 7.
        const double grundlinie = t.oben + HPDF_Font_GetAscent(font) * t.schrift.groesse / 1000.0;
        HPDF_Page_TextOut(
            seite, static_cast<HPDF_REAL>(x), static_cast<HPDF_REAL>(unten(grundlinie)), t.cp1252.c_str());
        HPDF_Page_EndText(seite);
        pruefen();
    }
};

PdfDokument::PdfDokument(const PdfBericht& bericht)
    : d_(std::make_unique<Impl>())
{
    d_->pdf = HPDF_New(nullptr, nullptr);
    if (!d_->pdf)
        throw PdfFehler("Das PDF-Dokument konnte nicht angelegt werden (zu wenig Speicher).");
    // A libharu built without zlib refuses compression; the pages are then written plain.
    if (HPDF_SetCompressionMode(d_->pdf, HPDF_COMP_ALL) != HPDF_OK)
        HPDF_ResetError(d_->pdf);
    // The document information takes UTF-8; the page text is Windows-1252 in WinAnsiEncoding.
    HPDF_UseUTFEncodings(d_->pdf);
    HPDF_SetCurrentEncoder(d_->pdf, "UTF-8");
    // Checked before the info fields, so an encoder failure is not hidden.
    d_->pruefen();
    const std::pair<HPDF_InfoType, const std::string*> felder[]
        = {{HPDF_INFO_TITLE, &bericht.titel}, {HPDF_INFO_AUTHOR, &bericht.autor},
            {HPDF_INFO_CREATOR, &bericht.ersteller}, {HPDF_INFO_SUBJECT, &bericht.thema}};
    // Empty fields are not written.
    for (const auto& [art, wert] : felder)
        if (!wert->empty())
            HPDF_SetInfoAttr(d_->pdf, art, wert->c_str());
    if (bericht.erstellt.gueltig()) {
        const auto tag = bericht.erstellt.tag();
        // tage holds days with the time of day as a fraction; 0.5 gives 43200 s, which is
        // 12:00:00. The cap at 86399 keeps a fraction that rounds up to 86400 from giving hour 24.
        const double bruch = bericht.erstellt.tage - std::floor(bericht.erstellt.tage);
        const int sekunden = std::min(86399, static_cast<int>(std::lround(bruch * 86400)));
        HPDF_Date datum{};
        datum.year = static_cast<int>(tag.year());
        datum.month = static_cast<int>(static_cast<unsigned>(tag.month()));
        datum.day = static_cast<int>(static_cast<unsigned>(tag.day()));
        datum.hour = sekunden / 3600;
        datum.minutes = sekunden / 60 % 60;
        datum.seconds = sekunden % 60;
        datum.ind = ' ';
        HPDF_SetInfoDateAttr(d_->pdf, HPDF_INFO_CREATION_DATE, datum);
    }
    d_->normal = HPDF_GetFont(d_->pdf, "Helvetica", "WinAnsiEncoding");
    // Regular and bold are chosen per text by PdfSchrift::fett.
    d_->fett = HPDF_GetFont(d_->pdf, "Helvetica-Bold", "WinAnsiEncoding");
    d_->pruefen();
}

PdfDokument::~PdfDokument()
{
    if (d_->pdf)
        HPDF_Free(d_->pdf);
}

void PdfDokument::text(
    std::string_view utf8, double links, double oben, double breite, PdfSchrift schrift, PdfAusrichtung ausrichtung)
{
    d_->offen();
    // A text of size zero or less is dropped; sizes above the library maximum are clamped.
    if (schrift.groesse <= 0)
        return;
    if (schrift.groesse > HPDF_MAX_FONTSIZE)
        schrift.groesse = HPDF_MAX_FONTSIZE;
    // Converted to Windows-1252 when added, to match the WinAnsiEncoding fonts.
    d_->texte.push_back({utf8NachCp1252(utf8), links, oben, breite, schrift, ausrichtung});
}

void PdfDokument::balken(double links, double oben, double breite, double hoehe)
{
    d_->offen();
    d_->balken.push_back({links, oben, breite, hoehe});
}

bool PdfDokument::bild(const std::filesystem::path& jpeg, double links, double oben)
{
    d_->offen();
    // Probed in a separate document first, so an unreadable file returns false without leaving an
    // error in this one.
    if (!pdfJpegLesbar(jpeg))
        return false;
    HPDF_Image bild = HPDF_LoadJpegImageFromFile(d_->pdf, jpeg.c_str());
    d_->pruefen();
    d_->bilder.push_back({bild, links, oben});
    return true;
}

void PdfDokument::neueSeite()
{
    d_->offen();
    d_->seiteAusgeben();
}

int PdfDokument::seitenNummer() const
{
    return d_->ausgegeben + 1;
}

std::vector<std::byte> PdfDokument::daten()
{
    d_->offen();
    // The last page is written here, so every document has at least one page, even an empty one.
    d_->seiteAusgeben();
    // Set before saving, so the document refuses further use even if saving fails.
    d_->fertig = true;
    HPDF_SaveToStream(d_->pdf);
    d_->pruefen();
    std::vector<std::byte> daten(HPDF_GetStreamSize(d_->pdf));
    if (!daten.empty()) {
        // Rewinds the stream so the read starts at its beginning.
        HPDF_ResetStream(d_->pdf);
        auto gelesen = static_cast<HPDF_UINT32>(daten.size());
        HPDF_ReadFromStream(d_->pdf, reinterpret_cast<HPDF_BYTE*>(daten.data()), &gelesen);
        // Reading up to the very end reports the end of the stream; only a short read is a failure.
        if (gelesen != daten.size()) {
            d_->pruefen();
            throw PdfFehler("Das PDF-Dokument konnte nicht vollständig erzeugt werden.");
        }
        // Clears the end-of-stream error left by a complete read.
        HPDF_ResetError(d_->pdf);
    }
    if (daten.empty())
        throw PdfFehler("Das PDF-Dokument ist leer.");
    return daten;
}

void PdfDokument::speichern(const std::filesystem::path& ziel)
{
    // Errors from daten() pass through; a false from writeFileAtomically becomes a PdfFehler
    // naming the target.
    if (!writeFileAtomically(ziel, daten()))
        throw PdfFehler("Die Datei " + ziel.string() + " konnte nicht geschrieben werden !");
}

}  // namespace brax
