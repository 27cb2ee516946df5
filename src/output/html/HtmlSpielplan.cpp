/*
 * Writes the Hinrunde and Rückrunde schedule pages, ordered by date or grouped by home team.
 * spielplanSeiten decides from four selection rows which files exist and which half each one
 * shows, and spielplanEintraege turns that list into the drop-down the pages share. htmlSpielplan
 * sorts the shared fixture order and has a PlanSeite render each page. PlanSeite walks that order,
 * inserts calendar entries and separator rows between fixtures, and records whether any walkover
 * needs the footnote.
 */
#include "output/html/HtmlSpielplan.h"

#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "output/basis/KreuzZellen.h"
#include "output/basis/PaarungsZellen.h"
#include "output/html/HtmlPaarung.h"
#include "output/html/HtmlRahmen.h"
#include "output/html/HtmlWahl.h"
#include "results/SpieldatenBericht.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"

#include <array>
#include <cstdio>

namespace brax {

namespace {

// Any half other than 1 is named Rückrunde.
const char* halbName(int half)
{
    return half == 1 ? "Hinrunde" : "Rückrunde";
}

}  // namespace

std::string spielplanErgebnis(const HtmlKontext& k, int half, int m, const std::string& prefix)
{
    const PaarungEintrag& p = k.liga().Paarungen[static_cast<std::size_t>(half)][static_cast<std::size_t>(m)];
    std::string text = paarungsErgebnis(p, k.sitzung.aktiv.KampflosPunkte, false);
    // A played fixture's result leads to its own page.
    if (!text.empty() && p.Kampflos == 0 && paarungsSeiteFaellig(k, half, m))
        text = "<a href=\"" + paarungsSeitenPfad(half, m, prefix) + "\">" + text + "</a>";
    // A moved fixture without a result shows "Verlegt"; with a result it gets " Vlg" after any
    // link, so the suffix stays outside the anchor.
    if (p.Verlegt == 1)
        text = text.empty() ? "Verlegt" : text + " Vlg";
    // An existing report file adds " B"; if the check fails through the error code, it counts as
    // no report.
    const auto bericht = berichtDatei(k.sitzung, half, m);
    std::error_code fehler;
    if (bericht && std::filesystem::is_regular_file(*bericht, fehler))
        text += " B";
    return text;
}

namespace {

class PlanSeite {
public:
    // Rückrunde pages carry a seventh column with the Hinrunde meeting, so spalten_ is 7 there and
    // 6 otherwise; kopf, trennzeile and the calendar rows all size themselves by it.
    PlanSeite(HtmlKontext& k, const SpielplanSeite& plan)
        : k_(k)
        , plan_(plan)
        , spalten_(plan.half == 2 ? 7 : 6)
    {
    }

    // zeilen must run before the footnote check, because it sets kampflos_ while writing rows. The
    // drop-down list is passed only when it has more than one entry.
    void schreiben(const std::vector<HtmlEintrag>& eintraege)
    {
        const std::string art = plan_.nachTeams ? " nach Teams sortiert" : "";
        HtmlSeite& s = s_;
        seitenAnfang(k_, s, "", std::string("Der ") + halbName(plan_.half) + "nspielplan" + art, false,
            eintraege.size() > 1 ? &eintraege : nullptr, plan_.datei);
        s.zeile(std::string("<div align=\"center\" class=\"Uberschrift\">Spielplan ") + halbName(plan_.half) + art
                + "</div>");
        s.zeile("<br>");
        s.zeile("<div align=\"center\">");
        if (!zeilen()) {
            s.zeile("<br><br><div class=\"NormalFett\">Es wurden noch keine Spielpaarungen festgelegt</div>");
        }
        s.zeile("</div>");
        if (kampflos_)
            s.zeile("<br><div class=\"TabelleFelder\">* Das Spiel wurde vom Staffelleiter kampflos gewertet</div>");
        s.zeile("</form>");
        fusszeile(k_, s);
        k_.schreiben(k_.site / plan_.datei, s);
    }

private:
    void kopf()
    {
        s_.zeile("<table cellpadding=\"1\" cellspacing=\"0\" border=\"1\">");
        s_.zeile("  <tr>");
        static constexpr std::array<std::pair<const char*, const char*>, 7> spalten{{
            {"25", "Nr."},
            {"130", "Datum"},
            {"50", "Zeit"},
            {"150", "Heim"},
            {"150", "Gast"},
            {"50", "Spiele"},
            {"30", "Hin"},
        }};
        // Only the first spalten_ of the seven headings are written.
        for (int i = 0; i < spalten_; ++i)
            s_.zeile(std::string("       <td width=\"") + spalten[static_cast<std::size_t>(i)].first
                     + "\" class=\"TabelleTop\">" + spalten[static_cast<std::size_t>(i)].second + "</td>");
        s_.zeile("  </tr>");
    }

    void trennzeile() { s_.zeile("  <tr><td height=\"10\" colspan=\"" + std::to_string(spalten_) + "\"></td></tr>"); }

