brax_test(test_stats
    ${CMAKE_CURRENT_LIST_DIR}/TabelleTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TabellenSortierungTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ViererTabelleTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FixtureOrderTest.cpp
)
