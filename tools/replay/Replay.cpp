#include "Replay.h"

#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>

namespace mrkuz::replay {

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
    return std::exchange(asked_, {});
}

Replay::Replay(std::string soundDir) : game_(player_, std::move(soundDir)) {
    game_.FormActivate(outerWidth_);
}

// A cue that cannot be played ends the handler; the window then shows one
// error box and carries on.
template <class Handler> void Replay::guarded(Handler&& handler) {
    try {
        handler();
    } catch (const CueError&) {
        ++errors_;
    }
}

void Replay::run(const Command& command, std::ostream& out) {
    struct Visitor {
        Replay& r;
        std::ostream& out;
        void operator()(const KeyDown& k) {
            r.guarded([&] { r.game_.FormKeyDown(k.key); });
        }
        void operator()(const KeyUp& k) {
            r.guarded([&] { r.game_.FormKeyUp(k.key); });
        }
        void operator()(const Use&) {
            r.guarded([&] { r.game_.UseClick(); });
        }
        void operator()(const Start&) {
            r.guarded([&] { r.game_.Label1Click(); });
        }
        void operator()(const ClockTick&) {
            r.guarded([&] { r.game_.Timer1Timer(); });
        }
        void operator()(const WalkTick&) {
            if (r.game_.state().walkArmed)
                r.game_.TimerFazyTimer();
        }
        void operator()(const Activate&) { r.game_.FormActivate(r.outerWidth_); }
        void operator()(const Width& w) { r.outerWidth_ = w.outerWidth; }
        void operator()(const Fail& f) { r.player_.setFailing(f.cue, true); }
        void operator()(const Heal& h) { r.player_.setFailing(h.cue, false); }
        void operator()(const Dump&) { out << r.dump() << '\n'; }
    };
    std::visit(Visitor{*this, out}, command);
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

nlohmann::ordered_json pictureName(const std::optional<Obj>& picture) {
    return picture ? nlohmann::ordered_json(std::string(nameOf(*picture))) : nullptr;
}

} // namespace

std::string Replay::dump() {
    const GameState& s = game_.state();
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
    auto cues = nlohmann::ordered_json::array();
    for (Cue c : player_.takeAskedFor())
        cues.push_back(numberOf(c));
    j["cues"] = std::move(cues);
    j["errors"] = errors_;
    return j.dump();
}

int runScript(std::istream& in, std::ostream& out, std::ostream& err, const std::string& soundDir) {
    Replay replay(soundDir);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const Parsed parsed = parseLine(line);
        if (!parsed.error.empty()) {
            out.flush();
            err << "line " << number << ": " << parsed.error << '\n';
            return 2;
        }
        if (parsed.command)
            replay.run(*parsed.command, out);
    }
    return 0;
}

} // namespace mrkuz::replay
