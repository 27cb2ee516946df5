target_sources(test_results PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/AufstellungTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DoppelTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpieldatenTest.cpp
)
