# Compiler settings, and the one function with which every folder declares its library.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON) # A static library need not wait for those that it links.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

include_directories(${PROJECT_SOURCE_DIR})
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Wnon-virtual-dtor
                    -Wno-missing-field-initializers -Werror)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 reports overlaps and overruns inside std::string that are not there (GCC bug 105651).
    add_compile_options(-Wno-restrict "$<$<CONFIG:Release>:-Wno-stringop-overflow;-Wno-stringop-overread>")
endif()

if(VORN_SANITIZE)
    add_compile_options(-fsanitize=${VORN_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${VORN_SANITIZE})
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
    add_link_options(-fuse-ld=mold)
endif()

# vorn_precompile(<target> <library>... HEADERS <header>...)
# A precompiled header that other targets reuse. They must link the same libraries, so that their flags agree.
function(vorn_precompile target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" HEADERS)
    file(CONFIGURE OUTPUT ${target}.cpp CONTENT "")
    add_library(${target} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
    target_link_libraries(${target} PRIVATE ${arg_UNPARSED_ARGUMENTS})
    target_precompile_headers(${target} PRIVATE ${arg_HEADERS})
endfunction()

set(VORN_CORE_HEADERS <algorithm> <array> <chrono> <deque> <functional> <map> <memory> <mutex> <optional> <span>
                      <string> <vector> <fmt/printf.h> <QObject> <QString> <QTimer>)
set(VORN_WIDGET_HEADERS ${VORN_CORE_HEADERS} <QApplication> <QCheckBox> <QComboBox> <QDateTimeEdit> <QDialog>
                        <QGroupBox> <QLabel> <QLineEdit> <QPushButton> <QRadioButton> <QTableView>)
vorn_precompile(vorn_core_pch Qt6::Core fmt::fmt HEADERS ${VORN_CORE_HEADERS})
vorn_precompile(vorn_widgets_pch Qt6::Widgets fmt::fmt HEADERS ${VORN_WIDGET_HEADERS})

# vorn_add_library(<target> PCH <target> [EXCLUDE <regex>] [LINK <library>...])
# A static library of every source file in and below the calling folder. A main.cpp is never part of it.
function(vorn_add_library target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PCH;EXCLUDE" LINK)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp *.h)
    list(REMOVE_ITEM sources main.cpp)
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    add_library(${target} STATIC ${sources})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    target_link_libraries(${target} PUBLIC ${arg_LINK})
    target_precompile_headers(${target} REUSE_FROM ${arg_PCH})
endfunction()
