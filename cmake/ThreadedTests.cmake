# The threaded tests: those that run the program's threads (or SDL's, or
# Qt's beside ours), which the tsan preset builds and runs under
# ThreadSanitizer. A test is marked once, where it is declared: its target
# joins `threaded_tests` (what the tsan build preset builds) and the test gets
# the label "threaded" (what the tsan test preset runs).
add_custom_target(threaded_tests)

# mrkuz_threaded_tests(<target> <test>...): tests added with add_test that
# run <target>.
function(mrkuz_threaded_tests target)
    add_dependencies(threaded_tests ${target})
    set_tests_properties(${ARGN} PROPERTIES LABELS threaded)
endfunction()

# mrkuz_discover_threaded_tests(<target> <gtest_discover_tests options>): the
# GoogleTest cases of <target> (those its TEST_FILTER lets through), found
# when it is built.
function(mrkuz_discover_threaded_tests target)
    add_dependencies(threaded_tests ${target})
    set(options ${ARGN})
    list(FIND options PROPERTIES at)
    if(at EQUAL -1)
        list(APPEND options PROPERTIES LABELS threaded)
    else()
        math(EXPR at "${at} + 1")
        list(INSERT options ${at} LABELS threaded)
    endif()
    gtest_discover_tests(${target} ${options})
endfunction()
