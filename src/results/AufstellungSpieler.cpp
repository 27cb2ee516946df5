/*
 * Implements the line-up tab's two roster-changing buttons, each run as one edit through
 * Sitzung::bearbeiten with a label and the fixture as the changed item. Both resolve the fixture,
 * ask the user, clear the side's stored candidate list and return the list rebuilt by
 * buildCandidateList. When the fixture is unused, a check fails or the user declines, they return
 * nothing.
 */
#include "results/AufstellungSpieler.h"

#include "core/Belegung.h"
#include "core/Dialoge.h"
#include "core/Sitzung.h"

#include <string>

namespace brax {

namespace {

// A fixture with home team 0 is unused. It gives nullptr, as do out-of-range indices, so the
// buttons then change nothing.
PaarungEintrag* belegtePaarung(LigaDaten& liga, int half, int nummer)
{
    if (half < 1 || half > 2 || nummer < 1 || nummer > kPaarungen)
        return nullptr;
    PaarungEintrag& f = liga.Paarungen[static_cast<std::size_t>(half)][static_cast<std::size_t>(nummer)];
    return f.Heim == 0 ? nullptr : &f;
}

// A free slot may still carry flags of a deleted player; none of them may
// stick to the pseudo-player.
void kampflosSpielerAnlegen(SpielerEintrag& s, int id)
{
    s.GebDatum.leeren();
    s.Nachname.setzen("Kampflos");
    s.Vorname.setzen(std::to_string(id));
    s.SpielerNr.leeren();
    s.Jugend = s.Sperrvermerk = s.Reserve = s.SES = s.Weiblich = s.Gesperrt = 0;
    s.JES = s.WenigSpiele = s.JuFo = s.HES = 0;
    // VereinsWechsel 0 makes the pseudo-player eligible in both halves. His last name is
    // "Kampflos" and his first name is his own id as text.
    s.VereinsWechsel = 0;
}

}  // namespace

std::optional<Kandidatenliste> addWalkoverPlayer(Sitzung& sitzung, int half, int nummer, Seite seite)
{
    return sitzung.bearbeiten("Kampflos-Spieler angelegt", Aenderung::fuerPaarung(half, nummer),
        [&](LigaDaten& liga) -> std::optional<Kandidatenliste> {
            PaarungEintrag* f = belegtePaarung(liga, half, nummer);
            const int team = f == nullptr ? 0 : seitenTeam(*f, seite);
            if (team < 1 || team > kTeams)
                return std::nullopt;
            TeamEintrag& t = liga.Teams[static_cast<std::size_t>(team)];
            const int platz = freierKaderPlatz(t);
            // The button is also refused when the roster's last place is occupied, even if
            // freierKaderPlatz reports a free place.
            if (platz == 0 || t.Kader[kKaderPlaetze].SpielerId != 0) {
                sitzung.dialoge().fehler("Leider ist kein Platz mehr frei (Max 40 Spieler pro Team) !");
                return std::nullopt;
            }
            const int id = freierSpieler(liga);
            if (id == 0) {
                sitzung.dialoge().fehler("Leider ist kein Platz mehr frei (Max. 350 Spieler) !");
                return std::nullopt;
            }
            // The question is asked only after both capacity checks, so a full roster or a full
            // player table is reported without asking first.
            if (!sitzung.dialoge().frageJaNein("Soll diesem Team ein neuer Kampflosspieler hinzugefügt werden ?"))
                return std::nullopt;

            kampflosSpielerAnlegen(liga.Spieler[static_cast<std::size_t>(id)], id);
            KaderPlatz& neu = t.Kader[static_cast<std::size_t>(platz)];
            neu.SpielerId = static_cast<Byte>(id);
            neu.Ersatz = 0;
            neu.Position.leeren();
            // An empty stored list is what makes buildCandidateList read the roster instead of
            // returning the saved list.
            gespeicherteKandidaten(*f, seite) = Kandidatenliste{};
            Kandidatenliste liste = buildCandidateList(sitzung, half, nummer, seite);
            sitzung.dialoge().information("Der Kampflosspieler wurde hinzugefügt !");
            return liste;
        });
}

std::optional<Kandidatenliste> spielerNeuEinlesen(Sitzung& sitzung, int half, int nummer, Seite seite)
{
    return sitzung.bearbeiten("Spieler neu eingelesen", Aenderung::fuerPaarung(half, nummer),
        [&](LigaDaten& liga) -> std::optional<Kandidatenliste> {
            PaarungEintrag* f = belegtePaarung(liga, half, nummer);
            if (f == nullptr)
                return std::nullopt;
            if (!sitzung.dialoge().frageJaNein(
                    "Wollen sie die Spieler neu einlesen ?\rDadurch wird die aktuelle Aufstellung zurückgesetzt."))
                return std::nullopt;
            gespeicherteKandidaten(*f, seite) = Kandidatenliste{};
            return buildCandidateList(sitzung, half, nummer, seite);
        });
}

}  // namespace brax
