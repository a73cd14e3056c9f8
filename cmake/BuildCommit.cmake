# Writes the commit the program is built from into one small source file (OUTPUT), rewriting it only when
# the commit changes: a new commit recompiles that file and relinks, nothing else. COMMIT, when given (a
# packager's build from a tarball), stands in for asking git in SOURCE_DIR.
if(NOT COMMIT)
    execute_process(COMMAND git -C "${SOURCE_DIR}" describe --always --dirty --abbrev=12
                    OUTPUT_VARIABLE COMMIT OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
    if(failed OR NOT COMMIT)
        set(COMMIT "unknown")
    endif()
endif()
string(CONCAT text "// Made by cmake/BuildCommit.cmake on each build.\n#include \"app/BuildCommit.hpp\"\n\n"
         "const char* const Brambleton::Nookfinder::App::kBuildCommit = \"${COMMIT}\";\n")
if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" written)
endif()
if(NOT written STREQUAL text)
    file(WRITE "${OUTPUT}" "${text}")
endif()
