#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brax {

// One entry of a server folder.
struct FtpEintrag {
    std::string name;
    std::int64_t groesse = 0;
    bool istOrdner = false;

    bool operator==(const FtpEintrag&) const = default;
};

// The answer to MLSD ("fact=value;...; name" per line), without the folder's
// own and parent entries.
std::vector<FtpEintrag> mlsdLesen(std::string_view text);

// The answer to LIST in the Unix ("drwxr-xr-x ... name") or the DOS
// ("01-31-24  09:15PM  <DIR>  name") style; lines of neither style are skipped.
std::vector<FtpEintrag> listeLesen(std::string_view text);

}  // namespace brax
