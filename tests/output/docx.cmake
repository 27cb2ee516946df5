brax_test(test_docx
    ${CMAKE_CURRENT_LIST_DIR}/DocxDokumentTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DocxStartTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DocxTabelleTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DocxRanglisteTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DocxSonstigesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DocxBerichtTest.cpp
)
add_dependencies(test_docx brax_files brax_data)
target_sources(test_docx PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/PresseTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KontrollTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QuittungTest.cpp
)
