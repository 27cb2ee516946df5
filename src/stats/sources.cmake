target_sources(brax_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Statistik.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Tabelle.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TabellenSortierung.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FixtureOrder.cpp
)
