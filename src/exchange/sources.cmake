target_sources(brax_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ExportDatei.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ExportWerte.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Einzelspiele.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SqliteDatei.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SqliteExport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MysqlText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MysqlTabellen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MysqlSkript.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Tabellenblatt.cpp
    ${CMAKE_CURRENT_LIST_DIR}/XlsxSchreiben.cpp
    ${CMAKE_CURRENT_LIST_DIR}/XlsxTabelle.cpp
    ${CMAKE_CURRENT_LIST_DIR}/XlsxRanglisten.cpp
    ${CMAKE_CURRENT_LIST_DIR}/XlsxTeams.cpp
    ${CMAKE_CURRENT_LIST_DIR}/XlsxExport.cpp
)
