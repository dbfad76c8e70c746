/*
 * Translates key codes both ways between Qt and the game's rules through one table, with letters
 * and digits passed through unchanged.
 */
#include "Keys.h"

#include "Game.h"

namespace mrkuz::ui {

namespace {
struct Named {
    int qtKey;
    int virtualKey;
};
// Order matters for the way back: Return and Enter both become 13, and 13 finds Return because its
// row comes first.
constexpr Named kNamedKeys[] = {
    {Qt::Key_Space, key::kSpace}, {Qt::Key_Left, key::kLeft}, {Qt::Key_Up, key::kUp},
    {Qt::Key_Right, key::kRight}, {Qt::Key_Down, key::kDown}, {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},          {Qt::Key_Escape, 27},       {Qt::Key_Tab, 9},
};

// Letters and digits share their codes with ASCII's capitals and digits.
constexpr bool letterOrDigit(int code) {
    // Capitals only: 65 passes, 97 does not.
    return (code >= Qt::Key_A && code <= Qt::Key_Z) || (code >= Qt::Key_0 && code <= Qt::Key_9);
}
} // namespace

int virtualKeyOf(int qtKey) {
    for (const Named& k : kNamedKeys)
        if (k.qtKey == qtKey)
            return k.virtualKey;
    return letterOrDigit(qtKey) ? qtKey : 0;
}

Qt::Key qtKeyOf(int virtualKey) {
    for (const Named& k : kNamedKeys)
        if (k.virtualKey == virtualKey)
            return static_cast<Qt::Key>(k.qtKey);
    // Qt::Key_unknown marks a code with no Qt key here, as 0 does in virtualKeyOf().
    return letterOrDigit(virtualKey) ? static_cast<Qt::Key>(virtualKey) : Qt::Key_unknown;
}

} // namespace mrkuz::ui
