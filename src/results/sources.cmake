target_sources(brax_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Ergebniscodes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Wertung.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Status.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Eingaberegeln.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MatchSpeichern.cpp
)
