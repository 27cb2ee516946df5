/*
 * Produces the line-up PDF for the season or one half. Each present team becomes a Spalte of
 * position and text pairs, ending with its blocked players. The columns are drawn in pairs from a
 * shared top, left at x 40 and right at 310, and each pair's height comes from its longer column.
 */
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "output/pdf/PdfHilfen.h"
#include "output/pdf/PdfRahmen.h"
#include "output/pdf/PdfSpielerListe.h"
#include "output/pdf/PdfStatistiken.h"
#include "output/text/TextBilanzen.h"

#include <algorithm>
#include <vector>

namespace brax {

namespace {

constexpr double kZeile = 13;
constexpr double kSpalteBreite = 270;
constexpr PdfSchrift kSchrift{10, false};

// One team's column: its label and the lines below it.
struct Spalte {
    std::string team;
    std::vector<std::pair<std::string, std::string>> zeilen;  // position, text
};

Spalte spalte(const LigaDaten& liga, int team, int liste)
{
    Spalte s{pdfTeam(liga, team), {}};
    const TeamEintrag& t = liga.Teams[static_cast<std::size_t>(team)];
    // Period 0 takes the statistics players; halves 1 and 2 read stored lists 2 and 3, which may
    // be absent.
    const std::optional<std::vector<int>> ids
        = liste == 0 ? std::optional<std::vector<int>>(pdfStatistikSpieler(liga, team, 0))
                     : pdfGespeicherteListe(liga, team, liste + 1);
    if (!ids || ids->empty()) {
        s.zeilen.emplace_back("", "Keine Aufstellung hinterlegt");
    } else {
        for (const int id : *ids) {
            const int platz = pdfKaderPlatz(liga, team, id);
            const std::string position = platz != 0 ? kaderPosition(t, platz) : "";
            std::string text = spielerName(liga, id);
            const std::string marken = pdfSpielerMarken(liga, team, id);
            if (!marken.empty())
                text += " " + marken;
            s.zeilen.emplace_back(position, text);
        }
    }
    // Blocked players follow even under the placeholder. They are marked "SPV" in the position
    // column, with their number in parentheses when one is set.
    for (std::size_t k = 1; k <= t.Sperrliste.size(); ++k) {
        if (t.Sperrliste[k].leer())
            continue;
        const std::string nr = t.SperrlisteNr[k].text();
        s.zeilen.emplace_back("SPV", t.Sperrliste[k].text() + (nr.empty() ? "" : " (" + nr + ")"));
    }
    return s;
}

void schreiben(PdfRahmen& r, const Spalte& s, double links, double oben)
{
    r.y = oben;
    r.text(s.team, links, kSpalteBreite, 2);
    for (std::size_t i = 0; i < s.zeilen.size(); ++i) {
        r.y = oben + 18 + kZeile * static_cast<double>(i);
        // The position is right-aligned in a 28-point cell, and the text starts 35 points in.
        r.text(s.zeilen[i].first, links, 28, kSchrift, PdfAusrichtung::Rechts);
        r.text(s.zeilen[i].second, links + 35, kSpalteBreite - 35, kSchrift);
    }
}

}  // namespace

std::filesystem::path PDFAufstellungen(Sitzung& sitzung, int liste)
{
    // Any other value falls back to the whole season.
    liste = liste >= 0 && liste <= 2 ? liste : 0;
    const LigaDaten& liga = sitzung.liga();
    static const PdfDatei dateien[] = {PdfDatei::Aufstellungen, PdfDatei::AufstellungenH, PdfDatei::AufstellungenR};
    static const char* const teile[] = {"", " (Hinrunde)", " (Rückrunde)"};
    PdfRahmen r(sitzung, dateien[liste]);
    r.titel(std::string("Mannschaftsaufstellungen") + teile[liste]);
    r.vorschub(40);

    std::vector<Spalte> spalten;
    for (int team = 1; team <= kTeams; ++team)
        if (pdfTeamDa(liga, team))
            spalten.push_back(spalte(liga, team, liste));
    // Two teams side by side; a pair starts a new page when it would not fit.
    for (std::size_t i = 0; i < spalten.size(); i += 2) {
        const std::size_t zeilen
            = std::max(spalten[i].zeilen.size(), i + 1 < spalten.size() ? spalten[i + 1].zeilen.size() : 0);
        // With 7 and 4 lines, the pair takes 18 + 91 = 109 points, and the cursor then moves 129
        // to leave a gap of 20.
        const double hoehe = 18 + kZeile * static_cast<double>(zeilen);
        r.platzFuer(hoehe);
        const double oben = r.y;
        schreiben(r, spalten[i], 40, oben);
        if (i + 1 < spalten.size())
            schreiben(r, spalten[i + 1], 310, oben);
        // schreiben leaves the cursor on its last line, so it goes back to the pair's top before
        // advancing.
        r.y = oben;
        r.vorschub(hoehe + 20);
    }
    return r.schreiben();
}

}  // namespace brax
