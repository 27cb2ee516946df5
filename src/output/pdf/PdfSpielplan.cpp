/*
 * Lays out the PDF schedule of the Hinrunde or the Rückrunde, as one list in slot order, grouped
 * by home team, one section per team, or as a blank Rahmenplan with empty date and time fields.
 * PDFSpielplan picks the slots and the order, and a single Plan object draws the header and each
 * row through the shared PdfRahmen. Plan carries state across rows: the last parsed date, for week
 * or month gaps, and whether any shown result was kampflos. PDFSpielplan calls schluss once after
 * the last row, so the kampflos footnote comes at the very end, and then writes the file.
 */
#include "core/Datum.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/Text.h"
#include "output/basis/PaarungsZellen.h"
#include "output/pdf/PdfHilfen.h"
#include "output/pdf/PdfRahmen.h"
#include "output/pdf/PdfStatistiken.h"
#include "systems/SystemKatalog.h"

#include <array>
#include <optional>
#include <vector>

namespace brax {

namespace {

// Vertical advance per schedule row; gaps between weeks, months or groups use half of it.
constexpr double kZeile = 20;
constexpr int kStil = 3;

// A column: its header text, left edge and width, shared by the header and the rows.
struct Spalte {
    const char* kopf;
    double links;
    double breite;
};

constexpr Spalte kNr{"Nr", 35, 45};
constexpr Spalte kTag{"Tag", 85, 25};
constexpr Spalte kDatum{"Datum", 112, 50};
constexpr Spalte kZeit{"Zeit", 165, 35};
constexpr Spalte kHeim{"Heimverein", 200, 140};
constexpr Spalte kGast{"Gastverein", 345, 140};
constexpr Spalte kErgebnis{"Ergebnis", 490, 50};
// Left edge of the bracketed Hinrunde result, right after the Ergebnis column (490 + 50).
constexpr double kHinErgebnis = 540;

// Draws the rows of one half through the frame; one instance serves every row and every team
// section of a call.
class Plan {
public:
    // rahmen_ is true only for the Rahmenplan form, which leaves the date and time fields blank
    // and has no result column.
    Plan(Sitzung& sitzung, PdfRahmen& r, int half, Planform form)
        : sitzung_(sitzung)
        , liga_(sitzung.liga())
        , r_(r)
        , half_(half)
        , rahmen_(form == Planform::Rahmenplan)
    {
    }

    void kopf()
    {
        r_.balken(30, 550, 20);
        // Header texts get 20 more width than their columns, so a header may run past its column
        // edge.
        for (const Spalte& s : {kNr, kTag, kDatum, kZeit, kHeim, kGast})
            r_.text(s.kopf, s.links, s.breite + 20, 2);
        // The Rahmenplan header has no Ergebnis column, matching rows that stop after the teams.
        if (!rahmen_)
            r_.text(kErgebnis.kopf, kErgebnis.links, kErgebnis.breite, 2);
    }

