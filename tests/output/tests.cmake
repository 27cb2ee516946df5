brax_test(test_output
    ${CMAKE_CURRENT_LIST_DIR}/KatalogTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextTabelleTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextSpielplanTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextRanglisteTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextAnschriftenTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextSonstigesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HtmlTabelleTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HtmlSiteTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HtmlSpielplanTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HtmlPaarungTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HtmlTeamTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HtmlRanglisteTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HtmlSpielerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HtmlKreuzTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HtmlSonstigesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HtmlTeamExtrasTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HtmlUbersichtTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextBilanzenTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextGoldenTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FrameworkTest.cpp
)
# The site tests play the demo league: they read the shipped catalogue and matrix.
add_dependencies(test_output brax_files brax_data)
