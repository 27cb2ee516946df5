/*
 * Wraps libzip for the two archive tasks of the synchronisation: packing files for upload, and
 * pulling one named entry out of a downloaded archive. Both functions hold the handle in Archiv,
 * whose deleter discards it. Every early return therefore leaves no archive written, and only a
 * successful zip_close commits one.
 */
#include "online/ZipArchiv.h"

#include "core/DateiSchreiben.h"

#include <memory>
#include <zip.h>

namespace brax {

namespace {

struct ArchivSchliessen {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using Archiv = std::unique_ptr<zip_t, ArchivSchliessen>;

}  // namespace

bool zipPacken(const std::filesystem::path& archiv, const std::vector<std::filesystem::path>& dateien)
{
    int fehler = 0;
    Archiv z(zip_open(archiv.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &fehler));
    if (!z)
        return false;
    for (const auto& datei : dateien) {
        zip_source_t* quelle = zip_source_file(z.get(), datei.c_str(), 0, -1);
        if (!quelle)
            return false;
        const std::string name = datei.filename().string();
        // On success the archive owns the source; on failure it still belongs to this code and is
        // freed here.
        if (zip_file_add(z.get(), name.c_str(), quelle, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(quelle);
            return false;
        }
    }
    // zip_close writes the archive; on success the handle is gone.
    if (zip_close(z.get()) != 0)
        return false;
    (void)z.release();
    return true;
}

bool zipEintragHolen(const std::filesystem::path& archiv, const std::string& name, const std::filesystem::path& ziel,
    std::size_t hoechstens)
{
    int fehler = 0;
    Archiv z(zip_open(archiv.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &fehler));
    if (!z)
        return false;
    // Looks up the whole entry name, ignoring letter case; no other entry is ever opened.
    const zip_int64_t index = zip_name_locate(z.get(), name.c_str(), ZIP_FL_NOCASE);
    if (index < 0)
        return false;
    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> eintrag(
        zip_fopen_index(z.get(), static_cast<zip_uint64_t>(index), 0), &zip_fclose);
    if (!eintrag)
        return false;
    std::string daten;
    char puffer[65536];
    // Reading stops once more than hoechstens bytes are held. With 245000 and 65536-byte reads
    // that is after 262144 bytes, which the next step cuts to 245001.
    while (daten.size() <= hoechstens) {
        const zip_int64_t n = zip_fread(eintrag.get(), puffer, sizeof puffer);
        if (n < 0)
            return false;
        if (n == 0)
            break;
        daten.append(puffer, static_cast<std::size_t>(n));
    }
    if (daten.size() > hoechstens + 1)
        daten.resize(hoechstens + 1);
    return static_cast<bool>(writeFileAtomically(ziel, std::as_bytes(std::span(daten)), Sync::Nein));
}

}  // namespace brax
