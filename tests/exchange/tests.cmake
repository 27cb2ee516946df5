brax_test(test_exchange
    ${CMAKE_CURRENT_LIST_DIR}/ExportDemo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/XlsxLeser.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MariaDbServer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SqliteAbfrage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/XlsxExportTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SqliteExportTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MysqlSkriptTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ExportZielTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ExportCliTest.cpp
)
# The tests play the demo league and read the shipped schema; the command-line
# test runs brax-cli.
add_dependencies(test_exchange brax_files brax_data brax-cli)
target_compile_definitions(test_exchange PRIVATE BRAX_CLI="$<TARGET_FILE:brax-cli>")
