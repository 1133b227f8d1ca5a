# The few kinds of target that the project is made of. Each takes every source beneath its folder.

find_program(WINDRES x86_64-w64-mingw32-windres REQUIRED)
set(PYTHON /usr/bin/python3) # the interpreter that Debian's python3-* packages serve

function(quorvin_sources out folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT sources) # EMPTY-FOLDER
        set(sources ${PROJECT_SOURCE_DIR}/cmake/Empty.cpp) # EMPTY-FOLDER
    endif() # EMPTY-FOLDER
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# quorvin_folder(NAME OBJECT|STATIC [USES target...]): the folder NAME as a library, its headers included as "NAME/...".
function(quorvin_folder name kind)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" USES)
    quorvin_sources(sources ${name})
    add_library(${name} ${kind} ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_USES})
endfunction()

# quorvin_resources(NAME FOLDER): compiles the .rc files beneath FOLDER into one block, which whatever links NAME carries
# in its ".rsrc" section. A picture X.svg beneath FOLDER is "X.bmp" to them (X.ico.svg is "X.ico").
function(quorvin_resources name folder)
    cmake_path(ABSOLUTE_PATH folder NORMALIZE)
    cmake_path(GET folder PARENT_PATH parent)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/${name})
    file(GLOB_RECURSE scripts CONFIGURE_DEPENDS ${folder}/*.rc)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${folder}/*resource.h)
    file(GLOB_RECURSE drawings CONFIGURE_DEPENDS ${folder}/*.svg)

    foreach(drawing IN LISTS drawings)
        cmake_path(GET drawing STEM LAST_ONLY picture)
        if(NOT picture MATCHES "\\.ico$")
            string(APPEND picture .bmp)
        endif()
        add_custom_command(OUTPUT ${out}/${picture} DEPENDS ${drawing}
            COMMAND ${PYTHON} ${PROJECT_SOURCE_DIR}/cmake/rasterize.py ${drawing} ${out}/${picture})
        list(APPEND pictures ${out}/${picture})
    endforeach()

    foreach(script IN LISTS scripts)
        string(APPEND includes "#include \"${script}\"\n")
    endforeach()
    file(CONFIGURE OUTPUT ${out}/all.rc CONTENT "${includes}")
    add_custom_command(OUTPUT ${out}/all.res DEPENDS ${out}/all.rc ${scripts} ${headers} ${pictures}
        COMMAND ${WINDRES} --preprocessor=cpp --preprocessor-arg=-xc -c 65001 -O res -I ${out} -I ${parent}
                -I ${PROJECT_SOURCE_DIR}/platform/include
                -D VERSION_MAJOR=${PROJECT_VERSION_MAJOR} -D VERSION_MINOR=${PROJECT_VERSION_MINOR}
                -D VERSION_PATCH=${PROJECT_VERSION_PATCH} ${out}/all.rc ${out}/all.res)

    set(compiled ${out}/all.res)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/Resources.s.in ${out}/Resources.s)
    set_source_files_properties(${out}/Resources.s PROPERTIES OBJECT_DEPENDS ${compiled})
    add_library(${name} OBJECT ${out}/Resources.s)
endfunction()

# quorvin_module(NAME FOLDER [USES target...]): NAME.brx, which the host loads and unloads at run time.
function(quorvin_module name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" USES)
    quorvin_sources(sources ${folder})
    add_library(${name} MODULE ${sources})
    set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX .brx)
    target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique>) # or it never unloads
    target_link_libraries(${name} PRIVATE host_api $<LINK_ONLY:host> ${arg_USES})
    target_link_options(${name} PRIVATE LINKER:--version-script=${PROJECT_SOURCE_DIR}/cmake/EntryPoints.map)
endfunction()
