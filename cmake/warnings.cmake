# The warnings of every build, included by the root project and by tools/make_resources when the
# Windows build configures that as a project of its own, so the generator is held to the same.
# Warnings fail the presets' builds (and so CI); a plain build of another compiler only warns.
option(TESSAVON_WERROR "Treat compiler warnings as errors" OFF)

add_compile_options(-Wall -Wextra)
if(TESSAVON_WERROR)
    add_compile_options(-Werror)
endif()
