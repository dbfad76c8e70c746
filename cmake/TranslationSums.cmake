# Writes OUTPUT, the C++ table of translationSums() (src/ui/common/
# TranslationSums.h): the name, size and SHA-256 of each file of QM_FILES
# (a list), as the build has just made them.
#   cmake -DOUTPUT=FILE.cpp -DQM_FILES=A.qm;B.qm -P TranslationSums.cmake
set(rows "")
foreach(qm IN LISTS QM_FILES)
    get_filename_component(name "${qm}" NAME)
    file(SIZE "${qm}" size)
    file(SHA256 "${qm}" sum)
    string(APPEND rows "    {\"${name}\", ${size}, \"${sum}\"},\n")
endforeach()
file(CONFIGURE OUTPUT "${OUTPUT}" @ONLY CONTENT [[
// Written by cmake/TranslationSums.cmake when the translations were made.
#include "TranslationSums.h"

namespace mrkuz::ui {

namespace {
constexpr TranslationSum kSums[] = {
@rows@};
} // namespace

std::span<const TranslationSum> translationSums() {
    return kSums;
}

} // namespace mrkuz::ui
]])
