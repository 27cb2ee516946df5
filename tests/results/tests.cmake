brax_test(test_results
    ${CMAKE_CURRENT_LIST_DIR}/ErgebniscodesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EingaberegelnTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WertungTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StatusTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MatchSpeichernTest.cpp
)
