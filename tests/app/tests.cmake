brax_test(test_app
    ${CMAKE_CURRENT_LIST_DIR}/StartablaufTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HauptmenueregelnTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BackupTest.cpp
)

if(BRAX_GUI)
    include(${CMAKE_CURRENT_LIST_DIR}/ui/tests.cmake)
endif()
