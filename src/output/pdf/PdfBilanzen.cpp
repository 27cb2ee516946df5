/*
 * Lays out the "Spielerbilanzen" PDFs and the roster with birth dates, one block per team that is
 * present; rows 1, 6 and 7 are handed to PDFAufstellungen instead. The Bilanzen class owns a
 * single Statistik that team() refills for each team. spielerZeile, kampflosUndSumme and doppel
 * then read it and write at the PdfRahmen's current position, which vorschub advances line by
 * line. Shared column constants keep the heading and the data rows aligned.
 */
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "output/basis/AusgabeZellen.h"
#include "output/basis/RanglistenZeilen.h"
#include "output/pdf/PdfHilfen.h"
#include "output/pdf/PdfRahmen.h"
#include "output/pdf/PdfSpielerListe.h"
#include "output/pdf/PdfStatistiken.h"
#include "output/text/TextBilanzen.h"
#include "stats/Quotienten.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"

#include <vector>

namespace brax {

namespace {

// One line step, used both to advance and to estimate how much room a block needs.
constexpr double kZeile = 14;
constexpr PdfSchrift kSchrift{10, false};
constexpr PdfSchrift kFett{10, true};
constexpr PdfSchrift kKlein{8, false};
constexpr auto kRechts = PdfAusrichtung::Rechts;
constexpr auto kMitte = PdfAusrichtung::Mitte;

// Columns of a balance row.
constexpr double kPos = 35;
constexpr double kName = 75;
constexpr double kMarken = 215;
constexpr double kSp = 285;
constexpr double kGruppen = 310;
// Width of each group column. The total column follows the last group, then Diff (30 wide) and
// Quot. (45 wide). With three groups the total sits at 310 + 3·42 = 436.
constexpr double kGruppenBreite = 42;

// Won:lost count of one cell; += adds both counters, so group and team totals build up from the
// cells.
struct Stand {
    int siege = 0;
    int niederlagen = 0;
    Stand& operator+=(const Stand& s)
    {
        siege += s.siege;
        niederlagen += s.niederlagen;
        return *this;
    }
};

// For example, {3, 1} gives "3:1".
std::string paar(const Stand& s)
{
    return std::to_string(s.siege) + ":" + std::to_string(s.niederlagen);
}

class Bilanzen {
public:
    Bilanzen(Sitzung& sitzung, PdfRahmen& r, Halbserie teil)
        : sitzung_(sitzung)
        , liga_(sitzung.liga())
        , r_(r)
        , teil_(teil)
        , stat_(sitzung)
    {
        koepfe_ = bilanzGruppenKoepfe(sitzung.aktiv.Paarkreuze);
        // There is at least one group even when there are no headings, so the sum vector and the
        // total column always exist.
        gruppen_ = std::max<int>(1, static_cast<int>(koepfe_.size()));
        // The quotient column is shown only when the league's ExtraQuotient is nonzero.
        quotient_ = liga_.ExtraQuotient != 0;
    }

    void team(int team)
    {
        // Rebuilt for each team, so stat_ holds only this team's figures while its block is
        // written; quotients are computed only when the column is shown.
        stat_.buildPlayerBalances(teil_, team, sitzung_.aktiv.AnzahlSpieler, std::nullopt, false, 0);
        if (quotient_)
            stat_.computeQuotients(team);
        stat_.buildDoublesBalances(teil_, team, true, std::nullopt);
        const std::vector<int> spieler = pdfStatistikSpieler(liga_, team, nummer(teil_) + 1);
        std::vector<int> paare;
        // Pairs are scanned from index 1 up to kSpieler and the scan stops at the first entry
        // without SpielerA; only this team's pairs are kept.
        for (std::size_t i = 1; i <= kSpieler && stat_.DoppelPaar[i].SpielerA != 0; ++i)
            if (stat_.DoppelPaar[i].Team == team)
                paare.push_back(static_cast<int>(i));

        // Asks the frame for room for the whole block at once: one line per player and per pair,
        // six more lines, and 30 extra.
        r_.platzFuer(kZeile * static_cast<double>(spieler.size() + paare.size() + 6) + 30);
        r_.balken(30, 560, 16);
        r_.text(pdfTeam(liga_, team), 35, 400, 2);
        r_.vorschub(22);
        kopf();
        // One sum per group, filled first by spielerZeile and then by kampflosUndSumme.
        std::vector<Stand> summe(static_cast<std::size_t>(gruppen_));
        for (const int id : spieler)
            spielerZeile(team, id, summe);
        kampflosUndSumme(team, summe);
        const KampflosZaehler& k = stat_.TeamDoppelKampflos[static_cast<std::size_t>(team)];
        // The doubles section appears only when the team has pairs or any doubles won or lost by
        // walkover.
        if (!paare.empty() || k.Gewonnen != 0 || k.Verloren != 0)
            doppel(team, paare);
        r_.vorschub(30);
    }

private:
    void spielerZeile(int team, int id, std::vector<Stand>& summe)
    {
        // Per-group wins and losses are 1-based (index g), while the sum vector is 0-based (index
        // g - 1).
        const SpielerBilanzEintrag& b = stat_.SpielerBilanz[static_cast<std::size_t>(id)];
        std::vector<Stand> staende;
        for (int g = 1; g <= gruppen_; ++g) {
            const auto ug = static_cast<std::size_t>(g);
            staende.push_back({b.Siege[ug], b.Niederlagen[ug]});
            summe[ug - 1] += staende.back();
        }
        const int platz = pdfKaderPlatz(liga_, team, id);
        std::string position;
        // A blocked player (Gesperrt == 1) shows "Sperr" instead of the roster place; a player
        // without a place (0) leaves the column empty.
        if (liga_.Spieler[static_cast<std::size_t>(id)].Gesperrt == 1)
            position = "Sperr";
        else if (platz != 0)
            position = kaderPosition(liga_.Teams[static_cast<std::size_t>(team)], platz);
        r_.vorschub(kZeile);
        r_.text(position, kPos, 30, kSchrift, kRechts);
        r_.text(spielerName(liga_, id), kName, kMarken - kName - 3, kSchrift);
        r_.text(pdfSpielerMarken(liga_, team, id), kMarken, kSp - kMarken - 5, kKlein);
        // The quotient is passed as an empty string when the column is hidden, and zahlen then
        // skips it.
        zahlen(std::to_string(einsaetzeGesamt(b)), staende,
            quotient_ ? quotientText(liga_.ExtraQuotient, liga_.QuotientBasis, b.Quotient, Nachkommastellen::Zwei)
                      : std::string());
    }

