# A casual game of every shipped level, as the level tool's model of the rules played it, replayed
# through the real game: every tap must be taken and the game must end as the model's did, lost ones
# included. So the model by which the levels are graded cannot drift from the game. The sanitizer builds
# play a few. Remake the file with `stavoro_levels casual tests/solutions/casual_games.txt`.

set(casual_sanitized_sample 036 041 077)

file(STRINGS ${PROJECT_SOURCE_DIR}/tests/solutions/casual_games.txt casual_games)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/tests/solutions/casual_games.txt)
foreach(game ${casual_games})
  separate_arguments(words UNIX_COMMAND "${game}")
  list(POP_FRONT words number outcome)
  if(STAVORO_SANITIZE AND NOT number IN_LIST casual_sanitized_sample)
    continue()
  endif()
  add_test(NAME CasualGame.${number}
           COMMAND stavoro_replay ${PROJECT_SOURCE_DIR}/data/levels/${number}.json ${words}
           WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set_tests_properties(CasualGame.${number} PROPERTIES
                       PASS_REGULAR_EXPRESSION "\n${outcome}\n$" FAIL_REGULAR_EXPRESSION "refused")
endforeach()
