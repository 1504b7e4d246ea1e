# How everything is compiled: warnings, sanitizers, and the tools that make it quick.

# Designated initialisers leave out the members whose defaults serve.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers)

# The presets make every warning an error. Other builds only show them: a newer or older compiler, or other
# flags, can raise a warning that is no fault of the code, and that should not stop a build.
option(RUMMY_WERROR "Treat warnings as errors" OFF)
if(RUMMY_WERROR)
  add_compile_options(-Werror)
endif()

set(RUMMY_SANITIZERS "" CACHE STRING "Sanitizers to build with, separated by commas")
if(RUMMY_SANITIZERS)
  add_compile_options(-fsanitize=${RUMMY_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${RUMMY_SANITIZERS})
endif()

option(RUMMY_FUZZER "Build the fuzzer, which needs clang" OFF)
if(RUMMY_FUZZER)
  # Our mutator needs no traced comparisons, and clang 14 cannot compile the function check into a coroutine.
  add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize-coverage=trace-cmp -fno-sanitize=function)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