    // The singles won and lost by walkover, when there are any, then the team's singles total.
    void kampflosUndSumme(int team, std::vector<Stand>& summe)
    {
        std::vector<Stand> kampflos;
        bool mitKampflos = false;
        for (int g = 1; g <= gruppen_; ++g) {
            const KampflosZaehler& k = stat_.TeamKampflos[static_cast<std::size_t>(team)][static_cast<std::size_t>(g)];
            kampflos.push_back({k.Gewonnen, k.Verloren});
            // The walkover row is printed only when some group has a nonzero count, but the counts
            // are always added to the sums.
            mitKampflos = mitKampflos || k.Gewonnen != 0 || k.Verloren != 0;
            summe[static_cast<std::size_t>(g - 1)] += kampflos.back();
        }
        if (mitKampflos) {
            r_.vorschub(kZeile);
            r_.text("Kampflos", kName, 130, kSchrift);
            zahlen({}, kampflos, {});
        }
        r_.vorschub(kZeile);
        r_.text("Einzel gesamt", kName, 130, kFett);
        zahlen({}, summe, {});
    }

    void kopf()
    {
        r_.text("Sp", kSp, 20, kFett, kRechts);
        double x = kGruppen;
        // With a single group the group columns are skipped, and the only number column is headed
        // "Spiele".
        if (gruppen_ > 1)
            for (const std::string& k : koepfe_) {
                r_.text(k, x, kGruppenBreite, kFett, kMitte);
                x += kGruppenBreite;
            }
        r_.text(gruppen_ > 1 ? "Gesamt" : "Spiele", x, kGruppenBreite, kFett, kMitte);
        r_.text("Diff", x + kGruppenBreite, 30, kFett, kRechts);
        if (quotient_)
            r_.text("Quot.", x + kGruppenBreite + 30, 45, kFett, kRechts);
    }

    // Participations, the groups, their total, the difference and the quotient of one row.
    void zahlen(const std::string& einsaetze, const std::vector<Stand>& staende, const std::string& quotient)
    {
        r_.text(einsaetze, kSp, 20, kSchrift, kRechts);
        // Uses the same start and step as kopf, so the cells sit under their headings. With two
        // groups: cells at 310 and 352, total at 394, Diff at 436, Quot. at 466.
        double x = kGruppen;
        Stand gesamt;
        for (const Stand& s : staende) {
            gesamt += s;
            if (gruppen_ > 1) {
                r_.text(paar(s), x, kGruppenBreite, kSchrift, kMitte);
                x += kGruppenBreite;
            }
        }
        r_.text(paar(gesamt), x, kGruppenBreite, kSchrift, kMitte);
        // The difference is the row total's wins minus its losses.
        r_.text(signiert(gesamt.siege - gesamt.niederlagen), x + kGruppenBreite, 30, kSchrift, kRechts);
        if (!quotient.empty())
            r_.text(quotient, x + kGruppenBreite + 30, 45, kSchrift, kRechts);
    }

