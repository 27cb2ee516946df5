/*
 * Provides the frame shared by every statistics PDF: a file name and title for each document kind,
 * the export folder, and PdfRahmen. PdfRahmen wraps a PdfDokument with a running line y. The
 * constructor draws the first page's footer and the letterhead. Text and bar calls draw at y,
 * vorschub and platzFuer move y and break pages, and each new page gets its footer before y
 * returns to kFolgeZeile. schreiben saves into the folder from pdfOrdner.
 */
#include "output/pdf/PdfRahmen.h"

#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/Text.h"
#include "output/pdf/PdfBriefkopf.h"
#include "output/pdf/PdfHilfen.h"

#include <cmath>

namespace brax {

namespace {

struct DateiArt {
    const char* datei;
    const char* titel;
};

DateiArt dateiArt(PdfDatei datei)
{
    switch (datei) {
    case PdfDatei::Tabelle: return {"Tabelle.pdf", "BRAX - Tabelle "};
    case PdfDatei::Tabelle4er: return {"Tabelle4er.pdf", "BRAX - Tabelle 4er "};
    case PdfDatei::Spielplan: return {"Spielplan.pdf", "BRAX - Spielplan "};
    case PdfDatei::Einzel: return {"Einzel.pdf", "BRAX - Einzelrangliste "};
    case PdfDatei::Doppel: return {"Doppel.pdf", "BRAX - Doppelrangliste "};
    case PdfDatei::Aufstellungen: return {"TeamsAlle.pdf", "BRAX - Aufstellungen "};
    case PdfDatei::AufstellungenH: return {"TeamsAlleH.pdf", "BRAX - Aufstellungen "};
    case PdfDatei::AufstellungenR: return {"TeamsAlleR.pdf", "BRAX - Aufstellungen "};
    case PdfDatei::Teams: return {"Teams.pdf", "BRAX - Teamstatistiken "};
    case PdfDatei::Anschriften: return {"Anschriften.pdf", "BRAX - Anschriften "};
    case PdfDatei::Kreuztabelle: return {"Kreuztabelle.pdf", "BRAX - Kreuztabelle "};
    }
    // Reached only for a value outside the listed cases; both name and title are then empty.
    return {"", ""};
}

std::string managerName(const LigaDaten& liga)
{
    return liga.Staffelleiter.Vorname.text() + " " + liga.Staffelleiter.Name.text();
}

PdfBericht bericht(const Sitzung& sitzung, PdfDatei datei)
{
    const LigaDaten& liga = sitzung.liga();
    const std::string autor = managerName(liga);
    // Author and creator are both the league manager's name; the creation date is the session's
    // current time.
    return {pdfTitel(datei, liga.Liga.text()), autor, autor, "Statistiken erzeugt mit BRAX (Braxmoor) by VRDX",
        sitzung.jetzt()};
}

}  // namespace

std::string pdfDateiName(PdfDatei datei)
{
    return dateiArt(datei).datei;
}

std::string pdfTitel(PdfDatei datei, const std::string& liga)
{
    return dateiArt(datei).titel + liga;
}

std::filesystem::path pdfOrdner(const Sitzung& sitzung)
{
    const std::string name = "PDF_" + sitzung.liga().Kurzname.text();
    // The name is checked before any folder is created.
    if (!taugtAlsDateiname(name))
        throw PdfFehler("Der Kurzname der Liga taugt nicht als Verzeichnisname !");
    const std::filesystem::path ordner = sitzung.ordner.ExportPfad / std::filesystem::u8path(name);
    // The error-code overloads keep the filesystem calls from throwing. The is_directory check
    // alone decides, so a folder that already exists also passes.
    std::error_code ec;
    std::filesystem::create_directories(ordner, ec);
    if (!std::filesystem::is_directory(ordner, ec))
        throw PdfFehler("Das Verzeichnis " + ordner.string() + " konnte nicht angelegt werden !");
    return ordner;
}

PdfRahmen::PdfRahmen(Sitzung& sitzung, PdfDatei datei, double seitenGrenze)
    : sitzung_(sitzung)
    , datei_(datei)
    , grenze_(seitenGrenze)
    , autor_(managerName(sitzung.liga()))
    , dokument_(bericht(sitzung, datei))
{
    // fusszeile reads autor_, which is initialised before dokument_ because of their declaration
    // order.
    fusszeile();
    briefkopfSchreiben(dokument_, sitzung.liga());
}

void PdfRahmen::text(std::string_view utf8, double links, double breite, int stil, PdfAusrichtung ausrichtung)
{
    dokument_.text(utf8, links, y, breite, pdfStil(stil), ausrichtung);
}

void PdfRahmen::text(std::string_view utf8, double links, double breite, PdfSchrift schrift, PdfAusrichtung ausrichtung)
{
    dokument_.text(utf8, links, y, breite, schrift, ausrichtung);
}

void PdfRahmen::titel(std::string_view utf8)
{
    text(utf8, 0, kBreite, 0, PdfAusrichtung::Mitte);
}

void PdfRahmen::balken(double links, double breite, double hoehe)
{
    // Lifts the bar's top above the line by hoehe/7 rounded plus 2, so the text on y sits inside
    // it. For hoehe 20: round(2.86) = 3, giving a top at y-5.
    dokument_.balken(links, y - std::round(hoehe / 7) - 2, breite, hoehe);
}

void PdfRahmen::flaeche(double links, double breite, double hoehe)
{
    // Unlike balken, no offset is applied: the bar starts exactly at y.
    dokument_.balken(links, y, breite, hoehe);
}

void PdfRahmen::vorschub(double dy)
{
    y += dy;
    // The check follows the move, so a row passing the limit lands at the top of the new page.
    // With y = 790 and dy = 18, y = 808 > 800, giving a new page and y = 20.
    if (y > grenze_)
        neueSeite();
}

void PdfRahmen::platzFuer(double hoehe)
{
    // No break at the top of a following page, so a block taller than a page never produces an
    // empty page. The first page starts at 130 and can still break.
    if (y + hoehe > grenze_ && y > kFolgeZeile)
        neueSeite();
}

void PdfRahmen::neueSeite()
{
    dokument_.neueSeite();
    // The footer is drawn after the page switch, so it shows the new page's number.
    fusszeile();
    y = kFolgeZeile;
}

std::filesystem::path PdfRahmen::schreiben()
{
    // pdfOrdner may throw PdfFehler before anything is saved.
    const std::filesystem::path pfad = pdfOrdner(sitzung_) / pdfDateiName(datei_);
    dokument_.speichern(pfad);
    return pfad;
}

void PdfRahmen::fusszeile()
{
    const LigaDaten& liga = sitzung_.liga();
    const PdfSchrift klein = pdfStil(3);
    // The footer has fixed positions and ignores y.
    dokument_.text("Staffelleiter " + autor_, 40, kFusszeile, 300, klein);
    dokument_.text(
        "Seite " + std::to_string(dokument_.seitenNummer()), 250, kFusszeile, 100, klein, PdfAusrichtung::Mitte);
    dokument_.text("Saison " + saisonText(liga), 470, kFusszeile, 300, klein);
}

}  // namespace brax
