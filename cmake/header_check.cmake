# What scripts/check needs to compile every header of the tree on its own: the compiler, then
# the include paths and definitions of the test support library, which reaches every other
# library (the game's when the tests are not built).
if(TARGET test_support)
  set(header_check_target test_support)
else()
  set(header_check_target content)
endif()
set(header_check_includes "$<TARGET_PROPERTY:${header_check_target},INCLUDE_DIRECTORIES>")
set(header_check_definitions "$<TARGET_PROPERTY:${header_check_target},COMPILE_DEFINITIONS>")
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/header_check_flags.txt CONTENT
"${CMAKE_CXX_COMPILER}
-std=c++${CMAKE_CXX_STANDARD}
$<$<BOOL:${header_check_includes}>:-I$<JOIN:${header_check_includes},\n-I>>
$<$<BOOL:${header_check_definitions}>:-D$<JOIN:${header_check_definitions},\n-D>>
")
