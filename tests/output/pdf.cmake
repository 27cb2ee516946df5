brax_test(test_pdf
    ${CMAKE_CURRENT_LIST_DIR}/PdfLesen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PdfDokumentTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PdfTabelleTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PdfRahmenTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PdfDesignerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PdfStatistikTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PdfBilanzenTest.cpp
)
# The writers' tests play the demo league: they read the shipped catalogue and matrix.
add_dependencies(test_pdf brax_files brax_data)
