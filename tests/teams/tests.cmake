brax_test(test_teams
    ${CMAKE_CURRENT_LIST_DIR}/TeamcheckTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StatListenTest.cpp
)
