# The kinds of target that Lumetra is made of. Programs, libraries, modules and data lie side by side in one folder,
# in the build tree (bin/) as in an installation.

set(LUMETRA_BIN_DIR ${PROJECT_BINARY_DIR}/bin)
set(LUMETRA_INSTALL_DIR lib/lumetra)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${LUMETRA_BIN_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${LUMETRA_BIN_DIR})
set(CMAKE_INSTALL_RPATH $ORIGIN)

# Everything but the tests.
add_custom_target(product)

function(lumetra_ship target)
    add_dependencies(product ${target})
    install(TARGETS ${target} DESTINATION ${LUMETRA_INSTALL_DIR})
endfunction()

# Headers are included by their path below src/, yet src/ itself is on no include path. Each target gets a private
# tree that holds only a link to its own folder, so a header can be included only by those who link its library.
function(lumetra_publish_headers target scope)
    cmake_path(RELATIVE_PATH CMAKE_CURRENT_SOURCE_DIR BASE_DIRECTORY ${PROJECT_SOURCE_DIR}/src OUTPUT_VARIABLE folder)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    set(link ${root}/${folder})
    cmake_path(GET link PARENT_PATH parent)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${link} SYMBOLIC)
    target_include_directories(${target} ${scope} ${root})
endfunction()

# lumetra_library(<name> STATIC|SHARED [SOURCES ...] [USES public dependencies] [PRIVATE private dependencies])
function(lumetra_library name kind)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SOURCES;USES;PRIVATE")
    add_library(${name} ${kind} ${arg_SOURCES})
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
    lumetra_publish_headers(${name} PUBLIC)
    if(kind STREQUAL SHARED)
        lumetra_ship(${name})
    endif()
endfunction()

# Depending on this target builds every renderer module.
add_custom_target(renderer_modules)

# lumetra_module(<name> SOURCES ... [USES ...]) builds <name>.so, which the core loads at run time.
function(lumetra_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_library(${name} MODULE ${arg_SOURCES})
    set_target_properties(${name} PROPERTIES PREFIX "")
    target_link_libraries(${name} PRIVATE zevrender ${arg_USES})
    lumetra_publish_headers(${name} PRIVATE)
    add_dependencies(renderer_modules ${name})
    lumetra_ship(${name})
endfunction()

# lumetra_program(<name> SOURCES ... [USES ...])
function(lumetra_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_USES})
    lumetra_publish_headers(${name} PRIVATE)
    lumetra_ship(${name})
endfunction()

option(LUMETRA_QUICK_UI "Leave the Qt code unoptimised, which compiles it about twice as fast" OFF)

# Targets that compile alike share one precompiled header: a carrier target of their kind builds it once, and each
# of them takes it over, instead of every target keeping a copy of some hundred megabytes.
# lumetra_precompiled(<carrier> [EXECUTABLE] HEADERS ... [USES ...] [OPTIONS ...]) makes the carrier, once. A carrier
# for programs is a program itself, since the compiler takes a header only from code of the same kind (-fPIE).
function(lumetra_precompiled carrier)
    if(TARGET ${carrier})
        return()
    endif()
    cmake_parse_arguments(PARSE_ARGV 1 arg EXECUTABLE "" "HEADERS;USES;OPTIONS")
    set(source ${PROJECT_BINARY_DIR}/precompiled/${carrier}.cpp)
    if(arg_EXECUTABLE)
        file(CONFIGURE OUTPUT ${source} CONTENT "// Carries the precompiled header of its kind.\nint main() {}\n")
        add_executable(${carrier} ${source})
        set_target_properties(${carrier} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/precompiled)
    else()
        file(CONFIGURE OUTPUT ${source} CONTENT "// Compiles nothing: it carries the precompiled header of its kind.\n")
        add_library(${carrier} OBJECT ${source})
    endif()
    target_link_libraries(${carrier} PRIVATE ${arg_USES})
    target_compile_options(${carrier} PRIVATE ${arg_OPTIONS})
    target_precompile_headers(${carrier} PRIVATE ${arg_HEADERS})
endfunction()

set(LUMETRA_QT_HEADERS <QtCore/QtCore> <QtGui/QtGui> <QtWidgets/QtWidgets>)
set(LUMETRA_QT_DEFINITIONS QT_DISABLE_DEPRECATED_BEFORE=0x060400)
if(LUMETRA_QUICK_UI)
    set(LUMETRA_QT_OPTIONS -O0 -g0)
endif()

# Gives a target Qt's code generators and, unless it brings its own (PRECOMPILED carrier), the precompiled headers
# of the product's Qt code.
function(lumetra_use_qt target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" PRECOMPILED "")
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTORCC ON AUTOGEN_ORIGIN_DEPENDS OFF)

    # Without this, moc does not run for sources that a sub-folder adds later.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)

    target_link_libraries(${target} PUBLIC Qt6::Widgets)
    target_compile_definitions(${target} PRIVATE ${LUMETRA_QT_DEFINITIONS})
    target_compile_options(${target} PRIVATE ${LUMETRA_QT_OPTIONS})
    if(NOT arg_PRECOMPILED)
        set(arg_PRECOMPILED lumetra_qt_precompiled)
        lumetra_precompiled(lumetra_qt_precompiled HEADERS ${LUMETRA_QT_HEADERS} USES Qt6::Widgets
            OPTIONS ${LUMETRA_QT_OPTIONS})
        target_compile_definitions(lumetra_qt_precompiled PRIVATE ${LUMETRA_QT_DEFINITIONS})
    endif()
    target_precompile_headers(${target} REUSE_FROM ${arg_PRECOMPILED})
endfunction()
