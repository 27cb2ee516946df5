target_sources(brax_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/PdfDokument.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PdfBriefkopf.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PdfRahmen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PdfHilfen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PdfTabelle.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PdfSpielplan.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PdfRangliste.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PdfKreuz.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PdfAnschriften.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PdfSpielerListe.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PdfBilanzen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PdfAufstellungen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PdfAuswahl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PdfDesigner.cpp
)
