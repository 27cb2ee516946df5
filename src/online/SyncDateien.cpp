/*
 * Derives the Temp paths of a synchronisation's league, catalogue and archive files from the
 * league's Kurzname; for example, "Liga1" gives Liga1.Lga, Liga1.ssy and Liga1.zip.
 */
#include "online/SyncDateien.h"

#include "core/Sitzung.h"

namespace brax {

SyncDateien syncDateien(const Sitzung& sitzung)
{
    const std::string kurzname = sitzung.liga().Kurzname.text();
    const auto& temp = sitzung.ordner.TempPfad;
    return {temp / (kurzname + ".Lga"), temp / (kurzname + ".ssy"), temp / (kurzname + ".zip")};
}

void syncDateienLoeschen(const Sitzung& sitzung)
{
    const SyncDateien d = syncDateien(sitzung);
    for (const auto& pfad : {d.lga, d.ssy, d.zip}) {
        std::error_code ec;
        // The error code keeps a file that is already missing from throwing.
        std::filesystem::remove(pfad, ec);
    }
}

}  // namespace brax
