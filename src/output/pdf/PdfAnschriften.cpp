/*
 * Lays out the address directory as a PDF: the league head first, then one block per present team
 * with its labelled contacts, optionally narrowed to one kind of address. kontakt turns an address
 * into two columns of lines, and schreiben draws both columns from the same top. teamBlock
 * measures a whole block and asks the frame for that much room before drawing it.
 */
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "output/pdf/PdfHilfen.h"
#include "output/pdf/PdfRahmen.h"
#include "output/pdf/PdfStatistiken.h"
#include "output/text/TextAnschriften.h"

#include <algorithm>
#include <vector>

namespace brax {

namespace {

constexpr double kZeile = 13;
constexpr double kLinks = 60;
constexpr double kRechts = 300;

// One contact as two columns: name and address left, the numbers right.
struct Kontakt {
    std::vector<std::string> links;
    std::vector<std::string> rechts;

    // The taller column sets the height: three lines left and five right give 65 points, and an
    // empty contact gives 0.
    double hoehe() const { return kZeile * static_cast<double>(std::max(links.size(), rechts.size())); }
};

void wennGesetzt(std::vector<std::string>& ziel, const char* vor, const std::string& wert)
{
    // Empty values add no line, so no bare label such as "Tel. : " appears.
    if (!wert.empty())
        ziel.push_back(vor + wert);
}

Kontakt kontakt(const Anschrift& a, bool mitName = true)
{
    Kontakt k;
    std::string name = a.Vorname.text();
    // The joining space is added only when both name parts are present.
    if (!name.empty() && !a.Name.leer())
        name += " ";
    name += a.Name.text();
    if (mitName)
        wennGesetzt(k.links, "", name);
    wennGesetzt(k.links, "", a.Strasse.text());
    wennGesetzt(k.links, "", a.PlzOrt.text());
    wennGesetzt(k.rechts, "Tel. : ", a.Telefon.text());
    wennGesetzt(k.rechts, "Mobil : ", a.Mobil.text());
    wennGesetzt(k.rechts, "Fax : ", a.Fax.text());
    wennGesetzt(k.rechts, "Dienst : ", a.Dienst.text());
    wennGesetzt(k.rechts, "Email : ", a.Email.text());
    return k;
}

bool leer(const Anschrift& a)
{
    // Only the name and address fields count, so an address holding just numbers is treated as
    // empty and skipped.
    return a.Name.leer() && a.Vorname.leer() && a.Strasse.leer() && a.PlzOrt.leer();
}

void schreiben(PdfRahmen& r, const Kontakt& k)
{
    const double oben = r.y;
    for (std::size_t i = 0; i < k.links.size(); ++i) {
        r.y = oben + kZeile * static_cast<double>(i);
        r.text(k.links[i], kLinks, 230, 3);
    }
    for (std::size_t i = 0; i < k.rechts.size(); ++i) {
        r.y = oben + kZeile * static_cast<double>(i);
        r.text(k.rechts[i], kRechts, 280, 3);
    }
    // Each line set its own y, so the cursor returns to the top and then moves down by the taller
    // column.
    r.y = oben;
    r.vorschub(k.hoehe());
}

void teamBlock(PdfRahmen& r, const LigaDaten& liga, int team, int nurArt)
{
    const TeamEintrag& t = liga.Teams[static_cast<std::size_t>(team)];
    struct Abschnitt {
        std::string art;
        Kontakt kontakt;
    };
    std::vector<Abschnitt> abschnitte;
    // The estimate mirrors the drawing below: 20 for the banner and two lines for the closing
    // advance. Each section then adds its contact, a heading line when all kinds are shown, and a
    // gap of 4.
    double hoehe = 2 * kZeile + 20;
    for (int k = 1; k <= 6; ++k) {
        const PStr<30>& art = liga.AnschriftArten[static_cast<std::size_t>(k)];
        const Anschrift& a = t.Anschriften[static_cast<std::size_t>(k)];
        if ((nurArt != 0 && k != nurArt) || art.leer() || leer(a))
            continue;
        // With a single kind the heading stays empty and is not drawn, since the title already
        // names that kind.
        abschnitte.push_back({nurArt == 0 ? art.text() : std::string(), kontakt(a)});
        hoehe += abschnitte.back().kontakt.hoehe() + (nurArt == 0 ? kZeile : 0) + 4;
    }
    r.platzFuer(hoehe);
    r.balken(40, 520, 16);
    r.text(pdfTeam(liga, team), 45, 500, 2);
    r.vorschub(20);
    for (const Abschnitt& a : abschnitte) {
        if (!a.art.empty()) {
            r.text(a.art, kLinks - 10, 300, {10, true});
            r.vorschub(kZeile);
        }
        schreiben(r, a.kontakt);
        r.vorschub(4);
    }
    if (!t.Internet.leer()) {
        r.text("(Internet : " + t.Internet.text() + ")", kLinks, 500, 3);
        r.vorschub(kZeile);
    }
    r.text(spieltagZeile(t), kLinks, 500, 3);
    r.vorschub(2 * kZeile);
}

}  // namespace

std::filesystem::path PDFAnschriften(Sitzung& sitzung, int zeile)
{
    const LigaDaten& liga = sitzung.liga();
    // Menu rows 3 to 8 pick kinds 1 to 6, so row 5 gives kind 3; any other row prints the whole
    // directory.
    const int art = zeile >= 3 && zeile <= 8 ? zeile - 2 : 0;
    PdfRahmen r(sitzung, PdfDatei::Anschriften);
    r.titel(art == 0 ? std::string("Komplettes Anschriftenverzeichnis")
                     : "Anschriftenverzeichnis - " + liga.AnschriftArten[static_cast<std::size_t>(art)].text());
    r.vorschub(40);

    const Anschrift& leiter = liga.Staffelleiter;
    r.text("Staffelleiter - " + leiter.Vorname.text() + " " + leiter.Name.text(), 40, 500, 2);
    r.vorschub(18);
    schreiben(r, kontakt(leiter, false));  // the name stands in the heading
    r.vorschub(2 * kZeile);

    for (int team = 1; team <= kTeams; ++team)
        if (pdfTeamDa(liga, team))
            teamBlock(r, liga, team, art);
    return r.schreiben();
}

}  // namespace brax
