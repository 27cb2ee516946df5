/*
 * Chooses and marks the players shown in a team's PDF statistics. A stored list wins when it is
 * switched on and still has valid checked entries; otherwise the roster is used. Walkover pseudo
 * players and out-of-range ids are dropped either way. pdfSpielerMarken builds the bracketed marks
 * and looks up the roster slot through pdfKaderPlatz to decide on ERS.
 */
#include "output/pdf/PdfSpielerListe.h"

#include "core/Ergebniscodes.h"
#include "core/LigaDaten.h"

namespace brax {

namespace {

bool echterSpieler(const LigaDaten& liga, int id)
{
    return id >= 1 && id <= kSpieler && !istKampflosSpieler(liga, id);
}

}  // namespace

std::optional<std::vector<int>> pdfGespeicherteListe(const LigaDaten& liga, int team, int liste)
{
    // List 0 yields nothing here, so pdfStatistikSpieler falls back to the roster.
    if (team < 1 || team > kTeams || liste < 1 || liste > 3)
        return std::nullopt;
    const TeamEintrag& t = liga.Teams[static_cast<std::size_t>(team)];
    const auto l = static_cast<std::size_t>(liste);
    // Only the value 1 counts as switched on.
    if (t.StatListeAktiv[l] != 1)
        return std::nullopt;
    std::vector<int> ids;
    for (const StatListenEintrag& e : t.StatListen[l])
        if (e.Angehakt != 0 && echterSpieler(liga, e.SpielerId))
            ids.push_back(e.SpielerId);
    // A switched-on list with no valid checked entry counts as no list.
    if (ids.empty())
        return std::nullopt;
    return ids;
}

std::vector<int> pdfStatistikSpieler(const LigaDaten& liga, int team, int liste)
{
    if (auto ids = pdfGespeicherteListe(liga, team, liste))
        return *ids;
    std::vector<int> ids;
    if (team < 1 || team > kTeams)
        return ids;
    for (const KaderPlatz& k : liga.Teams[static_cast<std::size_t>(team)].Kader)
        if (echterSpieler(liga, k.SpielerId))
            ids.push_back(k.SpielerId);
    return ids;
}

int pdfKaderPlatz(const LigaDaten& liga, int team, int spielerId)
{
    if (team < 1 || team > kTeams)
        return 0;
    int platz = 0;
    // The loop does not stop at the first match, so a player in several slots gets the highest
    // one.
    for (int i = 1; i <= kKaderPlaetze; ++i)
        if (liga.Teams[static_cast<std::size_t>(team)].Kader[static_cast<std::size_t>(i)].SpielerId == spielerId)
            platz = i;
    return platz;
}

std::string pdfSpielerMarken(const LigaDaten& liga, int team, int spielerId)
{
    if (!echterSpieler(liga, spielerId))
        return {};
    const SpielerEintrag& s = liga.Spieler[static_cast<std::size_t>(spielerId)];
    const int platz = pdfKaderPlatz(liga, team, spielerId);
    // ERS applies only when the player holds a slot of this team with Ersatz set.
    const bool ersatz
        = platz != 0 && liga.Teams[static_cast<std::size_t>(team)].Kader[static_cast<std::size_t>(platz)].Ersatz != 0;
    // The table order fixes the output order, and each mark ends in a comma. A first-half transfer
    // plus youth gives "(HR,JFG,)".
    const std::pair<bool, const char*> marken[] = {
        {s.VereinsWechsel > 0, "HR,"},
        {s.VereinsWechsel < 0, "RR,"},
        {ersatz, "ERS,"},
        {s.Sperrvermerk == 1, "SPV,"},
        {s.SES == 1, "SES,"},
        {s.Reserve == 1, "RES,"},
        {s.Weiblich == 1, "w,"},
        {s.Jugend == 1, "JFG,"},
        {s.JES == 1, "JES,"},
        {s.JuFo == 1, "JFö,"},
        {s.HES == 1, "HES,"},
        {s.WenigSpiele == 1, "WSp,"},
    };
    std::string text;
    for (const auto& [an, marke] : marken)
        if (an)
            text += marke;
    // With no mark at all, the result is empty and has no brackets.
    return text.empty() ? text : "(" + text + ")";
}

}  // namespace brax
