# What a Windows user downloads: a portable ZIP with the exe, its font, a short README and a
# sample document side by side at the top of the archive, nothing to install. The README is
# the user's, not the repository's, with Windows line ends so that any Notepad shows it.
configure_file(${PROJECT_SOURCE_DIR}/docs/user-readme.txt ${CMAKE_CURRENT_BINARY_DIR}/README.txt
    @ONLY NEWLINE_STYLE CRLF)
install(TARGETS tessavon RUNTIME DESTINATION .)
install(FILES
    ${PROJECT_SOURCE_DIR}/font.txt
    ${CMAKE_CURRENT_BINARY_DIR}/README.txt
    ${PROJECT_SOURCE_DIR}/samples/hello.cpp
    DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Tessavon)
set(CPACK_PACKAGE_VENDOR Tessavon)
set(CPACK_PACKAGE_FILE_NAME Tessavon-${PROJECT_VERSION}-win64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_STRIP_FILES ON)
include(CPack)
