target_sources(brax_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Sync.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Ftp.cpp
)
target_sources(brax_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/OnlineEinstellungen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OnlineHttp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SoapDienst.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ZipArchiv.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SyncListen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SyncDateien.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SyncUpload.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SyncDownload.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SyncAnmeldedaten.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SyncHilfe.cpp
)
target_sources(brax_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/FtpEinstellungen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FtpListe.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FtpClient.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FtpTransfer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FtpHochladen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MailVersand.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SupportEinstellungen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SupportAnfrage.cpp
)
