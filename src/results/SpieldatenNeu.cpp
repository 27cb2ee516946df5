/*
 * Builds a new fixture from the match screen's form. heimteamWaehlen and gastteamWaehlen keep the
 * two team boxes from holding the same team, and the home choice also pulls that team's time and
 * match day into the form. createFixture runs all checks and writes inside one sitzung.bearbeiten
 * edit and stores the NeuePaarung in the lowest slot of the half whose Heim is 0. eintragen copies
 * the form into that slot, and mehrfachWarnen then checks for duplicates. The date and team-check
 * warnings run only when the user does not want to add another fixture.
 */
#include "results/SpieldatenNeu.h"

#include "core/Dialoge.h"
#include "core/Sitzung.h"
#include "core/Zuruecksetzen.h"
#include "results/MatchSpeichern.h"
#include "results/SpieldatenDatum.h"
#include "results/Status.h"
#include "schedule/Paarungsliste.h"
#include "teams/Teamcheck.h"

#include <algorithm>

namespace brax {

namespace {

// Team numbers outside 1..kTeams, including 0, return false before Teams is indexed; a slot in
// range counts only when its Name is not empty.
bool teamBelegt(const LigaDaten& liga, int team)
{
    return team >= 1 && team <= kTeams && !liga.Teams[static_cast<std::size_t>(team)].Name.leer();
}

// Heim == 0 marks a free slot, and the scan runs upward, so the lowest free slot wins; 0 means
// every slot of the half is taken.
int freiePaarung(const LigaDaten& liga, int half)
{
    for (int m = 1; m <= kPaarungen; ++m)
        if (liga.Paarungen[static_cast<std::size_t>(half)][static_cast<std::size_t>(m)].Heim == 0)
            return m;
    return 0;
}

void eintragen(Sitzung& sitzung, PaarungEintrag& f, const NeuePaarung& p)
{
    // A free slot may hold the remains of a deleted fixture.
    PaarungLeeren(f);
    f.Heim = static_cast<Byte>(p.heim);
    f.Gast = static_cast<Byte>(p.gast);
    f.Datum.setzen(p.datum.text());
    f.Zeit.setzen(p.zeit);
    f.Verlegt = p.verlegt ? 1 : 0;
    f.Abgebrochen = p.abgebrochen ? 1 : 0;
    f.SpielNr.setzen(p.spielNr);
    f.Spielbeginn = p.spielbeginn;
    f.Spielende = p.spielende;
    f.TrikotsHeim = p.trikotsHeim ? 1 : 0;
    f.TrikotsGast = p.trikotsGast ? 1 : 0;
    f.Banden = p.banden ? 1 : 0;
    f.Zaehlgeraete = p.zaehlgeraete ? 1 : 0;
    f.UnterschriftHeim.setzen(p.unterschriftHeim);
    f.UnterschriftGast.setzen(p.unterschriftGast);
    f.UnterschriftSR.setzen(p.unterschriftSR);
    // When ticked, the value f.Bestaetigt holds after PaarungLeeren is kept only if it is a valid
    // date after 1.1.2006; otherwise sitzung.jetzt() is written.
    bestaetigungSetzen(f, p.bestaetigt, sitzung.jetzt());
    f.Status = OhneErgebnis;
    // Walkover codes above 3 are outside the 0..3 range of the field and are stored as 0, meaning
    // no walkover.
    f.Kampflos = p.kampflos <= 3 ? p.kampflos : 0;
    // Header points replace the OhneErgebnis status and are clamped to a byte, so 300 is stored as
    // 255 and -1 as 0.
    if (p.meldekopf) {
        f.Status = Meldekopf;
        f.PunkteHeim = static_cast<Byte>(std::clamp(p.meldekopf->first, 0, 255));
        f.PunkteGast = static_cast<Byte>(std::clamp(p.meldekopf->second, 0, 255));
    }
}

void mehrfachWarnen(Sitzung& sitzung, int half, int nummer)
{
    const LigaDaten& liga = sitzung.liga();
    const PaarungEintrag& neu = liga.Paarungen[static_cast<std::size_t>(half)][static_cast<std::size_t>(nummer)];
    // Free slots never match, because the new fixture's Heim is a used team. One warning is shown
    // per matching fixture, so two duplicates give two messages.
    for (int h = 1; h <= 2; ++h)
        for (int m = 1; m <= kPaarungen; ++m) {
            const PaarungEintrag& f = liga.Paarungen[static_cast<std::size_t>(h)][static_cast<std::size_t>(m)];
            if ((h == half && m == nummer) || f.Heim != neu.Heim || f.Gast != neu.Gast)
                continue;
            sitzung.dialoge().warnung("Achtung ! Diese Paarungen gibt es jetzt mehrfach im Datenbestand !");
        }
}

}  // namespace

void heimteamWaehlen(const LigaDaten& liga, NeuePaarung& paarung, int team)
{
    // Choosing the guest's team clears the home box instead of making both sides equal. Team 0,
    // the blank entry, is always accepted.
    if (team != 0 && team == paarung.gast) {
        paarung.heim = 0;
        return;
    }
    paarung.heim = team;
    // An empty or out-of-range team is still stored as heim, but the time and date stay as they
    // were.
    if (!teamBelegt(liga, team))
        return;
    const TeamEintrag& t = liga.Teams[static_cast<std::size_t>(team)];
    paarung.zeit = t.Zeit.text();
    // When no match-day date can be derived, paarung.datum is left unchanged; otherwise the date
    // is pulled into the league's date window.
    if (const std::optional<Datum> datum = heimSpieltagDatum(paarung.datum, t.Spieltag))
        paarung.datum = inFenster(datumsFenster(liga), *datum);
}

void gastteamWaehlen(NeuePaarung& paarung, int team)
{
    paarung.gast = team != 0 && team == paarung.heim ? 0 : team;
}

bool speichernMoeglich(const NeuePaarung& paarung)
{
    return paarung.heim != 0 && paarung.gast != 0;
}

void bestaetigungSetzen(PaarungEintrag& paarung, bool bestaetigt, Datum jetzt)
{
    // A stored confirmation that is invalid or not later than 1.1.2006 counts as none, so ticking
    // replaces it with jetzt. Unticking always writes 1.1.2000.
    const Datum grenze = Datum::ausTag(2006, 1, 1);
    if (!bestaetigt)
        paarung.Bestaetigt = Datum::ausTag(2000, 1, 1);
    else if (!(paarung.Bestaetigt.gueltig() && paarung.Bestaetigt > grenze))
        paarung.Bestaetigt = jetzt;
}

NeuePaarungErgebnis createFixture(Sitzung& sitzung, int half, const NeuePaarung& paarung)
{
    // The edit is named after the half, and Aenderung marks that half's fixture list. An empty {}
    // result means nummer 0 and nochEine false.
    return sitzung.bearbeiten("Paarung " + std::string(rundenName(half)) + " angelegt",
        Aenderung{Ligateil::Paarungen, 0, 0, half}, [&](LigaDaten& liga) -> NeuePaarungErgebnis {
            // Rejects, without any message, a half other than 1 or 2, the same team on both sides,
            // and unused team slots.
            if (half < 1 || half > 2 || paarung.heim == paarung.gast || !teamBelegt(liga, paarung.heim)
                || !teamBelegt(liga, paarung.gast))
                return {};
            const int nummer = freiePaarung(liga, half);
            if (nummer == 0) {
                sitzung.dialoge().fehler("Es konnte keine neue Paarung aufgenommen werden !!");
                return {};
            }
            PaarungEintrag& f = liga.Paarungen[static_cast<std::size_t>(half)][static_cast<std::size_t>(nummer)];
            eintragen(sitzung, f, paarung);
            // PaarungenJeRunde only grows, and only in the first half: storing into slot 9 while
            // it holds 8 raises it to 9.
            if (half == 1 && nummer > liga.PaarungenJeRunde)
                liga.PaarungenJeRunde = static_cast<Byte>(nummer);
            // The saved date becomes the document's suggestion for the next new fixture.
            sitzung.dokument().VorschlagDatum = paarung.datum;
            // Stored on both answers: a fixture saved with "Ja" needs its system too.
            const bool variabel = liga.SystemVariabel != 0;
            // Without variable mode, or when no system was chosen (0), the league's SpielSystem is
            // stored.
            f.System = static_cast<Byte>(variabel && paarung.system != 0 ? paarung.system : liga.SpielSystem);
            mehrfachWarnen(sitzung, half, nummer);

            // "Yes" returns before the date and team-check warnings, which therefore run only on
            // "No".
            if (sitzung.dialoge().frageJaNein(
                    "Der Paarung wurde aufgenommen.\rWollen sie noch eine Paarung hinzufügen ?"))
                return {nummer, true};
            doppelteTermineMelden(sitzung, half, nummer);
            teamcheckWarnungen(sitzung, half, nummer);
            return {nummer, false};
        });
}

}  // namespace brax
