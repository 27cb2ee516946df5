/*
 * Creates and removes the scratch folder, and reads and writes whole files in binary mode.
 */
#include "TempOrdner.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace brax::test {

TempOrdner::TempOrdner()
{
    std::string muster = (std::filesystem::temp_directory_path() / "brax-test-XXXXXX").string();
    // mkdtemp overwrites the six X in the buffer with a unique name and creates that folder; if it
    // fails, the constructor throws.
    if (!mkdtemp(muster.data()))
        throw std::runtime_error("mkdtemp");
    pfad_ = muster;
}

TempOrdner::~TempOrdner()
{
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(pfad_, ec);
}

void dateiSchreiben(const std::filesystem::path& pfad, const std::string& inhalt)
{
    std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
    aus.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    if (!aus)
        throw std::runtime_error("cannot write " + pfad.string());
}

std::string dateiLesen(const std::filesystem::path& pfad)
{
    std::ifstream ein(pfad, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

}  // namespace brax::test
