/*
 * Builds the letterhead from league data. Each text component 1..11 gets its text from kopfText
 * and its placement either from the league's stored PDFKopf entry or from the built-in
 * kopfVorgabe. Component kKopfBild can add a picture. briefkopfSchreiben passes the visible texts
 * and the picture to a PdfDokument.
 */
#include "output/pdf/PdfBriefkopf.h"

#include "core/LigaDaten.h"

#include <array>

namespace brax {

namespace {

// Listed in component order; kopfKomponentenName maps number nr to index nr - 1.
constexpr std::array<std::string_view, kKopfKomponenten> kNamen
    = {"Ligabezeichnung", "Verbandsbezeichnung", "Name (Staffelleiter)", "Strasse", "PLZ/Ort", "Telefon", "Fax",
        "Mobiltelefon", "EMail-Adresse", "Homepage", "Diensttelefon", "Wappen/Logo"};

bool gueltig(int nr)
{
    return nr >= 1 && nr <= kKopfKomponenten;
}

PdfAusrichtung ausrichtung(int wert)
{
    // Stored code 1 means centred, 2 means right, and any other value means left.
    return wert == 1 ? PdfAusrichtung::Mitte : wert == 2 ? PdfAusrichtung::Rechts : PdfAusrichtung::Links;
}

}  // namespace

std::string_view kopfKomponentenName(int nr)
{
    return gueltig(nr) ? kNamen[static_cast<std::size_t>(nr - 1)] : "";
}

std::string kopfText(const LigaDaten& liga, int nr)
{
    const Anschrift& a = liga.Staffelleiter;
    switch (nr) {
    case 1: return liga.Liga.text();
    case 2: return liga.Region.text();
    // The two names are joined with a space even when one of them is empty.
    case 3: return a.Vorname.text() + " " + a.Name.text();
    case 4: return a.Strasse.text();
    case 5: return a.PlzOrt.text();
    // The label prefixes are written even when the stored value is empty.
    case 6: return "Telefon " + a.Telefon.text();
    case 7: return "Fax " + a.Fax.text();
    case 8: return "Mobil " + a.Mobil.text();
    case 9: return "EMail " + a.Email.text();
    case 10: return "Homepage " + liga.Homepage.text();
    case 11: return "Dienst " + a.Dienst.text();
    default: return {};
    }
}

std::vector<KopfElement> kopfElemente(const LigaDaten& liga, bool individuell)
{
    std::vector<KopfElement> elemente;
    // Stops before kKopfBild, which is the picture rather than a text.
    for (int nr = 1; nr < kKopfBild; ++nr) {
        // In the built-in layout every element stays visible; only the individual layout reads
        // Sichtbar.
        KopfElement e{nr, kopfText(liga, nr), 0, 0, 0, {}, PdfAusrichtung::Links, true};
        if (individuell) {
            const PDFKopfElement& k = liga.PDFKopf[static_cast<std::size_t>(nr)];
            e.links = k.Links;
            e.oben = k.Oben;
            e.breite = k.Breite;
            e.schrift = {static_cast<double>(k.Schriftgroesse), k.Fett != 0};
            e.ausrichtung = ausrichtung(k.Ausrichtung);
            e.sichtbar = k.Sichtbar != 0;
        } else {
            const KopfVorgabe v = kopfVorgabe(nr);
            // League and region span the whole page in the built-in layout.
            const bool ganzeBreite = nr <= 2;
            e.links = ganzeBreite ? 0 : v.links;
            e.oben = v.oben;
            e.breite = ganzeBreite ? 600 : v.breite;
            e.schrift = {static_cast<double>(v.groesse), v.fett};
            e.ausrichtung = ausrichtung(v.ausrichtung);
        }
        elemente.push_back(std::move(e));
    }
    return elemente;
}

std::optional<KopfBild> kopfBild(const LigaDaten& liga, bool individuell)
{
    const PDFKopfElement& k = liga.PDFKopf[kKopfBild];
    // A picture appears only in the individual layout, and only when it is marked visible and a
    // path is stored.
    if (!individuell || k.Sichtbar == 0 || liga.PDFKopf2.leer())
        return std::nullopt;
    // The stored text is read as UTF-8 to form the path.
    const std::filesystem::path pfad = std::filesystem::u8path(liga.PDFKopf2.text());
    std::error_code ec;
    // A missing file, or an error from the check, gives no picture rather than an exception.
    if (!std::filesystem::is_regular_file(pfad, ec))
        return std::nullopt;
    return KopfBild{pfad, static_cast<double>(k.Links), static_cast<double>(k.Oben)};
}

void briefkopfSchreiben(PdfDokument& dokument, const LigaDaten& liga, bool individuell)
{
    for (const KopfElement& e : kopfElemente(liga, individuell))
        if (e.sichtbar)
            dokument.text(e.text, e.links, e.oben, e.breite, e.schrift, e.ausrichtung);
    // PdfDokument draws pictures before texts on the page whatever the order of these calls.
    if (const auto bild = kopfBild(liga, individuell))
        dokument.bild(bild->pfad, bild->links, bild->oben);
}

void briefkopfSchreiben(PdfDokument& dokument, const LigaDaten& liga)
{
    // A nonzero PDFKopfIndividuell selects the designer's layout.
    briefkopfSchreiben(dokument, liga, liga.PDFKopfIndividuell != 0);
}

}  // namespace brax
