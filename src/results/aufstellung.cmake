target_sources(brax_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/AufstellungKandidaten.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AufstellungDoppel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AufstellungVorschlag.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AufstellungSpieler.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpieldatenDatum.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpieldatenNeu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpieldatenHeimrecht.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpieldatenBericht.cpp
)
