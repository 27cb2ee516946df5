#include "LigaFixtures.h"

#include <filesystem>

namespace brax::test {

namespace {
Ordner installation(const TempOrdner& t)
{
    Ordner o = Ordner::standard(t.pfad());
    for (const auto& p : {o.FilesPfad, o.HTMLPfad / "Vorlage", o.BerichtPfad})
        std::filesystem::create_directories(p);
    dateiSchreiben(o.HTMLPfad / "Vorlage" / "index.htm", "<html></html>");
    dateiSchreiben(o.HTMLPfad / "Vorlage" / "Style.css", "body {}");
    return o;
}
} // namespace

TestSitzung::TestSitzung(Sitzung::Uhr uhr)
    : sitzung(installation(ordner), dialoge, std::move(uhr))
{
}

std::string ersterUnterschied(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return "size " + std::to_string(a.size()) + " vs " + std::to_string(b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return "offset " + std::to_string(i);
    return {};
}

} // namespace brax::test
