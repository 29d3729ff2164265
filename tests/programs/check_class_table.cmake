# Regenerates the reference of classes and parameters and fails when the committed one differs from it.
#   cmake -DPROGRAM=... -DCOMMITTED=... -DFRESH=... -DBUILD=... -P check_class_table.cmake

execute_process(COMMAND ${PROGRAM} --output ${FRESH} RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lumetra_classes failed (${status}):\n${errors}")
endif()
if(errors)
    message(FATAL_ERROR "lumetra_classes reported problems:\n${errors}")
endif()

file(READ ${COMMITTED} committed)
file(READ ${FRESH} fresh)
if(NOT committed STREQUAL fresh)
    execute_process(COMMAND diff -u ${COMMITTED} ${FRESH} OUTPUT_VARIABLE difference)
    string(SUBSTRING "${difference}" 0 4000 difference)
    message(FATAL_ERROR
        "docs/shaders.md no longer matches the classes that the modules install.\n"
        "Regenerate it with\n    cmake --build ${BUILD} --target class_table\n"
        "and commit the result. The difference:\n${difference}")
endif()
