target_sources(brax_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/DocxXml.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DocxTabelle.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DocxPaket.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DocxDokument.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DocxStart.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DocxAuswahl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WordTabelle.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WordSpielplan.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WordRangliste.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WordKreuz.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WordAnschriften.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WordSonstiges.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WordBericht.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WordGebuehrenbrief.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WordBilanzen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WordAufstellungen.cpp
)
