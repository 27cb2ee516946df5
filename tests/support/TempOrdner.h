#pragma once

#include <filesystem>
#include <string>

namespace brax::test {

// A fresh folder below the system's temp folder, removed with its content at the end.
class TempOrdner {
public:
    TempOrdner();
    ~TempOrdner();
    TempOrdner(const TempOrdner&) = delete;
    TempOrdner& operator=(const TempOrdner&) = delete;

    const std::filesystem::path& pfad() const { return pfad_; }
    std::filesystem::path operator/(const std::string& name) const { return pfad_ / name; }

private:
    std::filesystem::path pfad_;
};

// Writes bytes to a file (test fixtures only).
void dateiSchreiben(const std::filesystem::path& pfad, const std::string& inhalt);
std::string dateiLesen(const std::filesystem::path& pfad);

}  // namespace brax::test
