#pragma once

#include <cstdint>
#include <span>

namespace mrkuz::ui {

// A translation file as the build made it: its name in the translations
// folder, its size and the SHA-256 of its bytes (lower-case hex).
struct TranslationSum {
    const char* file;
    std::int64_t size;
    const char* sha256;
};

// Every translation the build made. The table is written with the files
// (cmake/TranslationSums.cmake) and compiled into the program.
std::span<const TranslationSum> translationSums();

} // namespace mrkuz::ui
