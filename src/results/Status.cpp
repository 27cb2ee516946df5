/*
 * Derives each fixture's Status code from its points, its line-up and its date.
 * classifyFixtureStatus and classifyAllFixtures work in the same order: they compute the season
 * window, activate the league's system, and then run einstufen inside one bearbeiten edit.
 * einstufen passes the points verdict of ausPunkten into ausAufstellung. It then overrides the
 * result for a date outside the window, a missing team, or an aborted game. A Meldekopf fixture
 * keeps its status unless a team is missing.
 */
#include "results/Status.h"

#include "core/Datum.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "systems/SystemKatalog.h"

#include <algorithm>

namespace brax {

namespace {

struct Saisonfenster {
    Datum erster, letzter;
};

Saisonfenster saisonfenster(const LigaDaten& liga)
{
    // A damaged record may hold any year; keep it within the calendar.
    const int jahr = std::clamp(liga.Saison, 1, 9998);
    // The window spans two calendar years: Saison 2023 gives 01.01.2023 to 31.12.2024.
    return {Datum::ausTag(jahr, 1, 1), Datum::ausTag(jahr + 1, 12, 31)};
}

bool gueltigePaarung(int half, int nummer)
{
    return half >= 1 && half <= 2 && nummer >= 1 && nummer <= kPaarungen;
}

// Step 4: neither side reached the winning number with games missing, or
// fewer games than always evaluated.
int ausPunkten(const AktivesSystem& s, const PaarungEintrag& f)
{
    const int h = f.PunkteHeim, g = f.PunkteGast, b = f.DoppelKampflos;
    int status = Vollstaendig;
    // Example with SiegPunkte 9, AnzahlSpiele 16 and SpieleAuswerten 16: a score of 8:5 with no
    // double walkover sums to 13 < 16, so the result is incomplete.
    if ((h < s.SiegPunkte && g < s.SiegPunkte && h + g + b < s.AnzahlSpiele) || h + g + b < s.SpieleAuswerten)
        status = ErgebnisUnvollstaendig;
    // A score of 0:0 counts as complete here, but ausAufstellung then turns it into OhneErgebnis
    // because no points were scored.
    if (h == 0 && g == 0)
        status = Vollstaendig;
    return status;
}

// A side without singles in this system has no last position to check.
bool einzelFehlt(const AktivesSystem& s, const PaarungEintrag& f)
{
    // Only each side's last single position, index MaxEinzelHeim or MaxEinzelGast, is checked.
    return (s.MaxEinzelHeim > 0 && f.EinzelHeim[s.MaxEinzelHeim] == 0)
           || (s.MaxEinzelGast > 0 && f.EinzelGast[s.MaxEinzelGast] == 0);
}

bool doppelLuecke(const Feld<Feld<Byte, 2>, 3>& doppel, int anzahl)
{
    for (int d = 1; d <= anzahl && d <= 3; ++d)
        for (Byte spieler : doppel[static_cast<std::size_t>(d)])
            if (spieler == 0)
                return true;
    return false;
}

int ausAufstellung(const AktivesSystem& s, const PaarungEintrag& f, int status)
{
    if (einzelFehlt(s, f))
        status = AufstellungUnvollstaendig;
    const bool luecke = doppelLuecke(f.DoppelHeim, s.MaxDoppelHeim) || doppelLuecke(f.DoppelGast, s.MaxDoppelGast);
    // A gap in a double matters only when the first home double has a first player, or when the
    // status is still complete. This keeps an already found points error from being replaced.
    if (luecke && (f.DoppelHeim[1][1] != 0 || status == Vollstaendig))
        status = AufstellungUnvollstaendig;
    const bool punkte = f.PunkteHeim != 0 || f.PunkteGast != 0;
    // No points at all, or points without a first home candidate, mean no result; this overrides
    // both earlier findings.
    if ((f.KandidatenHeim[1] == 0 && punkte) || !punkte)
        status = OhneErgebnis;
    return status;
}

void einstufen(const Sitzung& sitzung, const Saisonfenster& saison, PaarungEintrag& f)
{
    const LigaDaten& liga = sitzung.liga();
    // In direct mode System is rewritten with the league's system on every classification.
    if (liga.SystemVariabel == 0)
        f.System = liga.SpielSystem;
    bool datumGelesen = true;
    if (f.Status != Meldekopf) {
        // In variable mode a fixture is judged in its own system.
        const AktivesSystem s = liga.SystemVariabel != 0 ? systemWerte(sitzung.katalog, f.System) : sitzung.aktiv;
        int status = ausAufstellung(s, f, ausPunkten(s, f));
        if (f.Heim != 0) {
            const auto datum = Datum::lesen(f.Datum.text());
            datumGelesen = datum.has_value();
            // An unreadable date leaves the status as it is but clears datumGelesen, which blocks
            // the aborted-game rule below.
            if (datum && (*datum < saison.erster || *datum > saison.letzter))
                status = DatumAusserhalb;
        }
        f.Status = static_cast<Byte>(status);
    }
    // A fixture without both teams never counts, whatever its date says.
    if (f.Heim == 0 || f.Gast == 0)
        f.Status = OhneErgebnis;
    // An unreadable date keeps an open result open, even when aborted.
    if (datumGelesen && f.Status == ErgebnisUnvollstaendig && f.Abgebrochen == 1)
        f.Status = Vollstaendig;
}

}  // namespace

void classifyFixtureStatus(Sitzung& sitzung, int half, int nummer)
{
    if (!gueltigePaarung(half, nummer))
        return;
    const Saisonfenster saison = saisonfenster(sitzung.liga());
    // Runs before the edit, so sitzung.aktiv already holds the league's system when einstufen uses
    // it in direct mode.
    activateSystem(sitzung, sitzung.liga().SpielSystem);
    sitzung.bearbeiten("Status neu berechnet", Aenderung::fuerPaarung(half, nummer), [&](LigaDaten& liga) {
        einstufen(sitzung, saison, liga.Paarungen[static_cast<std::size_t>(half)][static_cast<std::size_t>(nummer)]);
    });
}

void classifyAllFixtures(Sitzung& sitzung, int half)
{
    if (half < 1 || half > 2)
        return;
    const Saisonfenster saison = saisonfenster(sitzung.liga());
    activateSystem(sitzung, sitzung.liga().SpielSystem);
    sitzung.bearbeiten("Status neu berechnet", Aenderung{Ligateil::Paarungen, 0, 0, half}, [&](LigaDaten& liga) {
        // Free slots (Heim 0) always end as OhneErgebnis through the missing-team rule.
        for (PaarungEintrag& f : liga.Paarungen[static_cast<std::size_t>(half)])
            einstufen(sitzung, saison, f);
    });
}

}  // namespace brax
