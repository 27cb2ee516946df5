target_sources(test_teams PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/TeamsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpielerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KaderTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KaderInvariantenTest.cpp
)
