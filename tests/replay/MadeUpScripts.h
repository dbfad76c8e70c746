#pragma once

#include <string>
#include <vector>

namespace mrkuz::replay {

std::string readFile(const std::string& path);
std::vector<std::string> linesOf(const std::string& text);

// The scripts whose beginnings start the made-up ones: the play-through and
// the bomb's script.
std::vector<std::vector<std::string>> startingScripts(const std::string& playThrough,
                                                      const std::string& bombEnding);

// A made-up script: a random beginning of one of `starts` (so that the quest
// is met at every stage) with a random game after it: walking, held keys, the
// stairs and the lift, Use, START, runs of clock ticks long enough for the
// late ending, activations at new widths, and cue files breaking and healing.
// The same seed always makes the same script.
std::string madeUpScript(unsigned seed, const std::vector<std::vector<std::string>>& starts);

} // namespace mrkuz::replay
