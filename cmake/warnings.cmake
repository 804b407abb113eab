# The warnings of every build, included by the root project and by tools/make_resources when the
# Windows build configures that as a project of its own, so the generator is held to the same.
# Warnings fail the presets' builds (and so CI); a plain build of another compiler only warns.
option(TESSAVON_WERROR "Treat compiler warnings as errors" OFF)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wold-style-cast -Wcast-qual
                    -Wnon-virtual-dtor -Woverloaded-virtual -Wformat=2 -Wimplicit-fallthrough)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wduplicated-cond -Wduplicated-branches -Wlogical-op)
else()
    # clang's -Wconversion also takes in the sign conversions, which GCC's leaves out: both
    # compilers hold the tree to the same rules.
    add_compile_options(-Wno-sign-conversion)
endif()
if(TESSAVON_WERROR)
    add_compile_options(-Werror)
endif()