    // An empty cell gets &nbsp; so it still renders.
    void zelle(const std::string& inhalt, const char* klasse = "TabelleFelder")
    {
        s_.zeile(std::string("       <td class=\"") + klasse + "\">" + (inhalt.empty() ? "&nbsp;" : inhalt) + "</td>");
    }

    // Calendar entries after `von` (exclusive) and up to `bis`.
    void termine(std::optional<Datum> von, std::optional<Datum> bis)
    {
        // Entries with an empty name or an invalid or nonpositive start day are skipped.
        const LigaDaten& liga = k_.liga();
        const Datum rueckStart = Datum::ausTag(liga.Saison + 1, 1, 1);
        for (const TerminEintrag& t : liga.Termine) {
            if (t.Bezeichnung.leer() || !t.Von.gueltig() || t.Von.tage <= 0)
                continue;
            const Datum tag = t.Von.nurTag();
            // Days are compared without time. On Rückrunde pages anything before 1 January of
            // Saison + 1 is dropped.
            if ((von && tag <= *von) || (bis && tag > *bis) || (plan_.half == 2 && tag < rueckStart))
                continue;
            static constexpr std::array<const char*, 3> arten{"Feiertag", "Ferien", "Veranstaltung"};
            std::string text = htmlEscape(t.Bezeichnung.text());
            // Only Art 0 entries show their end date; Art values outside 0..2 leave the type cell
            // empty.
            if (t.Art == 0 && t.Bis.gueltig() && t.Bis.tage > 0)
                text += " (bis " + t.Bis.text() + ")";
            s_.zeile("  <tr>");
            zelle("");
            zelle(spielplanDatum(tag));
            zelle(t.Art < arten.size() ? arten[t.Art] : "");
            // The text spans the remaining columns: 3 on a Hinrunde page, 4 on a Rückrunde page.
            s_.zeile("       <td colspan=\"" + std::to_string(spalten_ - 3) + "\" class=\"TabelleFelder\">" + text
                     + "</td>");
            s_.zeile("  </tr>");
        }
    }

    // With SpielNummern on, the result is the league prefix plus the fixture's own number.
    // Otherwise it is the slot number, continued in the Rückrunde: with PaarungenJeRunde 45, slot
    // 3 of half 2 shows 48.
    std::string nummer(const PaarungEintrag& p, int m) const
    {
        const LigaDaten& liga = k_.liga();
        if (liga.SpielNummern == 1)
            return htmlEscape(liga.SpielNrPrefix.text() + p.SpielNr.text());
        return std::to_string(m + (plan_.half == 2 ? liga.PaarungenJeRunde : 0));
    }

    // The rows; false when the half has no fixture.
    bool zeilen()
    {
        // Writes the table rows, returning false when the half has no fixture.
        const LigaDaten& liga = k_.liga();
        const auto& reihe = k_.statistik.FixtureOrder[static_cast<std::size_t>(plan_.half)];
        bool kopfDa = false;
        std::optional<Datum> vorher;
        int vorherHeim = 0;
        // Walks every slot of the order list and skips out-of-range entries instead of stopping at
        // the first one. The header is written at the first real fixture, so a half without
        // fixtures gets no table at all.
        for (int i = 1; i <= kPaarungen; ++i) {
            const int m = reihe[static_cast<std::size_t>(i)];
            if (m < 1 || m > kPaarungen)
                continue;
            const PaarungEintrag& p = liga.Paarungen[static_cast<std::size_t>(plan_.half)][static_cast<std::size_t>(m)];
            if (p.Heim == 0)
                continue;
            if (!kopfDa) {
                kopf();
                kopfDa = true;
            }
            const auto datum = Datum::lesen(p.Datum.roh());
            if (plan_.nachTeams) {
                // Grouped by home team, a separator goes between two fixtures whose home teams
                // differ.
                if (vorherHeim != 0 && p.Heim != vorherHeim)
                    trennzeile();
            } else {
                // By date, calendar entries after the previous dated fixture and up to this date
                // come first. Before the first dated fixture vorher is empty, so all earlier
                // entries appear; entries after the last fixture are not written.
                if (datum)
                    termine(vorher, datum);
                if (vorher && datum && neuerAbschnitt(*vorher, *datum))
                    trennzeile();
            }
            s_.zeile("  <tr>");
            zelle(nummer(p, m), "TabelleFelderC");
            zelle(datum ? spielplanDatum(*datum) : htmlEscape(p.Datum.text()));
            zelle(htmlEscape(p.Zeit.text()), "TabelleFelderC");
            zelle(teamLink(liga, p.Heim, ""));
            zelle(teamLink(liga, p.Gast, ""));
            zelle(spielplanErgebnis(k_, plan_.half, m, ""), "TabelleFelderC");
            if (plan_.half == 2) {
                // the Hinrunde meeting of the two, seen from this home team
                const KreuzZelle hin = kreuzSpiel(liga, 1, p.Heim, p.Gast, false, k_.sitzung.aktiv.KampflosPunkte);
                zelle(hin.text, "TabelleFelderC");
                // A walkover in the Hinrunde cell also needs the footnote.
                kampflos_ = kampflos_ || hin.kampflos;
            }
            s_.zeile("  </tr>");
            kampflos_ = kampflos_ || p.Kampflos != 0;
            // vorher advances only on a readable date, so an undated fixture leaves the calendar
            // range and the separator check to the next dated one.
            if (datum)
                vorher = datum;
            vorherHeim = p.Heim;
        }
        if (kopfDa)
            s_.zeile("</table>");
        return kopfDa;
    }

