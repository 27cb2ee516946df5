/*
 * Builds a receipt for each named team and handles the receipt dialog's values. quittungOeffnen
 * fills the dialog from the league's stored fields, betragFeld checks an edited amount, and
 * quittungSpeichern writes the fields back. quittungenErstellen writes one receipt table per named
 * team, two to a page, inside docxAusgeben. It then saves the document to the session folder and
 * returns the path.
 */
#include "output/docx/WordQuittungen.h"

#include "core/Dialoge.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/Text.h"
#include "output/docx/DocxStart.h"
#include "output/docx/DocxZiel.h"
#include "output/docx/WordEtiketten.h"
#include "teams/Betrag.h"

namespace brax {

namespace fs = std::filesystem;

namespace {

std::string inWorten(const std::string& feld, std::size_t stellen)
{
    int wert = 0;
    // A field that ziffernLesen rejects is passed on to betragInWorten as -1.
    return ziffernLesen(feld, stellen, wert) ? betragInWorten(wert) : betragInWorten(-1);
}

void zelle(DocxTabelle& t, int zeile, int spalte, const std::string& text, int groesse = 12)
{
    t.text(zeile, spalte, text);
    t.schrift(zeile, spalte, {"Arial", groesse});
}

// 16 rows by 5 columns; cells are addressed by their first column after merging.
void quittung(DocxDokument& doc, const LigaDaten& liga, int team, const QuittungEingabe& e)
{
    doc.schrift("Arial", 12);
    // Arial 12 is set while the table is created, and the document font goes back to Arial 10
    // afterwards.
    DocxTabelle& t = doc.tabelle(16, 5);
    doc.schrift("Arial", 10);
    const double breiten[] = {120, 50, 110, 50, 110};
    for (int s = 1; s <= 5; ++s)
        t.breite(s, breiten[s - 1]);
    // Rows 2 to 4 and 7 to 9 span all five columns. Rows 5 and 6 split into a euro part over
    // columns 1 to 3 and a cent part over columns 4 and 5. Rows 10, 11 and 13 keep a label in
    // column 1 and merge columns 2 to 5 for the value.
    for (const int z : {2, 3, 4, 7, 8, 9})
        t.verbinden(z, 1, 5);
    for (const int z : {5, 6}) {
        t.verbinden(z, 1, 3);
        t.verbinden(z, 4, 5);
    }
    for (const int z : {10, 11, 13})
        t.verbinden(z, 2, 5);
    t.verbinden(15, 1, 3);
    t.verbinden(16, 4, 5);

    zelle(t, 1, 1, "Quittung", 20);
    zelle(t, 1, 2, "Euro");
    zelle(t, 1, 3, e.euro, 18);
    zelle(t, 1, 4, "Cent");
    zelle(t, 1, 5, e.cent, 18);
    // Euros are read with three digits and cents with two.
    zelle(t, 5, 1, inWorten(e.euro, 3), 14);
    zelle(t, 5, 4, inWorten(e.cent, 2), 14);
    zelle(t, 6, 1, "Euro in Worten");
    zelle(t, 6, 4, "Cent in Worten");
    zelle(t, 10, 1, "von");
    zelle(t, 10, 2, teamKurzLabel(liga, team), 16);
    zelle(t, 11, 1, "für");
    zelle(t, 11, 2, e.art + " \"" + liga.Liga.text() + "\"", 14);
    zelle(t, 13, 1, "Dankend erhalten");
    zelle(t, 13, 2, liga.Staffelleiter.Vorname.text() + " " + liga.Staffelleiter.Name.text());
    zelle(t, 15, 1, e.ort + ", " + e.datum.text(), 10);
    zelle(t, 16, 4, "Unterschrift des Empfängers", 10);
    doc.absatz();
}

}  // namespace

QuittungEingabe quittungOeffnen(const LigaDaten& liga)
{
    // The place falls back to the Staffelleiter's postcode and town when none is stored.
    return {liga.QuittungText.text(), liga.QuittungEuro.text(), liga.QuittungCent.text(),
        liga.QuittungText2.leer() ? liga.Staffelleiter.PlzOrt.text() : liga.QuittungText2.text(), liga.QuittungDatum};
}

void quittungSpeichern(LigaDaten& liga, const QuittungEingabe& e)
{
    liga.QuittungText.setzen(e.art);
    liga.QuittungEuro.setzen(e.euro);
    liga.QuittungCent.setzen(e.cent);
    liga.QuittungText2.setzen(e.ort);
    liga.QuittungDatum = e.datum;
}

std::string betragFeld(std::string_view neu, std::string_view vorher, bool cent)
{
    // The new input is kept when it reads as an amount of that many digits. Otherwise the previous
    // value is kept if it reads, and failing both, "0" is returned, or "00" for cents.
    const std::size_t stellen = cent ? 2 : 3;
    int wert = 0;
    if (ziffernLesen(neu, stellen, wert))
        return std::string(neu);
    if (ziffernLesen(vorher, stellen, wert))
        return std::string(vorher);
    return cent ? "00" : "0";
}

std::string quittungHilfe()
{
    return "Team-Quittungen\r\r"
           "Über Team-Quittungen können Quittungen für alle Teams der aktuellen\r"
           "Staffel erzeugt werden. Diese Quittungen werden in MS Word dargestellt\r"
           "und können dann einfach von dort ausgedruckt werden.\r"
           "\r"
           "Diese Funktion ist zum Beispiel für die Erstellung der Quittungen für\r"
           "das Mannschaftsnenngeld gedacht.\r";
}

std::optional<fs::path> quittungenErstellen(
    Sitzung& sitzung, const QuittungEingabe& eingabe, const DokumentOeffnen& oeffnen)
{
    const LigaDaten& liga = sitzung.liga();
    return docxAusgeben(sitzung.dialoge(), oeffnen, [&] {
        DocxDokument doc = wordStart(liga, false);
        int geschrieben = 0;
        for (int t = 1; t <= kTeams; ++t) {
            if (liga.Teams[static_cast<std::size_t>(t)].Name.leer())
                continue;
            // two receipts a page: counted over the receipts written, so a
            // gap between used slots cannot put three on one page
            if (geschrieben % 2 == 1)
                for (int i = 0; i < 16; ++i)
                    doc.absatz();
            else if (geschrieben > 0)
                doc.seitenumbruch();
            // The first receipt starts the document, the second follows 16 empty paragraphs later,
            // and the third begins after a page break.
            quittung(doc, liga, t, eingabe);
            ++geschrieben;
        }
        const fs::path ziel = docxZiel(sitzung.ordner, docxStamm("Quittungen", liga.Kurzname.text()));
        doc.speichern(ziel);
        return ziel;
    });
}

}  // namespace brax
