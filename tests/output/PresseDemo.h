#pragma once

// Two played demo leagues as files of a scratch Files folder, for the
// documents over several leagues.

#include "DocxLesen.h"
#include "LigaFixtures.h"
#include "core/LigaDatei.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace brax::test {

class Mehrligen : public ::testing::Test {
public:
    TestSitzung t;
    std::filesystem::path bezirk;
    std::filesystem::path kreis;

    std::filesystem::path files() const { return t.sitzung.ordner.FilesPfad; }
    std::filesystem::path temp() const { return t.sitzung.ordner.TempPfad; }

    void SetUp() override
    {
        bezirk = ligaDatei("Bezirksliga Süd", 6, 2);
        kreis = ligaDatei("Kreisliga", 5, 3);
    }

    // A played demo league of season 2025 named `name`, saved as name.Lga
    // after `aendern` had its say.
    std::filesystem::path ligaDatei(
        const std::string& name, int teams, std::uint64_t seed, const std::function<void(LigaDaten&)>& aendern = {})
    {
        const std::filesystem::path datei = files() / std::filesystem::u8path(name + ".Lga");
        ligaEinrichten(t.sitzung).Kurzname.setzen(name);
        EXPECT_TRUE(demoLigaAusInstallation(t, BRAX_BUILD_DIR, teams, seed, 2025));
        ligaEinrichten(t.sitzung).Liga.setzen(name);
        if (aendern)
            aendern(ligaEinrichten(t.sitzung));
        t.sitzung.dokument().LigaPfad = datei;
        EXPECT_TRUE(LigaSchreiben(t.sitzung, false));
        return datei;
    }

    // Changes a league file in place.
    void aendern(const std::filesystem::path& datei, const std::function<void(LigaDaten&)>& wie)
    {
        auto liga = ligaRecordLesen(datei);
        ASSERT_TRUE(liga);
        wie(*liga);
        dateiSchreiben(datei, bytesVon(*liga));
    }

    std::unique_ptr<LigaDaten> lesen(const std::filesystem::path& datei) const { return ligaRecordLesen(datei); }

    // The .docx files in the Temp folder, by name.
    std::vector<std::string> dokumente() const
    {
        std::vector<std::string> namen;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(temp(), ec))
            if (e.path().extension() == ".docx")
                namen.push_back(e.path().filename().string());
        std::ranges::sort(namen);
        return namen;
    }
};

// The font size in half points of a table's first cell with text.
inline int zellGroesse(const DocxInhalt& inhalt, std::size_t tabelle)
{
    std::size_t n = 0;
    for (pugi::xml_node k : inhalt.dokument.child("w:document").child("w:body").children("w:tbl"))
        if (n++ == tabelle)
            for (pugi::xml_node tr : k.children("w:tr"))
                for (pugi::xml_node tc : tr.children("w:tc"))
                    if (const pugi::xml_node r = tc.child("w:p").child("w:r"))
                        return r.child("w:rPr").child("w:sz").attribute("w:val").as_int();
    return 0;
}

}  // namespace brax::test
