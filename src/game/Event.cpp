/*
 * Two visitors over the same variant link events to the game: one turns an event into a call on
 * Game, the other into text, and std::visit does not compile if an event kind has no lambda.
 */
#include "Event.h"

#include "Game.h"
#include "Overloaded.h"

namespace mrkuz {

void apply(Game& game, const Event& e, int outerWidth) {
    std::visit(Overloaded{
                   [&](const event::KeyDown& k) { game.FormKeyDown(k.key); },
                   [&](const event::KeyUp& k) { game.FormKeyUp(k.key); },
                   [&](const event::Use&) { game.UseClick(); },
                   [&](const event::Start&) { game.Label1Click(); },
                   [&](const event::ClockTick&) { game.Timer1Timer(); },
                   [&](const event::WalkTick&) {
                       // TimerFazyTimer does not look at walkArmed itself, so the test belongs
                       // here; without it a tick on a disarmed timer would still advance the
                       // walking frame.
                       if (game.state().walkArmed)
                           game.TimerFazyTimer();
                   },
                   [&](const event::Activate&) { game.FormActivate(outerWidth); },
               },
               e);
}

std::string describe(const Event& e) {
    // std::visit needs one return type from the lambdas, hence std::string around the plain words;
    // a bare literal would return const char*.
    return std::visit(Overloaded{
                          [](const event::KeyDown& k) { return "down " + std::to_string(k.key); },
                          [](const event::KeyUp& k) { return "up " + std::to_string(k.key); },
                          [](const event::Use&) { return std::string("use"); },
                          [](const event::Start&) { return std::string("start"); },
                          [](const event::ClockTick&) { return std::string("clock"); },
                          [](const event::WalkTick&) { return std::string("walk"); },
                          [](const event::Activate&) { return std::string("activate"); },
                      },
                      e);
}

} // namespace mrkuz
