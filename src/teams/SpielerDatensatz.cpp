/*
 * Frees player records and takes players out of the fixtures. A record is freed by clearing its
 * fields and, where a club change linked it to another record, the link on both sides.
 * spielerEntfernen runs this inside one session edit and also deletes the player's notes file.
 * Removing a player from fixtures closes up the candidate and singles lists and blanks doubles
 * places, marking each fixture whose line-up was hit.
 */
#include "teams/SpielerDatensatz.h"

#include "core/Sitzung.h"
#include "teams/Vermerke.h"

#include <cctype>
#include <cstdlib>

namespace brax {

void spielerDatensatzLeeren(LigaDaten& liga, int spielerId)
{
    SpielerEintrag& s = liga.Spieler[spielerId];
    // The link is compared by absolute value on both sides, so its sign plays no part here. The
    // partner is unlinked only when it points back to this record, so a one-sided link leaves
    // other records alone.
    const int partner = std::abs(s.VereinsWechsel);
    if (partner >= 1 && partner <= kSpieler && partner != spielerId
        && std::abs(liga.Spieler[partner].VereinsWechsel) == spielerId)
        liga.Spieler[partner].VereinsWechsel = 0;
    spielerFelderLeeren(s);
}

void spielerFelderLeeren(SpielerEintrag& s)
{
    s.GebDatum.leeren();
    s.Nachname.leeren();
    s.Vorname.leeren();
    s.SpielerNr.leeren();
    s.Jugend = s.Sperrvermerk = s.Reserve = s.SES = s.Weiblich = s.Gesperrt = 0;
    s.JES = s.WenigSpiele = s.JuFo = s.HES = 0;
    s.VereinsWechsel = 0;
}

void spielerEntfernen(Sitzung& sitzung, int spielerId)
{
    sitzung.bearbeiten("Spieler entfernt", Aenderung::fuerSpieler(0, spielerId), [&](LigaDaten& liga) {
        spielerDatensatzLeeren(liga, spielerId);
        vermerkLoeschen(spielerVermerkPfad(sitzung, spielerId));
    });
}

namespace {

// Each element equal to id is removed and the elements behind it move up.
template <class F>
bool entfernenAufruecken(F& feld, int id)
{
    bool getroffen = false;
    constexpr int n = static_cast<int>(F::size());
    // The shift below writes 0 into the last place, so removing id 0 would keep matching that
    // filler and never finish.
    if (id == 0)
        return false;
    // Indices run from 1 to n. After a removal i stays put, so the element that moved into place i
    // is checked as well: {5,5,7,0} with id 5 becomes {7,0,0,0}.
    for (int i = 1; i <= n;) {
        if (feld[i] != id) {
            ++i;
            continue;
        }
        for (int j = i; j < n; ++j)
            feld[j] = feld[j + 1];
        feld[n] = 0;
        getroffen = true;
    }
    return getroffen;
}

bool ausDoppeln(Feld<Feld<Byte, 2>, 3>& doppel, int id)
{
    bool getroffen = false;
    for (auto& paar : doppel)
        for (Byte& p : paar)
            if (p == id) {
                p = 0;
                getroffen = true;
            }
    return getroffen;
}

}  // namespace

bool SpielerAusPaarungenEntfernen(LigaDaten& liga, int spielerId)
{
    if (spielerId == 0)
        return false;
    bool getroffen = false;
    for (auto& runde : liga.Paarungen)
        for (PaarungEintrag& p : runde) {
            // Candidate lists are cleaned but do not count as a hit; only singles and doubles
            // places set the fixture's Status.
            entfernenAufruecken(p.KandidatenHeim, spielerId);
            entfernenAufruecken(p.KandidatenGast, spielerId);
            bool hier = entfernenAufruecken(p.EinzelHeim, spielerId);
            hier = entfernenAufruecken(p.EinzelGast, spielerId) || hier;
            hier = ausDoppeln(p.DoppelHeim, spielerId) || hier;
            hier = ausDoppeln(p.DoppelGast, spielerId) || hier;
            if (hier) {
                p.Status = 1;
                getroffen = true;
            }
        }
    return getroffen;
}

bool istReservierterName(const std::string& nachname)
{
    static constexpr std::string_view reserviert = "KAMPFLOS";
    // The comparison is byte by byte after upper-casing, so "Kampflos" matches but "Kampflos "
    // with a trailing blank does not.
    if (nachname.size() != reserviert.size())
        return false;
    for (std::size_t i = 0; i < nachname.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(nachname[i])) != reserviert[i])
            return false;
    return true;
}

std::string vornameNachname(const SpielerEintrag& spieler)
{
    return spieler.Vorname.text() + " " + spieler.Nachname.text();
}

}  // namespace brax
