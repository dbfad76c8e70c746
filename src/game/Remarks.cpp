/*
 * Gathers the distinct status texts by walking the rule tables, hotspots first, then the other
 * rules.
 */
#include "Remarks.h"

#include "Hotspots.h"

#include <algorithm>

namespace mrkuz {

std::vector<std::string_view> everyRemark() {
    // The views point at the rules' own text, so no characters are copied.
    std::vector<std::string_view> remarks{rules::kOpeningText};
    const auto take = [&](Steps steps) {
        // Searching the list itself keeps first-seen order.
        for (const Step& step : steps)
            if (step.op == Step::Op::Text &&
                std::find(remarks.begin(), remarks.end(), step.text) == remarks.end())
                remarks.push_back(step.text);
    };
    for (const Hotspot& spot : kHotspots)
        for (const SpotCheck& check : spot.checks) {
            take(check.approach);
            take(check.use);
        }
    for (Steps steps : rules::kOtherRules)
        take(steps);
    return remarks;
}

} // namespace mrkuz
