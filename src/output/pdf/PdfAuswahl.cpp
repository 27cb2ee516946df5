/*
 * Turns a row of the statistics dialog into a written PDF. pdfErstellen first asks the PDF catalog
 * panel whether the row is offered, then prepares the output folder and the statistics run, and
 * finally lets schreiben pick the writer for the row's kind. Every exception on that path becomes
 * one error text shown through the session's dialogs, so callers only ever get a path or nothing.
 */
#include "output/pdf/PdfAuswahl.h"

#include "core/Dialoge.h"
#include "core/Sitzung.h"
#include "output/basis/StatistikAuftrag.h"
#include "output/pdf/PdfDokument.h"
#include "output/pdf/PdfRahmen.h"
#include "output/pdf/PdfStatistiken.h"
#include "stats/Statistik.h"

#include <new>

namespace brax {

namespace fs = std::filesystem;

namespace {

// The StatistikAuftrag decoded from the row supplies each writer's half-season, place, plan or
// form. Anschriften and Bilanzen get the raw row because they decode it themselves.
fs::path schreiben(Sitzung& sitzung, Statistikart art, int zeile)
{
    const StatistikAuftrag a = statistikAuftrag(art, zeile);
    switch (art) {
    case Statistikart::Tabelle:
        // Only the Tabellenform::Tabelle form goes to PDFTabelle; every other table form is
        // written by PDFVierer.
        if (a.tabelle == Tabellenform::Tabelle)
            return PDFTabelle(sitzung, a.halbserie, a.ort);
        return PDFVierer(sitzung, a.tabelle);
    case Statistikart::Spielplan: return PDFSpielplan(sitzung, a.halbserie, a.plan);
    case Statistikart::Anschriften: return PDFAnschriften(sitzung, zeile);
    case Statistikart::Einzel: return PDFEinzel(sitzung, a.halbserie, a.einzel);
    case Statistikart::Doppel: return PDFDoppel(sitzung, a.halbserie, a.nachDoppelnummer);
    case Statistikart::Kreuz: return PDFKreuz(sitzung, a.kreuz);
    case Statistikart::Bilanzen: return PDFBilanzen(sitzung, zeile);
    case Statistikart::Sonstiges:
    case Statistikart::Bericht: break;
    }
    // Sonstiges and Bericht leave the switch and reach this throw, and so does any value the
    // switch does not name; pdfErstellen turns it into the error dialog.
    throw PdfFehler("Diese Statistik gibt es nicht als PDF.");
}

}  // namespace

bool pdfAngeboten(const Sitzung& sitzung, Statistikart art, int zeile)
{
    const KatalogPanel panel = katalogPanel(Ausgabeart::PDF, art, sitzung.liga(), sitzung.jetzt());
    const KatalogZeile* z = panel.finden(zeile);
    // A row counts as offered only when the panel for this kind, league and moment has it and it
    // carries a box.
    return z && z->mitBox;
}

std::optional<fs::path> pdfErstellen(Sitzung& sitzung, Statistikart art, int zeile)
{
    if (!pdfAngeboten(sitzung, art, zeile)) {
        // Only Spielplan rows get a hint when they are not offered; other kinds return silently.
        if (art == Statistikart::Spielplan)
            sitzung.dialoge().information("Es wurde keine Auswahl getroffen !");
        return std::nullopt;
    }
    std::string fehler;
    try {
        pdfOrdner(sitzung);
        statistikStarten(sitzung);
        return schreiben(sitzung, art, zeile);
    } catch (const PdfFehler& f) {
        fehler = f.what();
    } catch (const fs::filesystem_error& f) {
        fehler = "Dateisystemfehler bei " + f.path1().string() + " (" + f.code().message() + ")";
    } catch (const std::bad_alloc&) {
        fehler = "Zu wenig Speicher.";
    } catch (const std::exception& f) {
        fehler = f.what();
    }
    sitzung.dialoge().fehler("Es trat ein Fehler auf  : \r" + fehler);
    return std::nullopt;
}

}  // namespace brax
