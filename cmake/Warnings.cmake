# Common compile flags for every target of ours.
function(zolvy_target_defaults target)
  # Source paths are written relative to the repo, so no binary carries the build machine's.
  target_compile_options(${target} PRIVATE -ffile-prefix-map=${CMAKE_SOURCE_DIR}/=)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> -Wno-missing-field-initializers)
  if(ZOLVY_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(ZOLVY_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  # Coverage for libFuzzer in everything the fuzz targets link (clang only).
  if(ZOLVY_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# Build-time tools (the art pipeline) take our warnings but never the sanitizers: they only
# make files, and a sanitized pipeline would slow every sanitizer build for nothing.
function(zolvy_tool_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> -Wno-missing-field-initializers)
  if(ZOLVY_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
