/*
 * Empties a team's roster and removes the freed players from everything else that names them. That
 * covers other rosters, those rosters' active statistics lists, the candidate lists and line-ups
 * of every fixture in both halves, and the notes files. Id lists are 1-based; candidate lists and
 * rosters close up, while singles and doubles places are set to 0 so the results stay with their
 * positions.
 */
#include "teams/SpielerlisteFreigabe.h"

#include "core/LigaDaten.h"
#include "core/Paarungsstatus.h"
#include "core/Sitzung.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace brax {

namespace {

// Removes element p from a list of ids; the list closes up.
template <std::size_t N>
bool ausListeEntfernen(Feld<Byte, N>& liste, int p, bool aufruecken)
{
    bool getroffen = false;
    // When closing up, i steps back so the element that moved into place i is checked too. At i =
    // 1 the unsigned i wraps to 0 and ++i brings it back to 1. When closing up, p must not be 0,
    // or the 0 written at the end would match again without end.
    for (std::size_t i = 1; i <= N; ++i) {
        if (liste[i] != p)
            continue;
        getroffen = true;
        if (!aufruecken) {
            liste[i] = 0;
            continue;
        }
        for (std::size_t j = i; j < N; ++j)
            liste[j] = liste[j + 1];
        liste[N] = 0;
        --i;
    }
    return getroffen;
}

// Singles and doubles keep their places, so the game results stay with their positions.
void ausPaarungenEntfernen(LigaDaten& liga, int p)
{
    for (int h = 1; h <= 2; ++h)
        for (auto& f : liga.Paarungen[h]) {
            ausListeEntfernen(f.KandidatenHeim, p, true);
            ausListeEntfernen(f.KandidatenGast, p, true);
            // Only singles and doubles hits decide the Status; candidate hits do not.
            bool getroffen = ausListeEntfernen(f.EinzelHeim, p, false);
            getroffen = ausListeEntfernen(f.EinzelGast, p, false) || getroffen;
            for (std::size_t d = 1; d <= 3; ++d) {
                getroffen = ausListeEntfernen(f.DoppelHeim[d], p, false) || getroffen;
                getroffen = ausListeEntfernen(f.DoppelGast[d], p, false) || getroffen;
            }
            if (getroffen)
                f.Status = AufstellungUnvollstaendig;
        }
}

void ausStatListeEntfernen(Feld<StatListenEintrag, 40>& liste, int p)
{
    // This is the same close-up as for id lists: entry 40 becomes empty and place i is checked
    // again.
    for (std::size_t i = 1; i <= 40; ++i) {
        if (liste[i].SpielerId != p)
            continue;
        for (std::size_t j = i; j < 40; ++j)
            liste[j] = liste[j + 1];
        liste[40] = {};
        --i;
    }
}

// The entries of p in every roster but that of the team; the rosters close up.
void ausAnderenKadernEntfernen(LigaDaten& liga, int team, int p)
{
    for (int u = 1; u <= kTeams; ++u) {
        if (u == team)
            continue;
        TeamEintrag& t = liga.Teams[u];
        // Each matching slot is removed and the slots behind it move up; the last slot gets player
        // 0 and Ersatz 0.
        for (std::size_t s = 1; s <= kKaderPlaetze; ++s) {
            if (t.Kader[s].SpielerId != p)
                continue;
            for (std::size_t j = s; j < kKaderPlaetze; ++j)
                t.Kader[j] = t.Kader[j + 1];
            t.Kader[kKaderPlaetze].SpielerId = 0;
            t.Kader[kKaderPlaetze].Ersatz = 0;
            --s;
        }
        // Only lists with StatListeAktiv 1 are kept in step here. An inactive list is cleaned when
        // StatListenBearbeitung opens it.
        for (std::size_t l = 1; l <= 3; ++l)
            if (t.StatListeAktiv[l] == 1)
                ausStatListeEntfernen(t.StatListen[l], p);
    }
}

}  // namespace

void kaderFreigeben(Sitzung& sitzung, int team)
{
    sitzung.bearbeiten("Kader freigegeben", Aenderung::fuerTeam(team), [&](LigaDaten& liga) {
        // Notes files lie in a folder named after the league's short name under FilesPfad, one
        // file "Spieler_<id>.txt" per player.
        const std::filesystem::path notizen = sitzung.ordner.FilesPfad / liga.Kurzname.text();
        for (KaderPlatz& k : liga.Teams[team].Kader) {
            const int p = k.SpielerId;
            // Entries with Ersatz 2 keep their record and its other references and are only
            // emptied in this roster. Clearing both names frees the record for reuse.
            if (p != 0 && k.Ersatz != 2) {
                liga.Spieler[p].Nachname.leeren();
                liga.Spieler[p].Vorname.leeren();
                ausAnderenKadernEntfernen(liga, team, p);
                ausPaarungenEntfernen(liga, p);
                std::error_code ec;
                // The error_code overload reports a missing file or a failed removal through ec
                // instead of throwing, so the edit goes on.
                std::filesystem::remove(notizen / ("Spieler_" + std::to_string(p) + ".txt"), ec);
            }
            k.SpielerId = 0;
            k.Ersatz = 0;
            k.Position.leeren();
        }
    });
}

}  // namespace brax
