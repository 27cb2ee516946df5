target_sources(brax_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Startablauf.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Hauptmenueregeln.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Backup.cpp
)
