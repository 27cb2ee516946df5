/*
 * Tidies rosters and player records around the roster screen. KaderAktivieren drops roster entries
 * that point to missing or unnamed player records and then closes the gaps. SpielerBereinigen
 * frees named players who are on no roster and strips control characters from the names of the
 * others. KaderSchliessen runs birth-date normalising, statistics-list cleanup, player cleanup and
 * the substitute position refresh inside one edit, then saves an intermediate copy.
 */
#include "teams/KaderPflege.h"

#include "core/Dialoge.h"
#include "core/LigaDatei.h"
#include "core/Sitzung.h"
#include "teams/Geburtsdatum.h"
#include "teams/Kader.h"
#include "teams/SpielerDatensatz.h"
#include "teams/StatListen.h"

#include <vector>

namespace brax {

void KaderAktivieren(LigaDaten& liga)
{
    // Ids above kSpieler, or ids pointing to a record without a surname, are set to 0 first; this
    // can leave holes anywhere in a roster.
    for (TeamEintrag& team : liga.Teams)
        for (KaderPlatz& k : team.Kader)
            if (k.SpielerId != 0 && (k.SpielerId > kSpieler || liga.Spieler[k.SpielerId].Nachname.leer()))
                k.SpielerId = 0;
    // Every gap, also several empty places in a row.
    for (int t = 1; t <= kTeams; ++t) {
        const auto& kader = liga.Teams[t].Kader;
        // Trailing empty places need no shift, so the scan starts at the last used place. Going
        // backwards means each removal only shifts places that were already checked.
        int letzter = kKaderPlaetze;
        while (letzter > 0 && kader[letzter].SpielerId == 0)
            --letzter;
        for (int s = letzter; s >= 1; --s)
            if (kader[s].SpielerId == 0)
                EintragEntfernen(liga, t, s);
    }
}

namespace {

std::vector<bool> imKader(const LigaDaten& liga)
{
    std::vector<bool> drin(kSpieler + 1, false);
    for (const TeamEintrag& team : liga.Teams)
        for (const KaderPlatz& k : team.Kader)
            if (k.SpielerId != 0 && k.SpielerId <= kSpieler)
                drin[k.SpielerId] = true;
    return drin;
}

template <std::size_t N>
bool steuerzeichenEntfernen(PStr<N>& s)
{
    // Keeps only bytes of value 32 or more. When nothing was removed it returns false and leaves
    // the name untouched.
    std::string ohne;
    for (char c : s.roh())
        if (static_cast<unsigned char>(c) >= 32)
            ohne += c;
    if (ohne.size() == s.roh().size())
        return false;
    s.setzenRoh(ohne);
    return true;
}

}  // namespace

void SpielerBereinigen(Sitzung& sitzung)
{
    sitzung.bearbeiten("Spieler bereinigt", Aenderung::von(Ligateil::Spieler), [&](LigaDaten& liga) {
        const auto drin = imKader(liga);
        for (int id = 1; id <= kSpieler; ++id) {
            SpielerEintrag& s = liga.Spieler[id];
            if (s.Nachname.leer())
                continue;
            // A named player who is on no roster loses his pairing entries and his record.
            if (!drin[id]) {
                // Old line-ups must not keep an id that a new player may take.
                SpielerAusPaarungenEntfernen(liga, id);
                spielerDatensatzLeeren(liga, id);
                continue;
            }
            const bool vorname = steuerzeichenEntfernen(s.Vorname);
            const bool nachname = steuerzeichenEntfernen(s.Nachname);
            if (vorname || nachname)
                sitzung.dialoge().warnung("Es trat ein Datenfehler bei Spieler " + s.Vorname.text() + " "
                                          + s.Nachname.text() + " auf !\rBitte kontrollieren sie den Spieler.");
        }
        // Only team slots without a name lose their blocked names and numbers.
        for (TeamEintrag& team : liga.Teams) {
            if (!team.Name.leer())
                continue;
            for (auto& n : team.Sperrliste)
                n.leeren();
            for (auto& n : team.SperrlisteNr)
                n.leeren();
        }
    });
}

void KaderOeffnen(Sitzung& sitzung)
{
    SpielerBereinigen(sitzung);
}

void ErsatzPositionenErneuern(LigaDaten& liga)
{
    for (int t = 1; t <= kTeams; ++t)
        for (KaderPlatz& k : liga.Teams[t].Kader) {
            // Only substitute entries (Ersatz 2) are refreshed. Their home entry is looked up on
            // the other teams, and an entry without one keeps its text.
            if (k.SpielerId == 0 || k.Ersatz != 2)
                continue;
            const KaderOrt heim = stammPlatz(liga, k.SpielerId, t);
            if (heim.team != 0)
                k.Position.setzen(ersatzPosition(liga, heim.team, heim.platz));
        }
}

void KaderSchliessen(Sitzung& sitzung)
{
    sitzung.bearbeiten("Kader aufgeräumt", Aenderung::von(Ligateil::Teams), [&](LigaDaten& liga) {
        if (liga.GebDatPflicht == 1)
            GeburtsdatenNormalisieren(sitzung);
        for (int t = 1; t <= kTeams; ++t)
            StatListenBearbeitung bereinigt(liga, t);
        SpielerBereinigen(sitzung);
        ErsatzPositionenErneuern(liga);
        // Zwischenspeichern runs last, after all the cleanups.
        Zwischenspeichern(sitzung);
    });
}

}  // namespace brax
