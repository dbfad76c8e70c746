/*
 * Plays a script line by line: runScript reads a line, parseLine turns it into a command, and run
 * hands that to the target as an event, a width, a cue failure or a dump. The rules and the script
 * share one ScriptedCuePlayer, owned by the target, so a cue marked as failing makes a later event
 * throw. Cues asked for pile up there until a dump takes them, while the error count is never
 * reset.
 */
#include "Replay.h"

#include "Overloaded.h"

#include <cstdint>
#include <ios>
#include <istream>
#include <new>
#include <nlohmann/json.hpp>
#include <ostream>

namespace mrkuz::replay {

// The cue is noted before the check, so a refused cue still appears in the next dump.
void ScriptedCuePlayer::open(std::string_view soundDir, Cue cue) {
    asked_.push_back(cue);
    if (failing_.contains(cue))
        throw CueError("Cannot open " + cuePath(soundDir, cue));
}

void ScriptedCuePlayer::setFailing(std::optional<Cue> cue, bool failing) {
    if (cue)
        failing_.set(*cue, failing);
    else
        failing_.setAll(failing);
}

std::vector<Cue> ScriptedCuePlayer::takeAskedFor() {
    // The exchange leaves the list empty, so a cue is reported by one dump only.
    return std::exchange(asked_, {});
}

// cues() belongs to the base class, which is built before game_, so the player exists by the time
// the game gets it. Cues asked for by this first activation wait for the first dump.
RulesTarget::RulesTarget(std::string soundDir) : game_(cues(), std::move(soundDir)) {
    apply(game_, event::Activate{}, outerWidth_);
}

void RulesTarget::play(const Event& event) {
    // The window catches the error, shows it in one box and carries on.
    try {
        apply(game_, event, outerWidth_);
    } catch (const CueError&) {
        // Only CueError is counted; other exceptions go on to the caller.
        ++errors_;
    }
}

namespace {

const char* colourName(StartColour c) {
    switch (c) {
    case StartColour::WindowText:
        return "windowtext";
    case StartColour::Black:
        return "black";
    case StartColour::Red:
        return "red";
    case StartColour::Green:
        return "green";
    }
    return "windowtext";
}

// No picture becomes a JSON null, so the key stays in the dump.
nlohmann::ordered_json pictureName(const std::optional<Obj>& picture) {
    return picture ? nlohmann::ordered_json(std::string(nameOf(*picture))) : nullptr;
}

} // namespace

void run(Target& target, const Command& command, std::ostream& out) {
    std::visit(Overloaded{
                   [&](const Event& e) { target.play(e); },
                   [&](const Width& w) { target.setOuterWidth(w.outerWidth); },
                   [&](const Fail& f) { target.cues().setFailing(f.cue, true); },
                   [&](const Heal& h) { target.cues().setFailing(h.cue, false); },
                   [&](const Dump&) {
                       // Dumping changes the target: takeAskedFor empties the list of cues.
                       out << dumpLine(target.shown(), target.cues().takeAskedFor(),
                                       target.errors())
                           << '\n';
                   },
               },
               command);
}

std::string dumpLine(const GameState& s, const std::vector<Cue>& cues, int errors) {
    // An ordered_json keeps the order of insertion, so moving an assignment below changes the text
    // of every dump.
    nlohmann::ordered_json j;
    j["QuestStage"] = s.QuestStage;
    j["BathroomDark"] = s.BathroomDark;
    j["FacingLeft"] = s.FacingLeft;
    j["WalkFrame"] = s.WalkFrame;
    j["WindowWidth"] = s.WindowWidth;
    j["x"] = s.heroX;
    j["top"] = s.heroTop;
    j["hero"] = pictureName(s.pictureOf[index(Obj::ImageKuz)]);
    auto shown = nlohmann::ordered_json::array();
    for (const SceneObject& o : kSceneObjects)
        if (s.isShown(o.obj))
            shown.push_back(std::string(o.name));
    j["shown"] = std::move(shown);
    auto slots = nlohmann::ordered_json::object();
    for (Obj slot : kInventorySlots)
        slots[std::string(nameOf(slot))] = pictureName(s.pictureOf[index(slot)]);
    j["slots"] = std::move(slots);
    j["timeLeft"] = s.timeLeft;
    j["use"] = s.useEnabled;
    j["text"] = s.statusText;
    j["startColour"] = colourName(s.startColour);
    j["walkArmed"] = s.walkArmed;
    auto numbers = nlohmann::ordered_json::array();
    for (Cue c : cues)
        numbers.push_back(numberOf(c));
    j["cues"] = std::move(numbers);
    j["errors"] = errors;
    // Without an indent dump() stays on one line; a newline inside the text is escaped.
    return j.dump();
}

int runScript(std::istream& in, std::ostream& out, std::ostream& err, Target& target) {
    // A read that fails (or a line too long for memory) must not look like
    // the end of the script: let it throw out of getline.
    in.exceptions(std::ios::badbit);
    std::string line;
    // 64 bits: a script of more lines than an int counts is still numbered.
    std::uint64_t number = 0;
    try {
        while (std::getline(in, line)) {
            ++number;
            const Parsed parsed = parseLine(line);
            if (!parsed.error.empty()) {
                // Dumps of the earlier lines go out before the message about this one.
                out.flush();
                err << "line " << number << ": " << parsed.error << '\n';
                return 2;
            }
            if (parsed.command)
                run(target, *parsed.command, out);
            if (!out) {
                err << "cannot write the dump of line " << number << '\n';
                return 2;
            }
        }
    } catch (const std::bad_alloc&) {
        err << "line " << number + 1 << ": too long to read\n";
        return 2;
    } catch (const std::ios_base::failure&) {
        err << "cannot read the script after line " << number << '\n';
        return 2;
    }
    // The loop also ends on a failure that does not throw, such as a stream that was never opened;
    // only eof means the whole script was read.
    if (!in.eof()) {
        err << "cannot read the script after line " << number << '\n';
        return 2;
    }
    // Buffered output may fail only now, after every check in the loop has passed.
    if (!out.flush()) {
        err << "cannot write the dumps\n";
        return 2;
    }
    return 0;
}

int runScript(std::istream& in, std::ostream& out, std::ostream& err) {
    RulesTarget rules;
    return runScript(in, out, err, rules);
}

} // namespace mrkuz::replay
