/*
 * Saves the match screen of an existing fixture into the league data inside one
 * Sitzung::bearbeiten edit. The line-up goes through storeLineUp and seiteSpeichern, and the score
 * and status through scoreMatch and classifyFixtureStatus. After that come the per-game walkover
 * and abort flags, a header result, the same-day warnings of doppelteTermineMelden and the
 * team-check warnings. The fixture's system is written before scoring, so the status and the
 * walkover flags are judged in that system. gueltigePaarung checks the fixture indices before any
 * array access.
 */
#include "results/MatchSpeichern.h"

#include "core/Dialoge.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "results/Status.h"
#include "results/Wertung.h"
#include "schedule/Paarungsliste.h"
#include "systems/SystemKatalog.h"
#include "teams/Teamcheck.h"

#include <algorithm>
#include <string>

namespace brax {

namespace {

constexpr int kSpiele = 20;

// Copies one side's singles positions 1..min(AnzahlSpieler, 6) and doubles pairs
// 1..min(AnzahlDoppel, 3) from the screen. It then zeroes singles positions above maxEinzel and
// pairs above maxDoppel. Returns true when any copied slot is 0; cleared slots never count.
// Example: AnzahlSpieler 4, maxEinzel 4 and position 3 empty copies 1..4, clears 5 and 6 and
// returns true.
bool seiteSpeichern(Feld<Byte, 6>& einzel, Feld<Feld<Byte, 2>, 3>& doppel, const Feld<Byte, 6>& neuEinzel,
    const Feld<Feld<Byte, 2>, 3>& neuDoppel, const AktivesSystem& s, int maxEinzel, int maxDoppel)
{
    bool unvollstaendig = false;
    for (std::size_t j = 1; j <= std::min<std::size_t>(s.AnzahlSpieler, 6); ++j) {
        einzel[j] = neuEinzel[j];
        unvollstaendig = unvollstaendig || einzel[j] == 0;
    }
    for (std::size_t j = static_cast<std::size_t>(maxEinzel) + 1; j <= 6; ++j)
        einzel[j] = 0;
    for (std::size_t d = 1; d <= std::min<std::size_t>(s.AnzahlDoppel, 3); ++d)
        for (std::size_t i = 1; i <= 2; ++i) {
            doppel[d][i] = neuDoppel[d][i];
            unvollstaendig = unvollstaendig || doppel[d][i] == 0;
        }
    for (std::size_t d = static_cast<std::size_t>(maxDoppel) + 1; d <= 3; ++d)
        doppel[d] = {};
    return unvollstaendig;
}

bool gueltigePaarung(int half, int nummer)
{
    return half >= 1 && half <= 2 && nummer >= 1 && nummer <= kPaarungen;
}

void flagsSpeichern(PaarungEintrag& f, const ErgebnisEingabe& eingabe, const Feld<Flag, 20>& kampflosSpieler)
{
    // Screen games are 0-based and the fixture's per-game flags 1-based, so game k reads
    // eingabe.spiele[k - 1].
    for (std::size_t k = 1; k <= kSpiele; ++k) {
        const SpielEingabe& spiel = eingabe.spiele[k - 1];
        // A game against a walkover pseudo-player is always a walkover, even
        // when the results tab was not opened after the line-up changed.
        f.SpielKampflos[k] = (spiel.kl || kampflosSpieler[k] != 0) ? 1 : 0;
        f.SpielAufgegeben[k] = spiel.agg ? 1 : 0;
    }
}

}  // namespace

bool storeLineUp(PaarungEintrag& paarung, const AktivesSystem& system, const Aufstellung& aufstellung)
{
    // The candidate lists are taken over as they are, without the checks applied to positions and
    // pairs.
    paarung.KandidatenHeim = aufstellung.kandidatenHeim;
    paarung.KandidatenGast = aufstellung.kandidatenGast;
    const bool heim = seiteSpeichern(paarung.EinzelHeim, paarung.DoppelHeim, aufstellung.einzelHeim,
        aufstellung.doppelHeim, system, system.MaxEinzelHeim, system.MaxDoppelHeim);
    const bool gast = seiteSpeichern(paarung.EinzelGast, paarung.DoppelGast, aufstellung.einzelGast,
        aufstellung.doppelGast, system, system.MaxEinzelGast, system.MaxDoppelGast);
    return heim || gast;
}

void doppelteTermineMelden(Sitzung& sitzung, int half, int nummer)
{
    if (!gueltigePaarung(half, nummer))
        return;
    const LigaDaten& liga = sitzung.liga();
    const auto& runde = liga.Paarungen[static_cast<std::size_t>(half)];
    const PaarungEintrag& f = runde[static_cast<std::size_t>(nummer)];
    // Fixtures still without a date are not "on the same day".
    if (f.Datum.leer())
        return;
    // Gives one warning per team and per other fixture on the same raw date, so another fixture
    // holding both teams warns twice.
    for (const Byte team : {f.Heim, f.Gast}) {
        if (team < 1 || team > kTeams)
            continue;
        for (std::size_t m = 1; m <= kPaarungen; ++m) {
            const PaarungEintrag& andere = runde[m];
            // Skips the fixture itself and empty slots (Heim 0); dates are compared by their
            // stored raw text.
            if (m == static_cast<std::size_t>(nummer) || andere.Heim == 0 || andere.Datum.roh() != f.Datum.roh())
                continue;
            if (andere.Heim != team && andere.Gast != team)
                continue;
            sitzung.dialoge().warnung("Achtung ! Der Verein " + teamListenName(liga.Teams[team], liga.Nummerierung)
                                      + "\rhat mehrere Spiele am " + f.Datum.text() + " !");
        }
    }
}

void MatchSpeichern(Sitzung& sitzung, int half, int nummer, const MatchEingabe& eingabe)
{
    sitzung.bearbeiten("Ergebnis " + std::string(rundenName(half)) + " Nr. " + std::to_string(nummer),
        Aenderung::fuerPaarung(half, nummer), [&](LigaDaten& liga) {
            if (!gueltigePaarung(half, nummer))
                return;
            PaarungEintrag& f = liga.Paarungen[static_cast<std::size_t>(half)][static_cast<std::size_t>(nummer)];
            if (f.Heim == 0)
                return;

            // Walkover codes above 3 are stored as 0.
            f.Kampflos = eingabe.kampflos <= 3 ? eingabe.kampflos : 0;
            f.Abgebrochen = eingabe.abgebrochen ? 1 : 0;
            const bool variabel = liga.SystemVariabel != 0;
            // The screen's system is used only in a league with variable systems and only when one
            // was chosen there. Otherwise a variable league keeps the fixture's stored system and
            // a fixed league uses SpielSystem.
            const AktivesSystem system = systemWerte(sitzung.katalog, variabel && eingabe.system != 0 ? eingabe.system
                                                                      : variabel                      ? f.System
                                                                                 : liga.SpielSystem);
            // The status is judged in the fixture's system, so it is stored before.
            f.System = static_cast<Byte>(system.Nummer);

            // A walkover is scored from its games only when the league counts single results
            // (EinzelErgebWerten 1); otherwise the line-up is left as stored and the fixture is
            // marked complete without scoring.
            if (f.Kampflos == 0 || liga.EinzelErgebWerten == 1) {
                storeLineUp(f, system, eingabe.aufstellung);
                scoreMatch(liga, system, f, eingabe.ergebnisse);
            } else {
                f.Status = Vollstaendig;
            }
            // A header result lives only as long as the header boxes hold it; once they
            // are cleared the games entered are judged again.
            if (!eingabe.meldekopf && f.Status == Meldekopf)
                f.Status = OhneErgebnis;
            // Classification runs after scoring and after the header reset, so it sees the new
            // result.
            classifyFixtureStatus(sitzung, half, nummer);
            // The per-game flags are written after classification, from the screen and from the
            // pseudo-players of the line-up just stored.
            flagsSpeichern(f, eingabe.ergebnisse, walkoverGameFlags(liga, system, f));

            // A header result overrides the computed status and points; the values are clamped to
            // 0..255 to fit the byte fields.
            if (eingabe.meldekopf) {
                f.Status = Meldekopf;
                f.PunkteHeim = static_cast<Byte>(std::clamp(eingabe.meldekopf->first, 0, 255));
                f.PunkteGast = static_cast<Byte>(std::clamp(eingabe.meldekopf->second, 0, 255));
            }
            doppelteTermineMelden(sitzung, half, nummer);
            teamcheckWarnungen(sitzung, half, nummer);
            f.System = static_cast<Byte>(system.Nummer);

            // Runs last, so it overrides whatever the steps above stored, unless a header result
            // or a walkover was entered.
            if (eingabe.teamOhneSpieler && f.Status != Meldekopf && f.Kampflos == 0) {
                // Nothing could be entered for this fixture: it has no result.
                f.Status = OhneErgebnis;
                f.PunkteHeim = f.PunkteGast = 0;
                f.Ergebnis[1] = f.Ergebnis[2] = 0;
            }
        });
}

}  // namespace brax