    // One row per pair of the team, then the total with the doubles lost or won by walkover.
    void doppel(int team, const std::vector<int>& paare)
    {
        r_.vorschub(kZeile + 4);
        r_.text("Doppel", kName, 130, kFett);
        Stand summe;
        for (const int i : paare) {
            const DoppelPaarEintrag& p = stat_.DoppelPaar[static_cast<std::size_t>(i)];
            const Stand s{p.SiegeGesamt, p.NiederlagenGesamt};
            summe += s;
            r_.vorschub(kZeile);
            r_.text(paarNamen(liga_, p), kName, kSp - kName - 5, kSchrift);
            // The pair's total of matches is only filled in by the ranking.
            einzeiligerStand(std::to_string(p.Einsaetze[1] + p.Einsaetze[2] + p.Einsaetze[3]), s);
        }
        const KampflosZaehler& k = stat_.TeamDoppelKampflos[static_cast<std::size_t>(team)];
        // Doubles walkovers count only in the doubles total; they get no row of their own.
        summe += Stand{k.Gewonnen, k.Verloren};
        r_.vorschub(kZeile);
        r_.text("Doppel gesamt", kName, 130, kFett);
        einzeiligerStand({}, summe);
    }

    // A doubles row: the total column only.
    void einzeiligerStand(const std::string& einsaetze, const Stand& s)
    {
        // Doubles have no group cells, so x jumps past them to the total column. With three groups
        // that is 310 + 126 = 436, the same column as in kopf.
        const double x = kGruppen + (gruppen_ > 1 ? kGruppenBreite * gruppen_ : 0);
        r_.text(einsaetze, kSp, 20, kSchrift, kRechts);
        r_.text(paar(s), x, kGruppenBreite, kSchrift, kMitte);
        r_.text(signiert(s.siege - s.niederlagen), x + kGruppenBreite, 30, kSchrift, kRechts);
    }

    Sitzung& sitzung_;
    const LigaDaten& liga_;
    PdfRahmen& r_;
    Halbserie teil_;
    Statistik stat_;
    std::vector<std::string> koepfe_;
    int gruppen_ = 1;
    bool quotient_ = false;
};

// Row 5: the rosters with the birth dates.
void geburtsdaten(PdfRahmen& r, const LigaDaten& liga, int team)
{
    const std::vector<int> spieler = pdfStatistikSpieler(liga, team, 0);
    // Same block shape as a balance block: room reserved first, then the bar, the team name, the
    // heading row and one line per player.
    r.platzFuer(kZeile * static_cast<double>(spieler.size() + 2) + 30);
    r.balken(30, 560, 16);
    r.text(pdfTeam(liga, team), 35, 400, 2);
    r.vorschub(22);
    r.text("Spieler", kName, 100, kFett);
    r.text("Geburtsdatum", 350, 100, kFett);
    for (const int id : spieler) {
        r.vorschub(kZeile);
        const int platz = pdfKaderPlatz(liga, team, id);
        if (platz != 0)
            r.text(kaderPosition(liga.Teams[static_cast<std::size_t>(team)], platz), kPos, 30, kSchrift, kRechts);
        r.text(spielerName(liga, id), kName, kMarken - kName - 3, kSchrift);
        r.text(pdfSpielerMarken(liga, team, id), kMarken, 130, kKlein);
        r.text(liga.Spieler[static_cast<std::size_t>(id)].GebDatum.text(), 350, 100, kSchrift);
    }
    r.vorschub(30);
}

}  // namespace

std::filesystem::path PDFBilanzen(Sitzung& sitzung, int zeile)
{
    // Rosters: row 1 passes 0, rows 6 and 7 pass 1 and 2.
    if (zeile == 1 || zeile == 6 || zeile == 7)
        return PDFAufstellungen(sitzung, zeile == 1 ? 0 : zeile - 5);
    const LigaDaten& liga = sitzung.liga();
    PdfRahmen r(sitzung, PdfDatei::Teams);
    static const char* const titel[] = {"Spielerbilanzen", "Spielerbilanzen (Hinrunde)", "Spielerbilanzen (Rückrunde)",
        "Mannschaftsaufstellungen mit Geburtsdaten"};
    // Rows 2..5 select titles 0..3, and any other row falls back to 0. Art 3 (row 5) is the
    // birth-date roster.
    const int art = zeile >= 2 && zeile <= 5 ? zeile - 2 : 0;
    r.titel(titel[art]);
    r.vorschub(40);
    // For art 3 the Bilanzen object is never asked for a team, and Saison is passed instead of
    // halbserie(3).
    Bilanzen bilanzen(sitzung, r, art == 3 ? Halbserie::Saison : halbserie(art));
    // Teams 1..kTeams, skipping those that pdfTeamDa reports as absent.
    for (int team = 1; team <= kTeams; ++team) {
        if (!pdfTeamDa(liga, team))
            continue;
        if (art == 3)
            geburtsdaten(r, liga, team);
        else
            bilanzen.team(team);
    }
    return r.schreiben();
}

}  // namespace brax
