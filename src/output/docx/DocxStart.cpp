/*
 * Helpers shared by the document writers. They pick the template file from the league settings and
 * start a document with or without it. They write the league heading and title lines, format team
 * names, fixture numbers and differences, and build shaded-header tables through
 * WordTabellenSchreiber. The heading and title helpers end by setting "Arial" 10 regular again, so
 * text written after them is unaffected. WordTabellenSchreiber holds the reference that
 * doc.tabelle returns, so it is usable only as long as that table is.
 */
#include "output/docx/DocxStart.h"

#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "core/Text.h"

namespace brax {

namespace fs = std::filesystem;

const LigaDaten& WordKontext::liga() const
{
    return sitzung.liga();
}

std::optional<fs::path> wordVorlage(const LigaDaten& liga)
{
    if (!liga.WordTemplate || liga.WordTemplatePfad.leer())
        return std::nullopt;
    const fs::path pfad = liga.WordTemplatePfad.text();
    // The error_code overloads keep is_regular_file from throwing: an unreadable path simply
    // counts as missing.
    std::error_code ec;
    // An old binary .doc cannot serve: only its .docx twin can.
    if (endetAuf(pfad.extension().string(), ".doc")) {
        fs::path docx = pfad;
        // Appending "x" to the whole path turns "Spielplan.doc" into "Spielplan.docx" in the same
        // folder.
        docx += "x";
        if (fs::is_regular_file(docx, ec))
            return docx;
        return std::nullopt;
    }
    if (fs::is_regular_file(pfad, ec))
        return pfad;
    return std::nullopt;
}

DocxDokument wordStart(const LigaDaten& liga, bool mitVorlage)
{
    // With mitVorlage false the template is not even looked up.
    const std::optional<fs::path> vorlage = mitVorlage ? wordVorlage(liga) : std::nullopt;
    DocxDokument doc = vorlage ? DocxDokument::ausVorlage(*vorlage) : DocxDokument{};
    // With or without a template, the cursor ends at a fresh paragraph in "Arial" 10.
    doc.absatz();
    doc.schrift("Arial", 10);
    return doc;
}

void wordKopf(DocxDokument& doc, const LigaDaten& liga)
{
    // From a template the heading is written only when WordBriefkopf asks for it; a plain document
    // always gets it.
    if (doc.ausVorlage() && !liga.WordBriefkopf)
        return;
    const Anschrift& a = liga.Staffelleiter;
    doc.ausrichtung(DocxAusrichtung::Mitte);
    doc.schrift("Arial", 18, true);
    doc.zeile(liga.Region.text());
    doc.groesse(14);
    doc.zeile(liga.Liga.text());
    doc.groesse(10);
    doc.zeile(
        "Staffelleiter : " + a.Vorname.text() + " " + a.Name.text() + ", " + a.Strasse.text() + ", " + a.PlzOrt.text());
    // Empty values are skipped, and a comma goes in only after an earlier part. With Tel "1" and
    // Mobil "2" set, the line becomes "Tel: 1, Mobil: 2". A part standing first keeps the blank at
    // the start of its label, as in " Email: …".
    auto verbinde = [](std::string& zeile, const char* vor, const std::string& wert) {
        if (wert.empty())
            return;
        if (!zeile.empty())
            zeile += ",";
        zeile += vor + wert;
    };
    std::string telefon, netz;
    verbinde(telefon, "Tel: ", a.Telefon.text());
    verbinde(telefon, " Fax: ", a.Fax.text());
    verbinde(telefon, " Mobil: ", a.Mobil.text());
    verbinde(telefon, " Dienst: ", a.Dienst.text());
    verbinde(netz, " Email: ", a.Email.text());
    verbinde(netz, " Internet: ", liga.Homepage.text());
    doc.groesse(8);
    doc.zeile(telefon);
    doc.zeile(netz);
    doc.fett(false);
    // Alignment and font go back to left and "Arial" 10, and an empty paragraph separates the
    // heading from what follows.
    doc.ausrichtung(DocxAusrichtung::Links);
    doc.schrift("Arial", 10);
    doc.absatz();
}

void wordTitel(DocxDokument& doc, std::string_view text, int groesse)
{
    doc.schrift("Arial", groesse, true);
    doc.zeile(text);
    doc.schrift("Arial", 10);
}

std::string wordTeamName(const LigaDaten& liga, int team)
{
    // Teams is indexed from 1 directly, so a number outside 1..kTeams gives an empty name instead
    // of reading out of range.
    if (team < 1 || team > kTeams)
        return {};
    const TeamEintrag& t = liga.Teams[static_cast<std::size_t>(team)];
    // TeamNr 1 or lower shows the bare name; TeamNr 2 appends a blank and teamNumeral(2,
    // Nummerierung).
    return t.TeamNr > 1 ? t.Name.text() + " " + teamNumeral(t.TeamNr, liga.Nummerierung) : t.Name.text();
}

std::string wordSpielNummer(const LigaDaten& liga, int half, int nr)
{
    // With SpielNummern the fixture's stored number is used after the prefix; Paarungen is indexed
    // by half and nr as given.
    if (liga.SpielNummern)
        return liga.SpielNrPrefix.text()
               + liga.Paarungen[static_cast<std::size_t>(half)][static_cast<std::size_t>(nr)].SpielNr.text();
    // Otherwise second-half fixtures continue the count. With PaarungenJeRunde 45, fixture 3 of
    // half 2 gives "48", while half 1 keeps nr.
    return std::to_string(nr + (half == 2 ? liga.PaarungenJeRunde : 0));
}

std::string wordDifferenz(int d)
{
    // Only positive values get a sign: 3 gives "+3", 0 gives "0", -2 gives "-2".
    return (d > 0 ? "+" : "") + std::to_string(d);
}

WordTabellenSchreiber::WordTabellenSchreiber(
    DocxDokument& doc, std::vector<WordSpalte> spalten, const std::vector<WordKopfZelle>& kopf, int groesse)
    : spalten_(std::move(spalten))
    , tabelle_([&]() -> DocxTabelle& {
        // The table is made inside the initializer so the reference member can be bound. The font
        // size is switched only around doc.tabelle, so the new cells take `groesse` and the
        // document's font is restored. This reads spalten_, which is set first only because it is
        // declared before tabelle_.
        const DocxSchrift alt = doc.schrift();
        doc.schrift("Arial", groesse);
        DocxTabelle& t = doc.tabelle(1, static_cast<int>(spalten_.size()));
        doc.schrift(alt.name, alt.groesse, alt.fett);
        return t;
    }())
{
    for (std::size_t s = 0; s < spalten_.size(); ++s)
        tabelle_.breite(static_cast<int>(s + 1), spalten_[s].breite);
    // Headings advance by their spanne: {"A",1},{"B",2} put A in column 1 and B over merged
    // columns 2 and 3. A merged heading is centred; a single one takes its column's alignment.
    // Headings reaching past the last column make the table throw DocxFehler.
    int spalte = 1;
    for (const WordKopfZelle& k : kopf) {
        tabelle_.text(1, spalte, k.text);
        tabelle_.ausrichtung(1, spalte,
            k.spanne > 1 ? DocxAusrichtung::Mitte : spalten_[static_cast<std::size_t>(spalte - 1)].ausrichtung);
        if (k.spanne > 1)
            tabelle_.verbinden(1, spalte, spalte + k.spanne - 1);
        spalte += k.spanne;
    }
    tabelle_.zeileFett(1);
    // Every column of row 1 is shaded, including cells merged away, which xml() then does not
    // write.
    for (int s = 1; s <= tabelle_.spalten(); ++s)
        tabelle_.schattieren(1, s, "D9D9D9");
}

int WordTabellenSchreiber::zeile(const std::vector<std::string>& texte)
{
    // The header is row 1, so the first data row returned is 2. Each column gets its alignment
    // even without text, and texts beyond the column count are ignored.
    const int z = tabelle_.zeileAnfuegen();
    for (std::size_t s = 0; s < spalten_.size(); ++s) {
        const int spalte = static_cast<int>(s + 1);
        tabelle_.ausrichtung(z, spalte, spalten_[s].ausrichtung);
        if (s < texte.size())
            tabelle_.text(z, spalte, texte[s]);
    }
    return z;
}

}  // namespace brax
