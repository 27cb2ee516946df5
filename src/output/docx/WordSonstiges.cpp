/*
 * Word versions of the player lists and the average-age page: the plain-text writers fill a
 * TextBlatt, and its lines are copied into the document one paragraph each, keeping each line's
 * font and centering.
 */
#include "output/basis/TextZeilen.h"
#include "output/docx/WordSchreiber.h"
#include "output/text/TextSonstiges.h"

namespace brax {

namespace {

// The lines of the plain-text view, each in its own font, as paragraphs.
void zeilenSchreiben(DocxDokument& doc, const std::vector<TextZeile>& zeilen)
{
    for (const TextZeile& z : zeilen) {
        doc.schrift(z.schrift.familie, z.schrift.groesse, z.schrift.fett);
        // Only centering carries over; any other alignment is written left.
        doc.ausrichtung(z.schrift.ausrichtung == Ausrichtung::Mitte ? DocxAusrichtung::Mitte : DocxAusrichtung::Links);
        doc.zeile(z.text);
    }
    // Left alignment and regular Arial 10 are restored so the writer that follows starts from the
    // usual font.
    doc.ausrichtung(DocxAusrichtung::Links);
    doc.schrift("Arial", 10);
}

}  // namespace

void wordListe(WordKontext& k, int zeile)
{
    TextBlatt blatt;
    textSpielerListe(blatt, k.sitzung, k.stat, zeile);
    zeilenSchreiben(k.doc, blatt.nehmen());
}

void wordAltersschnitt(WordKontext& k)
{
    TextBlatt blatt;
    textDurchschnittsalter(blatt, k.sitzung, k.stat, false);
    zeilenSchreiben(k.doc, blatt.nehmen());
}

}  // namespace brax
