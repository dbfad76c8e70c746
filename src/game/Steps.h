#pragma once

#include "Cue.h"
#include "SceneObjects.h"

#include <span>
#include <string_view>

namespace mrkuz {

enum class StartColour { WindowText, Black, Red, Green };

// One step of a rule. Rules are lists of steps that run in order; a cue that
// cannot be played throws and so ends its list at that step.
struct Step {
    enum class Op {
        Show,          // show `obj`
        Hide,          // hide `obj`
        Copy,          // `obj`'s picture becomes a copy of `from`'s
        Text,          // the status text becomes `text`
        Cue,           // play `cue`
        EnableUse,     // offer "Użyj"
        DisableUse,    // withdraw "Użyj"
        Stage,         // the quest stage becomes `value`
        StageIf,       // if the stage is `when`, it becomes `value`
        ShowIfStage,   // if the stage is `when`, show `obj`
        BathroomDark,  // the bathroom is dark (`value` 1) or lit (0)
        HeroX,         // the hero's left edge becomes `value`
        HeroTop,       // the hero's row becomes `value`
        TimeLeft,      // the time bar's position becomes `value`
        SetStartColour // the START label's colour becomes `colour`
    };

    Op op;
    Obj obj = Obj::ImageDom;
    Obj from = Obj::ImageDom;
    int value = 0;
    int when = 0;
    std::string_view text{};
    StartColour colour = StartColour::WindowText;
    mrkuz::Cue cue = mrkuz::Cue::GameWon;
};

using Steps = std::span<const Step>;

namespace steps {
constexpr Step show(Obj o) {
    return {.op = Step::Op::Show, .obj = o};
}
constexpr Step hide(Obj o) {
    return {.op = Step::Op::Hide, .obj = o};
}
constexpr Step copy(Obj from, Obj into) {
    return {.op = Step::Op::Copy, .obj = into, .from = from};
}
constexpr Step text(std::string_view s) {
    return {.op = Step::Op::Text, .text = s};
}
constexpr Step cue(Cue c) {
    return {.op = Step::Op::Cue, .cue = c};
}
constexpr Step enableUse() {
    return {.op = Step::Op::EnableUse};
}
constexpr Step disableUse() {
    return {.op = Step::Op::DisableUse};
}
constexpr Step stage(int n) {
    return {.op = Step::Op::Stage, .value = n};
}
constexpr Step stageIf(int when, int n) {
    return {.op = Step::Op::StageIf, .value = n, .when = when};
}
constexpr Step showIfStage(int when, Obj o) {
    return {.op = Step::Op::ShowIfStage, .obj = o, .when = when};
}
constexpr Step bathroomDark(bool dark) {
    return {.op = Step::Op::BathroomDark, .value = dark};
}
constexpr Step heroX(int x) {
    return {.op = Step::Op::HeroX, .value = x};
}
constexpr Step heroTop(int top) {
    return {.op = Step::Op::HeroTop, .value = top};
}
constexpr Step timeLeft(int t) {
    return {.op = Step::Op::TimeLeft, .value = t};
}
constexpr Step startColour(StartColour c) {
    return {.op = Step::Op::SetStartColour, .colour = c};
}
} // namespace steps

} // namespace mrkuz
