target_sources(brax_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Teamdatei.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AlteTeamdatei.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Spielerliste.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpielerlisteFreigabe.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Kontakte.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Betrag.cpp
)
