target_sources(brax_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Teamcheck.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TeamcheckBericht.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StatListen.cpp
)
