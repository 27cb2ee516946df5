target_sources(test_teams PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/TeamdateiTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpielerlisteTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KontakteTest.cpp
)