    // Forms 0 and 1 put a gap where the Trennlinie setting asks for one.
    void zeile(int nr, bool trennen)
    {
        // A gap needs both dates: rows without a parsable date never cause one, and they leave
        // vorher_ as it was.
        const PaarungEintrag& p = paarung(half_, nr);
        const std::optional<Datum> datum = Datum::lesen(p.Datum.text());
        if (trennen && datum && vorher_) {
            // A new week starts when the weekday number falls or at least 7 days have passed:
            // weekday 4 then 1 is a new week, and weekday 4 then 4 seven days later is one too.
            const bool woche = datum->wochentag() < vorher_->wochentag() || datum->tage - vorher_->tage >= 7;
            if ((liga_.Trennlinie == 1 && woche) || (liga_.Trennlinie == 2 && datum->monat() != vorher_->monat()))
                r_.vorschub(kZeile / 2);
        }
        if (datum)
            vorher_ = datum;
        r_.vorschub(kZeile);

        // With SpielNummern on, the prefix plus the stored number; otherwise a running number,
        // where the Rückrunde continues after the Hinrunde: with 45 PaarungenJeRunde, Rückrunde
        // slot 3 shows 48.
        const std::string nummer = liga_.SpielNummern ? liga_.SpielNrPrefix.text() + p.SpielNr.text()
                                                      : std::to_string(nr + (half_ == 2 ? liga_.PaarungenJeRunde : 0));
        r_.text(nummer, kNr.links, kNr.breite, kStil);
        // Season year, one higher for the Rückrunde; only the blank Rahmenplan date uses it.
        const long long jahr = liga_.Saison + (half_ == 2 ? 1LL : 0LL);
        if (rahmen_) {
            r_.text("___", kTag.links, kTag.breite, kStil);
            r_.text("__.__." + zweiZiffern(jahr), kDatum.links, kDatum.breite, kStil);
            r_.text("__:__", kZeit.links, kZeit.breite, kStil);
        } else {
            // Without a parsable date the Tag and Datum cells stay empty, while the stored time is
            // still printed.
            if (datum) {
                r_.text(wochentagKurz(datum->wochentag()), kTag.links, kTag.breite, kStil);
                r_.text(zweiZiffern(static_cast<int>(datum->tagImMonat())) + "."
                            + zweiZiffern(static_cast<int>(datum->monat())) + "." + zweiZiffern(datum->jahr()),
                    kDatum.links, kDatum.breite, kStil);
            }
            r_.text(p.Zeit.text(), kZeit.links, kZeit.breite, kStil);
        }
        r_.text(pdfTeam(liga_, p.Heim), kHeim.links, kHeim.breite, kStil);
        r_.text(pdfTeam(liga_, p.Gast), kGast.links, kGast.breite, kStil);
        if (rahmen_)
            return;
        std::string e = ergebnis(p);
        // A postponed match gets "vlg.", with a space only when a result is already there.
        if (p.Verlegt)
            e += e.empty() ? "vlg." : " vlg.";
        r_.text(e, kErgebnis.links, kErgebnis.breite, kStil);
        // In the Rückrunde the Hinrunde meeting follows in brackets; it shows "()" when none is
        // found.
        if (half_ == 2)
            r_.text("(" + hinErgebnis(p.Heim, p.Gast) + ")", kHinErgebnis, 45, kStil);
    }

    void schluss()
    {
        // The footnote appears only if some ergebnis call met a kampflos value of 1 to 3, whether
        // from a row or from a bracketed Hinrunde result. The Rahmenplan never computes results,
        // so it never gets one.
        if (!kampflos_)
            return;
        r_.vorschub(2 * kZeile);
        r_.text("* Das Spiel wurde vom Staffelleiter kampflos gewertet", 40, 500, kStil);
    }

private:
    const PaarungEintrag& paarung(int half, int nr) const
    {
        return liga_.Paarungen[static_cast<std::size_t>(half)][static_cast<std::size_t>(nr)];
    }

    std::string ergebnis(const PaarungEintrag& p)
    {
        // The flag only ever turns on, so a single kampflos match anywhere brings the footnote.
        kampflos_ = kampflos_ || (p.Kampflos >= 1 && p.Kampflos <= 3);
        return paarungsErgebnis(p, kampflosPunkte(sitzung_.katalog, sitzung_.liga(), p), true);
    }

    // The Hinrunde meeting of the two teams, seen from this row's home team.
    std::string hinErgebnis(int heim, int gast)
    {
        // Scans Hinrunde slots 1..kPaarungen for the reversed pairing and takes the first one
        // found; slots with home team 0 are empty and skipped.
        for (int k = 1; k <= kPaarungen; ++k) {
            const PaarungEintrag& h = paarung(1, k);
            if (h.Heim != gast || h.Gast != heim || h.Heim == 0)
                continue;
            // Points and the kampflos side are swapped on a copy, so the result reads from this
            // row's home team, which played away in the Hinrunde.
            PaarungEintrag sicht = h;
            sicht.PunkteHeim = h.PunkteGast;
            sicht.PunkteGast = h.PunkteHeim;
            // Kampflos values 1 and 2 trade places because they belong to a side; every other
            // value, 3 included, stays.
            sicht.Kampflos = h.Kampflos == 1 ? 2 : h.Kampflos == 2 ? 1 : h.Kampflos;
            return ergebnis(sicht);
        }
        return {};
    }

