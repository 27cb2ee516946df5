target_sources(brax_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Katalog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextZeilen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextTabelle.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextSpielplan.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextRangliste.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextAuswahl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HtmlText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HtmlRahmen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HtmlTabelle.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HtmlNavigation.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HtmlLauf.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HtmlSpielplan.cpp
)
