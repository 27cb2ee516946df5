/*
 * Turns one Word catalogue row into a .docx file. docxErstellen checks the row against the
 * catalogue and starts the document with the league heading where the kind needs one. It then
 * builds the statistics and lets schreiben pick the writer for the kind and row; the file is named
 * from the kind and the league's Kurzname. gebuehrenbriefErstellen follows the same steps for one
 * letter. wordExport wraps docxErstellen with the error dialog and opens the result.
 */
#include "output/docx/DocxAuswahl.h"

#include "core/Dialoge.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "output/basis/StatistikAuftrag.h"
#include "output/docx/DocxZiel.h"
#include "output/docx/WordSchreiber.h"
#include "stats/Statistik.h"

namespace brax {

namespace fs = std::filesystem;

namespace {

const char* dateiStamm(Statistikart art)
{
    switch (art) {
    case Statistikart::Tabelle: return "Tabelle";
    case Statistikart::Spielplan: return "Spielplan";
    case Statistikart::Anschriften: return "Anschriften";
    case Statistikart::Einzel: return "Einzelrangliste";
    case Statistikart::Doppel: return "Doppelrangliste";
    case Statistikart::Bilanzen: return "Bilanzen";
    case Statistikart::Sonstiges: return "Sonstiges";
    case Statistikart::Kreuz: return "Kastentabelle";
    case Statistikart::Bericht: return "Bericht";
    }
    // Reached only for a value outside the listed kinds.
    return "Dokument";
}

// TempPfad/<stamm>_<Kurzname>.docx; a Kurzname that cannot stand in a file name is left out.
fs::path zielDatei(const Sitzung& sitzung, const std::string& stamm)
{
    return docxZiel(sitzung.ordner, docxStamm(stamm, sitzung.liga().Kurzname.text()));
}

void schreiben(WordKontext& k, Statistikart art, int zeile, const DocxOptionen& optionen)
{
    // The row is decoded once; some branches below still use the raw row number where the decoded
    // fields do not cover it.
    const StatistikAuftrag a = statistikAuftrag(art, zeile);
    switch (art) {
    case Statistikart::Tabelle:
        if (a.tabelle == Tabellenform::Tabelle)
            wordTabelle(k, a.halbserie, a.ort, false);
        else
            wordVierer(k, a.tabelle == Tabellenform::BesteVier);
        break;
    case Statistikart::Spielplan: wordSpielplan(k, a.halbserie, a.plan); break;
    case Statistikart::Anschriften: wordAnschriften(k, zeile); break;
    case Statistikart::Einzel: wordEinzel(k, a.halbserie, a.einzel); break;
    case Statistikart::Doppel: wordDoppel(k, a.halbserie, a.nachDoppelnummer); break;
    case Statistikart::Bilanzen:
        // Rows 2 to 5 go to the balances with their row number; the others map to line-ups: row 1
        // to 0, row 6 to 1, row 7 to 2, and so on.
        if (zeile >= 2 && zeile <= 5)
            wordBilanzen(k, zeile);
        else
            wordAufstellungen(k, zeile == 1 ? 0 : zeile - 5);
        break;
    case Statistikart::Sonstiges:
        if (zeile == 9)
            wordAltersschnitt(k);
        else
            wordListe(k, zeile);
        break;
    case Statistikart::Kreuz: wordKreuz(k, a.kreuz); break;
    case Statistikart::Bericht: {
        const BerichtZeitraum z = berichtZeitraum(k.sitzung.jetzt());
        // Rows 1 to 3 give the season report for halbserie(0), (1) and (2). Rows 4 and 5 give the
        // two months of the report period. Row 6 gives the week starting seven days before
        // wochenStart, and any later row the week starting at wochenStart.
        if (zeile <= 3)
            wordSaisonbericht(k, halbserie(zeile - 1));
        else if (zeile <= 5)
            wordMonatsbericht(k, zeile == 4 ? z.monat1 : z.monat2, optionen.mitBerichten);
        else
            wordWochenbericht(k, zeile == 6 ? z.wochenStart.plusTage(-7) : z.wochenStart, optionen.mitBerichten);
        break;
    }
    }
}

}  // namespace

std::optional<fs::path> docxErstellen(Sitzung& sitzung, Statistikart art, int zeile, const DocxOptionen& optionen)
{
    const KatalogPanel panel = katalogPanel(Ausgabeart::Word, art, sitzung.liga(), sitzung.jetzt());
    const KatalogZeile* z = panel.finden(zeile);
    // row 9 of "Bericht" is the check box for the match details
    if (!panel.angeboten || !z || !z->mitBox || (art == Statistikart::Bericht && zeile == 9)) {
        // Only a Spielplan row tells the user; the other kinds return quietly.
        if (art == Statistikart::Spielplan)
            sitzung.dialoge().information("Es wurde keine Auswahl getroffen !");
        return std::nullopt;
    }
    const LigaDaten& liga = sitzung.liga();
    DocxDokument doc = wordStart(liga, true);
    // the lists are fixed-pitch pages of their own; the season report starts with its title
    const bool liste = art == Statistikart::Sonstiges && zeile != 9;
    if (!liste && !(art == Statistikart::Bericht && zeile <= 3))
        wordKopf(doc, liga);
    // The statistics are prepared by statistikStarten before a Statistik is built from the same
    // session.
    statistikStarten(sitzung);
    Statistik stat(sitzung);
    WordKontext k{sitzung, stat, doc};
    schreiben(k, art, zeile, optionen);
    // The file is written only after the whole body is built, so a writer that throws leaves no
    // new file from this call.
    const fs::path ziel = zielDatei(sitzung, dateiStamm(art));
    doc.speichern(ziel);
    return ziel;
}

fs::path gebuehrenbriefErstellen(Sitzung& sitzung, int half, int nummer, int seite, int adressat)
{
    // Half and fixture are checked before anything is built; seite and adressat are passed on
    // unchecked.
    if (half < 1 || half > 2 || nummer < 1 || nummer > kPaarungen)
        throw DocxFehler("Das Spiel " + std::to_string(nummer) + " gibt es nicht.");
    DocxDokument doc = wordStart(sitzung.liga(), false);
    statistikStarten(sitzung);
    Statistik stat(sitzung);
    WordKontext k{sitzung, stat, doc};
    wordGebuehrenbrief(k, half, nummer, seite, adressat);
    // The name carries half and fixture, e.g. half 2, fixture 14 gives the stem
    // "Spielverlegungsgebuehr_2_14", so letters for different fixtures get different files.
    const fs::path ziel
        = zielDatei(sitzung, "Spielverlegungsgebuehr_" + std::to_string(half) + "_" + std::to_string(nummer));
    doc.speichern(ziel);
    return ziel;
}

std::optional<fs::path> wordExport(
    Sitzung& sitzung, Statistikart art, int zeile, const DocxOptionen& optionen, const DokumentOeffnen& oeffnen)
{
    std::optional<fs::path> datei;
    // Only errors from making the document are caught and shown here; whatever docxZeigen throws
    // reaches the caller.
    try {
        datei = docxErstellen(sitzung, art, zeile, optionen);
    } catch (const std::exception& e) {
        sitzung.dialoge().fehler(std::string("Es trat ein Fehler beim Export auf : \r\r") + e.what());
        return std::nullopt;
    }
    // Nothing is opened when the row was not offered.
    if (datei)
        docxZeigen(sitzung.dialoge(), *datei, oeffnen);
    return datei;
}

}  // namespace brax
