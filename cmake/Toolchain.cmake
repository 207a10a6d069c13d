set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)

# Fused multiply-adds would make a seeded run differ from one processor to the next.
add_compile_options(-ffp-contract=off)

# g++ 12 reports overlapping copies inside std::string's own concatenation.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict)
endif()

# clang warns of a deprecated call inside this standard library's own stable_sort.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options(-Wno-deprecated-declarations)
endif()

set(TESSARY_SANITIZE "" CACHE STRING "Sanitizers to build with, as given to -fsanitize=")
if(TESSARY_SANITIZE)
  add_compile_options(-fsanitize=${TESSARY_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${TESSARY_SANITIZE})
  # Instrumented code defeats the flow analysis behind this warning.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-maybe-uninitialized)
  endif()
endif()
if(TESSARY_SANITIZE MATCHES "address")
  add_library(leak-check OBJECT ${CMAKE_CURRENT_LIST_DIR}/LeakCheck.cpp)
  link_libraries(leak-check)
endif()
