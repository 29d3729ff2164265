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

# Gives a target Qt's code generators and precompiled headers.
function(lumetra_use_qt target)
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTORCC ON AUTOGEN_ORIGIN_DEPENDS OFF)

    # Without this, moc does not run for sources that a sub-folder adds later.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)

    target_link_libraries(${target} PUBLIC Qt6::Widgets)
    target_compile_definitions(${target} PRIVATE QT_DISABLE_DEPRECATED_BEFORE=0x060400)
    target_precompile_headers(${target} PRIVATE <QtCore/QtCore> <QtGui/QtGui> <QtWidgets/QtWidgets>)
    if(LUMETRA_QUICK_UI)
        target_compile_options(${target} PRIVATE -O0 -g0)
    endif()
endfunction()
