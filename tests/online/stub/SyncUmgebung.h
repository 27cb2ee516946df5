#pragma once

// A session on a scratch installation whose Setting.ini points at a running
// stub service, with a league record of known bytes and a fixed clock.

#include "LigaFixtures.h"
#include "StubDienst.h"
#include "online/OnlineEinstellungen.h"
#include "online/Schluesselbund.h"
#include "online/Sync.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <zip.h>

namespace brax::test {

// 13.12.2026 23:15:00
inline Datum spaetAbends()
{
    return Datum{Datum::ausTag(2026, 12, 13).tage + (23 * 60 + 15) / 1440.0};
}

// A credential store in memory.
class MerkSchluessel : public Schluesselbund {
public:
    std::optional<std::string> lesen(const std::string& dienst, const std::string& konto) override
    {
        const auto it = eintraege.find(dienst + "|" + konto);
        return it == eintraege.end() ? std::nullopt : std::optional(it->second);
    }
    bool speichern(const std::string& dienst, const std::string& konto, const std::string& passwort) override
    {
        eintraege[dienst + "|" + konto] = passwort;
        return true;
    }
    void loeschen(const std::string& dienst, const std::string& konto) override
    {
        eintraege.erase(dienst + "|" + konto);
    }

    std::map<std::string, std::string> eintraege;
};

// A record whose every byte is known: byte i = (i * 7 + salz) mod 251.
inline void musterFuellen(void* ziel, std::size_t groesse, unsigned salz)
{
    auto* b = static_cast<unsigned char*>(ziel);
    for (std::size_t i = 0; i < groesse; ++i)
        b[i] = static_cast<unsigned char>((i * 7 + salz) % 251);
}

// A zip archive of the given entries, names taken as they are.
inline std::string zipAus(const std::vector<std::pair<std::string, std::string>>& eintraege, const TempOrdner& tmp)
{
    const auto pfad = tmp / "bau.zip";
    std::filesystem::remove(pfad);
    int fehler = 0;
    zip_t* z = zip_open(pfad.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &fehler);
    for (const auto& [name, inhalt] : eintraege) {
        zip_source_t* q = zip_source_buffer(z, inhalt.data(), inhalt.size(), 0);
        zip_file_add(z, name.c_str(), q, ZIP_FL_ENC_UTF_8);
    }
    zip_close(z);
    return dateiLesen(pfad);
}

constexpr const char* kKurzname = "Kreis Liga";
// One managed, compatible division whose online change is newer than the last synchronisation.
constexpr const char* kEineStaffel
    = "#*#42#*#Kreisliga Nord#*#Kreis Liga#*#100#*#17#*#14.12.2026 10:00:00#*#13.12.2026 20:00:00";

class SyncUmgebung : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(stub.fehler().empty()) << stub.fehler();
        // The base with a trailing "/" stands for the same address.
        dateiSchreiben(t.ordner / "Setting.ini",
            "[Online]\r\nSoapBasis=" + stub.basis() + "/\r\nUploadBasis=" + stub.basis()
                + "\r\nDownloadBasis=" + stub.basis() + "/Download\r\nZugangscode=abcdefghijklmnop\r\n");
        musterFuellen(&ligaEinrichten(t.sitzung), sizeof(LigaDaten), 0);
        ligaEinrichten(t.sitzung).Kurzname.setzen(kKurzname);
        musterFuellen(&t.sitzung.katalog, sizeof(SystemKatalog), 3);
        abgleich = std::make_unique<ScorbexAbgleich>(t.sitzung, onlineEinstellungenLesen(t.ordner.pfad()), schluessel);
    }

    void anmelden(const std::string& antwort = kEineStaffel)
    {
        stub.setzen("CheckLogIn", antwort);
        abgleich->Gruppe = "Baden";
        abgleich->anmeldenKlick();
        ASSERT_TRUE(abgleich->angemeldet()) << testing::PrintToString(t.dialoge.texte());
        t.dialoge.leeren();
    }

    std::filesystem::path temp(const std::string& endung) const
    {
        return t.sitzung.ordner.TempPfad / (std::string(kKurzname) + endung);
    }

    StubDienst stub;
    TestSitzung t{&spaetAbends};
    MerkSchluessel schluessel;
    std::unique_ptr<ScorbexAbgleich> abgleich;
};

}  // namespace brax::test
