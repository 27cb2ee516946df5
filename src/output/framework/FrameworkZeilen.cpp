/*
 * Builds the frame dialog's rows by matching the stored settings against the league files of the
 * Files folder, writes rows back into the record, and handles reset and reordering. Stored rows
 * come first in stored order, matched by the name cut to 25 characters; files left unmatched
 * follow as new rows. frameworkOeffnen reads Frame.wrk, lists the files, builds the rows and reads
 * the own script, in that order.
 */
#include "output/framework/FrameworkZeilen.h"

#include "core/Dialoge.h"
#include "core/PStr.h"
#include "core/Text.h"

#include <algorithm>

namespace brax {

namespace fs = std::filesystem;

namespace {

bool istLigaDatei(const fs::directory_entry& eintrag)
{
    std::error_code fehler;
    // The error_code form makes a failing file-type check yield false instead of throwing.
    return endetAuf(eintrag.path().extension().string(), ".lga") && eintrag.is_regular_file(fehler);
}

std::string ohneEndung(const fs::path& datei)
{
    const std::string name = datei.filename().string();
    // This assumes the four-character extension that istLigaDatei checks for, and cuts exactly
    // four characters off the file name.
    return name.substr(0, name.size() - 4);
}

// The name as the record keeps it: 25 characters at most. Comparing in this
// form lets a longer file name find its row again.
std::string gespeichert(const std::string& name)
{
    return brax::gespeichert<25>(name);
}

}  // namespace

std::vector<fs::path> frameworkLigaDateien(const fs::path& filesPfad)
{
    std::vector<fs::path> dateien;
    std::error_code fehler;
    // An unreadable folder leaves the list empty. The paths are sorted first and then cut to
    // kFrameworkZeilen, so the first names in order are kept.
    for (const auto& eintrag : fs::directory_iterator(filesPfad, fehler))
        if (istLigaDatei(eintrag))
            dateien.push_back(eintrag.path());
    std::ranges::sort(dateien);
    if (dateien.size() > kFrameworkZeilen)
        dateien.resize(kFrameworkZeilen);
    return dateien;
}

std::vector<FrameworkZeile> frameworkZeilenAufbauen(const FrameworkDaten& daten, const std::vector<fs::path>& dateien)
{
    std::vector<FrameworkZeile> zeilen;
    std::vector<bool> gezeigt(dateien.size(), false);
    // Each non-empty stored slot takes the first file with that name not yet used. gezeigt stops
    // one file from filling two slots that hold the same name, and stored names without a file are
    // dropped.
    for (std::size_t i = 0; i < kFrameworkZeilen; ++i) {
        if (daten.Ligen[i].leer())
            continue;
        const std::string name = daten.Ligen[i].text();
        for (std::size_t d = 0; d < dateien.size(); ++d) {
            if (gezeigt[d] || gespeichert(ohneEndung(dateien[d])) != name)
                continue;
            const int gruppe = daten.Gruppen[i];
            zeilen.push_back({ohneEndung(dateien[d]), dateien[d], daten.LinkNamen[i].text(), daten.Nehmen[i] == 1,
                gruppe >= 1 && gruppe <= kFrameworkGruppen ? gruppe : 1});
            gezeigt[d] = true;
            break;
        }
    }
    // Files not matched by any slot follow in sorted order: not taken, group 1, and their name as
    // link name.
    for (std::size_t d = 0; d < dateien.size(); ++d)
        if (!gezeigt[d])
            zeilen.push_back({ohneEndung(dateien[d]), dateien[d], ohneEndung(dateien[d]), false, 1});
    return zeilen;
}

void frameworkZeilenSpeichern(const std::vector<FrameworkZeile>& zeilen, FrameworkDaten& daten)
{
    for (std::size_t i = 0; i < kFrameworkZeilen; ++i) {
        // Slots past the last row are cleared with group 0, which frameworkZeilenAufbauen skips
        // because their name is empty.
        if (i >= zeilen.size()) {
            daten.Ligen[i].leeren();
            daten.LinkNamen[i].leeren();
            daten.Nehmen[i] = 0;
            daten.Gruppen[i] = 0;
            continue;
        }
        const FrameworkZeile& z = zeilen[i];
        daten.Ligen[i].setzen(z.name);
        daten.LinkNamen[i].setzen(z.linkName);
        daten.Nehmen[i] = z.nehmen ? 1 : 0;
        daten.Gruppen[i] = static_cast<Byte>(std::clamp(z.gruppe, 1, kFrameworkGruppen));
    }
}

FrameworkStand frameworkOeffnen(const fs::path& filesPfad, Dialoge& dialoge)
{
    FrameworkStand stand;
    // When Frame.wrk cannot be read, stand.daten keeps its default, empty settings.
    if (const auto daten = frameworkLesen(frameworkDatei(filesPfad), dialoge))
        stand.daten = *daten;
    const auto dateien = frameworkLigaDateien(filesPfad);
    if (dateien.empty())
        dialoge.information("Es wurden keine vorhandenen Datenbestände gefunden.");
    stand.zeilen = frameworkZeilenAufbauen(stand.daten, dateien);
    stand.script = frameworkScriptLesen(frameworkScriptDatei(filesPfad));
    return stand;
}

bool frameworkZuruecksetzen(FrameworkStand& stand, const std::vector<fs::path>& dateien, Dialoge& dialoge)
{
    if (!dialoge.frageOkAbbrechen("Achtung ! Sollen die Einstellungen zurückgesetzt werden ?"))
        return false;
    // Clearing every slot before rebuilding turns each file into a new row in sorted order.
    frameworkZeilenSpeichern({}, stand.daten);
    stand.zeilen = frameworkZeilenAufbauen(stand.daten, dateien);
    return true;
}

bool frameworkZeileHoch(std::vector<FrameworkZeile>& zeilen, std::size_t i)
{
    if (i == 0 || i >= zeilen.size())
        return false;
    std::swap(zeilen[i - 1], zeilen[i]);
    return true;
}

bool frameworkZeileRunter(std::vector<FrameworkZeile>& zeilen, std::size_t i)
{
    // For the last row, or an empty vector, i + 1 is not below size, so nothing moves.
    if (i + 1 >= zeilen.size())
        return false;
    std::swap(zeilen[i], zeilen[i + 1]);
    return true;
}

}  // namespace brax
