# What a Windows user downloads: a portable ZIP with the exe, its font, the README and a sample
# document side by side at the top of the archive, nothing to install.
install(TARGETS tessavon RUNTIME DESTINATION .)
install(FILES
    ${PROJECT_SOURCE_DIR}/font.txt
    ${PROJECT_SOURCE_DIR}/README.md
    ${PROJECT_SOURCE_DIR}/samples/hello.cpp
    DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Tessavon)
set(CPACK_PACKAGE_VENDOR Tessavon)
set(CPACK_PACKAGE_FILE_NAME Tessavon-${PROJECT_VERSION}-win64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_STRIP_FILES ON)
include(CPack)
