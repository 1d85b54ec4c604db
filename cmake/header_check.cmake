# What scripts/check needs to compile every header of the tree on its own: the compiler, then
# the include paths and definitions of a library. Headers of engine/ get the engine's own (its
# private libraries included); every other header gets those of the test support library, which
# reaches every other library (the content library's when the tests are not built).
function(write_header_check_flags target file)
  set(includes "$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>")
  set(definitions "$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>")
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/${file} CONTENT
"${CMAKE_CXX_COMPILER}
-std=c++${CMAKE_CXX_STANDARD}
$<$<BOOL:${includes}>:-I$<JOIN:${includes},\n-I>>
$<$<BOOL:${definitions}>:-D$<JOIN:${definitions},\n-D>>
")
endfunction()

write_header_check_flags(engine header_check_engine_flags.txt)
if(TARGET test_support)
  write_header_check_flags(test_support header_check_flags.txt)
else()
  write_header_check_flags(content header_check_flags.txt)
endif()
