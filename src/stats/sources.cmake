target_sources(brax_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Statistik.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Tabelle.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TabellenSortierung.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FixtureOrder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Spielerbilanz.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Quotienten.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EinzelRangliste.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Altersstatistik.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Doppelbilanz.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DoppelRangliste.cpp
)