    // Trennlinie 1 separates weeks: a separator goes in when the weekday value goes down, or when
    // seven days or more lie between the two days, e.g. fixtures 8 days apart. Trennlinie 2
    // separates calendar months, and any other value never separates.
    bool neuerAbschnitt(const Datum& vorher, const Datum& jetzt) const
    {
        const int art = k_.liga().Trennlinie;
        if (art == 1)
            return jetzt.wochentag() < vorher.wochentag() || jetzt.nurTag().tage - vorher.nurTag().tage >= 7;
        if (art == 2)
            return jetzt.monat() != vorher.monat() || jetzt.jahr() != vorher.jahr();
        return false;
    }

    HtmlKontext& k_;
    SpielplanSeite plan_;
    int spalten_;
    bool kampflos_ = false;
    HtmlSeite s_;
};

}  // namespace

namespace {

// More than one of rows 1, 2, 8, 9 on, with a half among them.
bool mehrereSeiten(const HtmlKontext& k)
{
    const bool a = k.auswahl(html::kPlanHinrunde);
    const bool b = k.auswahl(html::kPlanRueckrunde);
    const int an = int(a) + int(b) + int(k.auswahl(html::kBerichtUebersicht)) + int(k.auswahl(html::kPlanNachTeams));
    // Rows 8 and 9 on without a half still count as one page.
    return an > 1 && (a || b);
}

}  // namespace

// One page unless mehrereSeiten holds. That page shows half 2 only when row 2 is on without row 1,
// and half 1 otherwise; e.g. rows 8 and 9 alone give Spielplan.htm with half 1.
std::vector<SpielplanSeite> spielplanSeiten(const HtmlKontext& k)
{
    const bool a = k.auswahl(html::kPlanHinrunde);
    const bool b = k.auswahl(html::kPlanRueckrunde);
    const bool t = k.auswahl(html::kPlanNachTeams);
    // One page: the chosen half (Hinrunde when neither half is asked for).
    if (!mehrereSeiten(k) || (!a && !b))
        return {{"Spielplan.htm", b && !a ? 2 : 1, false}};
    // erste is 1 when the current year equals Saison and 2 in any other year; zweite is the other
    // half (3 - 1 = 2, 3 - 2 = 1).
    const int erste = k.sitzung.jetzt().jahr() == k.liga().Saison ? 1 : 2;
    const int zweite = 3 - erste;
    std::vector<SpielplanSeite> seiten;
    // Row 1's page shows erste, not necessarily the Hinrunde: with erste 2, Spielplan.htm shows
    // half 2 and Spielplan2.htm shows half 1.
    if (a)
        seiten.push_back({"Spielplan.htm", erste, false});
    // Spielplan.htm is the page every link and the viewer lead to: without the first half it holds the second.
    if (b)
        seiten.push_back({a ? "Spielplan2.htm" : "Spielplan.htm", zweite, false});
    // The team-grouped pages take the same halves under their own file names.
    if (t && a)
        seiten.push_back({"SpielplanTeam.htm", erste, true});
    if (t && b)
        seiten.push_back({"SpielplanTeam2.htm", zweite, true});
    return seiten;
}

std::vector<HtmlEintrag> spielplanEintraege(const HtmlKontext& k)
{
    // A single page needs no drop-down, so the list is empty.
    if (!mehrereSeiten(k))
        return {};
    std::vector<HtmlEintrag> eintraege;
    for (const SpielplanSeite& p : spielplanSeiten(k))
        eintraege.emplace_back(p.datei, std::string(halbName(p.half)) + (p.nachTeams ? " nach Teams" : ""));
    if (k.auswahl(html::kBerichtUebersicht))
        eintraege.emplace_back("SpielBerichte.htm", "Berichte");
    return eintraege;
}

void htmlSpielplan(HtmlKontext& k)
{
    // Date order is set first. A team page re-sorts by home team only for its own rendering and
    // restores date order afterwards, so the next page and later readers of FixtureOrder see
    // dates.
    k.statistik.sortFixturesByDate();
    // Every page list contains Spielplan.htm, so it is recorded whatever the selection.
    k.letzteSeite = k.site / "Spielplan.htm";
    const auto eintraege = spielplanEintraege(k);
    for (const SpielplanSeite& p : spielplanSeiten(k)) {
        if (p.nachTeams)
            k.statistik.sortFixturesByHomeTeam();
        PlanSeite(k, p).schreiben(eintraege);
        if (p.nachTeams)
            k.statistik.sortFixturesByDate();
    }
}

}  // namespace brax
