# GUI tests: the real windows on the offscreen platform, dialogs answered by the script.
add_executable(test_app_ui
    ${CMAKE_CURRENT_LIST_DIR}/GuiMain.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GuiFixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StartTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DateiVerwaltungTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HauptmenueTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EinstellungenBackupTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QtDialogeTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BildschirmfotoTest.cpp
)
target_include_directories(test_app_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(test_app_ui PRIVATE brax_ui brax_test_support GTest::gtest Qt6::Test)
target_compile_definitions(test_app_ui PRIVATE ${BRAX_TEST_DEFINES})
add_dependencies(test_app_ui brax_files brax_data)
gtest_discover_tests(test_app_ui DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# Time from process start to the first paint of the main window with a league.
add_executable(brax_startzeit ${CMAKE_CURRENT_LIST_DIR}/Startzeit.cpp)
target_link_libraries(brax_startzeit PRIVATE brax_ui)
