#pragma once

#include <QString>
#include <optional>

namespace mrkuz {

// Why the window system the toolkit would open cannot be reached, judged from
// the environment alone before the toolkit is started (which would abort the
// program instead); nothing when it looks reachable or cannot be judged.
std::optional<QString> displayProblem();

} // namespace mrkuz
