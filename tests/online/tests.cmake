brax_test(test_sync
    ${CMAKE_CURRENT_LIST_DIR}/SyncTest.cpp
)
add_dependencies(test_sync brax_files brax_data)
brax_test(test_ftp
    ${CMAKE_CURRENT_LIST_DIR}/FtpTest.cpp
)
add_dependencies(test_ftp brax_files brax_data)
target_sources(test_ftp PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/FtpEinstellungenTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FtpCliTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PeerServer.cpp
    ${CMAKE_SOURCE_DIR}/src/cli/BefehleFtp.cpp
)
brax_test(test_mail
    ${CMAKE_CURRENT_LIST_DIR}/MailTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PeerServer.cpp
)
add_dependencies(test_mail brax_files)
target_sources(test_sync PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/stub/StubDienst.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SyncAnmeldungTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SyncAbgleichTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SyncAnmeldedatenTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SyncCliTest.cpp
)
target_include_directories(test_sync PRIVATE ${CMAKE_CURRENT_LIST_DIR}/stub)
# The command-line test runs brax-cli against the stub service.
add_dependencies(test_sync brax-cli)
target_compile_definitions(test_sync PRIVATE BRAX_CLI="$<TARGET_FILE:brax-cli>")
