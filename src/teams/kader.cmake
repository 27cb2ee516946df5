target_sources(brax_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Kader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KaderAnzeige.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KaderPflege.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Vermerke.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Teams.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TeamAenderungen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpielerDatensatz.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Spieler.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpielerBearbeiten.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Sperrliste.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ListeB.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Geburtsdatum.cpp
)
