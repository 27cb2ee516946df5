brax_test(test_stats
    ${CMAKE_CURRENT_LIST_DIR}/TabelleTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TabellenSortierungTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ViererTabelleTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FixtureOrderTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpielerbilanzTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QuotientenTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EinzelRanglisteTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AltersstatistikTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DoppelbilanzTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ErhaltungTest.cpp
)
# The conservation test plays demo leagues: it reads the shipped catalogue and matrix.
add_dependencies(test_stats brax_files)
