#pragma once

namespace brax {

// Thrown by a progress callback after the user cancelled, to end a long run where it stands.
struct LaufAbgebrochen { };

}  // namespace brax
