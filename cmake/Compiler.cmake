option(KITBAG_DEVELOPMENT "Compile the debug panel and the cheats in" OFF)

# Games must repeat exactly, so no multiply and add may be fused.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wno-missing-field-initializers)
add_compile_definitions(KITBAG_DEVELOPMENT=$<BOOL:${KITBAG_DEVELOPMENT}>)
# SDL asks for this; unless every target has it, the precompiled header does not fit them all.
add_compile_definitions(_REENTRANT)

find_program(CCACHE ccache)
if(CCACHE)
    # With these settings several checkouts share one cache, precompiled header included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD AND NOT CMAKE_CROSSCOMPILING)
    add_link_options(-fuse-ld=mold)
elseif(MOLD AND EXISTS /usr/libexec/mold/ld)
    # A cross compiler looks for its linker beside itself, and mold's folder holds one that answers as ld.
    add_link_options(-B/usr/libexec/mold)
endif()
