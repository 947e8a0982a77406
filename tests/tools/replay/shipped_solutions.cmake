# Every shipped solution, played through the real game by the replay tool, must win with every tap taken.
# Each is a test of its own, so that they run in parallel. The frame rate turns through 30, 60 and 120 by
# level and mode, since the outcome must not hang on it. The sanitizer builds play a few that between
# them hold every effect, spawners and reserved seats.

set(replay_modes bus busWithoutEffects dock)
set(replay_flags_bus "")
set(replay_flags_busWithoutEffects --no-effects)
set(replay_flags_dock --dock-mode)
set(replay_rates 30 60 120)
set(replay_sanitized_sample 088.bus 077.dock 057.busWithoutEffects)

file(GLOB solution_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/solutions/*.json)
foreach(solution_file ${solution_files})
  cmake_path(GET solution_file STEM number)
  file(READ ${solution_file} solution)
  foreach(mode ${replay_modes})
    set(name ${number}.${mode})
    list(FIND replay_modes ${mode} mode_index)
    math(EXPR rate_index "(${number} + ${mode_index}) % 3")
    if(STAVORO_SANITIZE AND NOT name IN_LIST replay_sanitized_sample)
      continue()
    endif()
    list(GET replay_rates ${rate_index} rate)
    string(JSON taps GET ${solution} ${mode})
    separate_arguments(taps UNIX_COMMAND "${taps}")
    add_test(NAME ShippedSolution.${name}
             COMMAND stavoro_replay ${replay_flags_${mode}} --fps ${rate}
                     ${PROJECT_SOURCE_DIR}/data/levels/${number}.json ${taps}
             WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(ShippedSolution.${name} PROPERTIES
                         PASS_REGULAR_EXPRESSION "\nwon\n$" FAIL_REGULAR_EXPRESSION "refused")
  endforeach()
endforeach()