    Sitzung& sitzung_;
    const LigaDaten& liga_;
    PdfRahmen& r_;
    int half_;
    bool rahmen_;
    bool kampflos_ = false;
    std::optional<Datum> vorher_;
};

// Any half other than 1 is named Rückrunde.
std::string halbName(int half)
{
    return half == 1 ? "Hinrunde" : "Rückrunde";
}

}  // namespace

std::filesystem::path PDFSpielplan(Sitzung& sitzung, Halbserie halbserie, Planform form)
{
    // Every Halbserie other than Rueckrunde maps to half 1.
    const int half = halbserie == Halbserie::Rueckrunde ? 2 : 1;
    const LigaDaten& liga = sitzung.liga();
    // Pairing slots are indexed from 1 up to kPaarungen.
    const auto& paarungen = liga.Paarungen[static_cast<std::size_t>(half)];
    PdfRahmen r(sitzung, PdfDatei::Spielplan);
    Plan plan(sitzung, r, half, form);

    // One section per team that is present, each with its own title and header. The one Plan
    // object carries its kampflos flag and last date across the sections.
    if (form == Planform::ProTeam) {
        bool erste = true;
        for (int team = 1; team <= kTeams; ++team) {
            if (!pdfTeamDa(liga, team))
                continue;
            // From the second section on, a gap comes first and 100 points of room are requested
            // before the next title.
            if (!erste) {
                r.vorschub(40);
                r.platzFuer(100);
            }
            erste = false;
            r.titel("Teamspielplan " + pdfTeam(liga, team) + " (" + halbName(half) + ")");
            r.vorschub(40);
            plan.kopf();
            for (int nr = 1; nr <= kPaarungen; ++nr) {
                const PaarungEintrag& p = paarungen[static_cast<std::size_t>(nr)];
                // Lists both the home and the away matches of the team, with no week or month
                // gaps.
                if (p.Heim != 0 && (p.Heim == team || p.Gast == team))
                    plan.zeile(nr, false);
            }
        }
        plan.schluss();
        return r.schreiben();
    }

    // The half name is joined to "nspielplan", giving "Hinrundenspielplan" or
    // "Rückrundenspielplan".
    r.titel(halbName(half) + "nspielplan " + saisonText(liga)
            + (form == Planform::NachVereinen ? " nach Vereinen sortiert" : ""));
    r.vorschub(40);
    plan.kopf();
    // Groups matches by home team in team order, with a half-row gap between groups but not before
    // the first; a team without home matches adds no gap. Empty slots never match, since their
    // home team is 0.
    if (form == Planform::NachVereinen) {
        bool erste = true;
        for (int team = 1; team <= kTeams; ++team) {
            bool gruppe = false;
            for (int nr = 1; nr <= kPaarungen; ++nr) {
                if (paarungen[static_cast<std::size_t>(nr)].Heim != team)
                    continue;
                if (!gruppe && !erste)
                    r.vorschub(kZeile / 2);
                gruppe = true;
                erste = false;
                plan.zeile(nr, false);
            }
        }
    } else {
        // All other forms list the filled slots in order; only the Plan form asks for week or
        // month gaps.
        for (int nr = 1; nr <= kPaarungen; ++nr)
            if (paarungen[static_cast<std::size_t>(nr)].Heim != 0)
                plan.zeile(nr, form == Planform::Plan);
    }
    plan.schluss();
    return r.schreiben();
}

}  // namespace brax
