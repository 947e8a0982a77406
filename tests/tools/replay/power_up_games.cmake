# Power-ups pressed at moments of a shipped solution, after which the replay tool plays on as a casual
# player: whatever the power-ups did, the level must end, won or lost, and never stay open with nobody left
# to play (the tool then prints "stuck" and fails). The moments turn with the level, so that the sample
# meets the power-ups early, midway and near the end. The sanitizer builds play the first two levels.

set(power_up_sample 011 013 021 026 031 036 041 047 058 077 088 094)
set(power_up_sanitized_sample 011 013)
set(power_up_modes bus dock)
set(power_up_flags_bus "")
set(power_up_flags_dock --dock-mode)

foreach(number ${power_up_sample})
  if(STAVORO_SANITIZE AND NOT number IN_LIST power_up_sanitized_sample)
    continue()
  endif()
  file(READ ${PROJECT_SOURCE_DIR}/tests/solutions/${number}.json solution)
  foreach(mode ${power_up_modes})
    string(JSON taps GET ${solution} ${mode})
    separate_arguments(taps UNIX_COMMAND "${taps}")
    list(LENGTH taps count)
    # From the back, so that each index still counts the solution's own taps.
    math(EXPR late "${count} * (5 + ${number} % 3) / 8")
    math(EXPR middle "${count} * (2 + ${number} % 3) / 6")
    math(EXPR early "${count} * (${number} % 4) / 10")
    list(INSERT taps ${late} hint)
    list(INSERT taps ${middle} shuffle undo)
    list(INSERT taps ${early} hint)
    add_test(NAME PowerUpGame.${number}.${mode}
             COMMAND stavoro_replay ${power_up_flags_${mode}} --play-on
                     ${PROJECT_SOURCE_DIR}/data/levels/${number}.json ${taps}
             WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(PowerUpGame.${number}.${mode} PROPERTIES
                         PASS_REGULAR_EXPRESSION "\n(won|lost)\n$" FAIL_REGULAR_EXPRESSION "stuck")
  endforeach()
endforeach()

# A hint at the bus that the spawners' last reds are waiting for: it brings them out of the queues, and the
# level must still be won.
add_test(NAME PowerUpGame.011.hintOutOfTheSpawners
         COMMAND stavoro_replay --play-on ${PROJECT_SOURCE_DIR}/data/levels/011.json
                 1,0 3,0 4,0 0,0 2,0 0,1 4,1 2,1 1,1 hint
         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
set_tests_properties(PowerUpGame.011.hintOutOfTheSpawners PROPERTIES
                     PASS_REGULAR_EXPRESSION "hint used\n.*\nwon\n$")
